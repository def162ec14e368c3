// The set-up window's switch that doubles the experience of stage battles, for as long as boosters last.

#include "battle/state.hpp"
#include "data/game.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

void SwitchExpBooster() {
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

const Handlers BoosterHandlers{{"ExpBoosterButton.OnClick", SwitchExpBooster}};

}  // namespace
}  // namespace quorvane
