#pragma once

#include <optional>
#include <vector>

#include "battle/lifecycle.hpp"
#include "battle/state.hpp"

namespace quorvane::Battle {

/// A battle to be played unseen.
struct Match {
    std::vector<PartyMember> party;
    /// None for the tower, which makes its own enemies.
    std::vector<Wave> waves = {};
    BattleType type = BattleType::Stage;
    /// A fight that nobody can win is given up after this much game time.
    float timeLimit = 3600;
};

struct MatchResult {
    /// Absent when the time limit came first.
    std::optional<Outcome> outcome;
    /// The game time that a player would have watched, the pauses between waves included.
    float seconds = 0;
    int actions = 0;

    [[nodiscard]] bool Won() const { return outcome == Outcome::Won; }
};

/// Plays a whole battle at 60 frames a second with no view, by the shared random source: seed that for a repeatable
/// result. It takes the place of any battle under way, and leaves the survivors, the tower record and so on in `state`.
MatchResult PlayBattle(Match match);

}  // namespace quorvane::Battle
