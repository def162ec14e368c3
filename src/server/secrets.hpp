#pragma once

#include <string>
#include <string_view>

namespace quorvane::server {

/// What is stored in place of a long random secret: a token, a custom id, a device id.
std::string Digest(std::string_view secret);

/// Argon2id with a fresh salt. Slow on purpose, so never call these two while holding the database.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace quorvane::server
