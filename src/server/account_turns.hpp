#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace quorvane::server {

/// Lets the function calls of one account run one after another, however many connections or sessions send them at
/// once, so that one player holds at most one place in the commit queue and one replay at a time while the others'
/// calls wait their turn beside it. A call that waits holds its request thread, so only a few of one account may be
/// under way or waiting at once: further ones are not given a turn.
class AccountTurns {
public:
    /// The game sends its calls one after another, a few at most at once.
    static constexpr int MostAtOnce = 8;

    explicit AccountTurns(int mostAtOnce = MostAtOnce) : mostAtOnce_(mostAtOnce) {}

    /// Held for as long as the call runs, unless the account has as many calls under way or waiting already.
    class Turn {
    public:
        Turn(AccountTurns& turns, std::string key);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn(Turn&&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn();

        /// False when the account had `MostAtOnce` calls under way or waiting: the call must not run.
        [[nodiscard]] bool Taken() const { return taken_; }

    private:
        AccountTurns& turns_;
        std::string key_;
        bool taken_ = false;
    };

private:
    struct Line {
        std::mutex turn;
        int waiting = 0;
    };

    int mostAtOnce_;
    std::mutex mutex_;
    /// Only the accounts with a call under way or waiting.
    std::map<std::string, Line, std::less<>> lines_;
};

}  // namespace quorvane::server
