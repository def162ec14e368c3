#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "protocol/transport.hpp"

namespace quorvane {

/// The path to which requests are posted.
inline constexpr std::string_view ApiPath = "/api";

/// True for "localhost" and the numeric loopback addresses.
bool IsLoopbackHost(const std::string& host);

/// The endpoint of a quorvane-server at "https://host[:port]", whose certificate must be vouched for by the system's
/// authorities or, when given, by `authorityFile`. "http://" is taken for loopback only. Any other address throws
/// std::invalid_argument.
std::shared_ptr<Endpoint> ConnectTo(const std::string& url, const std::filesystem::path& authorityFile = {});

}  // namespace quorvane
