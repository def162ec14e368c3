#pragma once

#include "battle/types.hpp"

/// Gains of HP and MP, and losses by a percentage. Heal reduction halves every gain but LifeUpAndEffect's.
namespace quorvane::Battle {

/// Heals by a share of the healer's magic attack, with the usual spread. May be critical.
void Heal(const Battler& self, int healSkillCoef, Battler& target);
/// Heals a percentage of the target's maximum HP. May be critical.
void Recovery(const Battler& self, int percent, Battler& target);
void RecoveryMana(const Battler& self, int percent, Battler& target);
void RecoveryConstant(int recoveryValue, Battler& target);
/// Adds the HP and shows it, unless the target's death has been shown.
void LifeUpAndEffect(Battler& target, int amount, bool critical);

/// Takes a percentage of the target's maximum HP.
void ReduceHpPercent(int percent, Battler& target);

// What an explore event can do to the party.
void AllAllyHPMPRecovery();
void AllAllyHp1();
void AllDamageExceptUndead();

}  // namespace quorvane::Battle
