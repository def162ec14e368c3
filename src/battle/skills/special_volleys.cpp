// The special effects that fly one volley of trails and strike where they land.
#include <array>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/damage.hpp"
#include "battle/effects.hpp"
#include "battle/endings.hpp"
#include "battle/healing.hpp"
#include "battle/skills/special_effects.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "battle/targeting.hpp"

namespace quorvane::Battle {
namespace {

// Strikes such as `HitAndDispel` put this after `Damage` in the same condition, so a miss makes no
// roll.
bool Roll(const Battler& self, Battler& target) {
    return GetCCHitSuccess(self, target, false);
}

// Strikes that several effects share.

template <int Physical, int Magic>
void Drain(Battler& self, Battler& target) {
    // A miss recovers 0, and pain is not part of what is drained.
    RecoveryConstant(DrainableDeal(self, Physical, Magic, target), self);
}

/// A hit that brings an effect if it lands.
template <int Physical, int Magic, auto& Effect, int Turns>
void HitWith(Battler& self, Battler& target) {
    // `Effect` is bound to a function such as `Stun` at compile time. Each combination thus
    // becomes a plain function that fits `Strike` and needs no captured values.
    if (Damage(self, Physical, Magic, target)) {
        Effect(self, target, false, Turns);
    }
}

template <auto& Effect, int Turns>
void Inflict(Battler& self, Battler& target) {
    // Deals no damage and makes no roll of its own; the effect function alone decides what
    // happens.
    Effect(self, target, false, Turns);
}

template <auto& Effect, int Turns>
void OnSelf(Battler& self) {
    Effect(self, self, false, Turns);
}

// The single effects.

void Ignite(Battler& self, Battler& target) {
    // A target already in pain takes a magic hit instead of new pain. Otherwise a roll decides,
    // and a random magic deal of 500 leaves 200 pain.
    if (target.damaged > 0) {
        Damage(self, 0, 200, target);
    } else if (Roll(self, target)) {
        SetDamaged(self, target, PercentOf(CalcMatkRandomDeal(self), 40));
    }
    // Shown in every case, also when the roll fails.
    View().LoadNormalHitEffect(target, state.lastEffect);
}

void Break(Battler& self, Battler& target) {
    // The shield is read before the hit, so a shield that this very blow uses up still counts for
    // the 210.
    Damage(self, target.shield > 0 ? 210 : 110, 0, target);
}

void HeadShot(Battler& self, Battler& target) {
    // Rolled anew for each target. The mean coefficient is 0.3 * 340 + 0.7 * 160 = 214.
    Damage(self, Chance(30) ? 340 : 160, 0, target);
}

void SelfDestruct(Battler& self) {
    // Saved first, because the next line takes the HP that the disappearance has to know.
    const int beforeHp = self.hp;
    ReduceHpPercent(100, self);
    DisappearBattlerEffect(self, beforeHp);
}

void Hibernation(Battler& self, Battler& target) {
    // Prolongs a stun but never starts one: the target must still be stunned after the hit has
    // landed.
    if (Damage(self, 0, 100, target) && target.stun > 0) {
        Stun(self, target, false, 1);
    }
}

/// A magic hit that grows with every earlier use.
template <int Base, int Growth>
void Crescendo(Battler& self, Battler& target) {
    // The product is taken in 64 bits, because `CountUse` has no limit and an `int` could
    // overflow. After three uses, `Crescendo<160, 20>` strikes with 160 + 60 = 220. The count goes
    // up in the `after` hook, so the first use has the plain base.
    Damage(self, 0, Saturated(Base + (std::int64_t{self.debilitate} * Growth)), target);
}

void CountUse(Battler& self) {
    // The same counter serves "debilitate" and "maryukgum", so a battler with both strengthens
    // each by using the other.
    ++self.debilitate;
}

void CountUseUpToLimit(Battler& self) {
    constexpr int Limit = 15;
    // At 15 uses "debilitate" reaches its peak of 160 + 300 = 460. A count that `CountUse` has
    // already carried past 15 stays as it is.
    self.debilitate += self.debilitate < Limit ? 1 : 0;
}

void Hellfire(Battler& self, Battler& target) {
    // The pain is looked at after the hit. If all three conditions hold it doubles, so 120 becomes
    // 240; a target without pain gets none.
    if (Damage(self, 0, 140, target) && target.damaged > 0 && Roll(self, target)) {
        target.damaged = Sum(target.damaged, target.damaged);
    }
}

void Dispel(Battler& self, Battler& target) {
    if (Roll(self, target)) {
        ClearCC(target, CcType::Buff);
        View().DebuffEffect(target);
    }
}

void HitAndDispel(Battler& self, Battler& target) {
    if (Damage(self, 70, 0, target) && Roll(self, target)) {
        ClearCC(target, CcType::Buff);
    }
}

void SharpenOwnSide(Battler& self) {
    // Runs as an `after` hook, so once for each use, whether or not any opponent was affected.
    for (const BattlerPtr& comrade : OwnSide(self)) {
        AccuracyUp(self, *comrade, false, 2);
    }
}

void BleedComrade(Battler& self) {
    // Runs as a `before` hook, so the comrade pays before the trails fly. If the rule finds
    // nobody, the curse costs nothing.
    for (const BattlerPtr& comrade : SetTarget(self, Skill::SkillTarget::HighHpValueAllyOver10)) {
        ReduceHpPercent(10, *comrade);
    }
}

/// The more buffs the opponents hold, the more the caster gains.
void RideTheStorm(Battler& self) {
    int buffs = 0;
    for (const BattlerPtr& opponent : OpposingSide(self)) {
        // Counted over the whole opposing side after the strikes, not for each opponent
        // separately.
        buffs += CheckCcCount(*opponent, CcType::Buff);
    }
    // The limits must be exceeded and the gains add up: 2 buffs bring nothing, 3 bring attack, 5
    // add defense, and 7 add speed.
    for (const auto& [above, gain] : {std::pair{2, AttackUp}, std::pair{4, DefenseUp}, std::pair{6, SpeedUp}}) {
        if (buffs > above) {
            gain(self, self, false, 3);
        }
    }
}

void TurnManaAgainst(Battler& self, Battler& target) {
    // Uses the maximum, so a target cannot soften the blow by spending its mana. 1200 max MP gives
    // 100 + 200 = 300.
    Damage(self, 0, (target.maxMp / 12) + 200, target);
}

void ShockTheAfflicted(Battler& self, Battler& target) {
    // One debuff is enough for the 500; more of them add nothing.
    Damage(self, 0, CheckCcCount(target, CcType::Debuff) == 0 ? 200 : 500, target);
}

void Gale(Battler& self, Battler& target) {
    const bool landed = Damage(self, 166, 0, target);
    // Called after a miss too, with the outcome passed on as the flag.
    SpeedUp(self, self, !landed, 2);
}

void HolyArrow(Battler& self, Battler& target) {
    Damage(self, 0, target.race == Character::Race::Undead ? 280 : 200, target);
}

void Disarm(Battler& self, Battler& target) {
    constexpr int LongestAffectedCooldown = 6;
    // Both the hit and the roll must succeed before any cooldown is touched.
    if (!Damage(self, 200, 0, target) || !Roll(self, target)) {
        return;
    }
    for (const SkillPtr& skill : target.skillsData) {
        // Compares `cooldown` and not the running `realCooldown`. A skill with 6 is set back and
        // one with 7 is spared.
        if (skill->cooldown <= LongestAffectedCooldown) {
            SetCooldown(*skill);
        }
    }
}

void BurnMana(Battler& self, Battler& target) {
    if (Damage(self, 0, 200, target) && Roll(self, target)) {
        // At level 40 this burns 40 * 6.5 / 10 = 26 MP. The fraction is cut only at the end, so
        // level 15 burns 9 and not 9.75.
        target.SetMp(Difference(target.mp, Calculator::Truncate(static_cast<float>(self.level) * 6.5F / 10)));
    }
    View().PlaySound(Clip::MpBurn);
}

void CourtDeath(Battler& self) {
    // Set before the trails fly and without a roll, so the caster bears the pain even if its
    // strike misses.
    SetDamaged(self, self, 400);
}

void Daze(Battler& self, Battler& target) {
    if (Roll(self, target)) {
        SetCc(self, target, &Battler::daze, 9, CcType::Debuff);
    }
}

void Execute(Battler& self, Battler& target) {
    // Any attack buff at all unlocks the 8888; its size plays no part.
    Damage(self, self.attackUp >= 1 ? 8888 : 350, 0, target);
}

void DeadlyCurse(Battler& self, Battler& target) {
    if (Roll(self, target)) {
        // Set and not added, so a second curse on the same target does not pile up.
        target.deadlyCurse = 1;
        View().DebuffEffect(target);
    }
}

void HitAndMark(Battler& self, Battler& target) {
    if (Damage(self, 0, 100, target) && Roll(self, target)) {
        // Sets up `StunTheMarked`, which looks for this mark.
        Mark(target);
    }
}

void StunTheMarked(Battler& self, Battler& target) {
    Damage(self, 0, 90, target);
    // Checked apart from the hit, so a marked target is stunned even when the damage misses. The
    // mark is not removed here.
    if (target.marked) {
        Stun(self, target, false, 1);
    }
}

void AbsorbLife(Battler& self, Battler& target) {
    // Without this, a battler whose death has already been shown would be put back to 1 HP below.
    if (target.deathShown) {
        return;
    }
    const int taken = Sum(target.hp, 1);
    target.SetHp(1);
    RecoveryConstant(taken, self);
    View().TweenBattlerObjectHpPosition(target);
}

void Digest(Battler& self) {
    // The `after` hook runs once, when every target has been absorbed, so the caster's display
    // moves a single time for the whole gain.
    View().TweenBattlerObjectHpPosition(self);
    SpeedDownUnresistable(self, self, 1);
    View().PlaySound(Clip::Cooldowning);
}

void Fortify(Battler& self) {
    DefenseUp(self, self, false, 4);
    MagicDefenseUp(self, self, false, 4);
    View().BuffEffect(self);
}

void Quake(Battler& self, Battler& target) {
    // The result is not used, so the gauge loss and the chance of a stun apply even after a miss.
    Damage(self, 0, 100, target);
    GaugeReduction(self, target, false, 20);
    if (Chance(15)) {
        Stun(self, target, false, 1);
    }
}

void Mend(Battler& self) {
    Recovery(self, 3, self);
}

using Aim = Skill::SkillTarget;
using Trail = TrailEffect;
// Short names that keep each row of the table on one line.
constexpr Timing Landing = Timing::OnLanding;
constexpr Timing Flight = Timing::AfterFlight;
constexpr Timing Skippable = Timing::AfterSkippableFlight;

// The columns follow the fields of `Volley`: code, aim, trail, timing, strike, `before`, `after`.
// A `nullptr` in sixth place means that the effect has only an `after`. The search stops at the
// first match, so a repeated code would hide the later row.
constexpr auto Table = std::to_array<Volley>({
    {"ignite", Aim::None, Trail::Flame, Landing, Ignite},
    {"break", Aim::None, Trail::Normal, Landing, Break},
    {"drain", Aim::Targetted, Trail::Normal, Landing, Drain<0, 150>},
    {"drain2", Aim::Targetted, Trail::Normal, Landing, Drain<200, 0>},
    {"drainAttack", Aim::Targetted, Trail::Normal, Landing, Drain<150, 0>},
    {"headshot", Aim::Targetted, Trail::Normal, Landing, HeadShot},

    {"suicidebomb", Aim::Targetted, Trail::Dark, Flight, Hit<500, 0>, nullptr, SelfDestruct},
    {"rage", Aim::AllEnemy, Trail::Normal, Flight, Hit<150, 0>, OnSelf<AttackUp, 2>},
    {"hibernation", Aim::Targetted, Trail::Frost, Flight, Hibernation},
    {"debilitate", Aim::Targetted, Trail::Dark, Flight, Crescendo<160, 20>, nullptr, CountUseUpToLimit},
    {"maryukgum", Aim::FrontEnemy, Trail::Holy, Flight, Crescendo<200, 10>, nullptr, CountUse},
    {"bleeeeds", Aim::AllEnemy, Trail::Dark, Flight, HitWith<0, 40, HealReduction, 2>, OnSelf<HealReduction, 2>},
    {"hellfire", Aim::AllEnemy, Trail::Flame, Flight, Hellfire},
    {"dispel", Aim::Targetted, Trail::Debuff, Flight, Dispel},
    {"jegal", Aim::BackNotSilence, Trail::Dark, Flight, Inflict<Silence, 10>},
    {"mabun", Aim::FrontEnemy, Trail::Dark, Flight, TurnManaAgainst},
    {"songil", Aim::FrontNotStun, Trail::Debuff, Flight, HitWith<0, 100, Stun, 1>},
    {"dengeki", Aim::DebuffEnemy, Trail::Lightning, Flight, ShockTheAfflicted},
    {"chumi", Aim::RandomEnemy, Trail::Lightning, Flight, HitWith<60, 0, Stun, 1>},
    {"decep", Aim::RandomEnemy, Trail::Debuff, Flight, Daze},
    {"fcuse", Aim::Targetted, Trail::Dark, Flight, DeadlyCurse},

    {"allpel", Aim::AllEnemy, Trail::Wind, Skippable, HitAndDispel},
    {"sightsteal", Aim::AllEnemy, Trail::Debuff, Skippable, Inflict<AccuracyDown, 2>, nullptr, SharpenOwnSide},
    {"curse", Aim::Targetted, Trail::Dark, Skippable, Hit<0, 300>, BleedComrade},
    {"storm", Aim::AllEnemy, Trail::Wind, Skippable, Hit<140, 0>, nullptr, RideTheStorm},
    {"gale", Aim::Targetted, Trail::Normal, Skippable, Gale},
    {"holyarrow", Aim::Targetted, Trail::Holy, Skippable, HolyArrow},
    {"muryeok", Aim::Targetted, Trail::Normal, Skippable, Disarm},
    {"desma", Aim::Targetted, Trail::Normal, Skippable, BurnMana},
    {"death", Aim::Targetted, Trail::Normal, Skippable, Drain<340, 0>, CourtDeath},
    {"sadf", Aim::Targetted, Trail::Normal, Skippable, Hit<0, 200>, nullptr, OnSelf<EvadeUp, 2>},
    {"dth", Aim::Targetted, Trail::Normal, Skippable, Execute},
    {"auraaT", Aim::Targetted, Trail::Normal, Skippable, Hit<200, 0>, nullptr, OnSelf<AttackUp, 2>},
    {"pyosik", Aim::NotMarkedEnemy, Trail::Dark, Skippable, HitAndMark},
    {"dajuk", Aim::AllEnemy, Trail::Dark, Skippable, StunTheMarked},
    {"habu", Aim::AllEnemy, Trail::Dark, Skippable, Hit<0, 300>},
    {"allAbsorb", Aim::AllEnemy, Trail::Dark, Skippable, AbsorbLife, nullptr, Digest},
    {"gangrim", Aim::AllEnemy, Trail::Debuff, Skippable, Inflict<Stun, 1>, nullptr, Fortify},
    {"magAr", Aim::NotStunEnemy, Trail::Holy, Skippable, Hit<0, 300>},
    {"darkflame", Aim::NotStunEnemy, Trail::Dark, Skippable, Hit<0, 200>},
    {"jiban", Aim::AllEnemy, Trail::Debuff, Skippable, Quake},
    {"suhu", Aim::AllEnemy, Trail::Debuff, Skippable, Hit<0, 30>, nullptr, Mend},
    {"drain3", Aim::BackEnemy, Trail::Dark, Skippable, Drain<0, 200>},
});

}  // namespace

std::span<const Volley> Volleys() {
    // The table has static storage, so the span and the pointers taken from it stay valid.
    return Table;
}

}  // namespace quorvane::Battle
