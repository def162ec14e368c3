/*
 * Runs the listening socket and the I/O threads of a host, and turns settings into its limits. The
 * Server inside HttpHost listens, then a coroutine accepts sockets and hands each to Welcome
 * together with the shared Hosting. I/O runs on a few threads, while requests are carried out by
 * the separate Workers in Hosting. Construction and destruction follow a strict order, because
 * connections, workers and I/O refer to one another until the end.
 */
#include "server/host/http_host.hpp"

#include <regex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "platform/log.hpp"
#include "protocol/requests.hpp"
#include "server/host/hosting.hpp"
#include "server/host/tls.hpp"

namespace quorvane::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// Makes co_await return the error as a value; a thrown one would end the accept loop.
constexpr auto Tuple = asio::as_tuple(asio::use_awaitable);
/// Descriptors kept for the database, the log and the like.
constexpr std::size_t OtherFiles = 64;
/// How long a stopping host waits for the answers under way.
constexpr std::chrono::seconds StopGrace{10};
/// After a failed accept, as when no descriptor is left.
constexpr std::chrono::milliseconds AcceptPause{50};
constexpr unsigned MostIoThreads = 4;
constexpr std::size_t BytesInMegabyte = 1 << 20;

// The soft limit, or 0 if it cannot be read, which leaves ConnectionsHeld with room for one
// connection.
std::size_t FileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

/// As many as the settings ask for and the descriptors allow.
std::size_t ConnectionsHeld(const HttpHost::Options& options) {
    const auto wanted = static_cast<std::size_t>(options.connections);
    // With the default of 1024 refused connections, 1088 descriptors are set aside.
    const std::size_t kept = options.mostRefused + OtherFiles;
    if (FileLimit() < wanted + kept) {
        RaiseFileLimit();
    }
    const std::size_t files = FileLimit();
    // A limit of 4096 leaves room for 3008 connections. The comparison keeps the unsigned
    // subtraction from wrapping round when the limit is below what is kept.
    const std::size_t room = files > kept ? files - kept : 1;
    if (room < wanted) {
        Log::Warning("At most {} connections can be held at once: the limit of open files is {}", room, files);
    }
    return std::min(wanted, room);
}

}  // namespace

std::size_t RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // Read afresh, because setrlimit may have refused the new value.
    return FileLimit();
}

// The initialisers run in the order of the members in hosting.hpp. Working out the occupancy may
// already raise the process's file limit.
Hosting::Hosting(Backend& backend, const HttpHost::Options& options)
    : backend(backend),
      options(options),
      occupancy(ConnectionsHeld(options), static_cast<std::size_t>(options.connectionsPerAddress)),
      bodies(options.bodyBytes, request::MaxBytes),
      workers(std::in_place, Workers::Limits{.threads = static_cast<std::size_t>(options.requestThreads),
                                             .waiting = static_cast<std::size_t>(options.requestQueue),
                                             .deadline = options.queueTimeout}) {
    // Without a certificate tls stays empty and the host speaks plain HTTP.
    if (!options.certificate.empty()) {
        tls.emplace(ServerTls(options.certificate, options.key));
    }
}

class HttpHost::Server {
public:
    // Listen may throw, so it comes before any thread exists; destroying a thread that has not
    // been joined would end the process. The coroutine is only queued here and first runs once a
    // thread enters io_.run().
    Server(Backend& backend, const Options& options) : hosting_(backend, options) {
        Listen(options.host, options.port);
        asio::co_spawn(acceptor_.get_executor(), Accept(), asio::detached);
        // hardware_concurrency may return 0, which becomes 1 thread; 6 cores give 3, and 16 give
        // 4.
        const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1U, MostIoThreads);
        for (unsigned thread = 0; thread < threads; ++thread) {
            threads_.emplace_back([this] { io_.run(); });
        }
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The I/O threads must keep running until the open connections have ended or the grace is
    // over, since they deliver the last answers. Only then is the I/O stopped and joined, and the
    // workers end last.
    ~Server() {
        hosting_.stopping = true;
        // Accept uses the acceptor on this strand, and an acceptor must not be used from two
        // threads at once. Closing it also wakes an accept that is waiting.
        asio::post(acceptor_.get_executor(), [this] {
            boost::system::error_code ignored;
            acceptor_.close(ignored);
        });
        hosting_.StopAll();
        if (!hosting_.occupancy.AwaitEmpty(StopGrace)) {
            Log::Warning("Stopped with answers still under way");
        }
        guard_.reset();
        // Makes run() return even if connections still have work pending, so that the joins below
        // end.
        io_.stop();
        for (std::thread& thread : threads_) {
            thread.join();
        }
        {
            // Taking the mutex waits for a request thread that is just passing an answer through
            // the gate; later ones find it closed.
            const std::scoped_lock lock(hosting_.answers->mutex);
            hosting_.answers->open = false;
        }
        // A request thread that still runs hands its answer to the I/O, which must outlive it.
        hosting_.workers.reset();
    }

    // Asks the socket, because a configured port 0 is replaced by a free one when binding.
    [[nodiscard]] int Port() const { return acceptor_.local_endpoint().port(); }

private:
    // Takes the first resolved address that can be opened, bound and listened on, and no further
    // one: a name with an IPv6 and an IPv4 address gets one listener. A name that does not resolve
    // gives an empty list and so ends in the exception.
    void Listen(const std::string& host, int port) {
        boost::system::error_code error;
        tcp::resolver resolver(io_);
        const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
        for (const auto& entry : found) {
            // Drops the socket of the attempt before; the next line clears any error from that.
            acceptor_.close(error);
            error = {};
            acceptor_.open(entry.endpoint().protocol(), error);
            // Without it, a restarted server could not listen while the last one's connections linger.
            acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
            if (!error && !acceptor_.bind(entry.endpoint(), error) && !acceptor_.listen(SOMAXCONN, error)) {
                return;
            }
        }
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", host, port));
    }

    asio::awaitable<void> Accept() {
        while (!hosting_.stopping) {
            // Each connection gets its own strand, so its handlers never run on two I/O threads at
            // once while different connections still run in parallel.
            auto [error, socket] = co_await acceptor_.async_accept(asio::make_strand(io_), Tuple);
            if (hosting_.stopping || error == asio::error::operation_aborted) {
                co_return;
            }
            if (error) {
                // A lack of descriptors makes accept fail again at once, and without a pause the
                // loop would spin.
                pause_.expires_after(AcceptPause);
                co_await pause_.async_wait(Tuple);
                continue;
            }
            Welcome(hosting_, std::move(socket));
        }
    }

    // Declared before io_ and so destroyed after it: handlers still held by io_ may refer to
    // hosting_ while they are destroyed.
    Hosting hosting_;
    asio::io_context io_;
    // Keeps run() from returning when nothing is pending.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard_{io_.get_executor()};
    tcp::acceptor acceptor_{asio::make_strand(io_)};
    asio::steady_timer pause_{acceptor_.get_executor()};
    std::vector<std::thread> threads_;
};

HttpHost::Options::Options() {
    Limit(Settings{});
}

// Brackets are required for a host with colons: "[::1]:8642" gives the host ::1, while "::1:8642"
// is refused. When it throws, host and port are unchanged.
void HttpHost::Options::SetAddress(const std::string& address) {
    static const std::regex Form(R"((?:\[(.+)\]|([^:]+)):([0-9]{1,5}))");
    std::smatch parts;
    // Five digits at most keep std::stoi within int; the range check then refuses 65536 to 99999.
    if (!std::regex_match(address, parts, Form) || !std::in_range<std::uint16_t>(std::stoi(parts[3]))) {
        throw std::runtime_error("The address to listen on must look like 127.0.0.1:8642");
    }
    host = parts[1].matched ? parts[1] : parts[2];
    port = std::stoi(parts[3]);
}

// Overwrites the limits set before, but leaves the address, the certificate and mostRefused alone.
void HttpHost::Options::Limit(const Settings& settings) {
    headerTimeout = std::chrono::seconds{settings.headerSeconds};
    bodyTimeout = std::chrono::seconds{settings.bodySeconds};
    idleTimeout = std::chrono::seconds{settings.idleSeconds};
    busyIdleTimeout = std::chrono::seconds{settings.busyIdleSeconds};
    connections = settings.connections;
    connectionsPerAddress = settings.connectionsPerAddress;
    requestThreads = settings.requestThreads;
    requestQueue = settings.requestQueue;
    queueTimeout = std::chrono::seconds{settings.queueSeconds};
    // Widened before multiplying, since 2048 megabytes in bytes already exceed a 32-bit int.
    bodyBytes = static_cast<std::size_t>(settings.bodyMegabytes) * BytesInMegabyte;
    proxies.trustedProxies = settings.trustedProxies;
}

HttpHost::HttpHost(Backend& backend, const Options& options)
    : server_(std::make_unique<Server>(backend, options)),
      port_(server_->Port()),
      url_(fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                       options.host.find(':') == std::string::npos ? options.host : '[' + options.host + ']', port_)) {}

// Defined here because unique_ptr needs the complete Server to destroy it, and the header only
// declares that class.
HttpHost::~HttpHost() = default;

}  // namespace quorvane::server
