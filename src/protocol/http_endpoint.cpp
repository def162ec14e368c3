/*
 * Carries encoded requests to a server as HTTP posts over a connection that is kept open between
 * them. ConnectTo checks the address and builds the endpoint; Exchange posts and returns either
 * the body or an encoded error, so that callers decode both in the same way. Interrupt ends a
 * running exchange, and a flag shared with Exchange keeps that from being mistaken for a dropped
 * connection.
 */
#include "protocol/http_endpoint.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <regex>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>

#include "protocol/wire.hpp"

namespace quorvane {
namespace {

constexpr std::chrono::seconds ConnectTimeout{4};
constexpr std::chrono::seconds AnswerTimeout{10};
constexpr int HttpOk = 200;

class HttpEndpoint final : public Endpoint {
public:
    HttpEndpoint(const std::string& origin, const std::filesystem::path& authorityFile)
        : origin_(origin), client_(origin) {
        // Writing to a connection that the server has closed must fail the request, not end the game.
        static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        client_.set_connection_timeout(ConnectTimeout);
        client_.set_read_timeout(AnswerTimeout);
        client_.set_write_timeout(AnswerTimeout);
        client_.enable_server_certificate_verification(true);
        if (!authorityFile.empty()) {
            client_.set_ca_cert_path(authorityFile.string());
        }
    }

    std::string Exchange(const std::string& request) override {
        // Asked before posting, since the post itself opens a connection. A failure on a fresh
        // connection is not repeated.
        const bool reusing = client_.is_socket_open() != 0;
        httplib::Result result = Post(request);
        if (!result && reusing && !interrupted_) {
            // The server may have closed the idle connection. Every request is safe to repeat.
            result = Post(request);
        }
        if (!result) {
            return Failure(result.error());
        }
        // The body is handed on only with status 200. With another, such as 404 or 502, it need
        // not be an encoded answer at all.
        if (result->status != HttpOk) {
            return UnreachableAnswer(fmt::format("HTTP status {}", result->status));
        }
        return std::move(result->body);
    }

    void Interrupt() override {
        // Set before the stop: the post that the stop breaks off must find the flag, or Exchange
        // would send the request again.
        interrupted_ = true;
        client_.stop();
    }

private:
    /// Says what went wrong in words that the player can act on; the details keep the library's own.
    [[nodiscard]] std::string Failure(httplib::Error error) const {
        using httplib::Error;
        // Kept apart from the other failures, which all become Unreachable, because the player has
        // to change something before a new attempt can succeed.
        if (error == Error::SSLServerVerification) {
            return wire::EncodeError({.code = BackendError::Code::UntrustedServer,
                                      .message = fmt::format("The certificate of {} is not trusted. To trust a "
                                                             "server's own certificate, start the game with "
                                                             "SSL_CERT_FILE=chain.pem",
                                                             origin_),
                                      .details = httplib::to_string(error)});
        }
        return UnreachableAnswer(httplib::to_string(error), fmt::format("{} does not answer", origin_));
    }

    httplib::Result Post(const std::string& request) {
        return client_.Post(std::string(ApiPath), request, "application/json");
    }

    std::string origin_;
    httplib::Client client_;
    // Atomic because Interrupt may be called while another thread waits in Exchange. It is not set
    // back, so an interrupted endpoint no longer repeats a failed post.
    std::atomic<bool> interrupted_ = false;
};

}  // namespace

bool IsLoopbackHost(const std::string& host) {
    constexpr unsigned NetworkShift = 24;
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> NetworkShift == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "::1";
}

std::shared_ptr<Endpoint> ConnectTo(const std::string& url, const std::filesystem::path& authorityFile) {
    static const std::regex Address(R"(((https?)://(?:\[([0-9a-fA-F:]+)\]|([A-Za-z0-9.\-]+))(?::[0-9]{1,5})?)/?)");
    std::smatch parts;
    if (!std::regex_match(url, parts, Address)) {
        throw std::invalid_argument("The server's address must look like https://host:port");
    }
    const std::string host = parts[3].matched ? parts[3].str() : parts[4].str();
    // Without TLS the requests, passwords and tokens included, would cross the network readable.
    if (parts[2] == "http" && !IsLoopbackHost(host)) {
        throw std::invalid_argument(fmt::format("{} is another machine: its address must start with https://", host));
    }
    return std::make_shared<HttpEndpoint>(parts[1].str(), authorityFile);
}

}  // namespace quorvane
