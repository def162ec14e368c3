#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/inputs.hpp"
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
    /// The battle's seed; without one, it is drawn from GameRandom().
    std::optional<std::uint64_t> seed = std::nullopt;
    /// The tables that the battle reads. Required: a match never falls back to the client's, which the back end's
    /// threads must not read. The client passes &GameTables().
    const Tables* tables = nullptr;
};

struct MatchResult {
    /// Absent when the time limit came first.
    std::optional<Outcome> outcome;
    /// The game time that a player would have watched, the pauses between waves included.
    float seconds = 0;
    int actions = 0;
    /// The steps run, up to the outcome or the time limit.
    std::uint32_t steps = 0;
    int towerRecord = 0;
    int towerLevel = 0;
    /// An input names a step after the outcome or the time limit, and so was never applied.
    bool inputsPastEnd = false;
    /// Fingerprint() of the battle at its end.
    std::uint64_t fingerprint = 0;

    [[nodiscard]] bool Won() const { return outcome == Outcome::Won; }
};

/// Plays a whole battle with no view, applying each input just before the step that it names, as on screen. The
/// battle of the calling thread, with its routines and view, is put aside meanwhile and is back afterwards. Throws
/// std::invalid_argument for a match without tables.
MatchResult Replay(Match match, const Inputs& inputs);

/// Replay() with no inputs.
MatchResult PlayBattle(Match match);

/// A hash of the battle of this thread: steps, both sides' HP, the dead and the tower record. Once the battle has an
/// outcome it is the hash at that step, whatever happens on screen afterwards.
std::uint64_t Fingerprint();

}  // namespace quorvane::Battle
