#pragma once

#include <filesystem>

#include "server/host/http_host.hpp"

namespace quorvane::server {

inline std::filesystem::path CertificateIn(const std::filesystem::path& folder) {
    return folder / "certificate.pem";
}

/// Makes a new self-signed certificate for `address` and returns the options of a host that uses it.
HttpHost::Options WriteCertificate(const std::filesystem::path& folder, const std::string& address = "127.0.0.1");

}  // namespace quorvane::server
