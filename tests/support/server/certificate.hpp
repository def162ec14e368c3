#pragma once

#include <cstdint>
#include <filesystem>

#include "server/host/http_host.hpp"

namespace quorvane::server {

inline std::filesystem::path CertificateIn(const std::filesystem::path& folder) {
    return folder / "certificate.pem";
}

enum class KeyKind : std::uint8_t { EllipticCurve, Rsa };

/// Makes a new self-signed certificate for `address` and returns the options of a host that uses it.
HttpHost::Options WriteCertificate(const std::filesystem::path& folder, const std::string& address = "127.0.0.1",
                                   KeyKind kind = KeyKind::EllipticCurve);

}  // namespace quorvane::server
