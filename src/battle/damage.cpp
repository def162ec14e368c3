/*
 * Resolves hits and damage over time. `Damage` rolls for a miss, then for a critical, gets the
 * size from `CalcDealValue`, and lets `HitTarget` take it off shield and HP. Its results go into
 * the shared `state`, where effects that depend on the last hit read them afterwards. A death is
 * only displayed from here; the fallen leave the lists in `CheckDead`. Damage over time takes a
 * shorter path through `DealTicks`, with no roll for a miss or a critical.
 */
#include "battle/damage.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/effects.hpp"
#include "battle/endings.hpp"
#include "battle/gauges.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "data/chance.hpp"

namespace quorvane::Battle {
namespace {

constexpr float SpreadPercent = 10;
constexpr float FlameShare = 0.1F;
constexpr float HangiPushPercent = 10;
constexpr int MpPerAttack = 5;
constexpr int HpPerAttack = 25;
// Length of the history kept for each side; the next deal after the twentieth pushes out the
// oldest.
constexpr std::size_t RecordedDeals = 20;
constexpr float DeathCheckDelay = 0.05F;
constexpr float TurnDamageDelay = 0.18F;

/// Two talents for the same thing, of which only the greater counts.
struct TalentPair {
    // Checked first in `Apply`, so holding both talents does not multiply them: with 1.25 and 1.1,
    // a deal of 100 becomes 125.
    Talent greater;
    float greaterFactor;
    Talent lesser;
    float lesserFactor;

    [[nodiscard]] bool HeldBy(const Battler& self) const { return self.HasTalent(greater) || self.HasTalent(lesser); }

    [[nodiscard]] int Apply(const Battler& self, int deal) const {
        return HeldBy(self) ? Scaled(deal, self.HasTalent(greater) ? greaterFactor : lesserFactor) : deal;
    }
};

constexpr TalentPair ClassTalents(Talent greater, Talent lesser) {
    return {greater, 1.25F, lesser, 1.1F};
}

/// In the order of the classes, from Warrior.
constexpr std::array ClassSkillTalents{
    ClassTalents(Talent::WarriorSkillDamageUp25, Talent::WarriorSkillDamageUp10),
    ClassTalents(Talent::RogueSkillDamageUp25, Talent::RogueSkillDamageUp10),
    ClassTalents(Talent::HunterSkillDamageUp25, Talent::HunterSkillDamageUp10),
    ClassTalents(Talent::PyroSkillDamageUp25, Talent::PyroSkillDamageUp10),
    ClassTalents(Talent::CryoSkillDamageUp25, Talent::CryoSkillDamageUp10),
    ClassTalents(Talent::EnhancerSkillDamageUp25, Talent::EnhancerSkillDamageUp10),
    ClassTalents(Talent::CurseSkillDamageUp25, Talent::CurseSkillDamageUp10),
    ClassTalents(Talent::HolySkillDamageUp25, Talent::HolySkillDamageUp10),
};
constexpr TalentPair SkillTalents{Talent::IncreaseSkillDamage15, 1.15F, Talent::IncreaseSkillDamage6, 1.06F};
constexpr TalentPair BasicAttackTalents{Talent::IncreaseBasicAttackDamage40, 1.4F, Talent::IncreaseBasicAttackDamage24,
                                        1.24F};
constexpr TalentPair FirstAttackTalents{Talent::FirstAttackDamage80, 1.8F, Talent::FirstAttackDamage30, 1.3F};

/// One of the two kinds of damage over time.
struct TurnDamageKind {
    // Pointers to members let one pair of routines serve both kinds: this one picks the battler's
    // list of stacks, the next one the defence that softens its ticks.
    std::vector<std::vector<int>> Battler::* stacks;
    int (Battler::*defensePercent)() const;
    // Reliefs are percentages taken off a tick, and 0 leaves it unchanged.
    int undeadReliefPercent;
    int talentReliefPercent;
};

constexpr std::array TurnDamageKinds{
    TurnDamageKind{&Battler::turnDamage, &Battler::GetDefensePercent, 30, 20},
    TurnDamageKind{&Battler::turnMagicDamage, &Battler::GetMagicDefensePercent, 14, 0},
};

/// The roll that a chance in percent is compared with.
double GetHitProbabilities() {
    return static_cast<double>(Calculator::GetRandom(0.0F, 100.0F));
}

double GetAttackAccuracy(const Battler& self, const Battler& target) {
    return self.GetAccuracy() - target.GetEvade();
}

/// A hit on one's own side neither misses nor is critical.
bool GetMiss(const Battler& self, const Battler& target) {
    // The miss chance grows as accuracy less evade falls: 90 against 20 leaves 70, so a roll of 70
    // or more misses. At zero or below every roll misses. For a target on the same side the test
    // stops early and no roll is drawn.
    return self.isAlly != target.isAlly && GetAttackAccuracy(self, target) <= GetHitProbabilities();
}

bool CheckCritical(const Battler& self, const Battler& target) {
    // With a critical hit of 30 against a resistance of 10, a roll of up to 20 is critical.
    return self.isAlly != target.isAlly && self.GetCriticalHit() - target.GetCriticalResist() >= GetHitProbabilities();
}

int FlameCoefficient(int skillCoef, int magicSkillCoef) {
    // A tenth of both coefficients together, cut to a whole number: 200 and 100 give 30 more
    // percent of magic attack.
    return Calculator::Truncate((FlameShare * static_cast<float>(skillCoef)) +
                                (FlameShare * static_cast<float>(magicSkillCoef)));
}

int CalcAtkAndAdditionalDamage(const Battler& self) {
    return Raised(self.GetAtk(), self.dealAmplification);
}

int CalcMAtkAndAdditionalDamage(const Battler& self) {
    return Raised(self.GetMatk(), self.dealAmplification);
}

int BaseDeal(const Battler& self, int skillCoef, int magicSkillCoef) {
    // Each attack value contributes by its own coefficient, and a negative coefficient counts as
    // zero. Attack 200 at 150 percent and magic attack 100 at 50 percent make 300 + 50 = 350.
    return Sum(Share(CalcAtkAndAdditionalDamage(self), std::max(skillCoef, 0)),
               Share(CalcMAtkAndAdditionalDamage(self), std::max(magicSkillCoef, 0)));
}

int WithActionTalents(const Battler& self, int deal) {
    // No running skill means a basic attack, which gets neither the class talents nor the skill
    // talents.
    if (!state.runningSkill) {
        return BasicAttackTalents.Apply(self, deal);
    }
    const Skill::Class skillClass = state.runningSkill->skillClass;
    if (IsPlayerClass(skillClass)) {
        // The table has no row for class value 0, hence the minus one: value 1 takes the first
        // row. A new player class needs a row here, since `at` throws when the index is past the
        // end.
        deal = ClassSkillTalents.at(static_cast<std::size_t>(skillClass) - 1).Apply(self, deal);
    }
    // Multiplies on top of the class talent, so 1.25 and 1.15 together give about 1.44.
    return SkillTalents.Apply(self, deal);
}

int WithFirstAttack(Battler& self, int deal) {
    // The flag is set only for a holder of one of the talents. Since `Damage` skips this path on a
    // miss, a missed attack does not use up the bonus.
    if (self.firstAttack || !FirstAttackTalents.HeldBy(self)) {
        return deal;
    }
    self.firstAttack = true;
    return FirstAttackTalents.Apply(self, deal);
}

int WithCritical(const Battler& self, int deal) {
    // `criticalDamage` is the whole percentage of the deal, not an addition to it, so 100 would
    // leave the deal as it was.
    return Calculator::Truncate(self.criticalDamage / 100 * deal);
}

int ApplyDefense(int damage, int defensePercent, int defense) {
    // Flat defence comes off first, then the rest is divided by one plus the percentage: 250
    // damage against 50 flat and 100 percent gives 200 × 0.5 = 100. The floor of 1 keeps the
    // divisor positive when debuffs push the percentage to -100 or lower. The result can be zero
    // or negative when flat defence exceeds the damage, which `CalcDealValue` corrects.
    const float passing = 100 / static_cast<float>(std::max(Sum(defensePercent, 100), 1));
    return Scaled(Difference(damage, defense), passing);
}

int AfterDefense(const Battler& target, int deal, int skillCoef, int magicSkillCoef) {
    // Only a purely physical or purely magic hit meets its own defence. Every other mix takes the
    // last line: physical percentage, full physical flat defence and half of the magic one.
    // `CalcDealValue` passes the coefficients with flame already added, so a physical skill of 100
    // under flame arrives as 100 and 10 and counts as mixed.
    if (magicSkillCoef == 0 && skillCoef > 0) {
        return ApplyDefense(deal, target.GetDefensePercent(), target.GetDefense());
    }
    if (skillCoef == 0 && magicSkillCoef > 0) {
        return ApplyDefense(deal, target.GetMagicDefensePercent(), target.GetMagicDefense());
    }
    return ApplyDefense(deal, target.GetDefensePercent(), Sum(target.GetDefense(), target.GetMagicDefense() / 2));
}

void RecordDeal(const Battler& self, int deal) {
    std::vector<int>& deals = self.isAlly ? state.averageAllyDeal : state.averageEnemyDeal;
    if (deals.size() >= RecordedDeals) {
        deals.erase(deals.begin());
    }
    deals.push_back(deal);
}

// Takes the pointer by value so that the battler outlives the pause, during which the caller's
// reference may end. The HP from before the hit shows whether this hit was the one that brought
// the battler down.
Routine CheckDeathSoon(BattlerPtr target, int beforeHp) {
    co_await Pause(DeathCheckDelay);
    View().RenderGauge(*target);
    DisappearBattlerEffect(*target, beforeHp);
}

void HitTarget(Battler& self, Battler& target, int deal, bool critical, bool miss) {
    if (target.deadlyCurse > 0) {
        // Doubles only this local copy: `Damage` records and publishes the deal as it was before
        // the curse.
        deal = Sum(deal, deal);
        --target.deadlyCurse;
    }
    const int beforeHp = target.hp;
    // Asked before `HitDamage`, which may use up the shield and so hide that there was one.
    if (target.shield > 0) {
        View().HitAndShieldEffect(target);
    }
    HitDamage(target, deal);
    View().RenderDealText(
        target, {.value = deal, .critical = critical, .miss = miss, .targetInvincible = target.invincible > 0});
    if (!miss) {
        View().ShakeBattlerEffect(target);
        View().HitEffectOnBattler(target);
    }
    // The push needs its own success roll besides the hit, and goes straight to the gauge without
    // the talents that `GaugeReduction` respects.
    if (self.hangi > 0 && GetCCHitSuccess(self, target, miss)) {
        target.SetGauge(target.gauge - GaugePoints(HangiPushPercent));
    }
    // Started rather than awaited, so `Damage` returns without waiting for the delay.
    // `shared_from_this` needs the target to be owned by a shared pointer and throws otherwise.
    Start(CheckDeathSoon(target.shared_from_this(), beforeHp));
}

void RewardLandedHit(Battler& self) {
    if (self.HasTalent(Talent::RecoveryManaPerAttack)) {
        self.SetMp(Sum(self.mp, MpPerAttack));
    }
    if (self.HasTalent(Talent::RecoveryHpPerAttack)) {
        self.SetHp(Sum(self.hp, HpPerAttack));
    }
}

void ShowImpact(Battler& target, bool critical, bool miss) {
    BattleView& view = View();
    // The order of the cases matters: a miss hides everything else, and an invincible target shows
    // no critical even if one was rolled.
    if (miss) {
        view.LoadNormalHitEffect(target, state.lastEffect);
        view.MissSound();
    } else if (target.invincible > 0) {
        view.HitAndInvincibleEffect(target);
    } else if (critical) {
        view.LoadCriticalHitEffect(target, state.lastEffect);
        view.CriticalSound();
        view.HitShakeScreenEffect();
    } else {
        view.LoadNormalHitEffect(target, state.lastEffect);
        view.HitSound(state.lastEffect);
        view.HitShakeScreenEffect();
    }
}

/// Neither flat defence nor a shield softens a tick.
void DealTick(Battler& battler, const TurnDamageKind& kind, int amount) {
    // The reliefs below multiply rather than add up: an amount of 100 against no defence falls to
    // 70 for an undead, and to 56 if it also holds the talent.
    int tick = ApplyDefense(amount, (battler.*kind.defensePercent)(), 0);
    if (battler.race == Character::Race::Undead) {
        tick = Raised(tick, -kind.undeadReliefPercent);
    }
    if (battler.HasTalent(Talent::ReceiveTurnDamageReduce20)) {
        tick = Raised(tick, -kind.talentReliefPercent);
    }
    const int beforeHp = battler.hp;
    battler.ReduceHP(tick);
    View().RenderDealText(battler, {.value = tick, .targetInvincible = battler.invincible > 0});
    View().ShakeBattlerEffect(battler);
    View().RenderGauge(battler);
    View().HitEffectOnBattler(battler);
    DisappearBattlerEffect(battler, beforeHp);
}

/// By index, because a death empties the list.
Routine DealTicks(BattlerPtr battler, TurnDamageKind kind) {
    // A reference into the battler itself, kept valid across the pauses by the pointer that the
    // coroutine holds.
    std::vector<std::vector<int>>& stacks = (*battler).*kind.stacks;
    if (stacks.empty()) {
        co_return;
    }
    for (std::size_t index = 0; index < stacks.size();) {
        std::vector<int>& ticks = stacks[index];
        // Relies on no stack being empty. `AddTicks` refuses empty ones, and a stack that runs out
        // is erased below.
        const int amount = ticks.front();
        ticks.erase(ticks.begin());
        if (ticks.empty()) {
            // Erasing moves the next stack into this index, so the index must stay; advancing as
            // well would skip that stack for this turn.
            stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
        // Comes after all changes to the stacks, because a death in here clears effects and could
        // leave `ticks` referring to a destroyed vector.
        DealTick(*battler, kind, amount);
        co_await Pause(TurnDamageDelay);
    }
    View().PlaySound(Clip::Poison);
}

}  // namespace

bool Damage(Battler& self, int skillCoef, int magicSkillCoef, Battler& target) {
    const bool miss = GetMiss(self, target);
    // A hidden attacker's landed hit is critical whatever the roll says.
    const bool critical = !miss && (CheckCritical(self, target) || self.IsHidden());
    // A miss must not reach `CalcDealValue`, which uses up the first-attack bonus and fades the
    // target's pain.
    const int deal = miss ? 0 : CalcDealValue(self, target, skillCoef, magicSkillCoef, critical);
    if (deal > 0) {
        RecordDeal(self, deal);
    }
    HitTarget(self, target, deal, critical, miss);
    state.missResult = miss;
    state.dealResult = deal;
    if (!miss) {
        RewardLandedHit(self);
    }
    ShowImpact(target, critical, miss);
    return !miss;
}

// Not a pure calculation, so it cannot serve as a preview: it may spend the attacker's
// first-attack bonus, fades the target's pain and overwrites `onlyDealNotIncludePainResult`.
// Talents, spread and critical all act before defence, so flat defence weighs less on a strong
// hit.
int CalcDealValue(Battler& self, Battler& target, int skillCoef, int magicSkillCoef, bool critical) {
    // Changing the parameter here affects both the base deal and the choice of defence further
    // down.
    if (self.flame > 0) {
        magicSkillCoef = Sum(magicSkillCoef, FlameCoefficient(skillCoef, magicSkillCoef));
    }
    int deal = BaseDeal(self, skillCoef, magicSkillCoef);
    deal = WithActionTalents(self, deal);
    deal = WithFirstAttack(self, deal);
    deal = RandomDamage(deal);
    if (critical) {
        deal = WithCritical(self, deal);
    }
    // A landed hit deals at least 1, even when flat defence exceeds the deal.
    deal = std::max(AfterDefense(target, deal, skillCoef, magicSkillCoef), 1);
    state.onlyDealNotIncludePainResult = deal;
    // Pain fades before it is added: a target with 100 pain takes 90 extra, or 87 with the talent
    // that hastens recovery.
    ReductionDamagedWhenHit(target);
    return Sum(deal, target.damaged);
}

int RandomDamage(int mainDamage) {
    // For 200 the spread is a whole number from 0 to 20, and a coin toss then adds or subtracts
    // it. Below 10 the widest spread is under 1 and truncates to 0, so small amounts do not vary.
    const float widest = Calculator::PercentValue(static_cast<float>(mainDamage), SpreadPercent);
    const int spread = Calculator::Truncate(Calculator::GetRandom(0.0F, widest));
    return Calculator::GetRandom(0, 1) == 0 ? Difference(mainDamage, spread) : Sum(mainDamage, spread);
}

int CalcAtkRandomDeal(const Battler& self) {
    return RandomDamage(self.GetAtk());
}

int CalcMatkRandomDeal(const Battler& self) {
    return RandomDamage(self.GetMatk());
}

bool CheckHealCritical(const Battler& self) {
    return self.healCriticalHit >= GetHitProbabilities();
}

void HitDamage(Battler& target, int deal) {
    // A deal of 100 on a shield of 30 takes the shield to 0 and 70 off HP, while a deal of 20
    // leaves a shield of 10 and never calls `ReduceHP`. Taking no more than the shield holds keeps
    // it from going negative, which `clamp` depends on as its upper bound.
    const int absorbed = std::clamp(deal, 0, target.shield);
    const bool fullyAbsorbed = target.shield > 0 && absorbed == deal;
    target.shield -= absorbed;
    if (!fullyAbsorbed) {
        target.ReduceHP(deal - absorbed);
    }
}

Routine TurnDamageAndTurnMagicDamage(BattlerPtr battler) {
    for (const TurnDamageKind& kind : TurnDamageKinds) {
        // Awaited in turn, so all physical ticks are done before the first magic one.
        co_await DealTicks(battler, kind);
    }
    co_await Pause(TurnDamageDelay);
}

}  // namespace quorvane::Battle
