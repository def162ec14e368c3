#pragma once

#include "data/character.hpp"

namespace quorvane {

struct Battler;

/// What the files behind the character windows share with each other.
namespace SetCharacterData {

/// Throws while there is no current character.
Character& Current();
/// Marks the current character as unsaved and redraws it.
void Edited();

// The parts of `RenderData`. `battler` is the current character as it would enter a battle.
void SetCharacterButtonColor();
void RenderStats();
void RenderBattleSettings(int speed);
void RenderSheet(const Battler& battler, int speed);
void RenderName();

void SelectedCharacterEffect();
/// Takes the stats as they are now for what the undo button restores.
void RememberStats();
/// Tells the undo button that the character as it is now has been sent to the server.
void RememberAsSaved();
void CancelRename();

}  // namespace SetCharacterData

namespace FruitsPanel {

void SettingPanel(const Character& character);

}  // namespace FruitsPanel

}  // namespace quorvane
