/*
 * Checks the order of the main quests and the rewards of the quest chains. The quest codes are
 * parsed into a word, a target and the number of quests that come before, and most tests compare
 * that number with the unlock values of the features. Rewards come from separate server tables,
 * whose row number is the step it pays for.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "content/content_tables.hpp"

namespace quorvane {
namespace {

// Counting starts at 0 for the first quest, so a quest's own number is done + 1.
struct MainQuest {
    int done;  // how many quests come before it
    std::string word;
    int target;
};

std::vector<MainQuest> MainQuests() {
    std::vector<MainQuest> quests;
    for (const std::string& code : FilledCells(Content().questDB, "code")) {
        const auto parts = Split(code, ":");
        // "stg:1" becomes the word "stg" with target 1, and a bare word such as "equip" gets
        // target 0. The size is read before the push, which makes it the count of earlier quests.
        quests.push_back({static_cast<int>(quests.size()), parts[0], parts.size() > 1 ? ParseInt(parts[1]) : 0});
    }
    return quests;
}

// Finds the first quest with the word. If there is none, the failure is recorded and 0 returned so
// that the caller can go on; a fatal assertion is not possible in a function that returns a value.
int QuestsBefore(const std::string& word) {
    const auto quests = MainQuests();
    const auto found = std::ranges::find(quests, word, &MainQuest::word);
    EXPECT_TRUE(found != quests.end()) << "no quest teaches " << word;
    return found == quests.end() ? 0 : found->done;
}

TEST(MainQuests, RunFromTheFirstStageToTheLastWithConditionsThatCanHold) {
    const auto codes = FilledCells(Content().questDB, "code");
    ASSERT_EQ(static_cast<int>(codes.size()), Tunable("maxQuestNumber"));
    // The whole code must match: "level:5" is accepted, "level" without a number and "equip:1" are
    // not.
    EXPECT_THAT(codes, testing::Each(testing::MatchesRegex(
                           "(stg|boss|level|3level|charCount):[0-9]+|sPI|addSkillPoint|addSkill|skillCount2|equip|make|"
                           "enhance|getItem|dailyCoupon|jewelDungeon|bountyClear|jewelDungeonClear|jewelEquip|"
                           "jewelUpgrade|useCreationStone")));
    EXPECT_EQ(codes.front(), "stg:1");
    // Index 9 is the tenth quest.
    EXPECT_EQ(codes.at(9), "stg:" + std::to_string(Tunable("AnotherUnlock"))) << "its claim announces the classes";
    EXPECT_EQ(codes.back(), "stg:" + std::to_string(Tunable("StageMax")));
}

TEST(MainQuests, AskForAFeatureOnlyOnceItIsOpen) {
    const std::map<std::string, std::string> gates{{"equip", "equipUnlock"},
                                                   {"enhance", "equipUnlock"},
                                                   {"make", "craftingUnlock"},
                                                   {"dailyCoupon", "dailyTicketUnlock"},
                                                   {"jewelEquip", "jewelUnlock"},
                                                   {"jewelDungeon", "jewelDungeonUnlock"},
                                                   {"jewelUpgrade", "jewelUnlock"},
                                                   {"jewelDungeonClear", "jewelDungeonUnlock"},
                                                   {"useCreationStone", "promoteUnlock"}};
    for (const auto& [word, gate] : gates) {
        // If the gate is 9, at least nine quests must come before the first one that uses the
        // feature, making it the tenth or later.
        EXPECT_LE(Tunable(gate), QuestsBefore(word)) << word;
    }
    // The advice after a defeat takes these lessons as learned.
    const std::map<std::string, int> taughtBy{{"equip", 12}, {"enhance", 21}, {"jewelEquip", 30}, {"jewelUpgrade", 31}};
    for (const auto& [word, quest] : taughtBy) {
        // Strictly fewer quests before it than the limit means that the lesson is that quest at
        // the latest: for "equip", quest 12 has 11 before it and passes.
        EXPECT_LT(QuestsBefore(word), quest) << word;
    }
}

TEST(MainQuests, NeverRunAheadOfTheQuestsBeforeThem) {
    const std::map<std::string, int> levelNeeded{{"skillCount2", 5}, {"addSkillPoint", 7}};
    // The latest target of each word so far. Reading a word that has not come up yet gives 0.
    std::map<std::string, int> reached;
    for (const MainQuest& quest : MainQuests()) {
        SCOPED_TRACE(quest.done + 1);
        if (quest.word == "boss") {
            EXPECT_GE(reached["stg"], Tunable("bountyUnlock"));
            EXPECT_GE(reached["stg"], Content().bossStageDB.GetRequireClearStage(quest.target));
        }
        if (levelNeeded.contains(quest.word)) {
            EXPECT_GE(reached["level"], levelNeeded.at(quest.word));
        }
        // The first quest of a word passes by being inserted; a later one must ask for more than
        // the last, so "stg:3" may follow "stg:1" but not another "stg:3". A word without a number
        // has target 0 and can therefore appear once.
        EXPECT_TRUE(reached.try_emplace(quest.word, 0).second || quest.target > reached[quest.word]);
        reached[quest.word] = quest.target;
    }
}

TEST(MainQuests, HandOutWhatTheNextLessonUses) {
    const DBProcess rewards = ServerTable("QuestReward");
    const std::map<std::string, std::string> supplies{{"make", "ironOre"},
                                                      {"enhance", "upgradeStone"},
                                                      {"jewelEquip", "jewel12"},
                                                      {"jewelUpgrade", "jewelUpgrade"},
                                                      {"useCreationStone", "createStone"}};
    for (const auto& [word, item] : supplies) {
        // The count of quests before the lesson is also the row of the quest just before it, so
        // the supplies are paid right before they are needed. The hyphen ends the item's code, so
        // "jewel12" does not match a longer code that starts the same.
        EXPECT_THAT(rewards.Cell(QuestsBefore(word), "reward"), testing::HasSubstr(item + "-")) << word;
    }
}

// A claim's answer can announce gold, items and equipment, and nothing else.
bool CanBeAnnounced(const std::string& part) {
    if (part.starts_with("equip:")) {
        return Content().equipmentDB.HasCode(Split(part, ":")[1]);
    }
    // Any other part is a code and an amount, as in "ironOre-5": the code has to be gold or a
    // known item and the amount above 0.
    const auto gift = Split(part, "-");
    return (gift[0] == "gold" || Content().itemDB.HasCode(gift[0])) && gift[0] != "cbyun" && ParseInt(gift.at(1)) > 0;
}

TEST(QuestRewards, EveryStepOfEveryChainPaysSomethingReal) {
    const std::map<std::string, int> chains{{"QuestReward", Tunable("maxQuestNumber")},
                                            {"ContentsQuestReward", 7},
                                            {"StageGroupReward", Tunable("maxStageGroup")}};
    for (const auto& [name, steps] : chains) {
        const DBProcess table = ServerTable(name);
        // Row 0 is not a step, hence the - 1. A wrong count stops the test before the loop reads
        // rows that do not exist.
        ASSERT_EQ(table.LineSize() - 1, steps) << name;
        for (int step = 1; step <= steps; ++step) {
            EXPECT_EQ(table.Int(step, "key"), step);
            EXPECT_THAT(Split(table.Cell(step, "reward"), ","), testing::Each(testing::Truly(CanBeAnnounced)));
        }
    }
}

}  // namespace
}  // namespace quorvane
