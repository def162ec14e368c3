#include "server/host/tls.hpp"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/ssl.h>

namespace quorvane::server {
namespace {

/// Ephemeral elliptic-curve key exchange with GCM or ChaCha20-Poly1305: no RSA key exchange, no CBC, no SHA-1 MAC.
constexpr const char* Tls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";
/// Every suite of TLS 1.3 is forward-secret and AEAD; these are the ones in common use.
constexpr const char* Tls13Suites = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

}  // namespace

boost::asio::ssl::context ServerTls(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    boost::asio::ssl::context context(boost::asio::ssl::context::tls_server);
    SSL_CTX* const native = context.native_handle();
    SSL_CTX_set_options(native, SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION | SSL_OP_NO_COMPRESSION);
    // An idle connection then keeps no buffers of its own.
    SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
    if (SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1 ||
        SSL_CTX_set_cipher_list(native, Tls12Suites) != 1 || SSL_CTX_set_ciphersuites(native, Tls13Suites) != 1) {
        throw std::runtime_error("This OpenSSL lacks the TLS suites that the server needs");
    }
    if (SSL_CTX_use_certificate_chain_file(native, certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(native, key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(native) != 1) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", certificate.string(), key.string()));
    }
    return context;
}

}  // namespace quorvane::server
