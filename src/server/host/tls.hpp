#pragma once

#include <filesystem>

#include <boost/asio/ssl/context.hpp>

namespace quorvane::server {

/// TLS 1.2 and 1.3 with forward-secret AEAD suites only. Throws when the PEM files cannot be read or do not belong
/// together.
boost::asio::ssl::context ServerTls(const std::filesystem::path& certificate, const std::filesystem::path& key);

}  // namespace quorvane::server
