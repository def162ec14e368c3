/*
 * Carries out a skill on one target. SkillFunction first waits for the skill's trail, if it has
 * one, and then passes one Arrival through the table of steps in order. Each step looks at its own
 * field of the skill and does nothing when that is unset. The damage step notes a miss in the
 * Arrival, and most later steps hand that on to their effect.
 */
#include "battle/skills/skill_function.hpp"

#include <array>

#include "battle/battler.hpp"
#include "battle/damage.hpp"
#include "battle/effects.hpp"
#include "battle/healing.hpp"
#include "battle/trails.hpp"

namespace quorvane::Battle {
namespace {

/// A skill arriving at one of its targets.
struct Arrival {
    // References only: the battlers and the skill are kept alive by the parameters of
    // SkillFunction, which an Arrival must not outlive.
    Battler& self;
    Battler& target;
    const Skill& skill;
    const Battlers& allTargets;
    // Written by DealDamage and read by the steps after it. A skill without damage cannot miss
    // here, so it stays false.
    bool miss = false;
};

using Step = void (*)(Arrival& arrival);

void DealDamage(Arrival& at) {
    if (at.skill.damagePercent > 0 || at.skill.magicDamagePercent > 0) {
        // Has to be the first step, because an effect placed before it would see `miss` as false
        // even when the attack then misses.
        at.miss = !Damage(at.self, at.skill.damagePercent, at.skill.magicDamagePercent, at.target);
    }
}

/// An effect that needs no roll, and comes even after a miss.
template <int Skill::* Field, auto& Effect>
void Granted(Arrival& at) {
    if (at.skill.*Field > 0) {
        Effect(at.self, at.skill.*Field, at.target);
    }
}

// For effects that take the miss and the strength from the field. The miss is passed on and not
// tested here, so what it means is up to each effect.
template <int Skill::* Field, auto& Effect>
void Rolled(Arrival& at) {
    if (at.skill.*Field > 0) {
        Effect(at.self, at.target, at.miss, at.skill.*Field);
    }
}

// Hands over the whole skill instead of the one number; the field only decides whether the effect
// comes at all.
template <int Skill::* Field, auto& Effect>
void OverTime(Arrival& at) {
    if (at.skill.*Field > 0) {
        Effect(at.self, at.target, at.miss, at.skill);
    }
}

/// The caster gains once for every target that it hits.
template <int Skill::* Field, auto& Effect>
void OnCaster(Arrival& at) {
    if (at.skill.*Field > 0) {
        // The caster stands as both giver and receiver, while `miss` is still that of this target.
        // With three targets of which one is missed, the effect is called three times, once with
        // the miss set.
        Effect(at.self, at.self, at.miss, at.skill.*Field);
    }
}

void HideAllTargets(Arrival& at) {
    if (at.skill.hide > 0) {
        // Covers all targets of the cast, not only the one that this arrival is for, and takes no
        // account of a miss.
        for (const BattlerPtr& target : at.allTargets) {
            Hide(at.self, *target, at.skill.hide);
        }
    }
}

void CutHp(Arrival& at) {
    if (at.skill.reductionNowHpPercent > 0) {
        // The miss is not passed on, so a missed attack does not hold this back.
        ReductionNowHpPercent(at.target, at.skill.reductionNowHpPercent);
    }
}

void DelaySkills(Arrival& at) {
    // This field is text, so empty stands for unset where the other steps test for a number above
    // 0.
    if (!at.skill.setCooldown.empty()) {
        SetCooldown(at.self, at.target, at.miss, at.skill.setCooldown);
    }
}

/// The order is a promise to the skill table: a debuff, for example, lands before the same skill's immunity.
constexpr auto Steps = std::to_array<Step>({
    DealDamage,
    Granted<&Skill::healPercent, Heal>,
    Granted<&Skill::recoveryPercent, Recovery>,
    Granted<&Skill::recoveryManaPercent, RecoveryMana>,
    Granted<&Skill::shield, ShieldProportionForMaxHp>,
    Granted<&Skill::shield2, ShieldProportionForMagicAtk>,
    Granted<&Skill::shield3, ShieldProportionForAtkAndMatk>,
    OverTime<&Skill::perTurnDamage, PerTurnDamage>,
    OverTime<&Skill::perTurnMagicDamage, PerTurnMagicDamage>,
    Rolled<&Skill::silence, Silence>,
    Rolled<&Skill::stun, Stun>,
    Rolled<&Skill::confuse, Confuse>,
    Rolled<&Skill::attackReduction, AttackReduction>,
    Rolled<&Skill::magicAttackReduction, MagicAttackReduction>,
    Rolled<&Skill::speedDown, SpeedDown>,
    Rolled<&Skill::accuracyDown, AccuracyDown>,
    Rolled<&Skill::gaugeReduction, GaugeReduction>,
    Rolled<&Skill::healReduction, HealReduction>,
    Rolled<&Skill::resistDown, ResistDown>,
    Rolled<&Skill::effectHitDown, EffectHitDown>,
    Rolled<&Skill::defenseDown, DefenseDown>,
    Rolled<&Skill::magicDefenseDown, MagicDefenseDown>,
    Rolled<&Skill::evadeDown, EvadeDown>,
    Rolled<&Skill::hangi, Hangi>,
    Rolled<&Skill::additionalDamageOnHit, AdditionalDamageOnHit_ItIsPain>,
    Rolled<&Skill::painFromMagicAtk, PainFromMagicAtk>,
    Rolled<&Skill::immune, Immune>,
    Rolled<&Skill::invincible, Invincible>,
    Rolled<&Skill::taunt, Taunt>,
    HideAllTargets,
    Rolled<&Skill::attackUp, AttackUp>,
    Rolled<&Skill::magicAttackUp, MagicAttackUp>,
    Rolled<&Skill::speedUp, SpeedUp>,
    Rolled<&Skill::evadeUp, EvadeUp>,
    Rolled<&Skill::evadeHyperUp, EvadeHyperUp>,
    Rolled<&Skill::accuracyUp, AccuracyUp>,
    Rolled<&Skill::energy, Energy>,
    Rolled<&Skill::resistUp, ResistUp>,
    Rolled<&Skill::effectHitUp, EffectHitUp>,
    Rolled<&Skill::defenseUp, DefenseUp>,
    Rolled<&Skill::criticalUp, CriticalUp>,
    Rolled<&Skill::criticalDown, CriticalDown>,
    Rolled<&Skill::magicDefenseUp, MagicDefenseUp>,
    CutHp,
    Rolled<&Skill::anjung, Anjung>,
    Rolled<&Skill::gaugeUp, GaugeUpSkill>,
    Rolled<&Skill::skillCooldownReduction, CooldownReduction>,
    DelaySkills,
    Rolled<&Skill::flame, Flame>,
    Rolled<&Skill::atkAttach, AttackAttach>,
    OnCaster<&Skill::selfAtkAttach, AttackAttach>,
    Rolled<&Skill::matkAttach, MagicAttackAttach>,
    OnCaster<&Skill::selfMAtkAttach, MagicAttackAttach>,
});

TrailEffect TrailOf(Skill::SkillEffect effect) {
    // The two enumerations agree up to Dark; the trails then have one more, for basic attacks.
    return effect == Skill::SkillEffect::Poison ? TrailEffect::Poison : static_cast<TrailEffect>(effect);
}

}  // namespace

// The cast and the target are taken by value, because the routine outlives the call that starts it
// and must keep both through the wait.
Routine SkillFunction(Cast cast, BattlerPtr target) {
    if (cast.skill->effect != Skill::SkillEffect::None) {
        // Nothing lands until the trail has finished. A skill without a trail takes effect at
        // once.
        co_await HitTrailEffect(cast.self, target, TrailOf(cast.skill->effect));
    }
    Arrival arrival{*cast.self, *target, *cast.skill, cast.targets};
    // No step waits, so no other routine of the battle can come between two effects of the same
    // arrival.
    for (const Step step : Steps) {
        step(arrival);
    }
}

}  // namespace quorvane::Battle
