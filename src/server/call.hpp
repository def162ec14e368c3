#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "protocol/requests.hpp"
#include "server/content.hpp"
#include "server/parameter.hpp"
#include "server/player.hpp"
#include "server/settings.hpp"
#include "server/storage/sessions.hpp"
#include "server/world.hpp"

namespace quorvane::server {

struct ReplayedAhead;

/// What the back end has made of a claim outside the transaction; see `ReplayClaim`.
struct ClaimReplay {
    /// The battle replayed for this call, or null.
    std::shared_ptr<const ReplayedAhead> replayed;
    /// When the claim came.
    UtcTime claimedAt;
    /// Whether a claim without a usable replay may still ask for one, rather than being refused.
    bool mayAsk = true;
    /// The function is registered as one that claims a battle, whose calls the back end replays.
    bool isClaim = false;
};

/// What a server function works with. From `World` it has `content`, `settings`, `now` and `database`.
class Call : public World {
public:
    /// `decodedAhead` is passed to the caller's player.
    Call(const World& world, Session& callerSession, Account account, Parameter callParameter,
         std::unique_ptr<Player::Loaded> decodedAhead = nullptr, std::vector<std::string>* usedUp = nullptr)
        : World(world),
          tables(world.content.tables),
          parameter(std::move(callParameter)),
          player(world, std::move(account), std::move(decodedAhead)),
          session(callerSession),
          usedUp_(usedUp) {}

    /// Pass these to the rules in data/: their defaults are the client's.
    const Tables& tables;
    Parameter parameter;
    Player player;
    Session& session;
    /// What a claim for a battle says about it.
    std::optional<request::BattleProof> battle;
    /// Set for a function that claims a battle.
    ClaimReplay claimReplay;

    /// Reads and clears a state of the caller's player for good: it stays cleared also when the call is refused.
    std::string UseUp(std::string_view key);

    /// Another account's player, saved with this call. Null for the caller's own id and for one without a record.
    Player* Other(std::string_view accountId);

    [[nodiscard]] bool IsDeveloper() const;
    /// Whether this session has passed "CheckDevice" and its device still holds the account.
    [[nodiscard]] bool HoldsAccount() const;

    void SavePlayers();

private:
    std::list<Player> others_;
    std::vector<std::string>* usedUp_;
};

/// Clears, once a refused call's changes have been rolled back, the states that it has used up. Declare it before the
/// call's savepoint, and clear `keys` when the call succeeds.
class UseUpOnRefusal {
public:
    UseUpOnRefusal(const World& world, const Account& account) : world_(world), account_(account) {}
    UseUpOnRefusal(const UseUpOnRefusal&) = delete;
    UseUpOnRefusal& operator=(const UseUpOnRefusal&) = delete;
    UseUpOnRefusal(UseUpOnRefusal&&) = delete;
    UseUpOnRefusal& operator=(UseUpOnRefusal&&) = delete;
    ~UseUpOnRefusal();

    std::vector<std::string> keys;

private:
    const World& world_;
    const Account& account_;
};

}  // namespace quorvane::server
