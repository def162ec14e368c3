/*
 * Runs HttpHost on real loopback connections and checks its limits, its TLS and its reading of
 * HTTP. Tests that care about exact bytes or timing use Socket, Post and StatusOf, while those
 * about trust and reconnecting go through ConnectTo and BlockingClient. A test starts its own
 * hosts on the fixture's backend, with the one limit under test set low and the others out of the
 * way. Short sleeps give the host time to notice what a socket has just done, so the steps of a
 * test depend on their order.
 */
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include "protocol/blocking_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "server/host/http_host.hpp"
#include "server/secrets.hpp"
#include "server/storage/accounts.hpp"
#include "support/log_watch.hpp"
#include "support/server/certificate.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// A connection as a script would open it, from any loopback address: 127.0.0.2 and so on count as other machines.
class Socket {
public:
    // Binding to `from` before connecting fixes the address that the host sees; otherwise the
    // system would choose it. Source port 0 lets the system pick a free one, so many sockets can
    // share an address.
    explicit Socket(int port, const char* from = "127.0.0.1") : descriptor_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(descriptor_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
        EXPECT_EQ(connect(descriptor_, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
    }
    // Leaves -1 behind, so that the destructor of the moved-from socket closes nothing. A vector
    // of sockets can therefore grow without hanging up.
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    // Swapping hands the old descriptor to `other`, whose destructor closes it. When a vector
    // erases its first socket, the descriptor is swapped along to the last element, which is then
    // destroyed, so exactly the erased connection ends.
    Socket& operator=(Socket&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Socket() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }

    [[nodiscard]] int Descriptor() const { return descriptor_; }

    bool Send(std::string_view text) const {
        // Without MSG_NOSIGNAL, sending to a connection that the host has closed would raise
        // SIGPIPE and end the test program. Here it returns false, which HangsUpOn relies on.
        return send(descriptor_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    /// What arrives until the host closes the connection or `time` passes.
    [[nodiscard]] std::string Receive(std::chrono::milliseconds time = 5s) const {
        std::string text;
        // The end is fixed once, so bytes that trickle in do not extend the wait. On a connection
        // that stays open this takes the whole of `time`, even when the answer came at once.
        for (const auto end = Steady::now() + time; Steady::now() < end;) {
            if (!Readable(std::chrono::duration_cast<std::chrono::milliseconds>(end - Steady::now()))) {
                break;
            }
            std::array<char, 4096> buffer{};
            const ssize_t count = recv(descriptor_, buffer.data(), buffer.size(), 0);
            // 0 means that the host closed in order and a negative count an error such as a reset.
            // What came before is returned either way.
            if (count <= 0) {
                break;
            }
            text.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return text;
    }

    /// Whether something has arrived, or the host has closed the connection.
    [[nodiscard]] bool Answered() const { return Readable(0ms); }

    /// Whether the host closes the connection within `time`.
    [[nodiscard]] bool ClosedWithin(std::chrono::milliseconds time) const {
        std::array<char, 1> byte{};
        // A closed connection is readable but yields no bytes. Peeking leaves data in place, and
        // unread data counts as not closed, so an expected answer must be received before asking
        // this.
        return Readable(time) && recv(descriptor_, byte.data(), 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

private:
    [[nodiscard]] bool Readable(std::chrono::milliseconds time) const {
        pollfd watched{.fd = descriptor_, .events = POLLIN, .revents = 0};
        // poll also reports a hang-up or an error, though only POLLIN is asked for, so 1 means
        // data or an end, and 0 that the time ran out.
        return poll(&watched, 1, static_cast<int>(time.count())) == 1;
    }

    // Owned by this object; -1 once it has been moved from.
    int descriptor_;
};

/// A whole request, which leaves the connection open unless `closing`.
std::string Post(std::string_view path, std::string_view body, bool closing = true, std::string_view headers = {}) {
    // Each line in `headers` must bring its own "\r\n", as the blank line that ends the header
    // follows directly. With `closing`, Receive can return when the host hangs up instead of
    // waiting out its time.
    return fmt::format("POST {} HTTP/1.1\r\nHost: quorvane\r\nContent-Length: {}\r\n{}{}\r\n{}", path, body.size(),
                       headers, closing ? "Connection: close\r\n" : "", body);
}

/// The status of the first answer in `text`, or 0.
int StatusOf(std::string_view text) {
    constexpr std::string_view Start = "HTTP/1.1 ";
    // "HTTP/1.1 503 ..." gives 503. Silence gives 0, which no expected status equals.
    return text.starts_with(Start) ? std::stoi(std::string(text.substr(Start.size(), 3))) : 0;
}

/// How many answers `text` holds.
std::size_t AnswersIn(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("HTTP/1.1 "); at != std::string_view::npos; at = text.find("HTTP/1.1 ", at + 1)) {
        ++count;
    }
    return count;
}

// 28 bytes long, a number that the framing test writes into its Content-Length headers by hand.
constexpr std::string_view Ping = R"({"service":"Ping","body":{}})";
constexpr std::string_view ServerFull = "The server is full; try again later";

// Opens a new connection for each call, so it also tells whether the host still has a place for
// `from`.
int StatusOfPing(int port, const char* from) {
    const Socket socket(port, from);
    socket.Send(Post("/api", R"({"service":"Ping","body":{}})"));
    return StatusOf(socket.Receive());
}

// Hosts are local to the tests, so they are destroyed before the backend that they were given,
// which is a member.
class Host : public ::testing::Test {
protected:
    /// A host that does not answer, and one whose certificate is not trusted, say so.
    static bool Answers(const std::shared_ptr<Endpoint>& endpoint,
                        BackendError::Code otherwise = BackendError::Code::Unreachable) {
        try {
            // A failure is examined before false is returned: the code must be `otherwise` and the
            // message must fit it. EXPECT_FALSE(Answers(...)) therefore demands the right kind of
            // failure, not just any.
            BlockingClient(endpoint).Ask(request::Ping{});
            return true;
        } catch (const BackendFailure& failure) {
            EXPECT_EQ(failure.Error().code, otherwise) << failure.what();
            EXPECT_THAT(failure.what(), ::testing::HasSubstr(otherwise == BackendError::Code::Unreachable
                                                                 ? "does not answer"
                                                                 : "is not trusted. To trust a server's own "
                                                                   "certificate, start the game with "
                                                                   "SSL_CERT_FILE=chain.pem"));
            return false;
        }
    }

    /// Starts a request and goes on sending `piece`, at most `times` times. True when the host hangs up before that.
    static bool HangsUpOn(int port, const std::string& start, const std::string& piece, int times,
                          std::chrono::milliseconds pause) {
        const Socket socket(port);
        socket.Send(start);
        // The count falls only after a successful send, so something is left of it exactly when a
        // send failed. If all pieces go through, it reaches 0 and the result is false.
        for (; times > 0 && socket.Send(piece); --times) {
            std::this_thread::sleep_for(pause);
        }
        return times > 0;
    }

    /// Options of a host whose limits are high enough that only `change` matters.
    static HttpHost::Options Limits(const std::function<void(HttpHost::Options&)>& change) {
        HttpHost::Options options;
        options.connections = 2000;
        options.connectionsPerAddress = 1000;
        // Runs last, so a test may also lower the two connection limits again.
        change(options);
        return options;
    }

    LogWatch log;
    TemporaryFolder folder;
    Backend backend{TestOptions()};
};

TEST_F(Host, TheClientTrustsOnlyAVouchedCertificateForTheRightAddress) {
    const HttpHost host(backend, WriteCertificate(folder.Path()));
    EXPECT_TRUE(Answers(ConnectTo(host.Url(), CertificateIn(folder.Path()))));
    EXPECT_FALSE(Answers(ConnectTo(host.Url()), BackendError::Code::UntrustedServer));
    // The variable holds for the whole process, so it is removed again below; otherwise later
    // tests would run with it set.
    setenv("SSL_CERT_FILE", CertificateIn(folder.Path()).c_str(), 1);
    EXPECT_TRUE(Answers(ConnectTo(host.Url())));
    unsetenv("SSL_CERT_FILE");

    const HttpHost impostor(backend, WriteCertificate(folder.Path(), "192.0.2.1"));
    EXPECT_FALSE(Answers(ConnectTo(impostor.Url(), CertificateIn(folder.Path())), BackendError::Code::UntrustedServer));
}

TEST_F(Host, OnlyForwardSecretAeadSuitesAreAccepted) {
    struct Case {
        KeyKind key;
        int version;
        const char* suites;
        bool accepted;
    };
    // A suite can fail in two ways. ECDHE-ECDSA-AES128-SHA has forward secrecy but is no AEAD;
    // AES128-GCM-SHA256 is an AEAD, but its RSA key exchange has no forward secrecy. The last case
    // fails by its protocol version, whatever the suite.
    const auto cases = std::to_array<Case>({
        {KeyKind::EllipticCurve, TLS1_3_VERSION, "TLS_AES_128_GCM_SHA256", true},
        {KeyKind::Rsa, TLS1_3_VERSION, "TLS_CHACHA20_POLY1305_SHA256", true},
        {KeyKind::EllipticCurve, TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", true},
        {KeyKind::Rsa, TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true},
        {KeyKind::EllipticCurve, TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA", false},
        {KeyKind::EllipticCurve, TLS1_2_VERSION, "ECDHE-ECDSA-AES256-SHA384", false},
        {KeyKind::Rsa, TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA", false},
        {KeyKind::Rsa, TLS1_2_VERSION, "AES128-GCM-SHA256", false},
        {KeyKind::Rsa, TLS1_2_VERSION, "AES256-SHA", false},
        {KeyKind::Rsa, TLS1_1_VERSION, "ALL", false},
    });
    // One host for each kind of key: under TLS 1.2 an ECDSA suite cannot be agreed on with an RSA
    // certificate, nor the reverse, so the wrong host would refuse for the wrong reason.
    std::optional<HttpHost> ellipticHost(std::in_place, backend, WriteCertificate(folder.Path()));
    const TemporaryFolder rsaFolder;
    std::optional<HttpHost> rsaHost(std::in_place, backend,
                                    WriteCertificate(rsaFolder.Path(), "127.0.0.1", KeyKind::Rsa));
    for (const Case& test : cases) {
        const auto context =
            std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        // The client offers anything that the case names, however weak.
        SSL_CTX_set_security_level(context.get(), 0);
        // Equal bounds pin the version, so the client cannot settle on another one.
        SSL_CTX_set_min_proto_version(context.get(), test.version);
        SSL_CTX_set_max_proto_version(context.get(), test.version);
        // OpenSSL keeps the suites of TLS 1.3 in a list of their own, with its own function. The
        // assertion makes sure that a name unknown to the library does not pass for a refusal by
        // the host.
        ASSERT_EQ(test.version == TLS1_3_VERSION ? SSL_CTX_set_ciphersuites(context.get(), test.suites)
                                                 : SSL_CTX_set_cipher_list(context.get(), test.suites),
                  1)
            << test.suites;
        const Socket socket((test.key == KeyKind::Rsa ? rsaHost : ellipticHost)->Port());
        const auto tls = std::unique_ptr<SSL, decltype(&SSL_free)>(SSL_new(context.get()), SSL_free);
        // The descriptor still belongs to `socket`, which is declared first and so outlives `tls`.
        SSL_set_fd(tls.get(), socket.Descriptor());
        // An OpenSSL client does not verify certificates by default, so the self-made ones do not
        // disturb the result.
        EXPECT_EQ(SSL_connect(tls.get()) == 1, test.accepted) << test.suites;
    }
}

TEST_F(Host, AClientCarriesOnWhenTheHostComesBack) {
    // Once plain and once with TLS. `options` is a copy, so the port set below does not reach the
    // second round.
    for (HttpHost::Options options : {HttpHost::Options{}, WriteCertificate(folder.Path())}) {
        std::optional<HttpHost> host(std::in_place, backend, options);
        // Keeps the port that the first host was given, so that the next one comes back at the
        // same address.
        options.port = host->Port();
        EXPECT_THROW(HttpHost(backend, options), std::runtime_error);
        // The same endpoint is used throughout, so it has to cope with a connection that died with
        // the first host.
        const auto endpoint = ConnectTo(host->Url(), options.certificate);
        EXPECT_TRUE(Answers(endpoint));

        host.reset();
        host.emplace(backend, options);
        EXPECT_TRUE(Answers(endpoint));
        host.reset();
        EXPECT_FALSE(Answers(endpoint));
    }
}

TEST_F(Host, RequestsAreCappedInSizeAndTime) {
    const std::string start = "POST /api HTTP/1.1\r\n";
    const std::string block(4096, 'x');
    // With ten minutes allowed, only size can end these requests. Up to 20,000 blocks of 4,096
    // bytes are offered, about 82 MB, so a host without a cap would take them all and fail the
    // test.
    const HttpHost patient(
        backend, Limits([](HttpHost::Options& options) { options.headerTimeout = options.bodyTimeout = 10min; }));
    EXPECT_TRUE(HangsUpOn(patient.Port(), start + "Header: ", block, 20'000, 0ms));
    // "1000" is hexadecimal for the 4,096 bytes of the block. A chunked body announces no total,
    // so the host has to count as it reads.
    EXPECT_TRUE(HangsUpOn(patient.Port(), start + "Transfer-Encoding: chunked\r\n\r\n", "1000\r\n" + block + "\r\n",
                          20'000, 0ms));
    EXPECT_TRUE(Answers(ConnectTo(patient.Url())));

    // Bytes that keep coming do not put the deadline off.
    const HttpHost hasty(
        backend, Limits([](HttpHost::Options& options) { options.headerTimeout = options.bodyTimeout = 300ms; }));
    // 500 bytes at 10 ms apart take at least five seconds, far beyond the 300 ms allowed.
    EXPECT_TRUE(HangsUpOn(hasty.Port(), start + "Header: ", "x", 500, 10ms));
    EXPECT_TRUE(HangsUpOn(hasty.Port(), start + "Content-Length: 100000\r\n\r\n", "x", 500, 10ms));
    // A connection that never sends a byte is under a deadline as well.
    const Socket silent(hasty.Port());
    EXPECT_TRUE(silent.ClosedWithin(2s));
}

TEST_F(Host, MalformedOrRefusedRequestsGetAClearStatus) {
    const HttpHost host(backend, {});
    const std::string ping = R"({"service":"Ping","body":{}})";
    // The 413 case sends no body at all: the announced length of 2,000,000 must be enough for the
    // refusal. A query after the path changes nothing, and a GET of a path that exists only for
    // POST is a 404.
    const auto cases = std::to_array<std::pair<std::string, int>>({
        {Post("/api", ping), 200},
        {Post("/api?x=1", ping), 200},
        {Post("/nothing", ping), 404},
        {"GET /api HTTP/1.1\r\nHost: quorvane\r\nConnection: close\r\n\r\n", 404},
        {Post("/api", ping, true, "Content-Encoding: gzip\r\n"), 415},
        {"POST /api HTTP/1.1\r\nContent-Length: 2000000\r\n\r\n", 413},
        {"POST /api HTTP/1.1\r\nHeader: " + std::string(20'000, 'x') + "\r\n\r\n", 431},
        {"NONSENSE\r\n\r\n", 400},
    });
    for (const auto& [request, status] : cases) {
        const Socket socket(host.Port());
        socket.Send(request);
        EXPECT_EQ(StatusOf(socket.Receive()), status) << request.substr(0, 60);
    }

    const Socket asking(host.Port());
    const std::string request = Post("/api", ping, true, "Expect: 100-continue\r\n");
    // Sends the header alone by cutting the body off the end. The client then waits for the 100
    // before it sends the rest.
    asking.Send(request.substr(0, request.size() - ping.size()));
    // The connection stays open after the 100, so this waits the full 500 ms.
    EXPECT_EQ(StatusOf(asking.Receive(500ms)), 100);
    asking.Send(ping);
    EXPECT_EQ(StatusOf(asking.Receive()), 200);
}

TEST_F(Host, AnHonestCallIsAnsweredAtOnceWhileStrangersHoldManyConnections) {
    constexpr int Idle = 300;
    constexpr int Slow = 100;
    struct Case {
        HttpHost::Options options;
        /// What a slow stranger sends first, and then again and again.
        std::string start;
        std::string drip;
    };
    const auto cases = std::to_array<Case>({
        {HttpHost::Options{}, "POST /api HTTP/1.1\r\nHost: quorvane\r\n", "X-Slow: 1\r\n"},
        // A handshake that stops after the first bytes of its first record.
        {WriteCertificate(folder.Path()), std::string("\x16\x03\x01", 3), ""},
    });
    // Copied, because the options are changed for the test.
    for (Case test : cases) {
        // Even a single request thread is never held by a connection that waits.
        test.options.connections = 2000;
        // The 400 strangers share one address, so its limit has to be above that as well.
        test.options.connectionsPerAddress = 1000;
        test.options.requestThreads = 1;
        const HttpHost host(backend, test.options);
        std::vector<Socket> strangers;
        for (int count = 0; count < Idle + Slow; ++count) {
            strangers.emplace_back(host.Port(), "127.0.0.2");
            // The first 300 stay silent; those from 300 to 399 begin something that they do not
            // finish.
            if (count >= Idle) {
                strangers.back().Send(test.start);
            }
        }
        const auto endpoint = ConnectTo(host.Url(), test.options.certificate);
        for (int call = 0; call < 10; ++call) {
            // Keeps the slow requests moving between the calls. The handshake case has nothing to
            // drip, so its strangers just wait.
            for (int slow = Idle; slow < Idle + Slow && !test.drip.empty(); ++slow) {
                strangers[slow].Send(test.drip);
            }
            const auto sent = Steady::now();
            EXPECT_TRUE(Answers(endpoint)) << host.Url();
            EXPECT_LT(Steady::now() - sent, 1s) << host.Url();
            std::this_thread::sleep_for(50ms);
        }
        // Quick answers would prove little if the host had dropped the strangers, so they must
        // still be connected at the end.
        const auto held =
            std::ranges::count_if(strangers, [](const Socket& socket) { return !socket.ClosedWithin(0ms); });
        EXPECT_EQ(held, Idle + Slow) << "they are held, not turned away: " << host.Url();
    }
}

TEST_F(Host, ConnectionsAreCappedForEachAddressAndInAll) {
    HttpHost::Options options;
    // The limits come from settings text here, so this also covers the path from the names to the
    // options.
    options.Limit(ParseSettings("connections = 10\nconnectionsPerAddress = 4"));
    const HttpHost host(backend, options);
    std::vector<Socket> held;
    for (int count = 0; count < 4; ++count) {
        held.emplace_back(host.Port(), "127.0.0.3");
    }
    // The fifth from this address, while only four of the ten places are taken, so the limit for
    // one address is what refuses it.
    const Socket refused(host.Port(), "127.0.0.3");
    refused.Send(Post("/api", "{}"));
    const std::string answer = refused.Receive();
    EXPECT_EQ(StatusOf(answer), 503);
    EXPECT_THAT(answer, ::testing::HasSubstr("The server is full"));
    EXPECT_EQ(StatusOfPing(host.Port(), "127.0.0.4"), 200);

    // Closes the first connection; the pause lets the host notice before the place is tried.
    held.erase(held.begin());
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(StatusOfPing(host.Port(), "127.0.0.3"), 200) << "a place is free again";

    for (const char* from :
         {"127.0.0.4", "127.0.0.4", "127.0.0.4", "127.0.0.5", "127.0.0.5", "127.0.0.5", "127.0.0.6"}) {
        held.emplace_back(host.Port(), from);
    }
    EXPECT_EQ(StatusOfPing(host.Port(), "127.0.0.7"), 503) << "ten in all";
}

TEST_F(Host, KeptConnectionsWaitLessWhileTheHostIsBusy) {
    const HttpHost host(backend, Limits([](HttpHost::Options& options) {
                            options.connections = 8;
                            options.idleTimeout = 1min;
                            options.busyIdleTimeout = 200ms;
                        }));
    const Socket kept(host.Port());
    kept.Send(Post("/api", R"({"service":"Ping","body":{}})", false));
    // The answer has to be read here, because unread bytes would make ClosedWithin return false.
    EXPECT_EQ(StatusOf(kept.Receive(300ms)), 200);
    // By now the connection has been idle for far longer than the 200 ms of a busy host, but with
    // one place of eight taken the one-minute limit applies.
    EXPECT_FALSE(kept.ClosedWithin(600ms));

    std::vector<Socket> others;
    // These send nothing; holding places is enough to make the host busy.
    for (int count = 0; count < 4; ++count) {
        others.emplace_back(host.Port(), "127.0.0.8");
    }
    EXPECT_TRUE(kept.ClosedWithin(1s)) << "five of eight are held";

    const HttpHost quiet(backend, Limits([](HttpHost::Options& options) { options.idleTimeout = 300ms; }));
    const Socket idle(quiet.Port());
    idle.Send(Post("/api", R"({"service":"Ping","body":{}})", false));
    // 250 ms is less than the idle limit of 300 ms, so the answer is read before the host hangs
    // up.
    EXPECT_EQ(StatusOf(idle.Receive(250ms)), 200);
    EXPECT_TRUE(idle.ClosedWithin(1s));
}

TEST_F(Host, OnlyATrustedProxyNamesThePlayerThatTheLimitsCount) {
    backend.ChangeSettings([](Settings& settings) { settings.webFormsPerMinute = 2; });
    HttpHost::Options options;
    options.Limit(ParseSettings("trustedProxy = 127.0.0.1"));
    const HttpHost host(backend, options);
    // `from` is the address that really connects and `forwarded` the one that the header claims.
    const auto form = [&](const char* from, const char* forwarded) {
        const Socket socket(host.Port(), from);
        socket.Send(
            Post("/weblog", "chat=hello", true,
                 fmt::format("Content-Type: application/x-www-form-urlencoded\r\nX-Forwarded-For: {}\r\n", forwarded)));
        return StatusOf(socket.Receive());
    };
    EXPECT_EQ(form("127.0.0.1", "192.0.2.1"), 204);
    EXPECT_EQ(form("127.0.0.1", "192.0.2.1"), 204);
    EXPECT_EQ(form("127.0.0.1", "192.0.2.1"), 429);
    EXPECT_EQ(form("127.0.0.1", "192.0.2.2"), 204) << "another player behind the proxy";

    // The header names someone else each time, yet the third form is refused, because all three
    // count for 127.0.0.9.
    EXPECT_EQ(form("127.0.0.9", "192.0.2.3"), 204);
    EXPECT_EQ(form("127.0.0.9", "192.0.2.4"), 204);
    EXPECT_EQ(form("127.0.0.9", "192.0.2.5"), 429) << "anyone else's header is ignored";
}

TEST_F(Host, WebLogFormsAreStored) {
    const HttpHost host(backend, {});
    httplib::Client browser(host.Url());
    EXPECT_EQ(browser.Post("/weblog", httplib::Params{{"name", "가나다"}, {"chat", "New Player"}})->status, 204);
    EXPECT_EQ(browser.Post("/weblog", "no form", "text/plain")->status, 400);
    // "%zz" is no valid escape, since z is not a hexadecimal digit.
    EXPECT_EQ(browser.Post("/weblog", "name=%zz", "application/x-www-form-urlencoded")->status, 400);
    backend.WithWorld([](const World& world) {
        const auto rows = world.database.Run("SELECT text FROM logs WHERE kind = 'web'");
        // One row means that the two refused forms left nothing behind.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].Text(0), "chat: New Player\nname: 가나다\n");
    });
}

TEST_F(Host, ABodyIsFramedInOneWayOrRefused) {
    const HttpHost host(backend, {});
    // The size is written in hexadecimal, so the 28 bytes give "1c", and a chunk of size 0 ends
    // the body.
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", Ping.size(), Ping);
    // Case keeps a reference to its body, so both bodies must be named strings that outlive the
    // table.
    const std::string plain(Ping);
    struct Case {
        const char* headers;
        const std::string& body;
        int status;
    };
    // Only two forms pass: a single plain Content-Length, or "chunked" alone in any letter case.
    // Even a length repeated with the same value is refused, as are both headers together.
    const auto cases = std::to_array<Case>({
        {"Content-Length: 28\r\n", plain, 200},
        {"Transfer-Encoding: chunked\r\n", chunked, 200},
        {"Transfer-Encoding: Chunked\r\n", chunked, 200},
        {"Transfer-Encoding: xchunked\r\nContent-Length: 28\r\n", plain, 400},
        {"Transfer-Encoding: chunked\r\nContent-Length: 28\r\n", chunked, 400},
        {"Transfer-Encoding: identity, chunked\r\n", chunked, 400},
        {"Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n", chunked, 400},
        {"Transfer-Encoding: chunked, chunked\r\n", chunked, 400},
        {"Transfer-Encoding: gzip\r\n", plain, 400},
        {"Content-Length: 28, 28\r\n", plain, 400},
        {"Content-Length: 28\r\nContent-Length: 28\r\n", plain, 400},
        {"Content-Length: +28\r\n", plain, 400},
    });
    for (const Case& test : cases) {
        // A second request packed behind the first, which a proxy that framed the first otherwise would not see.
        const Socket socket(host.Port());
        socket.Send(fmt::format("POST /api HTTP/1.1\r\nHost: quorvane\r\n{}\r\n{}{}", test.headers, test.body,
                                Post("/api", Ping)));
        const std::string answer = socket.Receive();
        EXPECT_EQ(StatusOf(answer), test.status) << test.headers;
        // After a refusal the host cannot know where the next request begins, so it must not
        // answer the bytes that follow. Two answers are right only when the first body was framed
        // properly.
        EXPECT_EQ(AnswersIn(answer), test.status == 200 ? 2 : 1) << test.headers;
    }
}

TEST_F(Host, PasswordChecksHoldNoRequestThread) {
    backend.WithWorld([](const World& world) {
        // The account is created with a device secret first, and then gains the email and password
        // that the sign-ins use.
        Account account = Accounts::CreateWithSecret(world.database, "customId", "the owner's device", world.now);
        account.email = "me@example.org";
        account.passwordHash = HashPassword("the right password");
        Accounts::SetEmail(world.database, account, "me");
    });
    // With a single request thread, one password check on it would hold up the guest.
    const HttpHost host(backend, Limits([](HttpHost::Options& options) { options.requestThreads = 1; }));
    constexpr int SignIns = 24;
    std::vector<Socket> signingIn;
    for (int count = 0; count < SignIns; ++count) {
        signingIn.emplace_back(host.Port(), "127.0.0.2");
        signingIn.back().Send(
            Post("/api",
                 R"({"service":"LoginWithEmail","body":{"email":"me@example.org","password":"the right password"}})"));
    }
    // Lets the sign-ins arrive before the guest, who would otherwise have nothing to overtake.
    std::this_thread::sleep_for(50ms);
    const Socket guest(host.Port(), "127.0.0.3");
    guest.Send(Post("/api", R"({"service":"LoginWithCustomId","body":{"customId":"a guest's device"}})"));
    const std::string answer = guest.Receive();
    EXPECT_THAT(answer, ::testing::HasSubstr("token"));
    // If all sign-ins had been answered by now, the guest's token would not show that it went
    // ahead of them.
    EXPECT_LT(std::ranges::count_if(signingIn, &Socket::Answered), SignIns)
        << "the guest was answered while passwords were still being checked";
    for (const Socket& socket : signingIn) {
        EXPECT_THAT(socket.Receive(), ::testing::HasSubstr("token")) << "right passwords at once are all taken";
    }
}

TEST_F(Host, RequestsWaitForAThreadOnlySoManyAndSoLong) {
    const HttpHost host(backend, Limits([](HttpHost::Options& options) {
                            options.requestThreads = 1;
                            options.requestQueue = 2;
                            options.queueTimeout = 300ms;
                        }));
    // The one request thread waits for the database, which the test holds.
    std::promise<void> release;
    // The thread waits inside WithWorld until the promise is fulfilled, and joins when it is
    // destroyed, which happens before `release` goes. Leaving the test before set_value would
    // therefore hang, so the checks in between must not return early.
    std::jthread holder(
        [&, released = release.get_future()] { backend.WithWorld([&](const World& /*world*/) { released.wait(); }); });
    // The holder must have the database before the login arrives, or the login would finish and
    // leave the thread free.
    std::this_thread::sleep_for(50ms);
    const Socket busy(host.Port());
    busy.Send(Post("/api", R"({"service":"LoginWithCustomId","body":{"customId":"a guest's device"}})"));
    std::this_thread::sleep_for(50ms);
    // The two pings fill the queue of two, so the third finds no place and is refused at once, not
    // after the queue timeout.
    std::vector<Socket> queued;
    for (int count = 0; count < 2; ++count) {
        queued.emplace_back(host.Port());
        queued.back().Send(Post("/api", Ping));
    }
    std::this_thread::sleep_for(50ms);
    const Socket third(host.Port());
    third.Send(Post("/api", Ping));
    const std::string refused = third.Receive(1s);
    EXPECT_EQ(StatusOf(refused), 503) << "the queue is full";
    EXPECT_THAT(refused, ::testing::HasSubstr(ServerFull));

    // Together with the pauses before, the queued pings have now waited beyond 300 ms. They must
    // get 503 even though a thread becomes free for them.
    std::this_thread::sleep_for(400ms);
    release.set_value();
    for (const Socket& socket : queued) {
        EXPECT_EQ(StatusOf(socket.Receive()), 503) << "they waited too long";
    }
    // This login already had the thread, so the queue timeout does not touch it.
    EXPECT_THAT(busy.Receive(), ::testing::HasSubstr("token"));
    EXPECT_EQ(StatusOfPing(host.Port(), "127.0.0.1"), 200);
}

TEST_F(Host, RequestBodiesAreBoundedInAll) {
    const HttpHost host(backend, Limits([](HttpHost::Options& options) { options.bodyBytes = 1'500'000; }));
    // Only the header is sent. The announced 1,000,000 bytes have to count at once, since none of
    // them ever arrive.
    const std::string large = "POST /api HTTP/1.1\r\nHost: quorvane\r\nContent-Length: 1000000\r\n\r\n";
    std::optional<Socket> first(std::in_place, host.Port());
    first->Send(large);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(StatusOfPing(host.Port(), "127.0.0.1"), 200) << "a small body still fits";
    const Socket second(host.Port());
    // Two such bodies would need 2,000,000 bytes, more than the 1,500,000 allowed, whereas the
    // small ping before still fitted beside the first.
    second.Send(large);
    const std::string refused = second.Receive();
    EXPECT_EQ(StatusOf(refused), 503);
    EXPECT_THAT(refused, ::testing::HasSubstr(ServerFull));
    // Hanging up in the middle of a body must give its share back, so that the third request fits
    // where the second did not.
    first.reset();
    std::this_thread::sleep_for(100ms);
    const Socket third(host.Port());
    third.Send(large);
    EXPECT_FALSE(third.ClosedWithin(200ms)) << "the first one's share is free again";
}

// A body of unknown length counts as the most that a body may be, however slowly it comes: without a share for each
// address, a few connections of one stranger would leave no room for anyone else's requests.
TEST_F(Host, OneAddressTakesOnlyItsShareOfTheBodies) {
    // The total has room for eight bodies of the largest size, so all eight strangers would fit if
    // only the total counted.
    const HttpHost host(backend, Limits([](HttpHost::Options& options) { options.bodyBytes = 8 * request::MaxBytes; }));
    std::vector<Socket> slow;
    for (int count = 0; count < 8; ++count) {
        slow.emplace_back(host.Port(), "127.0.0.2");
        slow.back().Send("POST /api HTTP/1.1\r\nHost: quorvane\r\nTransfer-Encoding: chunked\r\n\r\n");
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(StatusOfPing(host.Port(), "127.0.0.3"), 200) << "another address still has room";
    // Answered is asked first, so that the one request still accepted is passed over instead of
    // being read.
    const auto refused = std::ranges::count_if(
        slow, [](const Socket& socket) { return socket.Answered() && StatusOf(socket.Receive(100ms)) == 503; });
    EXPECT_EQ(refused, 7) << "beyond the first, each is more than its address's share";
}

TEST_F(Host, PastEveryCapEachNewConnectionIsToldThatTheServerIsFull) {
    constexpr int Refused = 400;
    // The smaller cap is far below the 400 connections that follow, so the second round goes well
    // past it.
    for (const std::size_t mostRefused : {HttpHost::DefaultMostRefused, std::size_t{8}}) {
        const HttpHost host(backend, Limits([&](HttpHost::Options& options) {
                                options.connections = 2;
                                options.mostRefused = mostRefused;
                            }));
        std::vector<Socket> held;
        // These two take both places, so whatever comes after them is beyond the limit.
        held.emplace_back(host.Port(), "127.0.0.2");
        held.emplace_back(host.Port(), "127.0.0.2");
        std::this_thread::sleep_for(50ms);
        std::vector<Socket> refused;
        // All 400 connect and send before the first answer is read, so the host has to deal with
        // them while nobody is reading.
        for (int count = 0; count < Refused; ++count) {
            refused.emplace_back(host.Port(), "127.0.0.3");
            refused.back().Send(Post("/api", Ping));
        }
        const auto told = std::ranges::count_if(refused, [](const Socket& socket) {
            const std::string answer = socket.Receive(2s);
            // A connection that is just dropped gives status 0 and is not counted; both the 503
            // and its text must reach the client.
            return StatusOf(answer) == 503 && answer.find(ServerFull) != std::string::npos;
        });
        EXPECT_EQ(told, Refused) << "of those past " << mostRefused << " that wait for their answer";
    }
}

}  // namespace
}  // namespace quorvane::server
