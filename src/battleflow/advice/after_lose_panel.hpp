#pragma once

#include <vector>

#include "battle/types.hpp"
#include "data/fwd.hpp"

namespace quorvane {

/// What is left of a lost battle.
struct Defeat {
    /// The party in its order, with its helper if it had one.
    std::vector<CharacterPtr> useCharacters;
    /// The enemies still standing.
    Battlers enemies;
    Battlers deadAllies;
    /// How many could have gone.
    int maxParty = 0;
};

namespace AfterLosePanel {

/// Opens the window that says why the party may have lost.
void Show(const Defeat& defeat);

}  // namespace AfterLosePanel
}  // namespace quorvane
