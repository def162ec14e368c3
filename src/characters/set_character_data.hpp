#pragma once

#include <string_view>

#include "data/fwd.hpp"

/// The characters panel, and the current character on which every character window acts.
namespace quorvane::SetCharacterData {

/// The current character; null before the first.
extern CharacterPtr nowRenderCharacter;
/// Its place in the roster, by which the server functions name it.
extern int nowRenderIndex;
/// Whether a character can be promoted with a creation stone. The home screen's lock refresh sets it.
extern bool unlockPromotion;

/// Opens the panel, the first time on the first character. `LoadPanel` adds the click sound.
void LoadPanelFunction();
void LoadPanel();
void LoadPanelAndFirstIndexClick();

/// Makes the character at that place current and draws it everywhere. Nothing is saved.
void Select(int characterIndex);
/// Redraws the panel. Call it after any change to the current character.
void RenderData();
/// Redraws the current character's slots in the equipment and jewel windows.
void RenderEquippedEquipment();

/// Sends every character whose `changedStatPointOrSkillPoint` is set to the server.
void SaveCharacter();

/// Completes a stat reset that has been paid for, and saves it.
void SuccessInitStat();
/// Feeds the current character a fruit: "sf", "af" or "mf".
void UseItem(std::string_view itemCode);

}  // namespace quorvane::SetCharacterData

namespace quorvane::Calculator {

/// Dims the new-character button while the player cannot pay for another.
void SetCreateCharacterButtonColor();

}  // namespace quorvane::Calculator
