#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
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

/// Limits password guesses so that they lock out the guesser and not the owner. It counts failures, never right
/// passwords, and for each account, each address and each pair of them apart:
///  - an address has a budget of failures on each account of its own;
///  - an account with too many failures takes no password for a while, except from the addresses that it knows: those
///    that signed in to it before, or that proved it otherwise, as with a session of the account that the device
///    still holds. An address counts towards this only until it has used up its own budget on the account once, so
///    that one guesser cannot renew the lock for ever;
///  - an address that failed on too many accounts may only sign in to the accounts that it knows.
/// A check still under way counts as neither: a sign-in whose check could, if every check under way failed, pass a
/// limit waits for them to end, so that a burst of guesses cannot all be checked before the first has failed, while
/// right passwords sent at once all go through. Safe to use from any thread.
class Throttle {
public:
    struct Limits {
        std::chrono::seconds window{std::chrono::minutes{5}};
        int failuresPerAccount = 5;
        int failuresPerAddress = 20;
        std::chrono::seconds knownFor{std::chrono::days{30}};

        static Limits Of(const Settings& settings);
    };

    struct Sign {
        std::string email;
        std::string address;
        /// The request proved the account otherwise than by its password.
        bool proven = false;
    };

    /// One sign-in while its password is checked. One that is neither told `Failed` nor `Succeeded` counts as
    /// neither.
    class Attempt {
    public:
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;
        ~Attempt();

        void Failed();
        void Succeeded();

    private:
        friend class Throttle;
        struct Counts {
            bool known = false;
            bool onAccount = false;
        };
        Attempt(Throttle& throttle, std::string email, std::string address, Counts counts, Instant now)
            : throttle_(&throttle),
              email_(std::move(email)),
              address_(std::move(address)),
              counts_(counts),
              now_(now) {}

        Throttle* throttle_;
        std::string email_;
        std::string address_;
        Counts counts_;
        Instant now_;
        bool ended_ = false;
    };

    /// Gets the attempt, or the failure TooManyAttempts saying how long to wait.
    using Admit = std::function<void(std::shared_ptr<Attempt> attempt, std::exception_ptr refusal)>;

    /// Notes that `address` has proved the account of `email` otherwise than by its password, as when it linked it.
    void Know(const std::string& email, std::string_view address, Instant now);

    /// Calls `admit` once: on this thread when the limits decide at once, or later on the thread that ends a check that
    /// it waited for.
    void Begin(const Sign& sign, const Limits& limits, Instant now, Admit admit);

private:
    struct Window {
        Instant end;
        int failures = 0;
        int checking = 0;
    };
    struct AddressWindow {
        Instant end;
        /// The accounts on which it failed.
        std::set<std::string> failed;
        int checking = 0;
    };
    using Windows = std::map<std::string, Window>;
    enum class Outcome : std::uint8_t { Unknown, Failed, Succeeded };
    enum class Verdict : std::uint8_t { Go, Wait, Refuse };
    struct Judgement {
        Verdict verdict = Verdict::Go;
        std::chrono::seconds wait{};
        Attempt::Counts counts;
    };
    struct Waiting {
        Sign sign;
        Admit admit;
    };
    using Decided = std::vector<std::pair<Admit, std::pair<std::shared_ptr<Attempt>, std::exception_ptr>>>;

    [[nodiscard]] Judgement Judge(const Sign& sign, Instant now) const;
    /// Admits or refuses `sign` unless it must wait; false when it must.
    bool Decide(const Sign& sign, Admit& admit, Instant now, Decided& decided);
    void End(const Attempt& attempt, Outcome outcome);
    void Sweep(Instant now);

    std::mutex mutex_;
    Limits limits_;
    Windows byAccount_;
    Windows byPair_;
    std::map<std::string, AddressWindow> byAddress_;
    /// When each address last signed in to each account with the right password, or proved it otherwise.
    std::map<std::string, Instant> known_;
    /// When each address last used up its budget on each account.
    std::map<std::string, Instant> guessers_;
    std::deque<Waiting> waiting_;
    /// The latest time that a caller gave, for the sign-ins that waited.
    Instant latest_;
    Instant nextSweep_;
};

}  // namespace quorvane::server
