#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.hpp"

namespace quorvane::Calculator {

/// A recorded notice with the ok sound; nothing for an amount of 0.
void NotifyGetGold(int value);
void NotifyGetCrystal(int value);
void NotifyItemAndItemCount(std::string_view itemCode, int count);
void NotifyGetEquipment(std::string_view itemCode);

/// One loot pop-up for each amount of gold.
Routine RenderSpoilList(std::vector<int> getGoldList);
/// One for each entry: `GoldSpoil`, "labyrinthKey2", an item's code, or "code:count". Then it empties the battle's
/// loot.
Routine RenderSpoilList(std::vector<std::string> list);
/// The loot entry of an amount of gold, which the pop-up names in the player's language.
std::string GoldSpoil(std::string_view amount);

/// Writes the player's gold, or crystals, into every box that shows them.
void RenderMoneyBox();
void RenderCrystalBox();

}  // namespace quorvane::Calculator
