/*
 * Shares replay results between threads through futures kept per battle and inputs. Once finds or
 * registers a future under the mutex; the thread that registered it then runs the replay unlocked,
 * so other battles are not held up, while threads with the same inputs wait on their own copy.
 */
#include "server/claim_replays.hpp"

namespace quorvane::server {

ClaimReplays::Battle& ClaimReplays::Find(const std::string& battleId) {
    if (const auto known = battles_.find(battleId); known != battles_.end()) {
        // Splicing moves the node without invalidating the iterator stored in the entry.
        order_.splice(order_.begin(), order_, known->second.place);
        return known->second;
    }
    if (battles_.size() >= MostBattles) {
        // Threads still waiting hold copies of the future, so dropping the entry does not cut them
        // off.
        battles_.erase(order_.back());
        order_.pop_back();
    }
    order_.push_front(battleId);
    return battles_.emplace(battleId, Battle{.byInputs = {}, .place = order_.begin()}).first->second;
}

std::shared_ptr<const ReplayedAhead> ClaimReplays::Once(const std::string& battleId, const std::string& inputs,
                                                        const Replay& replay) {
    std::promise<std::shared_ptr<const ReplayedAhead>> made;
    Result result;
    bool makes = false;
    {
        const std::scoped_lock lock(mutex_);
        Battle& battle = Find(battleId);
        if (const auto known = battle.byInputs.find(inputs); known != battle.byInputs.end()) {
            result = known->second;
        } else if (static_cast<int>(battle.byInputs.size()) >= MostReplays) {
            return nullptr;
        } else {
            result = made.get_future().share();
            battle.byInputs.emplace(inputs, result);
            makes = true;
        }
    }
    if (makes) {
        try {
            made.set_value(replay());
        } catch (...) {
            // A failure is kept as null: it counts towards the limit, and waiters get null instead
            // of a broken promise.
            made.set_value(nullptr);
        }
    }
    // Another request's replay may still be under way.
    return result.get();
}

}  // namespace quorvane::server
