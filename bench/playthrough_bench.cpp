// Plays a new account through the whole game, two hours a day, and prints where it stands each day.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/game.hpp"
#include "platform/random.hpp"
#include "smoke.hpp"
#include "support/playthrough/scripted_player.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane::playthrough {
namespace {

/// Every mode that the player should have used by the end.
const std::vector<std::string> AllModes{"stages",       "boss stages",   "raids",         "experience dungeon",
                                        "gold dungeon", "jewel dungeon", "witch dungeon", "labyrinth",
                                        "arena rivals", "arena fights",  "tower",         "crafting",
                                        "upgrade",      "daily ticket",  "daily quests",  "special shop"};

void PrintLine(const DayLine& line, int seconds) {
    fmt::print("{:>3}  {:<10}  {:>3}  {:>5}  {:>4}  {:>5}  {:>8}  {:>6}  {:>6}  {}\n", line.day,
               fmt::format("{}", fmt::join(line.topLevels, "/")), line.characters, line.stage, line.boss, line.quest,
               line.gold, fmt::format("{}+{}/{}", line.gearGrade, line.gearUpgrade, line.awaken), seconds,
               fmt::join(line.opened, ", "));
}

/// The longest run of days without progress, counted from the last day that moved.
class Stall {
public:
    void Day(int day, bool moved) {
        from_ = moved ? day : from_;
        if (day - from_ > longest_) {
            longest_ = day - from_;
            since_ = from_;
        }
    }
    [[nodiscard]] int Longest() const { return longest_; }
    /// The last day that moved before the longest stall.
    [[nodiscard]] int Since() const { return since_; }

private:
    int from_ = 1;
    int longest_ = 0;
    int since_ = 1;
};

void PrintFights(const DayLine& line) {
    for (const auto& [mode, count] : line.fights) {
        fmt::print("     {} {}/{}", mode, count.second, count.first);
    }
    fmt::print("\n");
}

}  // namespace
}  // namespace quorvane::playthrough

int main(int argc, char** argv) {
    using namespace quorvane;
    using namespace quorvane::playthrough;
    int days = 90;
    std::uint64_t seed = 1;
    CLI::App app{"A scripted player's way through the game"};
    app.add_option("--days", days, "Days to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the dice");
    bool verbose = false;
    app.add_flag("--fights", verbose, "Also print the day's battles by mode, won of fought");
    CLI11_PARSE(app, argc, argv);
    days = bench::SmokeRun() ? 2 : days;

    SeedRandom(seed);
    Game::tables = server::SharedContent()->tables;
    Playthrough playthrough;
    const int lastStage = Game::stageDB.LineSize() - 1;
    const int lastQuest = Game::variousDataDB.GetInt("maxQuestNumber");

    fmt::print("day  levels      who  stage  boss  quest      gold    gear  battles  first used\n");
    const DayLine hour = playthrough.PlayDay(Playthrough::SecondsADay / 2);
    fmt::print("first hour: stage {}, quest {}, levels {}\n", hour.stage, hour.quest, fmt::join(hour.topLevels, "/"));
    DayLine line = playthrough.GoOn(Playthrough::SecondsADay / 2);
    PrintLine(line, line.battles);

    int stageDay = 0;
    int questDay = 0;
    // Any progress: the stage, the main quest or a boss. A stage held for days while only bosses fall still feels
    // like a wall, so the stage alone is counted as well.
    Stall anyProgress;
    Stall stageHeld;
    int heldStage = line.stage;
    DayLine previous = line;
    for (int day = 2; day <= days && (stageDay == 0 || questDay == 0); ++day) {
        line = playthrough.PlayDay();
        PrintLine(line, line.battles);
        if (verbose) {
            PrintFights(line);
        }
        const bool moved = line.stage > previous.stage || line.quest > previous.quest || line.boss > previous.boss;
        anyProgress.Day(day, moved);
        const int longestHold = stageHeld.Longest();
        stageHeld.Day(day, line.stage > previous.stage);
        heldStage = stageHeld.Longest() > longestHold ? line.stage : heldStage;
        stageDay = stageDay == 0 && line.stage >= lastStage ? day : stageDay;
        questDay = questDay == 0 && line.quest >= lastQuest ? day : questDay;
        previous = line;
    }

    std::vector<std::string> unused;
    for (const std::string& mode : AllModes) {
        if (!playthrough.Player().ModesUsed().contains(mode)) {
            unused.push_back(mode);
        }
    }
    fmt::print("last stage ({}) on day {}; last main quest ({}) on day {}\n", lastStage, stageDay, lastQuest, questDay);
    fmt::print("longest stall {} days (any progress, after day {}); longest hold {} days (stage {}, after day {})\n",
               anyProgress.Longest(), anyProgress.Since(), stageHeld.Longest(), heldStage, stageHeld.Since());
    fmt::print("modes never used: {}\n", unused.empty() ? "none" : fmt::format("{}", fmt::join(unused, ", ")));
    for (const std::string& fault : playthrough.Player().Faults()) {
        fmt::print("fault: {}\n", fault);
    }
}
