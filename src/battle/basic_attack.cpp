/*
 * Carries out a battler's basic attack as a routine. It picks the targets once, then either heals
 * weak allies on the spot or sends trails that carry the hit function for the battler's kind. A
 * talent may add a second strike after a short pause, against the same targets. The hits work
 * through the shared battle state, so what they read there must be read before another hit.
 */
#include "battle/basic_attack.hpp"

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/damage.hpp"
#include "battle/effects.hpp"
#include "battle/healing.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "battle/targeting.hpp"
#include "battle/trails.hpp"
#include "data/chance.hpp"

namespace quorvane::Battle {
namespace {

using Kind = Character::BasicAttackType;

constexpr int BasicDamagePercent = 100;
/// The coefficient of the two hits that do something besides damage.
constexpr int ShovePercent = 75;
constexpr int ShoveGaugeReduction = 10;
constexpr int StealHpPercent = 15;
constexpr int LightHealPercent = 35;
constexpr float OneMoreInterval = 0.4F;

void NormalHit(Battler& self, Battler& target) {
    Damage(self, BasicDamagePercent, 0, target);
}

void MagicHit(Battler& self, Battler& target) {
    Damage(self, 0, BasicDamagePercent, target);
}

void Shove(Battler& self, Battler& target) {
    const bool landed = Damage(self, ShovePercent, 0, target);
    GaugeReduction(self, target, !landed, ShoveGaugeReduction);
}

void LifeSteal(Battler& self, Battler& target) {
    if (Damage(self, ShovePercent, 0, target)) {
        // The amount comes from the shared state, not from Damage's return value, so no other
        // damage may come between the two calls. A result of 200 heals 30.
        LifeUpAndEffect(self, PercentOf(state.onlyDealNotIncludePainResult, StealHpPercent), false);
        View().RenderGauge(self);
    }
}

void LightHeal(Battler& self) {
    const Battlers weakest = SetTarget(self, Skill::SkillTarget::LowHpAlly);
    // Paid once, however many allies are healed.
    self.ReductionMp(Battler::LightHealMpCost);
    for (const BattlerPtr& target : weakest) {
        Heal(self, LightHealPercent, *target);
    }
    View().RenderGauge(self);
}

Strike HitOfKind(Kind kind) {
    switch (kind) {
        case Kind::NormalHit:
            return NormalHit;
        case Kind::MagicHit:
        // Reached when a healer has too little mana for a light heal.
        case Kind::Heal:
            return MagicHit;
        case Kind::Shove:
            return Shove;
        case Kind::LifeSteal:
            return LifeSteal;
        default:
            return nullptr;
    }
}

void StrikeOnce(const BattlerPtr& self, const Battlers& targets) {
    // Checked anew for each strike: a healer with 4 MP and no mana talent heals first, is left
    // with 1, and strikes `targets` with a magic hit the second time. The heal chooses its own
    // targets and ignores `targets`.
    if (self->CanLightHeal()) {
        LightHeal(*self);
    } else if (const Strike hit = HitOfKind(self->basicAttack)) {
        FlyTrails(self, targets, TrailEffect::Base, hit);
    }
}

bool StrikesTwice(const Battler& self) {
    constexpr int GreaterChance = 35;
    constexpr int LesserChance = 15;
    const bool greater = self.HasTalent(Talent::DoubleAttack35);
    // The greater talent wins if both are held. Without either, no random number is drawn, which
    // keeps the sequence of a seeded battle unchanged.
    return (greater || self.HasTalent(Talent::DoubleAttack15)) &&
           Calculator::GetRandom(0, 100) <= (greater ? GreaterChance : LesserChance);
}

}  // namespace

// `self` is taken by value so that the routine shares ownership of the battler across the pause.
Routine BasicAttack(BattlerPtr self, bool confuse) {
    state.runningSkill = nullptr;
    const Battlers targets = confuse ? Battlers{SetTargetConfuseState(*self).shared_from_this()}
                                     : SetTarget(*self, Skill::SkillTarget::Targetted);
    StrikeOnce(self, targets);
    if (StrikesTwice(*self)) {
        co_await Pause(OneMoreInterval);
        // The battler may have died during the pause.
        if (self->hp > 0) {
            StrikeOnce(self, targets);
        }
    }
}

}  // namespace quorvane::Battle
