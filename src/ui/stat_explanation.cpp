// The stat names of the characters window, which explain themselves when clicked.

#include <array>
#include <string_view>
#include <utility>

#include "characters/set_character_data.hpp"
#include "data/growth.hpp"
#include "data/localize.hpp"
#include "data/strings.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/notification.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> StatExplanations{{
    {"str", "STR설명"},
    {"dex", "DEX설명"},
    {"int", "INT설명"},
    {"con", "CON설명"},
    {"wis", "WIS설명"},
    {"luk", "LUK설명"},
}};

void PulseUpButton(Node button) {
    constexpr float PulseScale = 1.15F;
    constexpr float Seconds = 0.25F;
    constexpr int Strokes = 8;
    button.SetScale(1);
    Tween::Scale(button, PulseScale, Seconds).Yoyo(Strokes);
}

/// Explains a stat, and points at the row's plus button while there are points to spend.
void ExplainStat(Node row, std::string_view what) {
    SoundManager::Click();
    for (const auto& [stat, key] : StatExplanations) {
        if (stat == what) {
            Notification::LongRender(Localize::Get(key));
        }
    }
    const CharacterPtr& character = SetCharacterData::nowRenderCharacter;
    if (character && Calculator::GetRemainStatPoint(*character) > 0 && row.ChildCount() > 0 &&
        Contains(row.ChildAt(0).Name(), "UpButton")) {
        PulseUpButton(row.ChildAt(0));
    }
}

const Handlers StatHandlers{{"StatExplanation.OnClick", ExplainStat}};

}  // namespace
}  // namespace quorvane
