/*
 * Makes up the waves of an endless battle. BeginExploration sets the level range from the party
 * and takes the first step. After that NextExploreWave picks, in this order, a wave called up by
 * an event, a new event, or an ordinary step, and starts the fight unless an event was raised. The
 * global exploration carries the step count, levels, retreats and waiting special wave between
 * these calls, and ExploreEvent changes it too.
 */
#include "battleflow/explore/explore.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/logs/logging.hpp"
#include "battle/battler.hpp"
#include "battle/inputs.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battle/waves.hpp"
#include "battleflow/entry/enemy_waves.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "battleflow/explore/explore_event.hpp"
#include "battleflow/results/leaving.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "data/chance.hpp"
#include "data/localize.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Battle {

Exploration exploration;

namespace {

using namespace Calculator;

const ResetAtShutdown Reset{exploration};

constexpr std::string_view Chest = "궤짝";
constexpr std::string_view ShiningChest = "빛나는 궤짝";
constexpr int StepsPerFatigue = 10;
/// The first monsters are of half the party's level, and up to this much more.
constexpr int FirstLevelSpread = 3;
constexpr int NarrowestLevelSpread = 2;

// Odds, as one time in so many.
constexpr int SecondGroupOdds = 5;
constexpr int ShiningChestOdds = 10;
constexpr int SecondChestOdds = 25;
constexpr int SecondShiningChestOdds = 40;
constexpr int PlainChestBesideShiningOdds = 10;
constexpr int GuardsBehindOdds = 10;
constexpr int ChestWaveOdds = 3;
constexpr int RareFoeOdds = 19;
constexpr int ReaperOdds = 16;
constexpr int MonstersOnEvenStepOdds = 3;

void AddNormalMonsters() {
    AddExploreNormalEnemies(exploration.minLevel, exploration.maxLevel);
    if (RandomProbability(SecondGroupOdds)) {
        AddExploreNormalEnemies(exploration.minLevel, exploration.maxLevel);
    }
}

void AddChests(bool shining) {
    const std::string_view chest = shining ? ShiningChest : Chest;
    AddThisEnemy(chest);
    if (RandomProbability(shining ? SecondShiningChestOdds : SecondChestOdds)) {
        AddThisEnemy(chest, true);
    }
    if (shining && RandomProbability(PlainChestBesideShiningOdds)) {
        AddThisEnemy(Chest, true);
    }
}

void AddChestWave() {
    const bool shining = RandomProbability(ShiningChestOdds);
    // Guards and their place are settled before anything is added, because enemies join in the
    // order of the calls. Half of these waves are guarded, and in nine of ten of those the
    // monsters go in first.
    const bool guarded = GetRandom(0, 1) == 1;
    const bool guardsInFront = !RandomProbability(GuardsBehindOdds);
    if (guarded && guardsInFront) {
        AddNormalMonsters();
    }
    AddChests(shining);
    if (guarded && !guardsInFront) {
        AddNormalMonsters();
    }
}

void SetGuardedShiningChest() {
    const int roll = GetRandom(1, 8);
    // A roll of 1 gives two guards, 2 gives four, and 3 to 8 give three, so three come six times
    // in eight.
    const int guards = roll > 2 ? 3 : roll * 2;
    AddRandomEnemies(exploration.minLevel, exploration.maxLevel, Character::MonsterGrade::NamedAndElite, guards);
    AddThisEnemy(ShiningChest);
}

void SetSpecialWave(SpecialWave wave) {
    switch (wave) {
        case SpecialWave::GreatBox:
            return SetThisEnemy("빛나는 황금 궤짝");
        case SpecialWave::Knight:
            return SetThisEnemy("기사");
        case SpecialWave::GoodBoxAndMonsters:
            return SetGuardedShiningChest();
        case SpecialWave::GoodBox:
            return SetThisEnemy(ShiningChest);
        case SpecialWave::VeryVeryStrongBox:
            return SetThisEnemy("강철 궤짝");
        case SpecialWave::None:
            break;
    }
}

/// Every second step may bring something out of the ordinary, but nothing worth finding straight after a retreat.
void TakeStep() {
    exploration.exploreSetEvent = false;
    const bool ordinary = ++exploration.exploreCount % 2 == 1;
    const bool lucky = !ordinary && !state.retreating;
    // The branches roll in turn, each only when those before it failed. On an even step a chest
    // wave comes once in 3, then a rare foe once in 19 of what is left. Straight after a retreat
    // both are skipped, and an even step goes on to the last two branches.
    if (lucky && RandomProbability(ChestWaveOdds)) {
        AddChestWave();
    } else if (lucky && RandomProbability(RareFoeOdds)) {
        SetThisEnemy(RandomProbability(ReaperOdds) ? "그림 리퍼" : "바람도적");
    } else if (ordinary || RandomProbability(MonstersOnEvenStepOdds)) {
        AddNormalMonsters();
    } else {
        SetExploreNamedAndEliteEnemy(exploration.minLevel, exploration.maxLevel);
    }
}

void DriftLevels() {
    // Rolls 2 and 3 change nothing. From 5 to 8, a roll of 4 gives 5 to 9; a roll of 1 lifts the
    // minimum to 6, which leaves a spread of 2, so the maximum rises to 9 as well. The spread thus
    // never falls below the 3 it starts with.
    const int roll = GetRandom(1, 4);
    if (roll == 1) {
        ++exploration.minLevel;
    }
    if (roll == 4 || (roll == 1 && exploration.maxLevel - exploration.minLevel <= NarrowestLevelSpread)) {
        ++exploration.maxLevel;
    }
}

void TireAllies() {
    for (const BattlerPtr& ally : state.ally) {
        ++ally->exploreExhaust;
    }
    if (!state.ally.empty()) {
        ExhaustText(state.ally.front()->exploreExhaust);
    }
}

Routine RetreatAction() {
    constexpr float Seconds = 1;

    co_await WaitUntil{[] { return state.battling && !state.isAct; }};
    state.battling = false;
    ++exploration.retreatCount;
    SoundManager::Add(SoundManager::next);
    WithdrawAllyRoom(Seconds);
    co_await WaitSeconds{Seconds};
    RenderRetreatCount();
    NextExploreWave();
    // Cleared only after the next wave is chosen, since NextExploreWave and TakeStep read it to
    // keep events and lucky finds from following a retreat.
    state.retreating = false;
}

}  // namespace

void BeginExploration() {
    int partyLevel = 1;
    for (const CharacterPtr& member : SortieCharacters::Members()) {
        partyLevel = std::max(partyLevel, member->level);
    }
    const int level = (partyLevel + 1) / 2;
    // A best level of 7 gives monsters of 4 to 7, and an empty party 1 to 4. The new value also
    // clears the steps, retreats and special wave of an earlier walk, and must be set before
    // TakeStep reads the levels.
    exploration = {.minLevel = level, .maxLevel = level + FirstLevelSpread};
    state.enemyCharacters.clear();
    TakeStep();
    RenderRetreatCount();
}

void NextExploreWave() {
    state.battling = false;
    state.enemyCharacters.clear();
    if (exploration.specialWave != SpecialWave::None) {
        // The exchange takes the wave and clears it in one go, so it is fought once.
        SetSpecialWave(std::exchange(exploration.specialWave, SpecialWave::None));
    } else if (!exploration.exploreSetEvent && !state.retreating && ExploreEvent::RaiseByChance()) {
        // No fight starts here. The event calls this method again once it is answered or its time
        // runs out.
        return;
    } else {
        TakeStep();
    }
    GetEnemyWave();
    if (exploration.exploreCount % 2 == 0) {
        DriftLevels();
    }
    if (exploration.exploreCount % StepsPerFatigue == 0) {
        TireAllies();
    }
    Start(NextBattle());
}

void Retreat() {
    Order(Command::Retreat);
    StartUntilOut(RetreatAction());
}

void RenderRetreatCount() {
    Objects::retreatButtonText.SetText(
        Localize::Labelled(Localize::Get("후퇴"), std::to_string(Exploration::MaxRetreats - exploration.retreatCount)));
}

void GainTrophy() {
    Notification::AddRecords(fmt::format(" ------ {} ------ ", Localize::Get("탐험종료")));
    const auto answered = [] {
        GetServerData::GetAllData({.renderInventory = true});
        Logging::Log("ExitExplore", "GetSpoiled");
    };
    // The visit is taken when the request is made. If the player has left before it is lost, there
    // is no battle to leave any more.
    const auto lost = [visit = Visit()] {
        if (!visit.IsOver()) {
            OutDelay();
        }
    };
    ExecuteCloudScript("GainTrophy", {.retry = true, .afterSuccess = answered, .onLost = lost});
}

}  // namespace quorvane::Battle
