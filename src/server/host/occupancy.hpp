#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace quorvane::server {

/// Counts the connections that a host holds, in all and for each address, from any thread.
class Occupancy {
public:
    Occupancy(std::size_t total, std::size_t perAddress) : total_(total), perAddress_(perAddress) {}

    /// False, counting nothing, when `address` or the host already holds as many as it may.
    bool Admit(const std::string& address);
    void Leave(const std::string& address);

    /// More than half of all that may be held are.
    [[nodiscard]] bool Busy() const;
    /// Waits at most `time` until none is held. False if some still are.
    bool AwaitEmpty(std::chrono::milliseconds time);

private:
    std::size_t total_;
    std::size_t perAddress_;
    mutable std::mutex mutex_;
    std::condition_variable emptied_;
    std::size_t held_ = 0;
    std::unordered_map<std::string, std::size_t> byAddress_;
};

/// The bytes that the bodies of all requests being read or carried out may take at once, and those of one address:
/// a slow body holds its share for as long as it comes, so one address may take only a part of the whole. From any
/// thread.
class BodyBudget {
public:
    /// Of the whole, what one address may take; never less than one body of `mostOfOne` bytes.
    static constexpr std::size_t AddressShare = 8;

    BodyBudget(std::size_t total, std::size_t mostOfOne)
        : left_(total), perAddress_(std::max(total / AddressShare, mostOfOne)) {}

    /// False, taking nothing, when fewer than `bytes` are left in all or for `address`.
    bool Take(const std::string& address, std::size_t bytes);
    void Give(const std::string& address, std::size_t bytes);

private:
    std::mutex mutex_;
    std::size_t left_;
    std::size_t perAddress_;
    std::unordered_map<std::string, std::size_t> byAddress_;
};

}  // namespace quorvane::server
