#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/inputs.hpp"
#include "battle/types.hpp"
#include "data/character.hpp"
#include "data/fwd.hpp"
#include "platform/random.hpp"

namespace quorvane::Battle {

inline constexpr std::size_t MaxSideSize = 50;

/// A battle advances in steps of this much game time, whatever the frame rate.
inline constexpr int StepsASecond = 60;
inline constexpr float StepSeconds = 1.0F / StepsASecond;

/// The battle of one thread. It stays as it is when the battle ends, for the result screens, until the next Process().
struct State {
    // What is fought. Whoever starts the battle sets these before Process().
    BattleType battleType = BattleType::None;
    /// The waves still to come.
    std::vector<Wave> enemyCharacters;
    /// The waves of the whole battle, kept for a repeat.
    std::vector<Wave> savingEnemyCharacters;
    std::string stageCode;
    std::string stageCode2;
    bool expBooster = false;
    int nowBattleNumber = 0;
    int finalBattleNumber = 0;
    int labyX = 0;
    int labyY = 0;
    int arenaNumber = 0;
    int arenaRivalNumber = 0;
    int dungeonLevel = 0;
    std::string dungeonLevel2;
    std::string dungeonBossName;

    // The sides, front first. A battler that falls stays listed until the turn ends.
    Battlers ally;
    /// Absent, rather than empty, once the last wave is beaten. Enemy() reads it either way.
    std::optional<Battlers> enemy;
    Battlers deadAllies;
    Battlers deadEnemies;
    /// Both sides, fastest first.
    Battlers battlers;

    // What makes the battle repeatable. Process() sets them.
    /// The tables that the battle reads; null for the client's own.
    const Tables* tables = nullptr;
    /// Every draw of the battle comes from `random`, which Process() seeds with this. A battle that a test or a tool
    /// builds without Process() has none, and draws from GameRandom().
    std::uint64_t seed = 0;
    std::optional<Random> random;
    /// The steps run since Process().
    std::uint32_t step = 0;
    /// Frame time not yet stepped; slightly below 0 after a frame that was a little short.
    double unstepped = 0;
    /// The player's orders since Process(), until the outcome.
    Inputs inputs;
    /// An outcome has been reported since Process(). `endStep` and `endFingerprint` are those of the first one.
    bool ended = false;
    std::uint32_t endStep = 0;
    std::uint64_t endFingerprint = 0;

    // The course of the fight.
    /// Gauges fill and the timer runs only while this is set. A script may clear it to pause the fight.
    bool battling = false;
    /// An action is under way.
    bool isAct = false;
    /// The player has asked to give up; the next frame of fighting does it.
    bool surrender = false;
    /// The allies' gauges stand still and the enemies' fill at half their rate.
    bool retreating = false;
    /// Most waits last a single frame.
    bool skipping = false;
    /// A battler acts when its gauge passes this.
    int maxGauge = 500;
    /// The seconds left in the tower; the seconds of fighting so far in every other battle.
    float timer = 0;
    int towerLevel = 0;
    /// Floors cleared times 1000, plus the whole seconds left when the last of them was cleared.
    int towerRecord = 0;
    /// The highest attack among the allies, which sizes the chests.
    int allyMaxAtk = 0;

    // The action under way and its last hit.
    /// Null during a basic attack.
    SkillPtr runningSkill;
    TrailType trailType = TrailType::Circle;
    float trailDuration = 0;
    TrailEffect lastEffect = TrailEffect::None;
    bool missResult = false;
    int dealResult = 0;
    int onlyDealNotIncludePainResult = 0;

    // Kept for the view.
    /// The last twenty deals of each side, oldest first.
    std::vector<int> averageAllyDeal;
    std::vector<int> averageEnemyDeal;
    /// The size of each side when it was last counted.
    int allyCount = 0;
    int enemyCount = 0;
    /// HP has changed since the view last cleared this, and whether it was by damage.
    bool tugOfWar = false;
    bool tugOfWarDealed = false;

    // The result.
    /// Told how the battle ended.
    std::function<void(Outcome)> onEnd;
    /// The places in the player's roster of the party's own characters, joined by commas.
    std::string allyIndex;
    int dungeonBossLevel = 0;
    bool surrendered = false;
    bool losed = false;
    bool losedBattle = false;
    std::vector<int> gainExpValue;
    int gainGoldValue = 0;
    int gainBountyValue = 0;
    std::vector<std::string> spoilList;

    // Developers' test battles.
    /// Ends after one wave, and nobody's stats are checked.
    bool testBattle = false;
    /// In a test battle every effect lands.
    bool doNotResist = false;
};

/// The battle of this thread. PlayBattle() and Replay() put it aside and back, so that battles never share it.
extern thread_local State state;

/// The tables of the battle of this thread.
const Tables& BattleTables();
/// The random source of the battle of this thread, or null for GameRandom().
Random* BattleRandom();

/// The living enemies: none when the last wave is beaten.
const Battlers& Enemy();
const Battlers& OwnSide(const Battler& battler);
const Battlers& OpposingSide(const Battler& battler);
Battlers& DeadOfOwnSide(const Battler& battler);
Who SideOf(const Battler& battler);

/// Tells the view that the balance of HP has changed, by damage or by healing.
void FlagTugOfWar(bool dealed);

/// Sets `allyMaxAtk`.
void GetAllyMaxAtkOrMatk();

}  // namespace quorvane::Battle
