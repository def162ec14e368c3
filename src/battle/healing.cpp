/*
 * Restores HP and MP and takes HP by percentage, showing each change through the view. Heal and
 * Recovery differ only in how they find the base amount; both then pass through HealBy, which
 * rolls for a critical, applies the target's heal reduction and hands the result to
 * LifeUpAndEffect. The functions for the whole ally side are built on the same steps.
 */
#include "battle/healing.hpp"

#include <algorithm>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/damage.hpp"
#include "battle/state.hpp"

namespace quorvane::Battle {
namespace {

struct Gain {
    int amount;
    bool critical;
};

int AfterHealReduction(int amount, const Battler& target) {
    // Halving drops the remainder, so 75 becomes 37, and a negative amount ends as 0.
    return std::max(target.healReduction > 0 ? amount / 2 : amount, 0);
}

// The critical depends on the healer, the reduction on the target, and the critical comes first:
// 100 at a `healCriticalDamage` of 150 gives 150, or 75 under reduction.
Gain RollGain(const Battler& self, int amount, const Battler& target) {
    const bool critical = CheckHealCritical(self);
    if (critical) {
        amount = Calculator::Truncate(amount * self.healCriticalDamage / 100);
    }
    return {AfterHealReduction(amount, target), critical};
}

void HealBy(const Battler& self, int amount, Battler& target) {
    const Gain gain = RollGain(self, amount, target);
    LifeUpAndEffect(target, gain.amount, gain.critical);
    View().RenderGauge(target);
    View().PlaySound(Clip::Heal);
}

void ManaUpAndEffect(Battler& target, int amount) {
    target.SetMp(Sum(target.mp, amount));
    View().ManaHealEffect(target);
}

}  // namespace

void Heal(const Battler& self, int healSkillCoef, Battler& target) {
    HealBy(self, RandomDamage(Share(self.GetMatk(), healSkillCoef)), target);
}

// The percentage is of the target's maximum HP, not the healer's.
void Recovery(const Battler& self, int percent, Battler& target) {
    HealBy(self, PercentOf(target.maxHp, percent), target);
}

void RecoveryMana(const Battler& self, int percent, Battler& target) {
    // Mana follows the same roll and the same reduction as HP, but the critical flag is dropped
    // because this effect does not show it.
    ManaUpAndEffect(target, RollGain(self, PercentOf(target.maxMp, percent), target).amount);
    View().RenderGauge(target);
    View().PlaySound(Clip::Heal);
}

void RecoveryConstant(int recoveryValue, Battler& target) {
    LifeUpAndEffect(target, AfterHealReduction(recoveryValue, target), false);
    View().RenderGauge(target);
}

void LifeUpAndEffect(Battler& target, int amount, bool critical) {
    // Keeps a late heal from giving HP to a battler already shown as dead.
    if (target.deathShown) {
        return;
    }
    target.SetHp(Sum(target.hp, amount));
    // Shows the whole amount, not the difference that it made to the HP.
    View().RenderDealText(target, {.value = amount, .critical = critical, .heal = true});
    View().HealEffect(target, critical);
    FlagTugOfWar(false);
}

void ReduceHpPercent(int percent, Battler& target) {
    // A negative percentage counts as 0, so this can never heal.
    const int damage = PercentOf(target.maxHp, std::max(percent, 0));
    target.ReduceHP(damage);
    View().RenderDealText(target, {.value = damage, .targetInvincible = target.invincible > 0});
    View().RenderGauge(target);
    View().HitSound(state.lastEffect);
}

void AllAllyHPMPRecovery() {
    for (const BattlerPtr& ally : state.ally) {
        // Set before Recovery, whose redraw of the gauges then shows the full mana too.
        ally->SetMp(ally->maxMp);
        Recovery(*ally, 100, *ally);
    }
}

void AllAllyHp1() {
    for (const BattlerPtr& ally : state.ally) {
        // Sets the HP directly instead of going through ReduceHP, so no damage number appears.
        ally->SetHp(1);
        View().RenderGauge(*ally);
    }
}

void AllDamageExceptUndead() {
    constexpr int LivingLossPercent = 40;
    constexpr int UndeadLossPercent = 34;
    for (const BattlerPtr& ally : state.ally) {
        // With 500 maximum HP, an undead ally is charged 170 and any other 200.
        ReduceHpPercent(ally->race == Character::Race::Undead ? UndeadLossPercent : LivingLossPercent, *ally);
    }
}

}  // namespace quorvane::Battle
