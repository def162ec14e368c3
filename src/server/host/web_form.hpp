#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::server {

/// The fields of a body of the type application/x-www-form-urlencoded, by name. Null when it is malformed.
std::optional<std::multimap<std::string, std::string>> DecodeForm(std::string_view body);

}  // namespace quorvane::server
