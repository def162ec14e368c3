#pragma once

#include <cstddef>

#include "battle/types.hpp"
#include "data/skill.hpp"

/// Who an action is aimed at. The lists returned are snapshots, and are empty when there is nobody to aim at.
namespace quorvane::Battle {

/// The taunter, or else the opponent that the battler's habit names; a visible one instead if that one is hidden.
/// Null against an empty side. A taunt whose taunter is gone ends here.
Battler* SetTargetForBasicAttack(Battler& self);

/// The targets of an action: of the skill, or of a basic attack when it is null. A lone hidden target is re-chosen.
Battlers SetTarget(Battler& self, const Skill* skill);
/// The targets of one rule, hidden or not.
Battlers SetTarget(Battler& self, Skill::SkillTarget rule);

/// A visible stand-in from the side of a hidden target, if there is one.
Battler& ReSearchTarget(Battler& target);
/// A confused battler attacks the front of its own side.
Battler& SetTargetConfuseState(Battler& self);

/// 0, 1 or 2 for the first three places of the battler's side; 3 for any other.
int GetBattlePosition(const Battler& self);
/// The first `count` battlers of the side, or as many as it has.
Battlers FrontOf(const Battlers& side, std::size_t count);

/// Whether the targets are a single hidden opponent, which cannot be attacked.
bool CheckTargetIsEnemyAndStealth(const Battler& self, const Battlers& targets);

}  // namespace quorvane::Battle
