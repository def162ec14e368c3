/*
 * Applies single skill effects to battlers. Most ask `GetCCHitSuccess` first, then change a
 * counter, gauge, shield, cooldown or stat and tell the view. Two results are consumed in
 * damage.cpp: the stacks of ticks that are rolled here, and the pain in `damaged`, which
 * `CalcDealValue` fades through `ReductionDamagedWhenHit` and adds to each landed hit.
 * `AdditionalDamageOnHit_ItIsPain` goes the other way and reads what the last landed hit left in
 * `state`.
 */
#include "battle/effects.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/damage.hpp"
#include "battle/gauges.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "data/strings.hpp"

namespace quorvane::Battle {
namespace {

// Negative, because `Raised` takes a percentage to add.
constexpr int DamagedReductionPercentWhenHit = -10;
constexpr int DamagedReductionPercentWhenTurnBack = -30;
/// With the talent RecoveryDamagedAdd30, pain fades at this percentage of its usual pace.
constexpr int HastenedRecoveryPercent = 130;

// One row per kind of crowd control. The member pointers tell `Control` which counter, immunity
// and tolerance of the target to use, so a new kind needs a row and not another function.
struct CrowdControl {
    GreatCC kind;
    int Battler::* counter;
    int Battler::* immunity;
    /// Null for a kind that nobody gets used to.
    Tolerance Battler::* tolerance;
    std::string_view immuneKey;
    std::string_view sound = Clip::Modifier;
};

constexpr CrowdControl Silencing{GreatCC::Silence, &Battler::silence, &Battler::immuneSilence,
                                 &Battler::silenceTolerance, "침묵면역"};
constexpr CrowdControl Stunning{GreatCC::Stun, &Battler::stun, &Battler::immuneStun, &Battler::stunTolerance,
                                "기절면역"};
constexpr CrowdControl Confusing{GreatCC::Confuse, &Battler::confuse, &Battler::immuneConfuse, nullptr, "혼란면역"};
constexpr CrowdControl Taunting{GreatCC::Taunt,           &Battler::taunt, &Battler::immuneTaunt,
                                &Battler::tauntTolerance, "도발면역",      Clip::Taunt};

/// Returns whether the roll succeeded, which it can even if the immune buff then refuses the effect.
bool Control(const CrowdControl& control, const Battler& self, Battler& target, bool miss, int turns) {
    // Checked before the roll, so an immune target gets an alert and its tolerance does not grow.
    if (target.*control.immunity > 0) {
        View().ImmuneAlert(target, control.immuneKey);
        return false;
    }
    if (!GetCCHitSuccess(self, target, miss, control.kind)) {
        return false;
    }
    SetCc(self, target, control.counter, turns, CcType::Debuff);
    View().PlaySound(control.sound);
    // Growth follows a successful roll; a resisted attempt leaves the tolerance as it was.
    if (control.tolerance != nullptr) {
        (target.*control.tolerance).Grow();
    }
    return true;
}

bool StandsFirm(Battler& target, std::string_view key) {
    // Not a silent query: it shows the alert itself, so call it only when an effect is really
    // being attempted.
    if (target.anjung > 0) {
        View().ImmuneAlert(target, key);
    }
    return target.anjung > 0;
}

void Slow(const Battler& self, Battler& target, int turns) {
    SetCc(self, target, &Battler::speedDown, turns, CcType::Debuff);
    View().PlaySound(Clip::Downgrade);
}

float PushFactor(const Battler& target) {
    constexpr float GreatlyResisted = 0.4F;
    constexpr float Resisted = 0.7F;
    // The stronger talent is tested first and decides alone, so holding both gives 0.4 and not
    // 0.28.
    if (target.HasTalent(Talent::ResistReductionGauge60)) {
        return GreatlyResisted;
    }
    return target.HasTalent(Talent::ResistReductionGauge30) ? Resisted : 1;
}

void GrantShield(Battler& target, int value) {
    // With 300 left, a grant of 200 changes nothing and one of 400 sets the shield to 400, not
    // 700. The sound plays either way.
    if (target.shield < value) {
        target.shield = value;
        View().RenderGauge(target);
        View().ShieldEffect(target);
    }
    View().PlaySound(Clip::Shield);
}

std::vector<int> RollTicks(const Battler& self, int (*rollAttack)(const Battler&), int percent, int duration) {
    // A negative duration becomes zero here; cast directly to an unsigned size it would ask for an
    // enormous vector.
    std::vector<int> ticks(static_cast<std::size_t>(std::max(duration, 0)));
    // Rolls the attack anew for each tick. Attack 200 at 50 percent over 3 turns gives three
    // values between 90 and 110, fixed now, so later changes to the caster's attack do not touch
    // them.
    std::ranges::generate(ticks, [&] { return PercentOf(rollAttack(self), percent); });
    return ticks;
}

void AddTicks(Battler& target, std::vector<std::vector<int>>& stacks, std::vector<int> ticks) {
    // An empty stack must never be stored, because `DealTicks` reads the first tick of each
    // without checking.
    if (!ticks.empty()) {
        stacks.push_back(std::move(ticks));
    }
    View().DebuffEffect(target);
    View().PlaySound(Clip::HitAndPoisonInput);
}

void FadePain(Battler& battler, int percent) {
    const bool hastened = battler.HasTalent(Talent::RecoveryDamagedAdd30);
    // The talent enlarges the percentage, not the pain: -30 becomes -39, so 200 pain falls to 122
    // instead of 140.
    battler.damaged = Raised(battler.damaged, hastened ? Share(percent, HastenedRecoveryPercent) : percent);
}

void ShortenCooldowns(const Battler& battler, int turns) {
    // The battler can be const because the skills are reached through pointers and are not part of
    // it.
    for (const SkillPtr& skill : battler.skillsData) {
        skill->SetRealCooldown(Difference(skill->realCooldown, turns));
    }
}

// `stat` refers to the target's raw attack field, so the addition stays in the stat itself and has
// no counter of turns.
void Attach(const Battler& self, Battler& target, bool miss, int& stat, int value) {
    if (GetCCHitSuccess(self, target, miss)) {
        stat = Sum(stat, value);
    }
    View().PlaySound(Clip::Upgrade);
}

}  // namespace

void TimedEffect::operator()(const Battler& self, Battler& target, bool miss, int turns) const {
    const bool landed = GetCCHitSuccess(self, target, miss);
    if (landed) {
        SetCc(self, target, counter, turns, group);
    }
    // Effects marked `Always` are heard even when the target resisted; the others stay silent
    // then.
    if (!sound.empty() && (landed || heard == Heard::Always)) {
        View().PlaySound(sound);
    }
}

void Silence(const Battler& self, Battler& target, bool miss, int turns) {
    Control(Silencing, self, target, miss, turns);
}

void Stun(const Battler& self, Battler& target, bool miss, int turns) {
    Control(Stunning, self, target, miss, turns);
}

void Confuse(const Battler& self, Battler& target, bool miss, int turns) {
    Control(Confusing, self, target, miss, turns);
}

void Taunt(Battler& self, Battler& target, bool miss, int turns) {
    if (Control(Taunting, self, target, miss, turns)) {
        // A weak pointer, so a taunt does not keep its caster alive. `ResetTauntTarget` clears it
        // when the caster falls.
        target.tauntTarget = self.weak_from_this();
    }
}

void SpeedDown(const Battler& self, Battler& target, bool miss, int turns) {
    // The order keeps a target that stands firm from being rolled against at all.
    if (!StandsFirm(target, "속감면역") && GetCCHitSuccess(self, target, miss)) {
        Slow(self, target, turns);
    }
}

void SpeedDownUnresistable(const Battler& self, Battler& target, int turns) {
    // Skips the resistance roll only; a target that stands firm still refuses.
    if (!StandsFirm(target, "속감면역")) {
        Slow(self, target, turns);
    }
}

void Hide(const Battler& self, Battler& target, int turns) {
    // No roll here. While hidden, the battler's landed hits are critical in `Damage`.
    SetCc(self, target, &Battler::hide, turns, CcType::Buff);
    View().OnHideEffect(target);
    View().PlaySound(Clip::Invisible);
}

void Energy(const Battler& self, Battler& target, bool miss, int turns) {
    if (GetCCHitSuccess(self, target, miss)) {
        // Each success adds an entry of its own instead of lengthening an earlier one.
        target.energy.push_back(turns);
        View().BuffEffect(target);
    }
    View().PlaySound(Clip::Energy);
}

void GaugeReduction(const Battler& self, Battler& target, bool miss, int percent) {
    if (StandsFirm(target, "게깎면역") || !GetCCHitSuccess(self, target, miss)) {
        return;
    }
    // A push of 50 percent moves a holder of the stronger talent by only 20.
    target.SetGauge(target.gauge - GaugePoints(static_cast<float>(percent) * PushFactor(target)));
    View().TweenGauge(target, true);
    View().PlaySound(Clip::Push);
}

void GaugeUpSkill(const Battler& self, Battler& target, bool miss, int percent) {
    if (GetCCHitSuccess(self, target, miss)) {
        target.SetGauge(target.gauge + GaugePoints(static_cast<float>(percent)));
        View().TweenGauge(target, false);
    }
    View().PlaySound(Clip::GaugeUp);
}

void ShieldProportionForMaxHp(const Battler& self, int percent, Battler& target) {
    GrantShield(target, PercentOf(self.maxHp, percent));
}

void ShieldProportionForMagicAtk(const Battler& self, int percent, Battler& target) {
    // Uses the raw field and not `GetMatk`, so additions from `MagicAttackAttach` count.
    GrantShield(target, PercentOf(self.matk, percent));
}

void ShieldProportionForAtkAndMatk(const Battler& self, int percent, Battler& target) {
    GrantShield(target, PercentOf(Sum(self.matk, self.atk), percent));
}

void PerTurnDamage(const Battler& self, Battler& target, bool miss, const Skill& skill) {
    if (GetCCHitSuccess(self, target, miss)) {
        AddTicks(target, target.turnDamage,
                 RollTicks(self, CalcAtkRandomDeal, skill.perTurnDamage, skill.perTurnDamageDuration));
    }
}

void PerTurnMagicDamage(const Battler& self, Battler& target, bool miss, const Skill& skill) {
    if (GetCCHitSuccess(self, target, miss)) {
        AddTicks(target, target.turnMagicDamage,
                 RollTicks(self, CalcMatkRandomDeal, skill.perTurnMagicDamage, skill.perTurnMagicDamageDuration));
    }
}

void SetDamaged(const Battler& self, Battler& target, int value) {
    constexpr float InflictedFactor = 1.15F;
    constexpr float ReceivedFactor = 0.7F;
    // Both factors apply when both talents are present, about 0.8 times the value in all. There is
    // no roll here, so callers must have made theirs.
    if (self.HasTalent(Talent::InflictDamagedIncrease15)) {
        value = Scaled(value, InflictedFactor);
    }
    if (target.HasTalent(Talent::ReceiveDamagedReduce30)) {
        value = Scaled(value, ReceivedFactor);
    }
    target.damaged = Sum(target.damaged, value);
}

void AdditionalDamageOnHit_ItIsPain(const Battler& self, Battler& target, bool miss, int percent) {
    if (GetCCHitSuccess(self, target, miss)) {
        // Based on the deal without pain, so that pain does not feed on itself: 200 at 30 percent
        // adds 60. Call it before another hit lands, since that overwrites the value.
        SetDamaged(self, target, PercentOf(state.onlyDealNotIncludePainResult, percent));
        View().PlaySound(Clip::Damage);
    }
}

void PainFromMagicAtk(const Battler& self, Battler& target, bool miss, int percent) {
    if (GetCCHitSuccess(self, target, miss)) {
        SetDamaged(self, target, PercentOf(self.GetMatk(), percent));
        View().PlaySound(Clip::Damage);
        View().DebuffEffect(target);
    }
}

void NaturalRecoveryDamaged(Battler& battler) {
    FadePain(battler, DamagedReductionPercentWhenTurnBack);
}

void ReductionDamagedWhenHit(Battler& battler) {
    FadePain(battler, DamagedReductionPercentWhenHit);
}

void ReduceCooldown(const Battler& battler) {
    if (battler.stun <= 0) {
        ShortenCooldowns(battler, 1);
    }
}

void CooldownReduction(const Battler& self, Battler& target, bool miss, int turns) {
    if (GetCCHitSuccess(self, target, miss)) {
        ShortenCooldowns(target, turns);
    }
    View().PlaySound(Clip::Cooldowning);
}

void SetCooldown(const Battler& self, Battler& target, bool miss, std::string_view cooldownValue) {
    if (GetCCHitSuccess(self, target, miss, GreatCC::SetCooldown)) {
        // Text that is no number gives 0, as does "0" itself; then only "max" has an effect, and
        // other text leaves the cooldowns alone.
        const int delay = TryParseInt(cooldownValue).value_or(0);
        for (const SkillPtr& skill : target.skillsData) {
            if (delay != 0) {
                // A ready skill gets one more, which the start of its owner's next turn takes off again.
                skill->SetRealCooldown(Sum(std::max(skill->realCooldown, 1), delay));
            } else if (cooldownValue == "max") {
                skill->SetRealCooldown(skill->cooldown);
            }
            target.setCooldownTolerance.Grow();
        }
    }
    View().PlaySound(Clip::HitAndPoisonInput);
}

void SetCooldown(Skill& skill) {
    // The extra one is taken off by `ReduceCooldown` at the start of the owner's next turn. A
    // cooldown of 3 is stored as 4, so the next three turns see 3, 2 and 1, and the fourth finds
    // the skill ready.
    skill.SetRealCooldown(Sum(skill.cooldown, 1));
}

void AttackAttach(const Battler& self, Battler& target, bool miss, int value) {
    Attach(self, target, miss, target.atk, value);
}

void MagicAttackAttach(const Battler& self, Battler& target, bool miss, int value) {
    Attach(self, target, miss, target.matk, value);
}

void ReductionNowHpPercent(Battler& target, int percent) {
    // The floor at zero matters for a battler already below it: half of -40 would otherwise be
    // subtracted and raise HP to -20. Nothing here shows a death; `RemoveDead` catches up on that.
    target.SetHp(Difference(target.hp, PercentOf(std::max(target.hp, 0), percent)));
    View().TweenBattlerObjectHpPosition(target);
    FlagTugOfWar(true);
}

}  // namespace quorvane::Battle
