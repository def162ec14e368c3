#include "server/secrets.hpp"

#include <array>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium.h>

namespace quorvane::server {
namespace {

void StartSodium() {
    static const bool Started = sodium_init() >= 0;
    if (!Started) {
        throw std::runtime_error("The cryptography library could not start");
    }
}

/// One hash takes 64 MB, so a crowd of sign-ins takes turns.
std::unique_lock<std::mutex> HashingTurn() {
    static std::mutex mutex;
    StartSodium();
    return std::unique_lock(mutex);
}

}  // namespace

std::string Digest(std::string_view secret) {
    StartSodium();
    const std::vector<unsigned char> bytes(secret.begin(), secret.end());
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HashPassword(std::string_view password) {
    const auto turn = HashingTurn();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("Not enough memory to hash a password");
    }
    return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    const auto turn = HashingTurn();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace quorvane::server
