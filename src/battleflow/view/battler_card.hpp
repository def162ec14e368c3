#pragma once

#include <vector>

#include "battle/types.hpp"
#include "data/skill.hpp"
#include "engine/scene/node.hpp"

namespace quorvane {

/// The parts of a battler's card. The handles are weak, so nothing happens to a card that is gone.
struct BattlerCard {
    static constexpr float FullWidth = 335;

    BattlerCard() = default;
    BattlerCard(Node card, bool isAlly);

    /// The middle of the head, in world units: where trails start and land.
    [[nodiscard]] Vec2 Center() const;

    /// Along the y axis, 1 or -1: the way to the other side.
    float forward = 0;

    Node battlerObject;
    /// Head and banner, which slide off the screen as health is lost.
    Node body;
    Node head;
    Node banner;
    /// The name, the level and the two bars.
    Node figures;
    Node mpBarObject;
    Node mpImage;
    Node gaugeBarObject;
    Node gaugeImage;
    Node gaugeFollow;
    Node buffBar;
    Node debuffBar;
    Node hitEffectImage;
    Node healEffectImage;
    Node healEffectImage2;
    Node hideEffect;
    Node battlerLightEffect;
    Node shroud;
    Node deadBar;

    /// A number or word that floats over the card, and when it has faded.
    struct FloatingText {
        Node text;
        double gone = 0;
    };
    /// Those shown now, which a new one must keep clear of.
    std::vector<FloatingText> floatingTexts;
};

namespace Battle {

/// The battler's card; one without parts if it has none.
BattlerCard& CardOf(Battler& battler);

/// Narrows a card in a crowded room, where it gives up its name, level and classes for the portrait.
void SetCardWidth(Node card, float width);

Color GetClassColor(Skill::Class skillClass);

/// What a battler is called on the screen. One without a name goes by its class.
std::string CardName(const Battler& battler);

/// False in power-saving mode and while the battle is skipping.
bool ShowsEffects();

}  // namespace Battle
}  // namespace quorvane
