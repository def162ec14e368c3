/*
 * Ranks a team's slots by speed and draws one member's card. Draw takes the place as text, so the
 * caller decides whether a number from SpeedOrder appears at all.
 */
#include "battleflow/entry/party_card.hpp"

#include <algorithm>
#include <array>

#include "battle/battler.hpp"
#include "characters/characters_window.hpp"

namespace quorvane::PartyCard {
namespace {

struct TargetLook {
    Color color;
    float degrees;
};

/// Front, Second and Back.
constexpr std::array TargetLooks{
    TargetLook{Color::FromBytes(84, 170, 255), 90},
    TargetLook{Color::FromBytes(255, 189, 84), 45},
    TargetLook{Color::FromBytes(255, 84, 220), 0},
};

}  // namespace

std::vector<int> SpeedOrder(const std::vector<CharacterPtr>& slots) {
    std::vector<std::pair<int, std::size_t>> speeds;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot]) {
            speeds.emplace_back(MakeBattler(*slots[slot])->speed, slot);
        }
    }
    // Pairs compare by speed and then by slot, both descending. Speeds 10, empty, 12, 10 sort to
    // slots 2, 3, 0, which gives the places 3, 0, 1, 2.
    std::ranges::sort(speeds, std::greater{});

    std::vector<int> places(slots.size());
    for (int place = 0; const auto& [speed, slot] : speeds) {
        places[slot] = ++place;
    }
    return places;
}

void Draw(Node card, const CharacterPtr& member, const std::string& speedPlace) {
    CharactersWindow::FillCard(card, member);
    card.Child("speedOrder").SetText(speedPlace).SetShown(!speedPlace.empty());
    // The aim is the index into the table, so its order must follow the enum; at() throws for an
    // aim beyond the three.
    const TargetLook& look = TargetLooks.at(static_cast<std::size_t>(member->temporaryTargeting));
    card.Child("targetIcon").SetColor(look.color).SetRotation(look.degrees);
}

}  // namespace quorvane::PartyCard
