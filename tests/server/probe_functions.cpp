// Functions that exist only in these tests, to drive the core in ways that the game's own functions should not.

#include <stdexcept>

#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// Changes three records and a leaderboard, which must always move together.
Answer ProbeEarn(Call& call) {
    call.player.Grant(Resource::Gold, 1);
    call.player.Grant(Resource::Crystal, 1);
    ++call.player.Data().itemList.ironOre;
    ++call.player.Data().arenaScore;
    return Done().Line(std::to_string(call.player.Count("ironOre")));
}
SERVER_FUNCTION(ProbeEarn);

/// Changes much, also of the account in the second field, and then ends as the first field says.
Answer ProbeEnding(Call& call) {
    const auto fields = call.parameter.Split('/', 2);
    ProbeEarn(call);
    call.player.SetState("open", "yes");
    Player* const other = call.Other(fields[1].Text());
    Require(other != nullptr, "nobody");
    other->Data().arenaScore -= 5;
    other->SendArenaNotice(false, "Tester");

    const std::string& ending = fields[0].Text();
    Require(ending != "require", "required");
    Validate(ending != "invalid", "invalid");
    if (ending == "throw") {
        throw std::runtime_error("a bug");
    }
    if (ending == "overdraw") {
        call.player.Data().money = -1;
    }
    return ending == "refuse" ? Refuse({"refused"}) : Done().Line(ending);
}
SERVER_FUNCTION(ProbeEnding);

const Registration Hooks{[](Registry& registry) {
    registry.OnAccess([](Call& call) { call.player.Give(call.player.TakeState("probePending")); });
}};

}  // namespace
}  // namespace quorvane::server
