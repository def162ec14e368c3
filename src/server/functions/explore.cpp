// Nothing proves that an exploration took place, and no player can start one, so these serve developers only.

#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// The event's text names this sum.
constexpr int AltarOffering = 100;

const Registration Finds{[](Registry& registry) {
    // A strong box's trophy is what the developers' test script asks for.
    for (const char* name : {"GainTrophy", "GainLostMoney", "GainScrolls", "AddStrongBoxTrophy"}) {
        registry.Add(name, [name](Call& call) {
            Require(call.IsDeveloper());
            return Done().Spoils(call.player.Give(call.content.Row("BattleReward", name).Text("reward")));
        });
    }
}};

Answer ForceAltarNeedGold(Call& call) {
    Require(call.IsDeveloper());
    call.player.Spend(Resource::Gold, AltarOffering);
    return Done();
}
SERVER_FUNCTION(ForceAltarNeedGold);

}  // namespace
}  // namespace quorvane::server
