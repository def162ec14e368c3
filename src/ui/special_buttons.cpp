// Buttons with a single purpose and no state of their own.

#include <array>

#include "battle/state.hpp"
#include "characters/set_character_data.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/strings.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/notification.hpp"
#include "ui/object_information.hpp"
#include "ui/objects.hpp"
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

void SwitchExpBooster() {
    // With none left the flag stays as it was. The count is only read here; switching on spends
    // nothing.
    if (Game::player->itemList.expBooster <= 0) {
        SoundManager::Error();
        Notification::Show(Localize::Get("경험치부스터필요"));
        return;
    }
    SoundManager::Click();
    const bool on = Battle::state.expBooster = !Battle::state.expBooster;
    Objects::expBoosterButton.SetColor(on ? Colors::Cyan : Colors::White);
    if (on) {
        Notification::Show(Localize::Get("경부활성화"), true);
        SoundManager::OkLight();
    }
}

/// Slides the tab out far enough to read its warning, and back.
Routine PeekAtSpoilWarning() {
    constexpr float OutSeconds = 0.4F;
    constexpr float ReadingSeconds = 3;
    constexpr float BackSeconds = 0.2F;
    const Node tab = Objects::exploreLoseSpoilWarning;
    // MoveBy is relative, so a second click during the trip would push the tab out further. It
    // stays disabled until it is back.
    tab.SetInteractable(false);
    Tween::MoveBy(tab, {-Objects::exploreLoseSpoilWarningText.Size().x, 0}, OutSeconds);
    // Counts from the start of the slide, not its end: 0.4 of the 3 seconds go to moving and 2.6
    // are left to read. The tab can be clicked again after 4 seconds in all.
    co_await WaitSeconds{ReadingSeconds};
    tab.Get<ObjectInformation>().GoBack(BackSeconds);
    co_await WaitSeconds{1};
    tab.SetInteractable(true);
}

void ShowSpoilWarning() {
    SoundManager::Click();
    StartRoutine(PeekAtSpoilWarning());
}

void PulseUpButton(Node button) {
    constexpr float Seconds = 0.25F;
    constexpr int Strokes = 8;
    // The pulse swings back to the size it started from, so without this a click in mid-pulse
    // could leave the button enlarged.
    button.SetScale(1);
    Tween::Scale(button, 1.15F, Seconds).Yoyo(Strokes);
}

/// Explains a stat, and points at the row's plus button while there are points to spend.
void ExplainStat(Node row, std::string_view what) {
    SoundManager::Click();
    // An unknown name explains nothing but still goes on to the button below.
    for (const auto& [stat, key] : StatExplanations) {
        if (stat == what) {
            Notification::LongRender(Localize::Get(key));
        }
    }
    const CharacterPtr& character = SetCharacterData::nowRenderCharacter;
    // The order matters: the character is tested before it is dereferenced, and the child count
    // before the first child is read.
    if (character && Calculator::GetRemainStatPoint(*character) > 0 && row.ChildCount() > 0 &&
        Contains(row.ChildAt(0).Name(), "UpButton")) {
        PulseUpButton(row.ChildAt(0));
    }
}

const Handlers ButtonHandlers{
    {"ExpBoosterButton.OnClick", SwitchExpBooster},
    {"LoseSpoilWarningRenderEffect.OnClick", ShowSpoilWarning},
    {"StatExplanation.OnClick", ExplainStat},
};

}  // namespace
}  // namespace quorvane
