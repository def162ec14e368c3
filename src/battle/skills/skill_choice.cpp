#include "battle/skills/skill_choice.hpp"

#include <cstddef>

#include "battle/basic_attack.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/pacing.hpp"
#include "battle/skills/skill_run.hpp"
#include "battle/targeting.hpp"
#include "battle/turn.hpp"

namespace quorvane::Battle {
namespace {

constexpr float ManaAlertTime = 0.5F;

bool CanCast(const Battler& self) {
    return self.hp > 0 && self.silence <= 0 && self.stun <= 0;
}

bool IsReady(const Battler& self, const Skill& skill) {
    return skill.realCooldown < 1 && skill.requireTurn < self.turn;
}

/// The player is told once a battle for each ally.
Routine ReportLackOfMana(BattlerPtr self) {
    self->requireMana = true;
    View().PlaySound(Clip::RequireMana);
    View().Alert(*self, "마나부족");
    co_await Pause(ManaAlertTime);
}

/// Scans to the end of the list and runs the first skill that passes, which sets `runSkill`.
Routine ForCheckSkill(BattlerPtr self, bool* runSkill) {
    if (!CanCast(*self)) {
        co_return;
    }
    const bool inOrder = self->useSkillMethod == Character::UseSkillMethod::InOrder;
    // By index, because a script may replace the skills during the wait.
    for (std::size_t slot = inOrder ? self->lastUseSkillIndex : 0; slot < self->skillsData.size(); ++slot) {
        const SkillPtr skill = self->skillsData[slot];
        if (!IsReady(*self, *skill)) {
            continue;
        }
        const bool affordable = self->mp >= skill->needMana;
        if (affordable && CanCast(*self) && IsWorthUsing(*self, *skill)) {
            *runSkill = true;
            co_await RunSkill(self, skill);
            co_return;
        }
        if (!affordable && self->isAlly && !self->requireMana) {
            co_await ReportLackOfMana(self);
        }
    }
    self->lastUseSkillIndex = 0;
}

Routine FallBackOnBasicAttack(BattlerPtr self) {
    if (CheckTargetIsEnemyAndStealth(*self, SetTarget(*self, nullptr))) {
        CannotAct(*self, "적은신중");
        co_return;
    }
    if (self->silence > 0) {
        View().HitAndShortEffect(*self, BattleView::ShortEffect::Silence);
        CannotAct(*self, "침묵상태");
    }
    co_await BasicAttack(self, false);
}

}  // namespace

Routine CheckSkill(BattlerPtr self) {
    bool runSkill = false;
    co_await ForCheckSkill(self, &runSkill);
    if (!runSkill) {
        // A battler that uses its skills in order may have started mid-list; this time it starts from the top.
        co_await ForCheckSkill(self, &runSkill);
    }
    if (!runSkill && self->hp > 0) {
        co_await FallBackOnBasicAttack(self);
    }
}

}  // namespace quorvane::Battle
