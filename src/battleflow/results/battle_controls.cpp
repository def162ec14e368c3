// The buttons that act on a running battle.

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "battle/battler.hpp"
#include "battle/inputs.hpp"
#include "battle/state.hpp"
#include "battleflow/explore/explore.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "data/localize.hpp"
#include "data/time_texts.hpp"
#include "engine/scene/registry.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Battle::state;

/// The engine gives up in its next frame of fighting. Once a battle has ended, the buttons that call this are off.
void Surrender(Node button) {
    button.SetInteractable(false);
    SoundManager::Click();
    if (state.battleType == BattleType::Explore) {
        Battle::GainTrophy();
    }
    Battle::Order(Battle::Command::Surrender);
    state.surrendered = state.losed = true;
}

void ConfirmSurrender(Node button) {
    Surrender(button);
    StartRoutine(SetActiver::DownSizingEffect(Objects::battleQuitWindow));
}

/// The window speaks of a repeat run only while one is going.
void ExplainSurrender() {
    Objects::battleQuitWindow.Descendant("BattleQuitMessage")
        .SetText(Localize::Get(RepeatBattle::IsOn() ? "전투포기확인" : "전투포기확인:반복없음"));
}

void AskToSurrender(Node button) {
    if (state.battleType == BattleType::Explore) {
        Surrender(button);
    } else {
        StartRoutine(SetActiver::OnOffSizeEffect(Objects::battleQuitWindow));
    }
}

void AskToRetreat() {
    if (Battle::exploration.retreatCount >= Battle::Exploration::MaxRetreats || state.retreating) {
        Notices::Problem("후퇴다씀");
    } else {
        SoundManager::Click();
        Battle::Retreat();
    }
}

void ShowTimer() {
    const std::string label = Localize::Get(state.battleType == BattleType::Tower ? "남은시간" : "경과시간");
    Notification::Show(fmt::format("{} {}", label, Calculator::ConvertIntToTime(static_cast<int>(state.timer))), true);
}

/// Aims every ally at the front (1), the second (2) or the back (3) from its next action on.
void SetNextTarget(int value) {
    SoundManager::Click();
    Battle::Order(Battle::Command::Aim, value);
}

const Handlers ControlHandlers{
    {"SurrenderButton.OnClick", AskToSurrender}, {"Surrender.OnClick", ConfirmSurrender},
    {"Surrender.Explain", ExplainSurrender},     {"Retreat.OnClick", AskToRetreat},
    {"TimerClick.OnClick", ShowTimer},           {"TemporaryBattleSetting.SetNextTarget", SetNextTarget},
};

}  // namespace
}  // namespace quorvane
