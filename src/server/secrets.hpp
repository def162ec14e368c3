#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quorvane::server {

/// What is stored in place of a long random secret: a token, a custom id, a device id.
std::string Digest(std::string_view secret);

/// Argon2id with a fresh salt. Slow on purpose and large in memory, so call these two only on a thread of
/// PasswordChecks, and never while holding the database.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

/// The threads that hash passwords: as many as a quarter of the cores, and as a quarter of the memory holds at one
/// hash's memory each. They yield to the request threads. Those that wait for them are limited in all and for each
/// address, from the moment a request takes a place until its check is done, so that no request thread waits for a
/// hash. Safe to use from any thread.
class PasswordChecks {
public:
    struct Limits {
        std::size_t threads = DefaultThreads();
        std::size_t waiting = 256;
        std::size_t waitingPerAddress = 32;
    };
    /// A place among those that wait, given back when the last copy goes.
    class Place;

    explicit PasswordChecks(const Limits& limits) : limits_(limits) {}
    PasswordChecks(const PasswordChecks&) = delete;
    PasswordChecks& operator=(const PasswordChecks&) = delete;
    /// Carries out the checks that have been handed over.
    ~PasswordChecks();

    /// Null when as many wait already, in all or from `address`.
    std::shared_ptr<Place> Reserve(const std::string& address);
    /// Carries out `check` on a hashing thread; it must not throw. The place is given back after it.
    void Run(std::shared_ptr<Place> place, std::function<void()> check);

    static std::size_t DefaultThreads();

private:
    void Work();
    void GiveBack(const std::string& address);

    Limits limits_;
    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<std::function<void()>> checks_;
    std::size_t placesTaken_ = 0;
    std::unordered_map<std::string, std::size_t> byAddress_;
    std::size_t idle_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace quorvane::server
