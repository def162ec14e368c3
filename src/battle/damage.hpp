#pragma once

#include "battle/types.hpp"
#include "engine/routines/routine.hpp"

/// Hits: the rolls, the size of the deal, and what it does to shield and HP. Coefficients are percents of attack.
namespace quorvane::Battle {

/// One attack on one target. Returns whether it landed, and leaves the details in `missResult`, `dealResult` and
/// `onlyDealNotIncludePainResult`.
bool Damage(Battler& self, int skillCoef, int magicSkillCoef, Battler& target);

/// The deal of a hit that did not miss, the target's pain included.
int CalcDealValue(Battler& self, Battler& target, int skillCoef, int magicSkillCoef, bool critical);

/// The amount, give or take up to a tenth.
int RandomDamage(int mainDamage);
int CalcAtkRandomDeal(const Battler& self);
int CalcMatkRandomDeal(const Battler& self);
bool CheckHealCritical(const Battler& self);

/// Takes the deal off the shield, and the rest off HP.
void HitDamage(Battler& target, int deal);

/// Deals one tick of every stack of damage over time on the battler, one after another.
Routine TurnDamageAndTurnMagicDamage(BattlerPtr battler);

}  // namespace quorvane::Battle
