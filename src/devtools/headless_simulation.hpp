#pragma once

#include <cstdint>
#include <functional>

#include "devtools/dev_settings.hpp"

/// The balance simulation without a window: the same test battles and rematches, played as fast as they compute.
namespace quorvane::Battle {

struct SimulationRun {
    int battles = 1;
    std::uint64_t seed = 1;
    /// Told after each battle, with the number fought so far.
    std::function<void(int fought)> progress = nullptr;
    /// A fight that nobody wins is called a draw after this much game time.
    float battleTimeLimit = 3600;
};

struct SimulationTally {
    int fought = 0;
    int allyWins = 0;
    int enemyWins = 0;
    int draws = 0;
    /// The game time that the battles would have taken on screen.
    float seconds = 0;
};

/// Needs the game's tables. Throws when the settings cannot make a test battle unseen.
SimulationTally RunSimulation(const DeveloperSettings& settings, const SimulationRun& run);

/// Runs the simulation with rematches on, shows its progress on the error stream and the tally on the output. Returns
/// whether every battle was fought.
bool ReportSimulation(DeveloperSettings settings, SimulationRun run);

}  // namespace quorvane::Battle
