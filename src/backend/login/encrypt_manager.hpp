#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The stored form of the remembered password. QUORVANE_LOGIN_KEY and QUORVANE_LOGIN_IV, of 16 characters each, replace
/// the default key and vector.
namespace quorvane::EncryptManager {

std::string EncryptString(std::string_view plainText);
/// Nothing for a text that is damaged or was written with another key.
std::optional<std::string> DecryptString(std::string_view cipherText);

}  // namespace quorvane::EncryptManager
