#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/node.hpp"

namespace quorvane {

/// The parts of the home screen, from left to right.
enum class HomePart : std::uint8_t { Quest = 1, CharactersOrInven, ShopOrCrafting, Battle, Contents, Dungeon, Info };

/// The object that holds a part's buttons.
Node HomePartObject(HomePart part);

namespace MainUIFastMoveButton {

/// Glides to a part, unless the player is dragging the screen.
void Go(HomePart part);

inline void GoQuest() {
    Go(HomePart::Quest);
}

}  // namespace MainUIFastMoveButton

/// Shortcuts that move the home screen to a part and open a window there. Each plays the click sound.
namespace FastMove {

/// Closes the quest window and takes the shortcut with that word, such as "BossStage"; see fast_move.cpp.
void Onclick(std::string_view where);

void Stage();
void QuestPanel();
void ContentsUnlockQuest();

}  // namespace FastMove
}  // namespace quorvane
