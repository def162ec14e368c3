#pragma once

#include <string>
#include <vector>

#include "battle/battler.hpp"
#include "devtools/dev_settings.hpp"

/// Random but plausible battlers for balance tests. They touch no player's data.
namespace quorvane::Battle {

/// A new battler by the settings, or null when a retry cap is reached; a developer log line then names the cap.
BattlerPtr CreateRandomBattler(const DeveloperSettings& settings);

/// A portrait file name drawn at random; empty when no portrait qualifies.
std::string GetRandomFace();
/// One of `names` that is not empty and holds no "temporary"; empty when none does.
std::string DrawQualifyingName(const std::vector<std::string>& names);

/// The player classes in which the character has a point, in the generator's order.
std::vector<Skill::Class> ThisCharacterClasses(const Character& character);

}  // namespace quorvane::Battle
