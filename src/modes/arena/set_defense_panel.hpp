#pragma once

#include <string>

/// The team that defends the player's arena score. It is edited in memory, and sent by the save button alone.
namespace quorvane::SetDefensePanel {

/// Takes the character out of the team, or else puts it into the first empty slot.
void SetDefenseClick(const std::string& id);
/// Marks the members in the window's character list.
void ShowEffectFrame();

}  // namespace quorvane::SetDefensePanel
