/*
 * Turns HP that has run out into deaths, and deaths into the end of a battle.
 * `DisappearBattlerEffect` only shows a death at once, while `CheckDead` later moves the fallen
 * from both sides to the dead lists, lets the survivors react and then asks `CheckEndBattle` for a
 * result. Wins, losses, draws and surrenders that finish a battle meet in `EndBattle`, which
 * stores a fingerprint of the state and calls the listener. `state.battling` keeps a decided
 * battle from being judged again.
 */
#include "battle/endings.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/gauges.hpp"
#include "battle/healing.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "battle/tower.hpp"
#include "battle/waves.hpp"
#include "data/strings.hpp"

namespace quorvane::Battle {
namespace {

constexpr float RageShare = 0.06F;
// The standard 64-bit FNV offset basis, with its prime below. Changing either changes every
// fingerprint.
constexpr std::uint64_t HashStart = 0xCBF29CE484222325;
constexpr std::uint64_t HashPrime = 0x100000001B3;
constexpr float MourningRecoveryShare = 0.14F;

/// What the name of each dungeon's boss contains.
constexpr std::array<std::pair<BattleType, std::string_view>, 4> DungeonBosses{{
    {BattleType::JewelDungeon, "보석 골렘"},
    {BattleType::GoldDungeon, "거대 미믹"},
    {BattleType::WitchDungeon, "마녀 사미라"},
    {BattleType::ExpDungeon, "소환술사"},
}};

/// FNV-1a over the eight bytes of each value.
class Hash {
public:
    void Add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            // Takes the lowest byte first by shifting, so the result does not depend on the
            // machine's byte order. The multiplication is meant to wrap, which unsigned arithmetic
            // allows.
            hash_ = (hash_ ^ ((value >> (byte * 8)) & 0xFF)) * HashPrime;
        }
    }
    void AddSide(const Battlers& side) {
        // The length goes first so that sides cannot run together: HP 5 against 7 and 9 hashes
        // other input than 5 and 7 against 9.
        Add(side.size());
        for (const BattlerPtr& battler : side) {
            Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(battler->hp)));
        }
    }
    [[nodiscard]] std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = HashStart;
};

void ShowDeath(Battler& battler) {
    // Hits, ticks and `RemoveDead` may all report the same death; the exchange lets only the first
    // through.
    if (std::exchange(battler.deathShown, true)) {
        return;
    }
    battler.gauge = 0;
    View().RenderGauge(battler);
    ClearCC(battler, CcType::All);
    View().ShowDeath(battler);
}

void KillEnemyReward(const Battler& killed) {
    for (const auto& [type, bossName] : DungeonBosses) {
        if (state.battleType == type && Contains(killed.name, bossName)) {
            state.dungeonBossLevel = killed.level;
        }
    }
}

void ResetTauntTarget(const BattlerPtr& dead) {
    for (const BattlerPtr& battler : state.battlers) {
        // Clears the counter along with the pointer, so nobody stays taunted by a battler who is
        // gone.
        if (battler->taunt > 0 && battler->tauntTarget.lock() == dead) {
            battler->tauntTarget.reset();
            battler->taunt = 0;
        }
    }
}

void AnswerComradesDeath(Battler& survivor) {
    // Several may fall at once, and one still waiting for removal must not be healed back above
    // zero by a comrade's death.
    if (survivor.hp <= 0) {
        return;
    }
    if (survivor.HasTalent(Talent::Rage)) {
        // Compounds with each death: 100 becomes 106, then about 112.
        survivor.atk = Sum(survivor.atk, Scaled(survivor.atk, RageShare));
        survivor.matk = Sum(survivor.matk, Scaled(survivor.matk, RageShare));
        View().RageEffect(survivor);
    }
    const bool feedsOnDeath = survivor.race == Character::Race::Undead || survivor.race == Character::Race::DarkElf;
    if (feedsOnDeath && survivor.HasTalent(Talent::RecoveryPerAllyDie)) {
        RecoveryConstant(Scaled(survivor.maxHp, MourningRecoveryShare), survivor);
    }
}

void RemoveDead(Battlers& side, Battlers& dead) {
    // Runs backwards so that erasing an entry shifts only positions already visited.
    for (std::size_t position = side.size(); position-- > 0;) {
        if (side[position]->hp > 0) {
            continue;
        }
        // A copy, not a reference: it keeps the battler alive after both lists drop it, and
        // `std::erase` must not compare against an element that it is moving.
        const BattlerPtr fallen = side[position];
        // Some deaths come without a hit, and so have not been shown yet.
        ShowDeath(*fallen);
        // Needed although `ShowDeath` clears too, because that returns early for a death already
        // shown and effects may have landed since.
        ClearCC(*fallen, CcType::All);
        SetMaxGauge();
        if (!fallen->isAlly) {
            KillEnemyReward(*fallen);
        }
        std::erase(side, fallen);
        std::erase(state.battlers, fallen);
        dead.push_back(fallen);
        ResetTauntTarget(fallen);
        for (std::size_t survivor = side.size(); survivor-- > 0;) {
            AnswerComradesDeath(*side[survivor]);
        }
    }
}

void Draw() {
    if (state.battleType == BattleType::Tutorial) {
        state.battling = false;
        return;
    }
    View().PlaySound(Clip::Lose);
    EndBattle(Outcome::Drawn);
}

void Lose() {
    View().OffBGM();
    View().PlaySound(Clip::Lose);
    state.losed = true;
    EndBattle(Outcome::Lost);
}

void Triumph() {
    View().VictorySound();
    EndBattle(Outcome::Won);
}

void Win() {
    // Cleared before anything else, so a further `CheckEndBattle` does nothing until battling is
    // set again.
    state.battling = false;
    GetEnemyWave();
    const BattleType type = state.battleType;
    if (state.testBattle || type == BattleType::Explore) {
        EndBattle(Outcome::Won);
    } else if (type == BattleType::Tower) {
        ClearTowerFloor();
    } else if (state.enemy && (type == BattleType::Stage || type == BattleType::BossStage)) {
        Start(NextBattle());
    } else if (type != BattleType::Tutorial) {
        Triumph();
    }
}

}  // namespace

void DisappearBattlerEffect(Battler& battler, int beforeHp) {
    // Requires HP to have crossed zero in this very change, so hitting a fallen battler shows
    // nothing.
    if (beforeHp > 0 && battler.hp <= 0) {
        ShowDeath(battler);
    }
}

void CheckDead() {
    // Both sides are swept before the result is judged, so that a mutual wipe-out is a draw and
    // not a win or a loss.
    RemoveDead(state.ally, state.deadAllies);
    if (state.enemy) {
        RemoveDead(*state.enemy, state.deadEnemies);
    }
    CheckEndBattle();
}

void CheckEndBattle() {
    if (!state.battling) {
        return;
    }
    if (Enemy().empty()) {
        state.ally.empty() ? Draw() : Win();
    } else if (state.ally.empty() && state.battleType != BattleType::Tutorial) {
        // The tutorial cannot be lost; an empty ally side alone does not end it.
        Lose();
    }
}

void Surrender() {
    state.surrender = false;
    View().PlaySound(Clip::Run);
    View().Run();
    EndBattle(Outcome::Surrendered);
}

void EndBattle(Outcome outcome) {
    state.battling = false;
    // Step and fingerprint are taken once, and before the listener runs, since that may already
    // replace the state.
    if (!std::exchange(state.ended, true)) {
        state.endStep = state.step;
        state.endFingerprint = HashOfState();
    }
    // A copy, because the listener may start the next battle and so replace itself.
    if (const auto onEnd = state.onEnd) {
        onEnd(outcome);
    }
}

std::uint64_t HashOfState() {
    Hash hash;
    hash.Add(state.step);
    hash.AddSide(state.ally);
    hash.AddSide(Enemy());
    hash.Add(state.deadAllies.size());
    hash.Add(state.deadEnemies.size());
    hash.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(state.towerRecord)));
    return hash.Value();
}

}  // namespace quorvane::Battle
