#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "server/settings.hpp"

namespace quorvane::server {

class Backend;

/// The path to which the game posts its web-log forms.
inline constexpr std::string_view WebLogPath = "/weblog";

/// Serves a back end over HTTP(S), on threads of its own, for as long as it lives. A connection costs a socket and a
/// little memory while it waits; only a request that has arrived whole takes one of the request threads.
class HttpHost {
public:
    static constexpr std::size_t DefaultMostRefused = 1024;

    struct Options {
        /// The limits of the default settings.
        Options();

        std::string host = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// PEM files. With both, the host speaks HTTPS.
        std::filesystem::path certificate;
        std::filesystem::path key;

        /// A new connection must deliver its first request's headers within `headerTimeout`, TLS handshake included;
        /// a later request, within `headerTimeout` of its first byte.
        std::chrono::milliseconds headerTimeout{};
        /// A body must arrive within this of its headers, and an answer be taken within it.
        std::chrono::milliseconds bodyTimeout{};
        /// A kept connection waits this long for its next request, or `busyIdleTimeout` while the host is busy: while
        /// more than half of `connections` are held.
        std::chrono::milliseconds idleTimeout{};
        std::chrono::milliseconds busyIdleTimeout{};
        /// Connections held at once in all and from one address. Further ones are answered 503 and closed.
        int connections = 0;
        int connectionsPerAddress = 0;
        /// Requests carried out at once, and how many may wait for one and for how long. Beyond, a request is answered
        /// 503 and its connection closed.
        int requestThreads = 0;
        int requestQueue = 0;
        std::chrono::milliseconds queueTimeout{};
        /// What the bodies of all requests being read or carried out may take at once.
        std::size_t bodyBytes = 0;
        /// Connections past the caps that may be answered 503 at leisure, each for at most a second. Past that, a
        /// plain connection is answered only if its socket takes the answer at once, and a TLS one closed.
        std::size_t mostRefused = DefaultMostRefused;
        /// Only `trustedProxies` counts: the proxies whose X-Forwarded-For names the player.
        Settings proxies;

        /// Takes "host:port" or "[IPv6 address]:port", and throws for anything else.
        void SetAddress(const std::string& address);
        /// Takes the connection limits of the settings.
        void Limit(const Settings& settings);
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
    class Server;

    std::unique_ptr<Server> server_;
    int port_ = 0;
    std::string url_;
};

/// Raises this process's limit of open files to the most that it may have, and returns the new limit. A host holds a
/// descriptor for each connection.
std::size_t RaiseFileLimit();

}  // namespace quorvane::server
