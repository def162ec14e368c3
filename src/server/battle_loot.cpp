/*
 * Gives a table row's reward to the player, then splits the gains that come back into answer
 * lines.
 */
#include "server/battle_loot.hpp"

#include <fmt/format.h>

#include "server/call.hpp"

namespace quorvane::server {

Answer& ReportLoot(Answer& answer, Gains gains, std::string_view goldLine) {
    if (const int gold = CountOf(gains, Resource::Gold); gold > 0) {
        answer.Line(fmt::format("{}:{}", goldLine, gold));
    }
    // Gold is reported above; only this by-value copy loses it.
    std::erase_if(gains, [](const Gain& gain) { return gain.code == Resource::Gold; });
    return answer.Spoils(gains);
}

Answer PayLoot(Call& call, std::string_view table, std::string_view key) {
    Answer answer = Done();
    // The reference to the local answer is copied into the return value.
    return ReportLoot(answer, call.player.Give(call.content.Row(table, key).Text("reward")));
}

}  // namespace quorvane::server
