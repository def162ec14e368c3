/*
 * Encrypts and decrypts through OpenSSL and turns the bytes to and from Base64 through libsodium.
 * Both directions share `Run`. The password forms sit on top: they derive a key with the vector as
 * its salt, and keep that vector in front of the Base64 text so that decryption can derive the
 * same key.
 */
#include "platform/cipher.hpp"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <sodium.h>

#include "platform/random.hpp"

namespace quorvane::Cipher {
namespace {

// Serves as the length of a block, of the vector and of an AES-128 key, which are all 16 bytes.
constexpr std::size_t BlockSize = 16;
constexpr int DerivationRounds = 100;

// The order is fixed by OpenSSL, whose flag takes 0 for decrypting and 1 for encrypting.
enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != BlockSize || iv.size() != BlockSize) {
        throw std::invalid_argument("an AES key and its vector must be 16 bytes each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner{EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free};
    EVP_CIPHER_CTX* context = owner.get();
    // Padding adds 1 to 16 bytes, so one block more is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure. The last call writes behind the `body` bytes already
    // there and, when decrypting, fails on malformed padding.
    const bool done =
        EVP_CipherInit(context, EVP_aes_128_cbc(), Bytes(key), Bytes(iv), static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(context, Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal(context, Buffer(output) + body, &tail) == 1;
    if (!done) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    std::string key(BlockSize, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                          static_cast<int>(salt.size()), DerivationRounds, EVP_sha256(), BlockSize, Buffer(key)) != 1) {
        throw std::runtime_error("cannot derive a key");
    }
    return key;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // The length from libsodium counts a closing zero byte, which is not part of the text.
    text.pop_back();
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // With no characters to ignore and no end pointer, libsodium refuses a text with a line break
    // or anything left over. The buffer suffices, as 4 characters hold at most 3 bytes.
    if (text.empty() || sodium_base642bin(Buffer(bytes), bytes.size(), text.data(), text.size(), nullptr, &size,
                                          nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // A failure inside OpenSSL leaves no value here, and `value` then throws.
    return ToBase64(Run(Direction::Encrypt, plain, key, iv).value());
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
    const auto bytes = FromBase64(base64);
    return bytes ? Run(Direction::Decrypt, *bytes, key, iv) : std::nullopt;
}

std::string EncryptWithPassword(std::string_view plain, std::string_view password) {
    // `RandomToken` writes two characters per byte, so 8 bytes give the 16 characters that a
    // vector needs.
    const std::string iv = RandomToken(BlockSize / 2);
    return iv + Encrypt(plain, DeriveKey(password, iv), iv);
}

std::optional<std::string> DecryptWithPassword(std::string_view text, std::string_view password) {
    // A shorter text cannot hold the vector. One of exactly 16 characters passes here, but its
    // empty rest is refused as Base64.
    if (text.size() < BlockSize) {
        return std::nullopt;
    }
    const std::string_view iv = text.substr(0, BlockSize);
    return Decrypt(text.substr(BlockSize), DeriveKey(password, iv), iv);
}

}  // namespace quorvane::Cipher
