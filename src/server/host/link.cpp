// One connection: it waits for requests, hands each that has arrived whole to a request thread and sends the answer.
// While it waits it holds no thread, only its socket, a timer and a small buffer.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "platform/log.hpp"
#include "protocol/requests.hpp"
#include "server/host/hosting.hpp"
#include "server/host/routes.hpp"
#include "server/services/client_address.hpp"

namespace quorvane::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr auto Tuple = asio::as_tuple(asio::use_awaitable);
constexpr std::size_t MaxHeaderBytes = 16384;
/// HTTP/1.1, as Beast writes it, for answers to requests that could not be read.
constexpr unsigned Http11 = 11;
/// How long a closing connection reads what the client still sends, so that the client sees the answer before the
/// connection ends.
constexpr std::chrono::seconds Linger{1};
constexpr std::size_t LingerBytes = 4096;
constexpr std::string_view ServerFull = "The server is full; try again later";

/// The answer to a connection past every cap, as it is sent without a parser.
const std::string& FullAnswer() {
    static const std::string Text = [] {
        HttpResponse answer = TextAnswer(http::status::service_unavailable, Http11, ServerFull);
        answer.keep_alive(false);
        std::ostringstream text;
        text << answer;
        return text.str();
    }();
    return Text;
}

/// Whether a request says how long its body is in one way only, as RFC 9112 section 6 asks: a single final
/// "chunked", or a single length of digits, and never both. Anything else could frame otherwise in a proxy in front.
bool FramedClearly(const http::fields& header) {
    const std::size_t lengths = header.count(http::field::content_length);
    const std::size_t codings = header.count(http::field::transfer_encoding);
    if (lengths + codings > 1) {
        return false;
    }
    if (lengths == 1) {
        const std::string_view length = header[http::field::content_length];
        return !length.empty() &&
               std::ranges::all_of(length, [](unsigned char letter) { return std::isdigit(letter); });
    }
    return codings == 0 || beast::iequals(header[http::field::transfer_encoding], "chunked");
}

/// Has `work` carried out on a request thread and resumes the coroutine on its own executor with the answer that work
/// hands to its `Done`, there or later on another thread. Null when the request waited too long or could not wait.
asio::awaitable<std::optional<HttpResponse>> Offload(Hosting& hosting, std::function<void(const Done&)> work) {
    return asio::async_initiate<decltype(asio::use_awaitable), void(std::optional<HttpResponse>)>(
        [&hosting, work = std::move(work)](auto handler) mutable {
            using Handler = decltype(handler);
            struct Pending {
                explicit Pending(Handler&& handler) : handler(std::move(handler)) {}
                Handler handler;
                std::atomic_flag answered;
            };
            const auto pending = std::make_shared<Pending>(std::move(handler));
            const auto deliver = [pending, gate = hosting.answers](std::optional<HttpResponse> response) {
                if (pending->answered.test_and_set()) {
                    return;
                }
                const std::scoped_lock lock(gate->mutex);
                if (gate->open) {
                    asio::post(asio::get_associated_executor(pending->handler),
                               [pending, response = std::move(response)]() mutable {
                                   std::move(pending->handler)(std::move(response));
                               });
                }
            };
            const auto run = [work = std::move(work), deliver] {
                try {
                    work([deliver](HttpResponse response) { deliver(std::move(response)); });
                } catch (const std::exception& problem) {
                    Log::Failure("Answering a request", problem);
                    deliver(TextAnswer(http::status::internal_server_error, Http11, "The server failed"));
                }
            };
            if (!hosting.workers->Add(run, [deliver] { deliver(std::nullopt); })) {
                deliver(std::nullopt);
            }
        },
        asio::use_awaitable);
}

template <class Stream>
class Link final : public Stoppable, public std::enable_shared_from_this<Link<Stream>> {
public:
    static constexpr bool Secure = !std::is_same_v<Stream, tcp::socket>;

    Link(Hosting& hosting, Stream stream, std::string peer, std::string address, bool admitted)
        : hosting_(hosting),
          stream_(std::move(stream)),
          timer_(stream_.get_executor()),
          peer_(std::move(peer)),
          address_(std::move(address)),
          admitted_(admitted) {}
    ~Link() override {
        hosting_.bodies.Give(address_, bodyHeld_);
        hosting_.Forget(id_);
        if (admitted_) {
            hosting_.occupancy.Leave(address_);
        } else {
            --hosting_.refused;
        }
    }

    void Start(std::uint64_t id) {
        id_ = id;
        asio::co_spawn(stream_.get_executor(), Run(this->shared_from_this()), asio::detached);
    }

    void Stop() override {
        asio::post(stream_.get_executor(), [self = this->shared_from_this()] {
            if (self->phase_ != Phase::Answering) {
                self->Close();
            }
        });
    }

private:
    enum class Phase : std::uint8_t { Reading, Idle, Answering };

    static asio::awaitable<void> Run(std::shared_ptr<Link> self) { co_await self->Serve(); }

    asio::awaitable<void> Serve() {
        Expect(Phase::Reading, hosting_.options.headerTimeout);
        if constexpr (Secure) {
            if (const auto [error] = co_await stream_.async_handshake(asio::ssl::stream_base::server, Tuple); error) {
                co_return;
            }
        }
        if (!admitted_) {
            co_await Refuse(http::status::service_unavailable, ServerFull);
            co_return;
        }
        for (bool first = true; !hosting_.stopping; first = false) {
            if (!first && !co_await AwaitNextRequest()) {
                co_return;
            }
            std::optional<HttpRequest> request = co_await ReadRequest();
            if (!request || !co_await Reply(std::move(*request))) {
                co_return;
            }
        }
    }

    /// Waits idle until the next request begins. False when the connection is over.
    asio::awaitable<bool> AwaitNextRequest() {
        if (buffer_.size() != 0) {
            co_return true;
        }
        buffer_.shrink_to_fit();
        Expect(Phase::Idle, hosting_.options.idleTimeout);
        const auto [error, count] = co_await stream_.async_read_some(buffer_.prepare(1), Tuple);
        buffer_.commit(count);
        Expect(Phase::Reading, hosting_.options.headerTimeout);
        co_return !error;
    }

    /// Null when the connection is over, or has been answered with an error.
    asio::awaitable<std::optional<HttpRequest>> ReadRequest() {
        http::request_parser<http::string_body> parser;
        parser.header_limit(MaxHeaderBytes);
        parser.body_limit(request::MaxBytes);
        if (const auto [error, count] = co_await http::async_read_header(stream_, buffer_, parser, Tuple); error) {
            co_await RefuseMalformed(error);
            co_return std::nullopt;
        }
        if (!FramedClearly(parser.get())) {
            co_await Refuse(http::status::bad_request, "The request is malformed");
            co_return std::nullopt;
        }
        const std::size_t bodyBytes =
            parser.chunked() ? request::MaxBytes
                             : std::min<std::uint64_t>(parser.content_length().value_or(0), request::MaxBytes);
        if (!hosting_.bodies.Take(address_, bodyBytes)) {
            co_await Refuse(http::status::service_unavailable, ServerFull);
            co_return std::nullopt;
        }
        bodyHeld_ = bodyBytes;
        if (parser.get()[http::field::expect] == "100-continue") {
            http::response<http::empty_body> proceed(http::status::continue_, parser.get().version());
            if (const auto [error, count] = co_await http::async_write(stream_, proceed, Tuple); error) {
                co_return std::nullopt;
            }
        }
        Expect(Phase::Reading, hosting_.options.bodyTimeout);
        if (const auto [error, count] = co_await http::async_read(stream_, buffer_, parser, Tuple); error) {
            co_await RefuseMalformed(error);
            co_return std::nullopt;
        }
        co_return parser.release();
    }

    /// Has the request carried out and sends the answer. False when the connection is over.
    asio::awaitable<bool> Reply(HttpRequest request) {
        Expect(Phase::Answering, {});
        std::optional<HttpResponse> answer = co_await Offload(hosting_, [&](const Done& done) {
            Answer(hosting_.backend, request, peer_, hosting_.options.proxies, done);
        });
        const bool keep = request.keep_alive() && !hosting_.stopping;
        request = {};
        hosting_.bodies.Give(address_, std::exchange(bodyHeld_, 0));
        if (!answer) {
            co_await Refuse(http::status::service_unavailable, ServerFull);
            co_return false;
        }
        HttpResponse& response = *answer;
        response.keep_alive(keep);
        Expect(Phase::Answering, hosting_.options.bodyTimeout);
        const auto [error, count] = co_await http::async_write(stream_, response, Tuple);
        if (!error && !keep) {
            co_await Finish();
        }
        co_return !error && keep;
    }

    /// Says what is wrong with a request that could not be read, unless the connection itself failed.
    asio::awaitable<void> RefuseMalformed(beast::error_code error) {
        if (error == http::error::header_limit) {
            co_await Refuse(http::status::request_header_fields_too_large, "The headers are too large");
        } else if (error == http::error::body_limit) {
            co_await Refuse(http::status::payload_too_large, "The request is too large");
        } else if (error.category() == http::make_error_code(http::error::bad_method).category() &&
                   error != http::error::end_of_stream && error != http::error::partial_message) {
            co_await Refuse(http::status::bad_request, "The request is malformed");
        }
    }

    /// Answers with an error and closes.
    asio::awaitable<void> Refuse(http::status status, std::string_view text) {
        HttpResponse response = TextAnswer(status, Http11, text);
        response.keep_alive(false);
        Expect(Phase::Answering, hosting_.options.bodyTimeout);
        if (const auto [error, count] = co_await http::async_write(stream_, response, Tuple); !error) {
            co_await Finish();
        }
    }

    /// Ends the sending side and reads what still comes for a moment: closing with unread input would reset the
    /// connection, and the client could lose the answer.
    asio::awaitable<void> Finish() {
        tcp::socket& socket = beast::get_lowest_layer(stream_);
        beast::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        if (hosting_.stopping) {
            co_return;
        }
        Expect(Phase::Reading, std::min<std::chrono::milliseconds>(Linger, hosting_.options.bodyTimeout));
        std::array<char, LingerBytes> scratch{};
        for (std::size_t read = 0; read < request::MaxBytes;) {
            const auto [error, count] = co_await socket.async_read_some(asio::buffer(scratch), Tuple);
            if (error) {
                co_return;
            }
            read += count;
        }
    }

    /// Enters a phase that must end within `time`; zero for no limit. While idle it ends sooner when the host is busy.
    void Expect(Phase phase, std::chrono::milliseconds time) {
        phase_ = phase;
        since_ = Clock::now();
        const std::uint64_t generation = ++generation_;
        timer_.cancel();
        if (time == std::chrono::milliseconds::zero()) {
            return;
        }
        limit_ = time;
        Arm(phase == Phase::Idle ? std::min(time, hosting_.options.busyIdleTimeout) : time, generation);
    }

    void Arm(Clock::duration wait, std::uint64_t generation) {
        timer_.expires_after(wait);
        timer_.async_wait([weak = this->weak_from_this(), generation](const beast::error_code& error) {
            if (const auto self = weak.lock(); self && !error && generation == self->generation_) {
                self->Expire(generation);
            }
        });
    }

    void Expire(std::uint64_t generation) {
        if (phase_ == Phase::Idle) {
            const Clock::duration limit =
                hosting_.occupancy.Busy() ? std::min(limit_, hosting_.options.busyIdleTimeout) : limit_;
            const Clock::duration waited = Clock::now() - since_;
            if (waited < limit) {
                Arm(std::min<Clock::duration>(limit - waited, hosting_.options.busyIdleTimeout), generation);
                return;
            }
        }
        Close();
    }

    void Close() {
        beast::error_code ignored;
        beast::get_lowest_layer(stream_).close(ignored);
    }

    Hosting& hosting_;
    Stream stream_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::string peer_;
    std::string address_;
    bool admitted_;
    /// What this connection's request takes of `Hosting::bodies`.
    std::size_t bodyHeld_ = 0;
    std::uint64_t id_ = 0;
    Phase phase_ = Phase::Reading;
    Clock::time_point since_;
    std::chrono::milliseconds limit_{};
    /// Tells a timer's stale expiry from the current one.
    std::uint64_t generation_ = 0;
};

template <class Stream>
void Start(Hosting& hosting, Stream stream, std::string peer, std::string address, bool admitted) {
    auto link =
        std::make_shared<Link<Stream>>(hosting, std::move(stream), std::move(peer), std::move(address), admitted);
    if (const std::optional<std::uint64_t> id = hosting.Enroll(link)) {
        link->Start(*id);
    }
}

/// Past every cap, what costs no more than closing: the 503 if the socket takes it at once, and what the client has
/// sent so far read away, so that closing does not reset the connection under the answer. A TLS connection would need
/// a handshake first, and is closed.
void TurnAway(tcp::socket& socket) {
    beast::error_code ignored;
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(FullAnswer()), ignored);
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    std::array<char, LingerBytes> scratch{};
    // All that has come so far, which the socket gives without waiting: what is left unread would reset the connection.
    for (std::size_t read = 0; read < request::MaxBytes;) {
        beast::error_code error;
        read += socket.read_some(asio::buffer(scratch), error);
        if (error) {
            break;
        }
    }
    socket.close(ignored);
}

}  // namespace

std::optional<std::uint64_t> Hosting::Enroll(std::weak_ptr<Stoppable> connection) {
    const std::scoped_lock lock(mutex_);
    if (stopped_) {
        return std::nullopt;
    }
    open_.emplace(++lastId_, std::move(connection));
    return lastId_;
}

void Hosting::Forget(std::uint64_t id) {
    const std::scoped_lock lock(mutex_);
    open_.erase(id);
}

void Hosting::StopAll() {
    std::vector<std::shared_ptr<Stoppable>> open;
    {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
        for (const auto& [id, connection] : open_) {
            if (auto held = connection.lock()) {
                open.push_back(std::move(held));
            }
        }
    }
    for (const auto& connection : open) {
        connection->Stop();
    }
}

void Welcome(Hosting& hosting, tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error) {
        return;
    }
    socket.set_option(tcp::no_delay(true), error);
    // Counted as the limits of the back end count an address: IPv6 ones by their /64.
    const std::string address = LimitKey(remote.address().to_string());
    const bool admitted = hosting.occupancy.Admit(address);
    if (!admitted && ++hosting.refused > hosting.options.mostRefused) {
        --hosting.refused;
        if (!hosting.tls) {
            TurnAway(socket);
        }
        return;
    }
    if (hosting.tls) {
        Start(hosting, asio::ssl::stream<tcp::socket>(std::move(socket), *hosting.tls), remote.address().to_string(),
              address, admitted);
    } else {
        Start(hosting, std::move(socket), remote.address().to_string(), address, admitted);
    }
}

}  // namespace quorvane::server
