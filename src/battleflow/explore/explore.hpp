#pragma once

#include <cstdint>

/// An exploration: an endless battle whose waves are made up as the party walks on.
namespace quorvane::Battle {

/// A wave that an event has called up in place of the next step.
enum class SpecialWave : std::uint8_t { None, GreatBox, Knight, GoodBoxAndMonsters, GoodBox, VeryVeryStrongBox };

struct Exploration {
    static constexpr int MaxRetreats = 10;

    /// Steps walked; special waves do not count.
    int exploreCount = 0;
    /// The levels of the random monsters.
    int minLevel = 0;
    int maxLevel = 0;
    /// An event has just been raised, so the next choice is a wave.
    bool exploreSetEvent = false;
    SpecialWave specialWave = SpecialWave::None;
    int retreatCount = 0;
};

extern Exploration exploration;

/// Starts a new walk at the party's level and sets its first wave.
void BeginExploration();
/// Chooses what follows a won wave: an event, or the next wave.
void NextExploreWave();
/// Leaves the present wave behind as soon as no action is under way.
void Retreat();
void RenderRetreatCount();
/// Closes the walk and claims its loot.
void GainTrophy();

}  // namespace quorvane::Battle
