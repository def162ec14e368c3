// Replays of whole 5-against-5 battles at level 50 with the game's own skills and gear: each from its own seed, in
// fixed steps, with no view, as the back end replays a claimed battle.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/headless.hpp"
#include "data/game.hpp"
#include "data/table_files.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "scorecard.hpp"
#include "smoke.hpp"

namespace quorvane {
namespace {

constexpr std::size_t TeamSize = 5;
// The teams are made once, before any timing. Both sides of a battle are drawn from these 32, so
// up to 1024 pairings occur, some of them a team against itself.
constexpr std::size_t TeamCount = 32;
constexpr std::size_t SkillsEach = 6;
constexpr int TopTier = 5;
constexpr int GearUpgrade = 10;
constexpr std::array Gear{"sword7",    "helm7", "mail7", "greaves7", "gauntlets7",
                          "sabatons7", "belt7", "ring7", "amulet7"};

CharacterPtr MakeVeteran() {
    auto veteran = std::make_shared<Character>();
    veteran->level = Character::MaxLevel;
    veteran->awaken = 4;
    // Every random value here comes from GameRandom in a fixed order. Adding, dropping or moving a
    // draw changes all veterans made after it, and the measured battles with them.
    for (const BaseStatField& stat : BaseStatFields) {
        (*veteran).*stat.value = GameRandom().Between(10, 70);
    }
    for (const char* code : Gear) {
        const EquipmentPtr piece = EquipmentData::GetEquipmentData(code, GearUpgrade);
        // The piece's own type picks the slot, so the order of Gear does not matter. Of two codes
        // with the same type only the later would stay on.
        veteran->Slot(piece->type) = piece;
    }
    // Braces evaluate from left to right, so the first draw becomes the main class. The draws are
    // independent, and both may give the same class.
    const std::array classes{GameRandom().Pick(PlayerClasses), GameRandom().Pick(PlayerClasses)};
    std::array<int, PlayerClasses.size()> points{};
    points.fill(TopTier);
    veteran->mainClass = classes.front();
    // Six counts draws, not distinct names: nothing here compares a new skill with those already
    // held.
    while (veteran->skills.size() < SkillsEach) {
        veteran->skills.push_back(SkillList::RandomSkill(veteran->level, classes, points)->name);
    }
    return veteran;
}

std::vector<Wave> MakeTeams() {
    std::vector<Wave> teams(TeamCount);
    for (Wave& team : teams) {
        while (team.size() < TeamSize) {
            team.push_back(MakeVeteran());
        }
    }
    return teams;
}

// The library may call this several times while it looks for an iteration count. Tables, random
// state and seed are set anew on each call, so a longer run begins with the same battles as a
// shorter one. Only the loop is timed.
void FiveAgainstFive(benchmark::State& run) {
    Game::tables = LoadTables(AssetFolder());
    SeedRandom(1);
    const std::vector<Wave> teams = MakeTeams();
    double actions = 0;
    double gameSeconds = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] const auto iteration : run) {
        // The enemy is a single wave, and the first battle has seed 1 because the seed is raised
        // before use.
        Battle::Match match{.party = {},
                            .waves = {GameRandom().Pick(teams)},
                            .type = BattleType::ArenaPvP,
                            .seed = ++seed,
                            .tables = &Game::tables};
        for (const CharacterPtr& member : GameRandom().Pick(teams)) {
            match.party.push_back({member});
        }
        const Battle::MatchResult result = Battle::Replay(std::move(match), {});
        actions += result.actions;
        gameSeconds += static_cast<double>(result.seconds);
    }
    using benchmark::Counter;
    // A rate is the total divided by the measured time: 12000 replays in 2 s read as 6000.
    run.counters["replays"] = Counter(static_cast<double>(run.iterations()), Counter::kIsRate);
    run.counters["actions"] = Counter(actions, Counter::kIsRate);
    run.counters["gameSecondsPerBattle"] = Counter(gameSeconds, Counter::kAvgIterations);
}

/// The usual table, and then the replay rate beside the rate that the back end needs.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The library has already turned the counter into a rate here, so it compares directly
            // with the limit. The name must match the one set in FiveAgainstFive, or the check is
            // silently skipped.
            if (const auto replays = run.counters.find("replays"); replays != run.counters.end()) {
                card.AtLeast("replays a second of a full 5-against-5 level-50 battle, one core", replays->second,
                             ReplaysASecond, "/s");
            }
        }
    }

    bench::Scorecard card;

private:
    static constexpr double ReplaysASecond = 5000;
};

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // A fixed number of replays plays the same battles every time, for comparing instruction counts in a profiler.
    const char* fixed = std::getenv("QUORVANE_BENCH_REPLAYS");
    auto* replays = benchmark::RegisterBenchmark("FiveAgainstFive", quorvane::FiveAgainstFive);
    replays->Unit(benchmark::kMillisecond);
    // The variable outranks a smoke run: with 300 set, exactly 300 battles are played. With
    // neither, the library repeats for at least two seconds.
    if (fixed != nullptr) {
        replays->Iterations(std::atoll(fixed));
    } else if (quorvane::bench::SmokeRun()) {
        replays->Iterations(20);
    } else {
        replays->MinTime(2);
    }
    // It must outlive the run, since its card decides the exit code afterwards.
    quorvane::LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return quorvane::bench::ExitCodeOf(reporter.card.ExitCode());
}
