#pragma once

#include <string>
#include <vector>

namespace quorvane::Calculator {

/// Makes the coming battle one wave of these rows of the enemy table.
void SetThisEnemies(const std::vector<std::string>& names);

}  // namespace quorvane::Calculator
