/*
 * Keeps the buttons around a battle in step with it. AimLights compares the party's aim at each
 * update with what it last showed and marks the matching button, while OnBattleStart and
 * OnBattleEnd switch the surrender, quit and retreat buttons on and off together.
 */
#include "battleflow/results/control_looks.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "engine/scene/registry.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"

namespace quorvane {
namespace {

using Battle::state;

/// The aim that every living ally takes from its next action on; none while they differ.
std::optional<Character::Targeting> PartyAim() {
    if (state.ally.empty()) {
        return std::nullopt;
    }
    const Character::Targeting aim = state.ally.front()->nextTargeting;
    for (const BattlerPtr& ally : state.ally) {
        if (ally->nextTargeting != aim) {
            return std::nullopt;
        }
    }
    return aim;
}

/// Lights the aim button of the aim that the party holds, as the battle has it.
class AimLights : public Component {
public:
    void Update() override {
        const std::optional<Character::Targeting> aim = PartyAim();
        // The outer optional is empty until the first update, so that one sets the buttons even
        // when the allies differ. After that nothing is redrawn while the aim stays the same.
        if (lit_ && *lit_ == aim) {
            return;
        }
        lit_ = aim;
        for (const auto& [button, targeting] : Buttons) {
            // An empty aim equals none of the three, so a divided party leaves each button unlit.
            ShowSelected(Owner().Child(button), aim == targeting);
        }
    }

private:
    struct AimButton {
        std::string_view name;
        Character::Targeting targeting;
    };
    static constexpr std::array Buttons{AimButton{"NextTargetFront", Character::Targeting::Front},
                                        AimButton{"NextTargetSecond", Character::Targeting::Second},
                                        AimButton{"NextTargetBack", Character::Targeting::Back}};

    /// What the buttons show, once they have been lit.
    std::optional<std::optional<Character::Targeting>> lit_;
};

const ComponentType<AimLights> AimLightsType{"AimLights"};

}  // namespace

void BattleControls::OnBattleEnd() {
    // A button listed here but not in OnBattleStart would stay off in the next battle.
    for (const Node button : {Objects::surrenderButtonObject, Objects::battleQuitButton, Objects::retreatButton}) {
        button.SetInteractable(false);
    }
    if (Objects::battleQuitWindow.IsShown()) {
        StartRoutine(SetActiver::DownSizingEffect(Objects::battleQuitWindow));
    }
}

void BattleControls::OnBattleStart() {
    for (const Node button : {Objects::surrenderButtonObject, Objects::battleQuitButton, Objects::retreatButton}) {
        button.SetInteractable(true);
    }
    const BattleMode* mode = FindBattleMode(state.battleType);
    // A battle type without a mode hides the repeat button, as does a mode that does not repeat.
    Objects::battlePanel.Descendant("BattleRepeatButton").SetShown(mode != nullptr && mode->Repeats());
}

}  // namespace quorvane
