/*
 * Plays a seeded run of actions on four accounts, from a fresh one to level 50, and prints what
 * happened. Two environment variables set the length and the seed; the inherited Play does the
 * run, and the report combines its tally with the counters of the line and the seed that repeats
 * the run.
 */
#include "support/game/monkey.hpp"

#include <chrono>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

namespace quorvane {
namespace {

/// A short run for every test; QUORVANE_MONKEY_ACTIONS makes it longer and QUORVANE_MONKEY_SEED plays another.
constexpr int ShortRun = 300;

// An unset variable gives the fallback. A set one goes through std::stoi, which throws when the
// text does not start with a number, so a mistyped setting fails the test instead of starting a
// default run.
int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : otherwise;
}

struct Account {
    const char* name;
    Save save;
};

class Monkeys : public Monkey, public testing::WithParamInterface<Account> {};

TEST_P(Monkeys, NeverCrashLogAnErrorOrLoseTheWayHome) {
    const int actions = Setting("QUORVANE_MONKEY_ACTIONS", ShortRun);
    const int seed = Setting("QUORVANE_MONKEY_SEED", 1);
    const auto start = std::chrono::steady_clock::now();
    Play(GetParam().save, static_cast<std::uint64_t>(seed), actions);
    const Tally& tally = Tallied();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print(
        "monkey on {} with seed {}: {} actions ({} taps, {} long presses, {} drags, {} wheels, {} typed, {} "
        "backs, {} waits), {} battles, {} homecomings (longest {} steps), {} restarts, {} of {} requests went wrong, "
        "{:.0f} s\n",
        GetParam().name, seed, tally.actions, tally.taps, tally.longPresses, tally.drags, tally.wheels, tally.typed,
        tally.backs, tally.waits, tally.battles, tally.homecomings, tally.longestWayHome, tally.restarts,
        Line().Mishaps(), Line().Requests(), took.count());
}

INSTANTIATE_TEST_SUITE_P(Accounts, Monkeys,
                         testing::Values(Account{"Fresh", saves::Fresh}, Account{"Level12", saves::Level12},
                                         Account{"Level30", saves::Level30}, Account{"Level50", saves::Level50}),
                         [](const testing::TestParamInfo<Account>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvane
