#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace quorvane::server {

class Backend;

/// The path to which the game posts its web-log forms.
inline constexpr std::string_view WebLogPath = "/weblog";

/// Serves a back end over HTTP(S), on threads of its own, for as long as it lives.
class HttpHost {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// PEM files. With both, the host speaks HTTPS.
        std::filesystem::path certificate;
        std::filesystem::path key;
        /// A request that takes longer to arrive loses its connection.
        std::chrono::milliseconds requestTimeout = std::chrono::seconds{10};

        /// Takes "host:port" or "[IPv6 address]:port", and throws for anything else.
        void SetAddress(const std::string& address);
    };

    /// Throws when the address cannot be had or the certificate cannot be used.
    HttpHost(Backend& backend, const Options& options);
    HttpHost(const HttpHost&) = delete;
    HttpHost& operator=(const HttpHost&) = delete;
    /// Answers the calls that are running, then closes every connection.
    ~HttpHost();

    [[nodiscard]] int Port() const { return port_; }
    /// What a player gives to --server.
    [[nodiscard]] const std::string& Url() const { return url_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    int port_ = 0;
    std::string url_;
    std::jthread thread_;
};

}  // namespace quorvane::server
