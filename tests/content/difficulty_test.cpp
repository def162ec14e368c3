/*
 * Plays simulated fights on the shipped content to check that its difficulty suits the party
 * expected at each point. Each test pairs an encounter with a standing, the strength of a player
 * at some level or after some stage group, and puts bounds on the result. The bounds are wide
 * because a trial has few fights.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/playing_content.hpp"
#include "support/balance/trials.hpp"

namespace quorvane::balance {
namespace {

// One fight is 6.25 percent, so "over 50" takes 9 wins, "at most 25" allows 4, and "at least 90"
// takes 15.
constexpr int Fights = 16;

using Difficulty = PlayingContent;

class StageGroup : public PlayingContent, public testing::WithParamInterface<int> {};

TEST_P(StageGroup, IsWonByItsPartyAndNotByOneTwoGroupsBehind) {
    const Encounter last = StageEncounter(Tunable(fmt::format("stg{}max", GetParam())));
    EXPECT_GT(RunTrial(last, StandingAfterGroup(GetParam()), Fights).winPercent, 50);
    // Groups 1 and 2 ask for the standings after groups -1 and 0, so those must work too.
    EXPECT_LE(RunTrial(last, StandingAfterGroup(GetParam() - 2), Fights).winPercent, 25);
}

// The end of the range is excluded, so the groups are 1 to 17.
INSTANTIATE_TEST_SUITE_P(Difficulty, StageGroup, testing::Range(1, 18));

TEST_F(Difficulty, ANewPlayerWinsTheOpeningStages) {
    for (int stage = 1; stage <= 6; ++stage) {
        const Standing standing = StandingAtLevel(Content().stageDB.Int(stage, "level"));
        EXPECT_GE(RunTrial(StageEncounter(stage), standing, Fights).winPercent, 90) << stage;
    }
}

/// One strong party against each, which also casts every boss's skills and summons under the sanitizers.
TEST_F(Difficulty, EveryBossAndRaidCanBeBeaten) {
    const auto expectBeaten = [](const std::string& name, const Encounter& encounter, int level) {
        // One win in four fights is enough, but even a lost fight has to come to an end.
        const Score score = RunTrial(encounter, StandingAtLevel(level + 3), 4);
        EXPECT_GT(score.winPercent, 0) << name;
        EXPECT_EQ(score.unfinished, 0) << name;
    };
    const Tables& tables = Content();
    for (int code = 1; code < tables.bossStageDB.LineSize(); ++code) {
        expectBeaten(tables.bossStageDB.Cell(code, 0), BossEncounter(code), tables.bossStageDB.Int(code, "level"));
    }
    for (int code = 1; code < tables.raidStageDB.LineSize(); ++code) {
        expectBeaten(tables.raidStageDB.Cell(code, 0), RaidEncounter(code), tables.raidStageDB.Int(code, "level"));
    }
    for (const std::string boss : {"보석 골렘", "거대 미믹", "마녀 사미라", "소환술사"}) {
        for (const int floor : {1, 10}) {
            const Encounter encounter = DungeonEncounter(boss, floor);
            // The dungeon's level is read from the first monster of its first wave.
            expectBeaten(boss + std::to_string(floor), encounter, encounter.waves[0][0]->level);
        }
    }
}

TEST_F(Difficulty, TheTowersFiftiethFloorIsInReachAndItsTopIsNot) {
    EXPECT_THAT(ClimbTower(StandingAfterGroup(17), 2), testing::AllOf(testing::Ge(50), testing::Lt(110)));
}

TEST_F(Difficulty, NoClassDecidesARandomFight) {
    for (const auto& [skillClass, percent] : ClassWinPercents(StandingAfterGroup(17), 600)) {
        EXPECT_THAT(percent, testing::AllOf(testing::Ge(40), testing::Le(60))) << EnumName(skillClass);
    }
}

}  // namespace
}  // namespace quorvane::balance
