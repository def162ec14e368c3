#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/calendar.hpp"

namespace quorvane::server {

/// Limits password guesses, both on one address and from one machine. Safe to use from any thread.
class Throttle {
public:
    /// Counts an attempt as failed before it is checked, so that a burst cannot slip through. Throws the failure
    /// TooManyAttempts instead when either limit is used up.
    void Attempt(const std::string& email, const std::string& peer, Instant now);
    /// Takes a right password's attempt back, and clears the address's failures.
    void Succeed(const std::string& email, const std::string& peer);

private:
    struct Window {
        Instant end;
        int failures = 0;
    };

    std::mutex mutex_;
    std::map<std::string, Window> byEmail_;
    std::map<std::string, Window> byPeer_;
};

}  // namespace quorvane::server
