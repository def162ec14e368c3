// The switches of the settings window, and the choice of language. The volumes are in volume_settings.cpp.

#include <array>
#include <string>

#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/toggle.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr std::string_view AppliesAtNextStart = "재접속시적용알림";

/// A switch and the flag of Game behind it, which the preferences store as it is.
struct Switch {
    std::string_view name;
    bool* flag;
    const char* key;
    /// False for the flags that say "do not".
    bool flagWhenOn;
    bool needsRestart = false;
};

constexpr auto Switches = std::to_array<Switch>({
    {"SetFPS", &Game::set60FPS, Game::Set60FPSModeKey, true, true},
    {"ShakeScreen", &Game::doNotPlayShakeScreen, Game::DoNotPlayShakeScreenKey, false},
    {"SetNextBattleBackgroundFastMovingEffect", &Game::doNotNextBattleBackgroundFastMovingEffect,
     Game::DoNotNextBattleBackgroundFastMovingEffectKey, false},
});

void Flip(const Switch& setting) {
    *setting.flag = !*setting.flag;
    Preferences::SetInt(setting.key, *setting.flag ? 1 : 0);
    if (setting.needsRestart) {
        Notification::Show(Localize::Get(AppliesAtNextStart));
        SoundManager::Ok();
    }
    SoundManager::Click();
}

void SetUpSwitches() {
    for (const Switch& setting : Switches) {
        const Node toggle = Objects::settingWindow.Descendant(setting.name);
        toggle.Get<Toggle>().SetOnSilently(*setting.flag == setting.flagWhenOn);
        toggle.On(EventKind::Change, [&setting](const Event&) { Flip(setting); });
    }
}

/// Lights the choice. One that is not yet in force gets an offer to restart, in that language.
void ShowLanguage(GameLanguage chosen) {
    const Node window = Objects::languageWindow;
    for (const Node choice : window.Child("Languages").Children()) {
        ShowSelected(choice, choice.Name() == LanguageCode(chosen));
    }
    const Node restart = window.Child("Restart").SetShown(chosen != Game::gameLanguage);
    restart.Child("Notice").SetText(Game::localizeDB.RenderString(AppliesAtNextStart, chosen));
    restart.Child("RestartButton").SetText(Game::localizeDB.RenderString("설정:지금재시작", chosen));
}

/// The button is named after its language's code.
void ChooseLanguage(Node choice) {
    SoundManager::Click();
    Preferences::SetString(Game::LanguageKey, choice.Name());
    ShowLanguage(LanguageFromCode(choice.Name()));
}

const Objects::OnFill SetUpSwitchesOnFill{SetUpSwitches};
const Objects::OnFill ShowLanguageOnFill{[] { ShowLanguage(Game::gameLanguage); }};
const Handlers LanguageHandlers{{"Language.Choose", ChooseLanguage}, {"Language.Restart", Device::Relaunch}};

}  // namespace
}  // namespace quorvane
