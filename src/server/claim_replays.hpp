#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quorvane::server {

struct ReplayedAhead;

/// The replays of claims that request threads make outside the commit queue, so that each pending battle is replayed
/// once: a copy of a claim that comes while its battle is being replayed waits for that replay and takes it, and one
/// that comes later takes it at once. A battle is replayed at most `MostReplays` times, whatever inputs its claims
/// carry.
class ClaimReplays {
public:
    using Replay = std::function<std::shared_ptr<const ReplayedAhead>()>;

    /// A battle's first replay for inputs other than those of its first claim comes only from a transaction that has
    /// found the battle pending; another beyond it would be a script's.
    static constexpr int MostReplays = 2;

    /// The replay of the battle with this id for these inputs: the one made or being made, or one made now by
    /// `replay`. Null when the battle has been replayed `MostReplays` times already for other inputs, and when
    /// `replay` gives null or throws.
    std::shared_ptr<const ReplayedAhead> Once(const std::string& battleId, const std::string& inputs,
                                              const Replay& replay);

private:
    /// So many battles are remembered, the least recently asked for forgotten first. A forgotten battle has been
    /// claimed long since, or replaced.
    static constexpr std::size_t MostBattles = 512;

    using Result = std::shared_future<std::shared_ptr<const ReplayedAhead>>;
    struct Battle {
        std::map<std::string, Result, std::less<>> byInputs;
        std::list<std::string>::iterator place;
    };

    /// The battle's entry, made if new, and marked as the most recently used.
    Battle& Find(const std::string& battleId);

    std::mutex mutex_;
    std::map<std::string, Battle, std::less<>> battles_;
    /// Most recently used first.
    std::list<std::string> order_;
};

}  // namespace quorvane::server
