// Prints how the reference party fares against every battle of the tables. See docs/content-combat.md.

#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "data/game.hpp"
#include "data/table_files.hpp"
#include "platform/files.hpp"
#include "smoke.hpp"
#include "support/balance/trials.hpp"

namespace quorvane::balance {
namespace {

constexpr int DungeonFloors = 10;
constexpr int RivalTeams = 60;

// Asked for on each call and not kept in a constant, because main loads the tables only after it
// has parsed the options.
int Groups() {
    return Calculator::GetIntVariousData("maxStageGroup");
}

/// One line: the win rates of the intended party and of a weaker one, and the length of the former's fights.
void Report(const std::string& name, const Encounter& encounter, const Standing& intended, const Standing& behind,
            int fights) {
    // Each line costs two trials, so 40 fights a line means 80 in all. The weaker party gives only
    // its win rate; level, seconds and unfinished fights are the intended party's.
    const Score score = RunTrial(encounter, intended, fights);
    fmt::print("{}\tlevel {}\t{} %\t{} % behind\t{} s\t{} unfinished\n", name, intended.level, score.winPercent,
               RunTrial(encounter, behind, fights).winPercent, score.seconds, score.unfinished);
}

// The weaker party is five levels lower but never below 1: level 12 is set beside 7, level 3
// beside 1, and level 1 beside itself.
void Report(const std::string& name, const Encounter& encounter, int level, int fights) {
    constexpr int LevelsBehind = 5;
    Report(name, encounter, StandingAtLevel(level), StandingAtLevel(std::max(1, level - LevelsBehind)), fights);
}

void ReportGroups(int fights) {
    for (int group = 1; group <= Groups(); ++group) {
        const int last = Calculator::GetIntVariousData(fmt::format("stg{}max", group));
        // Group 5 is judged on the stage in "stg5max", by the standings after groups 5 and 3.
        // Groups 1 and 2 pass -1 and 0 for the weaker party, so StandingAfterGroup has to accept
        // these.
        Report(fmt::format("group {}", group), StageEncounter(last), StandingAfterGroup(group),
               StandingAfterGroup(group - 2), fights);
    }
}

void ReportStages(int fights) {
    // Row 0 is left out, so a LineSize() of 101 gives stages 1 to 100. Bosses and raids count the
    // same way.
    for (int stage = 1; stage < Game::stageDB.LineSize(); ++stage) {
        Report(fmt::format("stage {}", stage), StageEncounter(stage), Game::stageDB.Int(stage, "level"), fights);
    }
}

void ReportBosses(int fights) {
    for (int code = 1; code < Game::bossStageDB.LineSize(); ++code) {
        Report(fmt::format("boss {}", code), BossEncounter(code), Game::bossStageDB.Int(code, "level"), fights);
    }
}

void ReportRaids(int fights) {
    for (int code = 1; code < Game::raidStageDB.LineSize(); ++code) {
        Report(fmt::format("raid {}", code), RaidEncounter(code), Game::raidStageDB.Int(code, "level"), fights);
    }
}

// The first enemy of the first wave sets the level, so the encounter needs at least one wave with
// someone in it.
void ReportAtOwnLevel(const std::string& name, const Encounter& encounter, int fights) {
    Report(name, encounter, encounter.waves.front().front()->level, fights);
}

void ReportDungeons(int fights) {
    // These names are arguments of DungeonEncounter as well as printed text, so translating them
    // would change what is asked for.
    for (const char* boss : {"보석 골렘", "거대 미믹", "마녀 사미라", "소환술사"}) {
        for (int floor = 1; floor <= DungeonFloors; ++floor) {
            ReportAtOwnLevel(fmt::format("{} {}", boss, floor), DungeonEncounter(boss, floor), fights);
        }
    }
}

void ReportRivals(int fights) {
    for (int team = 0; team < RivalTeams; ++team) {
        // Teams count from 0 but are printed from 1.
        ReportAtOwnLevel(fmt::format("rival {}", team + 1), RivalEncounter(team), fights);
    }
}

void ReportTower(int fights) {
    for (int group = 1; group <= Groups(); ++group) {
        // The default of 40 fights gives 11 climbs. The added one keeps a count below 4 from
        // becoming zero.
        fmt::print("tower after group {}\t{} floors\n", group, ClimbTower(StandingAfterGroup(group), fights / 4 + 1));
    }
}

void ReportClasses(int fights) {
    for (const auto& [skillClass, percent] : ClassWinPercents(StandingAfterGroup(Groups()), fights * 100)) {
        fmt::print("{}\t{} %\n", EnumName(skillClass), percent);
    }
}

}  // namespace
}  // namespace quorvane::balance

int main(int argc, char** argv) {
    using namespace quorvane;
    using namespace quorvane::balance;
    // The same keys check the command line and find the function, so at() below cannot miss a name
    // that passed.
    const std::map<std::string, std::function<void(int)>> reports{
        {"groups", ReportGroups},     {"stages", ReportStages}, {"bosses", ReportBosses}, {"raids", ReportRaids},
        {"dungeons", ReportDungeons}, {"rivals", ReportRivals}, {"tower", ReportTower},   {"classes", ReportClasses}};

    std::vector<std::string> wanted{"groups", "classes"};
    std::string assets = AssetFolder().string();
    int fights = 40;
    CLI::App app{"Win rates of the reference party"};
    app.add_option("reports", wanted)->check(CLI::IsMember(reports));
    app.add_option("--assets", assets, "The folder that holds tables/");
    app.add_option("--fights", fights, "Fights for each line")->check(CLI::PositiveNumber);
    // On --help or a bad option this macro returns from main, before any table is read.
    CLI11_PARSE(app, argc, argv);
    // Set after parsing, so that a smoke run overrides whatever the command line asked for.
    if (bench::SmokeRun()) {
        wanted = {"groups"};
        fights = 1;
    }

    Game::tables = LoadTables(assets);
    for (const std::string& name : wanted) {
        reports.at(name)(fights);
    }
}
