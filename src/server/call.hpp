#pragma once

#include <list>
#include <string_view>

#include "server/content.hpp"
#include "server/parameter.hpp"
#include "server/player.hpp"
#include "server/settings.hpp"
#include "server/storage/sessions.hpp"
#include "server/world.hpp"

namespace quorvane::server {

/// What a server function works with. From `World` it has `content`, `settings`, `now` and `database`.
class Call : public World {
public:
    /// `decodedAhead` is passed to the caller's player.
    Call(const World& world, Session& callerSession, Account account, Parameter callParameter,
         std::unique_ptr<Player::Loaded> decodedAhead = nullptr)
        : World(world),
          tables(world.content.tables),
          parameter(std::move(callParameter)),
          player(world, std::move(account), std::move(decodedAhead)),
          session(callerSession) {}

    /// Pass these to the rules in data/: their defaults are the client's.
    const Tables& tables;
    Parameter parameter;
    Player player;
    Session& session;

    /// Another account's player, saved with this call. Null for the caller's own id and for one without a record.
    Player* Other(std::string_view accountId);

    [[nodiscard]] bool IsDeveloper() const;
    /// Whether this session has passed "CheckDevice" and its device still holds the account.
    [[nodiscard]] bool HoldsAccount() const;

    void SavePlayers();

private:
    std::list<Player> others_;
};

}  // namespace quorvane::server
