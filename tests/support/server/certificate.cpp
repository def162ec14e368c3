/*
 * Makes a key pair and a self-signed certificate with OpenSSL, writes both as PEM files into the
 * folder, the key unencrypted, and returns host options that point to them.
 */
#include "support/server/certificate.hpp"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace quorvane::server {
namespace {

// The freeing function is part of the pointer's type, so callers name only that and the object
// type is deduced.
template <auto Free, class Object>
auto Own(Object* object) {
    return std::unique_ptr<Object, decltype(Free)>(object, Free);
}

}  // namespace

HttpHost::Options WriteCertificate(const std::filesystem::path& folder, const std::string& address, KeyKind kind) {
    constexpr long Hour = 3600;
    constexpr std::size_t RsaBits = 2048;
    const auto key = Own<EVP_PKEY_free>(kind == KeyKind::Rsa ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", RsaBits)
                                                             : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const auto certificate = Own<X509_free>(X509_new());
    X509_set_version(certificate.get(), X509_VERSION_3);
    // Valid from an hour ago for two hours in all, which tolerates clocks that differ slightly.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Hour);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Clients match an IP address against this extension and not the common name, so the address
    // must be a literal IP.
    const auto alternative = Own<X509_EXTENSION_free>(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    X509_add_ext(certificate.get(), alternative.get(), -1);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    HttpHost::Options options;
    options.certificate = CertificateIn(folder);
    options.key = folder / "key.pem";
    // The temporary BIO is freed at the end of the statement, which closes the file before the
    // function returns.
    PEM_write_bio_X509(Own<BIO_free>(BIO_new_file(options.certificate.c_str(), "w")).get(), certificate.get());
    PEM_write_bio_PrivateKey(Own<BIO_free>(BIO_new_file(options.key.c_str(), "w")).get(), key.get(), nullptr, nullptr,
                             0, nullptr, nullptr);
    return options;
}

}  // namespace quorvane::server
