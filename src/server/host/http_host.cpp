#include "server/host/http_host.hpp"

#include <condition_variable>
#include <deque>
#include <regex>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/log.hpp"
#include "protocol/http_endpoint.hpp"
#include "protocol/requests.hpp"
#include "server/backend.hpp"
#include "server/host/connection.hpp"

namespace quorvane::server {
namespace {

/// A connection holds its thread until it has been idle for a while.
constexpr std::size_t ConnectionThreads = 128;
constexpr std::chrono::seconds IdleTimeout{5};
constexpr std::size_t MaxHeaderBytes = 16384;
constexpr std::size_t MaxFormBytes = 8192;

constexpr int NoContent = 204;
constexpr int BadForm = 400;
constexpr int UnsupportedMediaType = 415;
constexpr int TooManyRequests = 429;
constexpr int Unavailable = 503;

/// Starts a thread only when all are busy, so that a server for a few friends keeps only a few.
class GrowingPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
        if (tasks_.size() > idle_ && threads_.size() < ConnectionThreads) {
            threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        added_.notify_one();
    }

    void shutdown() override { threads_.clear(); }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (++idle_; added_.wait(lock, stop, [this] { return !tasks_.empty(); }); ++idle_) {
            --idle_;
            const std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            Guarded("Serving a connection", task);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::function<void()>> tasks_;
    std::size_t idle_ = 0;
    std::vector<std::jthread> threads_;
};

int RecordForm(Backend& backend, const httplib::Request& request) {
    if (request.params.empty() || request.body.size() > MaxFormBytes) {
        return BadForm;
    }
    std::string text;
    for (const auto& [name, value] : request.params) {
        text += fmt::format("{}: {}\n", name, value);
    }
    switch (backend.RecordWebForm(text, request.remote_addr)) {
        case Backend::FormOutcome::Stored:
            return NoContent;
        case Backend::FormOutcome::TooMany:
            return TooManyRequests;
        case Backend::FormOutcome::Failed:
            break;
    }
    return Unavailable;
}

}  // namespace

class HttpHost::Listener final : public httplib::Server {
public:
    Listener(Backend& backend, const HttpHost::Options& options) : requestTimeout_(options.requestTimeout) {
        if (!options.certificate.empty()) {
            tls_ = LoadTlsContext(options.certificate, options.key);
        }
        new_task_queue = [] { return new GrowingPool; };
        set_tcp_nodelay(true);
        set_payload_max_length(request::MaxBytes);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // A compressed body could unpack to any size.
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (!request.has_header("Content-Encoding")) {
                return HandlerResponse::Unhandled;
            }
            response.status = UnsupportedMediaType;
            return HandlerResponse::Handled;
        });
        Post(std::string(ApiPath), [&backend](const httplib::Request& request, httplib::Response& response) {
            response.set_content(backend.Handle(request.body, request.remote_addr), "application/json");
        });
        Post(std::string(WebLogPath), [&backend](const httplib::Request& request, httplib::Response& response) {
            response.status = RecordForm(backend, request);
        });
    }

    /// Returns the port.
    int Bind(const std::string& host, int port) {
        const bool anyPort = port == 0;
        const int bound = anyPort ? bind_to_any_port(host) : port;
        // Listening again lengthens the library's queue of five waiting clients.
        if (bound < 0 || (!anyPort && !bind_to_port(host, port)) || ::listen(svr_sock_, SOMAXCONN) != 0) {
            throw std::runtime_error(fmt::format("Cannot listen on {} port {}", host, port));
        }
        return bound;
    }

    /// Unlike the library's stop, this also works before the listening thread has started.
    void Shut() {
        stopping_ = true;
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, tls_.get(), stopping_);
        bool closed = false;
        while (!closed && connection.AwaitRequest(IdleTimeout, requestTimeout_, request::MaxBytes + MaxHeaderBytes)) {
            // Answers are never compressed: it would let a stranger spend the server's time.
            const auto plainAnswer = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
            if (!process_request(connection, false, closed, plainAnswer)) {
                return false;
            }
        }
        return true;
    }

    std::chrono::milliseconds requestTimeout_;
    TlsContext tls_{nullptr, SSL_CTX_free};
    std::atomic<bool> stopping_ = false;
};

void HttpHost::Options::SetAddress(const std::string& address) {
    static const std::regex Form(R"((?:\[(.+)\]|([^:]+)):([0-9]{1,5}))");
    std::smatch parts;
    if (!std::regex_match(address, parts, Form) || !std::in_range<std::uint16_t>(std::stoi(parts[3]))) {
        throw std::runtime_error("The address to listen on must look like 127.0.0.1:8642");
    }
    host = parts[1].matched ? parts[1] : parts[2];
    port = std::stoi(parts[3]);
}

HttpHost::HttpHost(Backend& backend, const Options& options)
    : listener_(std::make_unique<Listener>(backend, options)),
      port_(listener_->Bind(options.host, options.port)),
      url_(fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                       options.host.find(':') == std::string::npos ? options.host : '[' + options.host + ']', port_)),
      thread_([this] { listener_->listen_after_bind(); }) {}

HttpHost::~HttpHost() {
    listener_->Shut();
}

}  // namespace quorvane::server
