/*
 * Runs a text through the platform's cipher in either direction, looking up the key and vector
 * anew on each call. A text can be read back only under the settings it was written with.
 */
#include "backend/login/encrypt_manager.hpp"

#include <cstdlib>

#include "platform/cipher.hpp"
#include "platform/log.hpp"

namespace quorvane::EncryptManager {
namespace {

// A replacement must be exactly as long as the fallback: with 16 expected, 15 characters or an
// empty variable bring a warning and the fallback.
std::string_view Setting(const char* variable, std::string_view fallback) {
    const char* const value = std::getenv(variable);
    if (value == nullptr) {
        return fallback;
    }
    if (std::string_view{value}.size() != fallback.size()) {
        Log::Warning("{} must have {} characters, and is ignored", variable, fallback.size());
        return fallback;
    }
    return value;
}

std::string_view Key() {
    return Setting("QUORVANE_LOGIN_KEY", "Tq7LmW2rXc9bVn4K");
}

std::string_view IV() {
    return Setting("QUORVANE_LOGIN_IV", "mervqtlbzanuycoh");
}

}  // namespace

std::string EncryptString(std::string_view plainText) {
    return Cipher::Encrypt(plainText, Key(), IV());
}

std::optional<std::string> DecryptString(std::string_view cipherText) {
    return Cipher::Decrypt(cipherText, Key(), IV());
}

}  // namespace quorvane::EncryptManager
