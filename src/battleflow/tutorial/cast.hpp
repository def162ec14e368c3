#pragma once

#include <array>
#include <string_view>

#include "data/character.hpp"

/// Who fights for the player in the tutorial. Every call makes new characters.
namespace quorvane::Tutorial {

/// The three lucky travellers of the first fight.
Wave TutorialSetAlly();

/// The second fight's veteran, as he starts and as he returns from his training, and the healer whom he may send for.
CharacterPtr TutorialSetGreatAlly();
CharacterPtr TutorialLevelUpSetGreatAlly();
CharacterPtr TutorialSetGreatAlly2();
CharacterPtr Lv1Character(std::string_view face);

/// The language keys of the heroes on offer for the last fight, and the hero of an answer, counted from 1.
inline constexpr std::array<std::string_view, 6> PresetKeys{"튜마파1", "튜마파2", "튜마파3",
                                                            "튜마파4", "튜마파6", "튜마파8"};
CharacterPtr Preset(int answer);

}  // namespace quorvane::Tutorial
