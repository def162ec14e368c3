#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace quorvane::server {

/// Lets the function calls of one account run one after another, however many connections or sessions send them at
/// once, so that one player holds at most one place in the commit queue and one replay at a time while the others'
/// calls wait their turn beside it.
class AccountTurns {
public:
    /// Held for as long as the call runs.
    class Turn {
    public:
        Turn(AccountTurns& turns, std::string key);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn(Turn&&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        AccountTurns& turns_;
        std::string key_;
    };

private:
    struct Line {
        std::mutex turn;
        int waiting = 0;
    };

    std::mutex mutex_;
    /// Only the accounts with a call under way or waiting.
    std::map<std::string, Line, std::less<>> lines_;
};

}  // namespace quorvane::server
