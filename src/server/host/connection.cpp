/*
 * Carries HTTP over a non-blocking socket, plain or under TLS, so that waiting happens only in
 * short polls. AwaitRequest sets the deadline and byte budget of a request; read then serves bytes
 * from the buffer that Fill loads, and the first write of the answer starts a fresh time limit.
 * Fill and write pass each transfer without progress to WaitToRepeat, which decides whether to try
 * again. Once broken_ is set by a failure, the connection takes no further request.
 */
#include "server/host/connection.hpp"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvane::server {
namespace {

/// How soon a waiting connection notices that the host is stopping.
constexpr int StopCheckMs = 50;

// Works for either end of the socket, depending on the query passed. On failure ip and port keep
// their former values.
void ReadAddress(socket_t socket, decltype(&getpeername) query, std::string& ip, int& port) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    auto* const address = reinterpret_cast<sockaddr*>(&storage);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // The numeric flags avoid a name lookup and give the port as digits, which std::stoi needs.
    if (query(socket, address, &length) == 0 && getnameinfo(address, length, host.data(), host.size(), service.data(),
                                                            service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::stoi(service.data());
    }
}

}  // namespace

TlsContext LoadTlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The checks stop at the first failure, and the unique_ptr frees the context when the
    // exception leaves.
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", certificate.string(), key.string()));
    }
    return context;
}

Connection::Connection(socket_t socket, SSL_CTX* tlsContext, const std::atomic<bool>& stopping)
    : socket_(socket), tls_(tlsContext != nullptr ? SSL_new(tlsContext) : nullptr, SSL_free), stopping_(&stopping) {
    // A blocking socket would hold the thread inside recv or SSL_read, where neither the deadline
    // nor the stop flag is looked at.
    broken_ = fcntl(socket_, F_SETFL, O_NONBLOCK) != 0;
    if (tls_) {
        // The first read carries out the handshake.
        SSL_set_fd(tls_.get(), socket_);
        SSL_set_accept_state(tls_.get());
    } else if (tlsContext != nullptr) {
        // A null tls_ means plain everywhere else, so without this a failed SSL_new would send
        // answers unencrypted.
        broken_ = true;
    }
}

Connection::~Connection() {
    // OpenSSL forbids a shutdown after a fatal error on the connection.
    if (tls_ && !broken_) {
        SSL_shutdown(tls_.get());
    }
    close(socket_);
}

bool Connection::AwaitRequest(std::chrono::milliseconds idle, std::chrono::milliseconds time, std::size_t bytes) {
    deadline_ = std::chrono::steady_clock::now() + idle;
    // Bytes left over from the last read already belong to the next request, so then there is no
    // wait.
    if (broken_ || *stopping_ || (unread_.empty() && !Fill())) {
        return false;
    }
    timeLimit_ = time;
    // The idle time ends with the first bytes; the request gets its full time from here.
    deadline_ = std::chrono::steady_clock::now() + time;
    budget_ = bytes;
    answering_ = false;
    return true;
}

ssize_t Connection::read(char* destination, size_t size) {
    // With a budget of 10 and 50 bytes unread, one read gives 10 and the next one fails and breaks
    // the connection.
    if (broken_ || budget_ == 0 || (unread_.empty() && !Fill())) {
        broken_ = true;
        return -1;
    }
    const std::size_t count = std::min({size, budget_, unread_.size()});
    std::ranges::copy(unread_.first(count), destination);
    unread_ = unread_.subspan(count);
    budget_ -= count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* source, size_t size) {
    // Only the first write of an answer renews the deadline, so all its writes share one time
    // limit.
    if (!std::exchange(answering_, true)) {
        deadline_ = std::chrono::steady_clock::now() + timeLimit_;
    }
    // Sends at most 16384 bytes a call, so the result may be less than size; a size of 0 returns 0
    // without touching the socket.
    const int length = static_cast<int>(std::min(size, BufferBytes));
    int result = 0;
    while (length > 0 && result <= 0) {
        // SSL_get_error also looks at the thread's error queue, where an older entry would make a
        // mere wait look like a failure.
        ERR_clear_error();
        result = tls_ ? SSL_write(tls_.get(), source, length)
                      : static_cast<int>(send(socket_, source, static_cast<std::size_t>(length), MSG_NOSIGNAL));
        if (result <= 0 && !WaitToRepeat(result, POLLOUT)) {
            broken_ = true;
            return -1;
        }
    }
    return result;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    ReadAddress(socket_, getpeername, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    ReadAddress(socket_, getsockname, ip, port);
}

bool Connection::Fill() {
    while (true) {
        ERR_clear_error();
        const int result = tls_ ? SSL_read(tls_.get(), buffer_.data(), static_cast<int>(buffer_.size()))
                                : static_cast<int>(recv(socket_, buffer_.data(), buffer_.size(), 0));
        if (result > 0) {
            unread_ = std::span(buffer_).first(static_cast<std::size_t>(result));
            return true;
        }
        // Stopping ends only the wait for input; write does not look at the flag, so an answer
        // under way can finish. After a timeout or a stop broken_ stays false here, and read sets
        // it itself.
        if (!WaitToRepeat(result, POLLIN) || *stopping_) {
            return false;
        }
    }
}

// Must directly follow the transfer, since it reads errno or the state that SSL_get_error keeps.
bool Connection::WaitToRepeat(int result, short direction) {
    if (tls_) {
        const int error = SSL_get_error(tls_.get(), result);
        broken_ = error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
        // TLS may have to read before it can write, and the reverse, so the caller's direction
        // counts only for plain sockets.
        direction = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
    } else {
        broken_ = result == 0 || (errno != EAGAIN && errno != EINTR);
    }
    pollfd watched{.fd = socket_, .events = direction, .revents = 0};
    if (!broken_) {
        // The result of poll does not matter: the caller just tries again, at least every 50 ms
        // while the deadline lasts.
        poll(&watched, 1, StopCheckMs);
    }
    return !broken_ && std::chrono::steady_clock::now() < deadline_;
}

}  // namespace quorvane::server
