/*
 * Queues calls by key: a Turn counts itself into its key's line, waits for the line's mutex, and
 * on destruction passes it on.
 */
#include "server/account_turns.hpp"

#include <utility>

namespace quorvane::server {

AccountTurns::Turn::Turn(AccountTurns& turns, std::string key) : turns_(turns), key_(std::move(key)) {
    Line* line = nullptr;
    {
        const std::scoped_lock lock(turns_.mutex_);
        line = &turns_.lines_.try_emplace(key_).first->second;
        if (line->waiting >= turns_.mostAtOnce_) {
            return;
        }
        ++line->waiting;
        taken_ = true;
    }
    // Locked outside mutex_, so other accounts go on meanwhile. The pointer stays valid, because
    // map entries do not move and the count keeps this one from being erased.
    line->turn.lock();
}

AccountTurns::Turn::~Turn() {
    if (!taken_) {
        return;
    }
    const std::scoped_lock lock(turns_.mutex_);
    const auto line = turns_.lines_.find(key_);
    // Unlocked before the erase, which destroys the mutex.
    line->second.turn.unlock();
    if (--line->second.waiting == 0) {
        turns_.lines_.erase(line);
    }
}

}  // namespace quorvane::server
