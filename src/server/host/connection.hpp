#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <span>

#include <httplib.h>
#include <openssl/ssl.h>

namespace quorvane::server {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// Throws when the PEM files cannot be read or do not belong together.
TlsContext LoadTlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key);

/// One client's socket, plain or under TLS. The HTTP library limits only single reads, so that a client could drip
/// bytes or send headers for ever; this stream gives each whole request a deadline and a budget of bytes.
class Connection final : public httplib::Stream {
public:
    /// Takes over the socket. Without a context it is plain. Waiting for input ends as soon as `stopping` is set.
    Connection(socket_t socket, SSL_CTX* tlsContext, const std::atomic<bool>& stopping);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() override;

    /// Waits at most `idle` for the next request to begin, then allows it `time` and `bytes`.
    bool AwaitRequest(std::chrono::milliseconds idle, std::chrono::milliseconds time, std::size_t bytes);

    [[nodiscard]] bool is_readable() const override { return true; }
    [[nodiscard]] bool is_writable() const override { return true; }
    ssize_t read(char* destination, size_t size) override;
    ssize_t write(const char* source, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    [[nodiscard]] socket_t socket() const override { return socket_; }

private:
    static constexpr std::size_t BufferBytes = 16384;

    bool Fill();
    /// After a transfer that gave `result`: waits until it is worth repeating. False when it failed for good.
    bool WaitToRepeat(int result, short direction);

    socket_t socket_;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_;
    const std::atomic<bool>* stopping_;
    std::chrono::milliseconds timeLimit_{0};
    /// On the real clock, even when the game clock is virtual: sockets live in real time.
    std::chrono::steady_clock::time_point deadline_;
    std::size_t budget_ = 0;
    bool broken_ = false;
    bool answering_ = false;
    std::array<char, BufferBytes> buffer_{};
    std::span<char> unread_;
};

}  // namespace quorvane::server
