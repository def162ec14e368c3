#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-128 in CBC mode with PKCS#7 padding, written as Base64 text. Decrypting gives nothing for a damaged text.
namespace quorvane::Cipher {

/// Base64 in its original alphabet, with padding. Nothing for a text that is not one, or is empty.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// `key` and `iv` are 16 bytes each; any other length throws.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key, std::string_view iv);

/// Derives the key from a password and a fresh random vector, which leads the text.
std::string EncryptWithPassword(std::string_view plain, std::string_view password);
std::optional<std::string> DecryptWithPassword(std::string_view text, std::string_view password);

}  // namespace quorvane::Cipher
