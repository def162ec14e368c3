#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include "server/host/http_host.hpp"
#include "server/host/occupancy.hpp"
#include "server/host/workers.hpp"

namespace quorvane::server {

/// An open connection, as the host that stops sees it.
class Stoppable {
public:
    Stoppable() = default;
    Stoppable(const Stoppable&) = delete;
    Stoppable& operator=(const Stoppable&) = delete;
    virtual ~Stoppable() = default;
    /// From any thread: closes the connection unless it is answering a request, which it then finishes.
    virtual void Stop() = 0;
};

/// Lets an answer that comes from another thread reach the I/O only while the I/O is still there.
struct AnswerGate {
    std::mutex mutex;
    bool open = true;
};

/// What all connections of a host share.
struct Hosting {
    Hosting(Backend& backend, const HttpHost::Options& options);

    /// Keeps track of an open connection until it ends. Null once the host has begun to stop.
    std::optional<std::uint64_t> Enroll(std::weak_ptr<Stoppable> connection);
    void Forget(std::uint64_t id);
    /// Stops every open connection, and turns away those that come later.
    void StopAll();

    Backend& backend;
    HttpHost::Options options;
    std::optional<boost::asio::ssl::context> tls;
    Occupancy occupancy;
    BodyBudget bodies;
    /// Connections past the caps that are being answered 503.
    std::atomic<std::size_t> refused = 0;
    std::shared_ptr<AnswerGate> answers = std::make_shared<AnswerGate>();
    std::atomic<bool> stopping = false;
    /// Made and ended by the host: they must end before its I/O.
    std::optional<Workers> workers;

private:
    std::mutex mutex_;
    bool stopped_ = false;
    std::uint64_t lastId_ = 0;
    std::unordered_map<std::uint64_t, std::weak_ptr<Stoppable>> open_;
};

/// Serves a socket that the host has accepted, until the connection ends.
void Welcome(Hosting& hosting, boost::asio::ip::tcp::socket socket);

}  // namespace quorvane::server
