#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "battle/types.hpp"
#include "data/fwd.hpp"
#include "engine/routines/routine.hpp"

/// Battlers that join a running battle. Each routine waits while the newcomer's card slides in.
namespace quorvane::Battle {

/// Positions for a newcomer.
inline constexpr std::size_t AtFront = 0;
inline constexpr std::size_t AtBack = static_cast<std::size_t>(-1);

/// Puts the newcomer on the summoner's side, unless that is full.
void AllySummoning(const Battler& self, const BattlerPtr& newcomer, std::size_t position);

/// A new character from the enemy table, or null if the table has no usable row of that name.
CharacterPtr ReturnThisEnemyCharacter(std::string_view name);

/// What a skill's "sum" code calls. Most codes work for enemies only.
Routine SummonByCode(BattlerPtr self, std::string code);
/// One monster of the enemy table; nothing if the row is missing.
Routine SummonMonster(BattlerPtr self, std::string name, std::size_t position);
/// A twin with the caster's HP and MP, which shares its skills and their cooldowns.
Routine SummonCopy(BattlerPtr self);
/// A friend, who stays until the wave is won.
Routine SummonFriend(BattlerPtr self);
/// Brings a fallen battler back, as a new one with three tenths of its HP.
Routine Resurrection(BattlerPtr self, BattlerPtr fallen);

bool IsSummonedFriend(const Battler& battler);

}  // namespace quorvane::Battle
