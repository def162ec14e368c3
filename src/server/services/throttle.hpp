#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/calendar.hpp"
#include "server/settings.hpp"

namespace quorvane::server {

/// Counts events for each key in windows of a fixed length, which begin with a key's first event. Safe to use from
/// any thread.
class RateLimit {
public:
    /// Counts an event and returns true while the key has had at most `limit` in its window; false otherwise, and
    /// then the event is not counted.
    bool Take(const std::string& key, int limit, std::chrono::seconds window, Instant now);

private:
    struct Window {
        Instant end;
        int events = 0;
    };

    std::mutex mutex_;
    std::map<std::string, Window> windows_;
    Instant nextSweep_;
};

/// Limits password guesses. It counts failures, not attempts, so that right passwords never use a limit up, and
/// it counts them for an account and for an address apart:
///  - an account with too many failures takes no password for a while, except from the addresses that signed in to it
///    before, which each have a budget of their own;
///  - an address with too many failures may only sign in to the accounts that it signed in to before.
/// So nobody can lock a player out from another address. Safe to use from any thread.
class Throttle {
public:
    struct Limits {
        std::chrono::seconds window{std::chrono::minutes{5}};
        int failuresPerAccount = 5;
        int failuresPerAddress = 20;
        std::chrono::seconds knownFor{std::chrono::days{30}};

        static Limits Of(const Settings& settings);
    };

    /// One sign-in while its password is checked. Until it ends, it counts as a failure against the limits, so
    /// that a burst of guesses cannot all be checked before the first has failed. An attempt that is neither told
    /// `Failed` nor `Succeeded` counts as neither.
    class Attempt {
    public:
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;
        ~Attempt();

        void Failed();
        void Succeeded();

    private:
        friend class Throttle;
        Attempt(Throttle& throttle, std::string email, std::string address, Instant now)
            : throttle_(&throttle), email_(std::move(email)), address_(std::move(address)), now_(now) {}

        Throttle* throttle_;
        std::string email_;
        std::string address_;
        Instant now_;
        bool ended_ = false;
    };

    /// Notes that `address` has proved the account of `email` otherwise than by its password, as when it linked it.
    void Know(const std::string& email, std::string_view address, Instant now);

    /// Throws the failure TooManyAttempts, saying how long to wait, when the limits that apply are used up.
    [[nodiscard]] Attempt Begin(const std::string& email, std::string_view address, const Limits& limits, Instant now);

private:
    struct Window {
        Instant end;
        int failures = 0;
        int checking = 0;
    };
    using Windows = std::map<std::string, Window>;
    enum class Outcome : std::uint8_t { Unknown, Failed, Succeeded };

    void End(const Attempt& attempt, Outcome outcome);
    void Sweep(Instant now);

    std::mutex mutex_;
    Limits limits_;
    Windows byAccount_;
    Windows byAddress_;
    /// Of an account and an address that has signed in to it.
    Windows byKnownPair_;
    /// When each address last signed in to each account with the right password.
    std::map<std::string, Instant> known_;
    Instant nextSweep_;
};

}  // namespace quorvane::server
