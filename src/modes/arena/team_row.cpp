/*
 * Fills a row's faces from a team and checks that the player holds an arena key, without spending
 * it.
 */
#include "modes/arena/team_row.hpp"

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "ui/portraits.hpp"

namespace quorvane::ArenaPanel {

void ShowTeam(Node row, const Wave& team) {
    for (std::size_t slot = 0; slot < PlayerData::DefenseDeckSize; ++slot) {
        // A team may have fewer entries than the row has faces. Slots beyond its end count as
        // empty and are hidden, so a reused row keeps no old portrait.
        const Character* const member = slot < team.size() ? team[slot].get() : nullptr;
        const Node face = row.Child(fmt::format("face{}", slot)).SetShown(member != nullptr);
        if (member != nullptr) {
            DrawPortrait(face, *member);
            face.Child(fmt::format("classIcon{}", slot))
                .SetSprite(Calculator::GetClassIcon(Calculator::GetHighestClass(*member)));
        }
    }
}

bool CheckArenaKey() {
    if (Game::player->arenaKey <= 0) {
        Notices::Problem("투열없음");
        return false;
    }
    return true;
}

}  // namespace quorvane::ArenaPanel
