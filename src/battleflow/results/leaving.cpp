/*
 * Takes the player out of a battle and back to the home screen. Out stops the battle, draws the
 * curtain, hides the battle's windows and then starts the advice after a defeat and the follow-up
 * screen; OutDelay does the same after a pause. StopBattle raises visitNumber and stops the
 * routines begun with StartUntilOut, so a Visit taken earlier tells a late callback that its
 * battle is over.
 */
#include "battleflow/results/leaving.hpp"

#include <utility>
#include <vector>

#include "backend/notices.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "battleflow/advice/after_lose_panel.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/quiz.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "battleflow/results/results.hpp"
#include "data/game.hpp"
#include "platform/shutdown.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/home/main_panel.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/transitions.hpp"

namespace quorvane::Battle {
namespace {

constexpr float CurtainSeconds = 2;
constexpr float OutDelaySeconds = 2;
constexpr float AdviceDelay = 1;
constexpr float QuestDelay = 0.5F;
constexpr float StageListDelay = 1;
constexpr float RatingDelay = 0.7F;
/// While this is the last boss beaten, beating it asks the player to rate the game, if there is a page for that.
constexpr int RatingBoss = 12;

/// Grows as soon as it is settled that the player leaves.
int visitNumber = 0;
bool leaving = false;
std::vector<RoutineHandle> routines;
const ResetAtShutdown Reset{visitNumber, leaving, routines};

void StopBattle() {
    // Runs twice on the way through OutDelay, which changes nothing for a Visit, as it only looks
    // for a different number.
    ++visitNumber;
    state.battling = false;
    StopRoutines();
    for (const RoutineHandle& routine : std::exchange(routines, {})) {
        routine.Stop();
    }
}

Routine ShowAfterLosePanelCondition() {
    const BattleType type = state.battleType;
    if (!state.losedBattle || state.surrendered || type == BattleType::Explore || type == BattleType::ArenaPvP) {
        co_return;
    }
    co_await WaitRealSeconds{AdviceDelay};
    AfterLosePanel::Show({.useCharacters = SortieCharacters::Members(),
                          .enemies = Enemy(),
                          .deadAllies = state.deadAllies,
                          .maxParty = SortieCharacters::MaxParty()});
    // FollowUp reads this flag too. It is cleared only after the delay, by when FollowUp has seen
    // the defeat and kept the stage list closed.
    state.losedBattle = false;
}

/// Leads the player on from the home screen.
Routine FollowUp() {
    const std::string code = state.stageCode2;
    if (state.battleType == BattleType::Stage && !state.losedBattle) {
        const bool isFirstSteps = code == "1" || code == "2";
        co_await WaitSeconds{isFirstSteps ? QuestDelay : StageListDelay};
        if (isFirstSteps) {
            MainUIFastMoveButton::GoQuest();
        } else {
            Calculator::OnPanel(Objects::stageViewPanel);
        }
    } else if (state.battleType == BattleType::BossStage && code == std::to_string(RatingBoss) &&
               Game::player->clearedBoss == RatingBoss && !Calculator::GetVariousData("addressPS").empty()) {
        co_await WaitSeconds{RatingDelay};
        Calculator::OnPanel(Objects::rateRequestPanel);
    }
}

Routine OutAfterDelay() {
    co_await WaitRealSeconds{OutDelaySeconds};
    co_await Out();
}

}  // namespace

Routine Out() {
    // The flag bars a second call while the curtain falls, and the hidden panel bars one after
    // that.
    if (leaving || !Objects::battlePanel.IsShown()) {
        co_return;
    }
    leaving = true;
    StopBattle();
    Quiz::QuizSetting();
    state.stageCode.clear();
    if (const BattleMode* mode = FindBattleMode(state.battleType); mode != nullptr && mode->Repeats()) {
        RepeatBattle::OffRepeat50();
    }
    StartRoutine(Calculator::OnTransition());
    // At an fxSpeed of 2 this waits for 1 second.
    co_await WaitSeconds{CurtainSeconds / Game::fxSpeed};

    leaving = false;
    using namespace Objects;
    for (const Node window :
         {battleQuitWindow, exploreEventPanel, exploreLoseSpoilWarning, ccObjectPanel, battlePanel}) {
        window.Hide();
    }
    ClearResult();
    StartRoutine(MainPanel::OnMainPanel());
    StartRoutine(Calculator::OffTransition());
    StartRoutine(ShowAfterLosePanelCondition());
    co_await FollowUp();
}

void OutDelay() {
    StopBattle();
    // Started outside StartUntilOut, because the StopBattle inside Out would otherwise stop the
    // very routine that runs it.
    StartRoutine(OutAfterDelay());
}

void GoOutWhenServerError() {
    Notices::Problem("문제발생");
    OutDelay();
}

RoutineHandle StartUntilOut(Routine routine) {
    // Drops finished routines so that the list does not grow through a long battle.
    std::erase_if(routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    const RoutineHandle handle = StartRoutine(std::move(routine));
    routines.push_back(handle);
    return handle;
}

Visit::Visit() : number_(visitNumber) {}

bool Visit::IsOver() const {
    // A visit taken at 3 is over from the moment StopBattle makes the number 4, and stays over
    // because leaving only ever raises it.
    return number_ != visitNumber;
}

}  // namespace quorvane::Battle
