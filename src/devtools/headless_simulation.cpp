/*
 * Plays test battles in a plain loop, advancing the game by fixed steps of 1/60 s without waiting
 * for real time. RunSimulation puts the settings in force and clears the battle state; a Tally
 * then takes the view's place, starts the first battle and hooks into state.onEnd to count results
 * before each rematch. Settings, state, view and random seed are global, so two runs must not
 * overlap.
 */
#include "devtools/headless_simulation.hpp"

#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/battle_view.hpp"
#include "battle/endings.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "devtools/simulation.hpp"
#include "devtools/test_battle.hpp"
#include "platform/random.hpp"

namespace quorvane::Battle {
namespace {

constexpr float FramesPerSecond = 60;
/// Between two battles the rematch waits 4 s; much longer means that it has stopped.
constexpr float MostIdleSeconds = 30;

/// Stands in for the battle screen, and counts how the battles end.
class Tally final : public BattleView {
public:
    Tally() : replaced_(SetView(this)) {}
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    Tally(Tally&&) = delete;
    Tally& operator=(Tally&&) = delete;
    // Also runs when Play throws. The handler in state.onEnd captures this object, so it must be
    // cleared before the object is gone; the former view is put back last.
    ~Tally() override {
        StopRoutines();
        state.battling = false;
        state.onEnd = nullptr;
        state.testBattle = false;
        OnTestBattleEnded(nullptr);
        SetView(replaced_);
    }

    SimulationTally Play(const SimulationRun& run) {
        // Seeded before the start, so that random draws made while the battle is set up follow the
        // seed too.
        SeedRandom(run.seed);
        StartTestBattle();
        // The start leaves its own end handler here, and an empty one means that no battle began.
        // The handler is kept and called after counting, since it is what brings the next battle.
        const auto rematch = state.onEnd;
        if (!rematch) {
            throw std::runtime_error("the test battle did not start; see the lines above");
        }
        state.onEnd = [this, rematch](Outcome outcome) {
            Count(outcome);
            rematch(outcome);
        };
        float battleSeconds = 0;
        float idleSeconds = 0;
        while (tally_.fought < run.battles) {
            const int before = tally_.fought;
            Update(1 / FramesPerSecond);
            tally_.seconds += 1 / FramesPerSecond;
            // Measures only the current fight and returns to 0 between battles. The default limit
            // of 3600 s equals about 216000 steps.
            battleSeconds = state.battling ? battleSeconds + 1 / FramesPerSecond : 0;
            if (battleSeconds > run.battleTimeLimit) {
                EndBattle(Outcome::Drawn);
            }
            // Compares with the count from before this step, so progress is told only when a
            // battle ended in it. An empty progress function is skipped.
            if (tally_.fought != before && run.progress) {
                run.progress(tally_.fought);
            }
            // Counted in game time: the usual pause of 4 s takes about 240 steps, and the loop
            // gives up after about 1800.
            idleSeconds = state.battling ? 0 : idleSeconds + 1 / FramesPerSecond;
            if (idleSeconds > MostIdleSeconds) {
                break;  // the simulation has stopped by itself and said why
            }
        }
        return tally_;
    }

private:
    void Count(Outcome outcome) {
        ++tally_.fought;
        tally_.allyWins += outcome == Outcome::Won ? 1 : 0;
        tally_.enemyWins += outcome == Outcome::Lost ? 1 : 0;
        tally_.draws += outcome == Outcome::Drawn ? 1 : 0;
    }

    BattleView* replaced_;
    SimulationTally tally_;
};

}  // namespace

// Refuses useMyCharacters before changing anything global. The tally is returned by value, so it
// outlives the temporary Tally, whose destructor cleans up after Play.
SimulationTally RunSimulation(const DeveloperSettings& settings, const SimulationRun& run) {
    if (settings.useMyCharacters) {
        throw std::runtime_error("useMyCharacters needs a signed-in game: run the simulation with a window");
    }
    DevTools::Settings() = settings;
    state = State{};
    return Tally{}.Play(run);
}

// Both parameters are copies, so switching on rematches and replacing the caller's progress
// function stay inside this call.
bool ReportSimulation(DeveloperSettings settings, SimulationRun run) {
    settings.rebattleRandomGame = true;
    run.progress = [total = run.battles](int fought) { fmt::print(stderr, "\rbattle {}/{}", fought, total); };
    const SimulationTally tally = RunSimulation(settings, run);
    fmt::print(stderr, "\n");
    fmt::print("{} battles: allies won {}, enemies won {}, drawn {}, {:.0f} s of game time\n", tally.fought,
               tally.allyWins, tally.enemyWins, tally.draws, tally.seconds);
    if (settings.saveResult) {
        fmt::print("streaks written to {}.csv\n", settings.fileName);
    }
    // False when the loop gave up on idling before the requested number was reached.
    return tally.fought == run.battles;
}

}  // namespace quorvane::Battle
