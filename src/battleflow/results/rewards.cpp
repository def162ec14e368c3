/*
 * Turns a finished battle into a request to the server, and the answer into the next step.
 * ClaimReward picks a function by battle type; it fills in a Claim, which Send passes on with
 * retries. An answer first runs the claim's own record step, however late it comes, and moves the
 * screen on only if the same Visit still lasts. The steps therefore capture what they need from
 * the battle state when the claim is made, since by the time of the answer that state may belong
 * to another battle. Battles with nothing to claim go straight to EndBattle.
 */
#include "battleflow/results/rewards.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "battle/fixture.hpp"
#include "battle/headless.hpp"
#include "battle/inputs.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/results/leaving.hpp"
#include "battleflow/results/results.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/labyrinth_map.hpp"
#include "data/time_texts.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "modes/arena/arena_panel.hpp"
#include "ui/gain_notices.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/notification.hpp"

namespace quorvane::Battle {
namespace {

using Step = ServerCall::Step;

/// The battle that the back end fixed, the player's inputs and what the screen showed at the end, written as the back
/// end writes its own replay's.
std::optional<request::BattleProof> ProofOf(Outcome outcome) {
    // Without an id there is no fixed battle to prove, and the claim goes out with no proof.
    if (EnterBattle::battleId.empty()) {
        return std::nullopt;
    }
    const MatchResult shown{.outcome = outcome, .towerRecord = state.towerRecord, .fingerprint = Fingerprint()};
    return request::BattleProof{
        .id = EnterBattle::battleId, .inputs = FormatInputs(state.inputs), .shown = ShownOf(shown)};
}

/// The request for a reward. It is built once, at the win, so that a retry still has it after the player has left.
struct Claim {
    CallParameter parameter;
    bool loadingPanel = true;
    /// These record and announce the result, however late it comes.
    Step onTrue;
    Step onFalse;
    /// What follows if the player is still in the battle.
    Step proceed = EndBattle;
    /// A refusal then leaves the battle as an error instead.
    bool needsTrue = false;
    /// Taken when the claim is made, at the end of the fight.
    std::optional<request::BattleProof> battle = ProofOf(Outcome::Won);
};

void ReloadAll() {
    GetServerData::GetAllData({.renderInventory = true});
}

void Send(std::string_view function, const Claim& claim) {
    // Made at sending and copied into each callback, so that all of them ask about this stay and
    // not a later one.
    const Visit visit;
    const auto unlessLeft = [visit](void (*leave)()) {
        return [visit, leave] {
            if (!visit.IsOver()) {
                leave();
            }
        };
    };
    const auto answered = [visit, claim](bool granted) {
        // An empty step is skipped. This comes before the check on the visit, so that the result
        // is recorded even after the player has left.
        if (const Step& record = granted ? claim.onTrue : claim.onFalse) {
            record();
        }
        if (visit.IsOver()) {
            // The result display, which would have reloaded the data, will not run for this battle
            // any more.
            ReloadAll();
        } else if (granted || !claim.needsTrue) {
            // No reload here: both EndBattle and LeaveTower bring about their own.
            claim.proceed();
        } else {
            GoOutWhenServerError();
            ReloadAll();
        }
    };
    Calculator::ExecuteCloudScript(std::string(function), {.parameter = claim.parameter,
                                                           .loadingPanel = claim.loadingPanel,
                                                           .retry = true,
                                                           .kept = true,
                                                           .battle = claim.battle,
                                                           .onTrue = [answered] { answered(true); },
                                                           .onFalse = [answered] { answered(false); },
                                                           // The gateway tells the player that the claim waits.
                                                           .onLost = unlessLeft(OutDelay),
                                                           .onFailure = unlessLeft(OutDelay)});
}

void GetExp() {
    Send("AfterBattleGetExp",
         {.parameter = CallParameter::Join("/", state.stageCode, state.allyIndex, state.stageCode, state.expBooster),
          .loadingPanel = false});
}

void GetExpBoss() {
    Send("AfterBossBattle", {.parameter = CallParameter::Join("/", state.stageCode, state.allyIndex, state.expBooster),
                             .loadingPanel = false});
}

void GetRaidReward() {
    Notification::Show(fmt::format("{} {}!\n{} {}", Game::raidStageDB.GetStageNameLanguage(ParseInt(state.stageCode)),
                                   Localize::Get("클리어"), Localize::Get("클탐"),
                                   Calculator::ConvertIntToTime(static_cast<int>(state.timer))));
    // A raid cleared before has no further reward to claim, so the result is shown at once.
    if (std::ranges::count(Game::player->clearedRaid, state.stageCode) != 0) {
        EndBattle();
    } else {
        Send("ClearRaid", {.parameter = state.stageCode, .needsTrue = true});
    }
}

void GetDungeonReward(const BattleMode& mode) {
    const Step sayNoTicket = [key = mode.noTicket] { Notices::Say(key); };
    // Without a ticket the server is not asked, but the result still follows. The caller must pass
    // a mode that has a dungeon, as the pointer is used unchecked.
    if (Game::player->itemList.GetItemCount(mode.dungeon->ticket) < 1) {
        EndBattle();
        sayNoTicket();
        return;
    }
    // No line of the answer names the experience dungeon's scrolls.
    const Step sayScrolls = [level = state.dungeonLevel] {
        const Dungeons::Scrolls scrolls = Dungeons::ScrollsOf(level);
        Calculator::NotifyItemAndItemCount(scrolls.itemCode, scrolls.count);
    };
    // For other dungeons the step for a granted claim is null, which Send passes over.
    Send(mode.dungeon->rewardFunction, {.parameter = CallParameter::Join("/", state.dungeonLevel, state.dungeonBossName,
                                                                         state.dungeonLevel2, state.dungeonBossLevel),
                                        .onTrue = mode.type == BattleType::ExpDungeon ? sayScrolls : nullptr,
                                        .onFalse = sayNoTicket});
}

/// Reopens the arena once the result and the way out have had their time.
Routine OnArenaPanel() {
    constexpr float Delay = 6;
    co_await WaitSeconds{Delay};
    ArenaPanelButton::OnLoadPanel();
}

void EndArenaBattle() {
    EndBattle();
    // Not started with StartUntilOut: leaving would stop it, and the arena would not reopen.
    StartRoutine(OnArenaPanel());
}

void GetArenaRivalReward() {
    // The floor is noted now, and -1 means that there is none to reset. The same step serves a
    // grant and a refusal, so the rival's seed is reset either way.
    const Step drawNextRival = [replayedFloor = state.arenaRivalNumber] {
        if (replayedFloor != -1) {
            ArenaPanel::ResetRivalSeed(replayedFloor);
        }
    };
    Send(
        "VictoryArenaRival",
        {.parameter = state.arenaNumber, .onTrue = drawNextRival, .onFalse = drawNextRival, .proceed = EndArenaBattle});
}

void GetArenaPvPReward() {
    const Step markBeaten = [opponent = EnterBattle::arenaNumber] {
        // Added first, so that the redraw and the saving after it both include the beaten
        // opponent.
        ArenaPanel::attackSuccessIndex.push_back(opponent);
        StartRoutine(ArenaPanel::ShowPvPEnemy(false));
        ArenaPanel::SavePvPEnemyData();
    };
    Send("VictoryPvPArena", {.parameter = state.stageCode, .onTrue = markBeaten, .proceed = EndArenaBattle});
}

Routine ReturnToLabyrinth() {
    constexpr float ResultDelay = 1;
    constexpr float MapDelay = 4.5F;

    // Taken before the wait, so that a player who leaves during that second gets neither a result
    // nor the map.
    const Visit visit;
    co_await WaitRealSeconds{ResultDelay};
    if (!visit.IsOver()) {
        EndBattle();
        // Without experience to show, ResultBattle reaches its decision after 1.5 + 2 = 3.5
        // seconds, which leaves one second for the way out before the map opens. This routine is
        // not tied to the battle, so leaving does not stop it.
        co_await WaitSeconds{MapDelay};
        HomePartObject(HomePart::Contents).Descendant("LabyrinthButton").Click();
    }
}

void CompleteLabyrinth() {
    // The return to the map depends on a grant; a refusal leaves the battle as an error.
    Send("MoveLabyrinth", {.parameter = LabyrinthCell{state.labyX, state.labyY}.Text(),
                           .proceed = [] { StartRoutine(ReturnToLabyrinth()); },
                           .needsTrue = true});
}

void LeaveTower() {
    // The tower skips the result display and therefore has to ask for the reload itself.
    StartRoutine(Out());
    ReloadAll();
}

// The claim is taken by value, because the caller's temporary is gone before the delay ends.
Routine EndTowerLogic(Claim claim) {
    constexpr float Delay = 1;
    co_await WaitSeconds{Delay};
    Send("ResultTower", claim);
}

}  // namespace

void ClaimReward() {
    switch (state.battleType) {
        case BattleType::Stage:
            return GetExp();
        case BattleType::BossStage:
            return GetExpBoss();
        case BattleType::RaidBattle:
            return GetRaidReward();
        case BattleType::ArenaRival:
            return GetArenaRivalReward();
        case BattleType::ArenaPvP:
            return GetArenaPvPReward();
        case BattleType::Labyrinth:
            return CompleteLabyrinth();
        default:
            // The mode is looked up only for dungeons, whose ticket and reward function
            // GetDungeonReward needs. Other types have nothing to claim.
            return Calculator::CheckThisBattleTypeIsDungeon() ? GetDungeonReward(BattleModeOf(state.battleType))
                                                              : EndBattle();
    }
}

void ClaimTowerRecord() {
    // The proof is taken here, before the delay, so that it describes the battle as it ended. It
    // replaces the claim's default, which would state a win.
    StartRoutine(EndTowerLogic({.parameter = state.towerRecord,
                                .proceed = LeaveTower,
                                .needsTrue = true,
                                .battle = ProofOf(Outcome::TowerEnded)}));
    // The run ended on a level that was not cleared, so the notice names the one below: ending on
    // 12 announces 11.
    Notification::Show(fmt::format("{} {}", state.towerLevel - 1, Localize::Get("층클리어")));
    SoundManager::Ok();
}

}  // namespace quorvane::Battle
