// The special effects that act at once, with no trail.
#include <algorithm>
#include <array>

#include "battle/battle_view.hpp"
#include "battle/effects.hpp"
#include "battle/healing.hpp"
#include "battle/skills/special_effects.hpp"
#include "battle/state.hpp"
#include "battle/status.hpp"
#include "battle/targeting.hpp"
#include "data/chance.hpp"
#include "data/percent.hpp"

namespace quorvane::Battle {
namespace {

using Aim = Skill::SkillTarget;

// Both the caster's cost in `ShareLife` and the base of the gift in `SharedLife`, so the two
// change together.
constexpr int LifeSharePercent = 5;

void RapidHeal(Battler& self) {
    for (const BattlerPtr& comrade : OwnSide(self)) {
        // Appends to what is already there, so repeated uses add up.
        comrade->energy.insert(comrade->energy.end(), {3, 3, 3});
        View().BuffEffect(*comrade);
    }
    View().PlaySound(Clip::RapidHeal);
}

void Cure(Battler& self) {
    for (const BattlerPtr& comrade : SetTarget(self, Aim::DebuffAlly)) {
        ClearCC(*comrade, CcType::Debuff);
        View().BuffEffect(*comrade);
    }
}

/// Wipes out the player's side, whoever casts it. Exactly 0 HP is more than anyone can endure.
void Obliteration(Battler& self) {
    // At 63.4 percent the argument is 62. The caster's own loss comes before the wipe, so an
    // allied caster still ends at 0 with its side.
    ReduceHpPercent(Calculator::Truncate(self.GetHpPercent()) - 1, self);
    View().LoadCriticalHitEffect(self, TrailEffect::Flame);
    for (const BattlerPtr& ally : state.ally) {
        ally->SetHp(0);
        View().RenderGauge(*ally);
    }
}

SkillPtr SummoningSkill(const Battler& self, std::string_view summonCode) {
    // The first skill in slot order whose `summon` matches, or null when the battler has none.
    const auto found = std::ranges::find(self.skillsData, summonCode, &Skill::summon);
    return found == self.skillsData.end() ? nullptr : *found;
}

void ReadyOneSummon(Battler& self) {
    View().PlaySound(Clip::Cooldowning);
    const SkillPtr golem = SummoningSkill(self, "mg");
    const SkillPtr imp = SummoningSkill(self, "imp");
    // The effect needs both skills; with one of them absent, only the sound is heard.
    if (!golem || !imp) {
        return;
    }
    // The golem is chosen only while it is cooling down: for certain if the imp is ready, by the
    // roll if both are cooling. In every other case the imp is chosen, which changes nothing when
    // its cooldown is already 0.
    const bool golemChosen = golem->realCooldown > 0 && (imp->realCooldown == 0 || Calculator::RandomProbability(2));
    (golemChosen ? golem : imp)->SetRealCooldown(0);
}

void Endure(Battler& self) {
    // A flag on the battler, set here and not cleared by this effect.
    self.endureSkillUse = true;
    Recovery(self, 10, self);
}

/// Sets the player's side alight, whoever casts it, which thaws any slowing.
void Flames(Battler& self) {
    for (const BattlerPtr& ally : state.ally) {
        // Rolled for each ally separately. One that escapes the flame keeps its slowing as well.
        if (GetCCHitSuccess(self, *ally, false)) {
            SetCc(self, *ally, &Battler::flame, 2, CcType::Debuff);
            ally->speedDown = 0;
        }
    }
    View().PlaySound(Clip::FlameTrail);
}

void CureSelf(Battler& self) {
    ClearCC(self, CcType::Debuff);
    Recovery(self, 7, self);
    View().PlaySound(Clip::HolyHit);
}

void ShareLife(Battler& self) {
    for (const BattlerPtr& weakest : SetTarget(self, Aim::LowHpAlly)) {
        // Paid inside the loop, so the caster loses nothing when the rule finds nobody. The gift
        // is worked out from max HP, so it does not matter that the payment comes first.
        ReduceHpPercent(LifeSharePercent, self);
        RecoveryConstant(Calculator::Truncate(SharedLife(self)), *weakest);
    }
    View().PlaySound(Clip::Heal);
}

void Chill(Battler& self) {
    for (const BattlerPtr& comrade : OwnSide(self)) {
        // Empties both lists outright, for the caster's whole side and without a roll.
        comrade->turnDamage.clear();
        comrade->turnMagicDamage.clear();
    }
}

void Ambush(Battler& self) {
    for (const BattlerPtr& comrade : OwnSide(self)) {
        Hide(self, *comrade, comrade.get() == &self ? 2 : 1);
    }
}

void Recycle(Battler& self) {
    for (const BattlerPtr& largest : SetTarget(self, Aim::HighMaxHpValueAlly)) {
        // The amount is the receiver's own max HP, not the caster's.
        RecoveryConstant(largest->maxHp, *largest);
    }
    View().PlaySound(Clip::RecycleHeal);
}

// The parameter is there only to fit `Deed`; the effect is the sound alone.
void Ready(Battler& /*self*/) {
    View().PlaySound(Clip::Upgrade);
}

// Codes are compared exactly, case included, so "Recycle" and "recycle" would be two different
// effects.
constexpr auto Table = std::to_array<Instant>({
    {"rapidHeal", RapidHeal},
    {"cure", Cure},
    {"Obliteration", Obliteration},
    {"initSkillCoolRandom1", ReadyOneSummon},
    {"endure", Endure},
    {"flames", Flames},
    {"selfcure", CureSelf},
    {"sosang", ShareLife},
    {"chill", Chill},
    {"mebok", Ambush},
    {"Recycle", Recycle},
    {"ready", Ready},
});

}  // namespace

std::span<const Instant> Instants() {
    return Table;
}

float SharedLife(const Battler& self) {
    constexpr float Yield = 1.7F;
    // With 1000 max HP this is 10 * 5 * 1.7 = 85. The cast comes before the division, so 1050 max
    // HP counts as 10.5 and not 10.
    return static_cast<float>(self.maxHp) / 100 * LifeSharePercent * Yield;
}

}  // namespace quorvane::Battle
