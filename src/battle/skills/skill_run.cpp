/*
 * Carries out one use of a skill: the slot pointer moves on, the targets are fixed once in a
 * `Cast`, the name is announced, the blows repeat, mana is paid, and the special effect and the
 * cooldown follow. The stages are awaited in turn, but every `SkillFunction` is only started, so
 * its trail and fields overlap with what comes after. A failed stealth check ends the run before
 * the announcement, and this routine then neither charges mana nor sets the cooldown.
 */
#include "battle/skills/skill_run.hpp"

#include <algorithm>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/effects.hpp"
#include "battle/healing.hpp"
#include "battle/pacing.hpp"
#include "battle/skills/cast.hpp"
#include "battle/skills/skill_function.hpp"
#include "battle/skills/special_effects.hpp"
#include "battle/skills/summons.hpp"
#include "battle/state.hpp"
#include "battle/targeting.hpp"
#include "battle/trails.hpp"
#include "battle/turn.hpp"

namespace quorvane::Battle {
namespace {

constexpr int HyperSkillTier = 5;
constexpr float HyperSkillCastDelay = 0.5F;
constexpr int NoCooldownChance = 7;

/// The pointer moves on by one, whichever slot was used.
void AdvanceSkillPointer(Battler& self) {
    // Three skills give 0, 1, 2, 0. An empty list also ends at 0, since 1 >= 0.
    if (++self.lastUseSkillIndex >= self.skillsData.size()) {
        self.lastUseSkillIndex = 0;
    }
}

Routine Announce(BattlerPtr self, SkillPtr skill) {
    View().SkillNameMessage(*self, *skill);
    StraightSpecificSkill(*skill);
    if (skill->skillRequireClassLevel < HyperSkillTier) {
        View().ZoomInEffect(*self);
        co_return;
    }
    View().ImpactHitSound();
    View().ZoomInEffect2(*self);
    co_await WaitSeconds{HyperSkillCastDelay};
}

void ApplyOwnEffects(Battler& self, const Skill& skill) {
    if (skill.selfGaugeUp > 0) {
        GaugeUpSkill(self, self, false, skill.selfGaugeUp);
    }
    if (skill.selfRecoveryPercent > 0) {
        Recovery(self, skill.selfRecoveryPercent, self);
    }
    if (skill.selfHealPercent > 0) {
        Heal(self, skill.selfHealPercent, self);
    }
}

Routine Repetitions(Cast cast) {
    // A count of 0 or less still gives one blow.
    const int attackCount = std::max(cast.skill->attackCount, 1);
    for (int repetition = 0; repetition < attackCount; ++repetition) {
        for (const BattlerPtr& target : cast.targets) {
            // Started and not awaited, so that the trails to several targets fly side by side.
            // `cast` goes by value, because the blow can outlive this frame.
            Start(SkillFunction(cast, target));
        }
        ApplyOwnEffects(*cast.self, *cast.skill);
        if (!cast.skill->summon.empty()) {
            co_await SummonByCode(cast.self, cast.skill->summon);
        }
        // A single blow has no wait; three blows wait three times, after the last one too.
        if (attackCount > 1) {
            co_await WaitSeconds{AttackDelay};
        }
    }
}

void StartCooldown(const Battler& self, Skill& skill) {
    SetCooldown(skill);
    // The full cooldown is set first and then wiped. The chance is rolled only for holders of the
    // talent.
    if (self.HasTalent(Talent::NotApply7PercentSkillCooldown) && Chance(NoCooldownChance)) {
        skill.SetRealCooldown(0);
    }
}

}  // namespace

Routine RunSkill(BattlerPtr self, SkillPtr skill) {
    // Moves before the stealth check, so a blocked skill still gives up its place in the rotation.
    AdvanceSkillPointer(*self);
    const Cast cast{self, skill, SetTarget(*self, skill.get())};
    state.runningSkill = skill;
    if (CheckTargetIsEnemyAndStealth(*self, cast.targets)) {
        CannotAct(*self, "적은신중");
        co_return;
    }
    co_await Announce(self, skill);
    co_await Repetitions(cast);
    // Paid before the special effect, so an effect that reads the caster's MP, such as
    // `SummonCopy`, sees what is left.
    self->ReductionMp(skill->needMana);
    if (!skill->specialEffect.empty()) {
        co_await RunSpecialEffect(cast);
    }
    StartCooldown(*self, *skill);
    View().RenderGauge(*self);
}

}  // namespace quorvane::Battle
