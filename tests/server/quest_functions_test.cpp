/*
 * Tests the rewards for main quests, contents quests, stage groups, achievements and daily quests,
 * and the daily tickets. Edit and MakeVeteran set the player's progress directly, and the claims
 * then go through the server's functions as a client would make them. The chains are claimed by
 * step number and in order, so a step that was paid or lies too far ahead is refused. A new day is
 * made by clearing the daily flags, not by moving the clock.
 */
#include "data/daily_rules.hpp"
#include "data/quest_rules.hpp"
#include "data/stage_groups.hpp"
#include "server/jewels.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class QuestFunctions : public FunctionTest {
protected:
    void Edit(const std::function<void(PlayerData&)>& change) {
        Prepare([&](Player& player) { change(player.Data()); });
    }

    /// Claims every step of a chain, and then finds that there is no further one.
    void ClaimAll(std::string_view function, int steps) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(step);
            EXPECT_THAT(Succeeds(function, std::to_string(step)), Contains(StartsWith("get")));
        }
        EXPECT_THAT(Refuses(function, std::to_string(steps)), Contains("error"));
    }

    void ClaimTheDay() {
        // The flag for today's tickets is the only thing changed before the claims; with it set,
        // all the tasks count as done.
        Edit([](PlayerData& data) { data.dailyTicket = true; });
        for (const Daily::Task& task : Daily::Tasks) {
            Succeeds(task.function);
        }
    }
};

// Gives a player the progress that every step of the three chains asks for. It leaves the claimed
// steps alone, so each chain still starts at step 0.
void MakeVeteran(Player& player) {
    PlayerData& data = player.Data();
    for (const char* name : {"Two", "Three", "Four", "Five"}) {
        player.AddCharacter(name, Character::Race::Elf, Skill::Class::Holy);
    }
    // Comes after the four characters are added, so that they reach the highest level together
    // with the one the player already had.
    for (const CharacterPtr& character : data.characters) {
        character->level = Character::MaxLevel;
    }
    Character& leader = player.CharacterAt(0);
    leader.luck = leader.warrior = 2;
    leader.isCreateStone = true;
    leader.skills = {"first", "second"};
    leader.jewel1 = RollJewel(*SharedContent(), 1, Equipment::EquipType::Jewel1);
    leader.jewel1->upgrade = 1;
    player.AddEquipment("sword1");
    data.clearedStage = 230;
    data.clearedBoss = 30;
    data.craftingCount = data.clearedExpDungeon = data.clearedGoldDungeon = 1;
    data.clearedArenaRival = 3;
    data.dailyTicket = true;
    data.bountyTicket = 0;
}

TEST_F(QuestFunctions, AMainQuestPaysOnceAndOnlyWhenItIsDone) {
    const int gold = Stored().money;
    EXPECT_THAT(Refuses("CompleteQuest", "0"), ElementsAre("reload", "error"));

    Edit([](PlayerData& data) { data.clearedStage = 2; });
    // Quest 0 has not been claimed yet, and a claim cannot jump ahead of it.
    Refuses("CompleteQuest", "2");
    Rejects("CompleteQuest", "first");
    EXPECT_THAT(Succeeds("CompleteQuest", "0"), ElementsAre("getGold:30", "reload"));
    EXPECT_EQ(Stored().money, gold + 30);
    EXPECT_EQ(Stored().clearedQuest, 1);
    Refuses("CompleteQuest", "0");
    // Quest 1 is next in line now, but two cleared stages do not complete it.
    Refuses("CompleteQuest", "1");
}

TEST_F(QuestFunctions, AVeteranCanClaimEveryChainToItsEnd) {
    Prepare(MakeVeteran);
    // The contents quests stay closed until enough main quests are claimed, whatever else the
    // player has done. This is why the main chain is claimed first below.
    Refuses("CompleteContentsQuest", "0");

    ClaimAll("CompleteQuest", Value("maxQuestNumber"));
    ClaimAll("CompleteContentsQuest", Quest::ContentsSteps);
    ClaimAll("CompleteStageGroupReward", StageGroupCount);
}

TEST_F(QuestFunctions, TheShortChainsCheckTheirSteps) {
    Edit([](PlayerData& data) {
        data.clearedQuest = Value("contentsQuestUnlock");
        data.clearedContentsQuest = 1;
        data.questClearStageGroup = 1;
        // One stage short of what step 1 of the stage groups needs; the next edit adds that stage
        // and one dungeon for the contents quest.
        data.clearedStage = Value("stg2max") - 1;
    });
    Refuses("CompleteContentsQuest", "1");
    Refuses("CompleteStageGroupReward", "1");

    Edit([](PlayerData& data) { ++data.clearedStage, ++data.clearedExpDungeon; });
    EXPECT_THAT(Succeeds("CompleteContentsQuest", "1"), ElementsAre("getGold:600", "getItem:goldDTicket-2", "reload"));
    EXPECT_THAT(Succeeds("CompleteStageGroupReward", "1"), ElementsAre("getGold:400", "getEquipment:belt2", "reload"));
    EXPECT_EQ(Stored().equipInventory.at(0)->itemCode, "belt2");
}

TEST_F(QuestFunctions, AnAchievementPaysCrystalsOnceWhateverItsPredecessor) {
    // Enough for tower20 but not for tower25. The first claim is still refused, because the
    // contents quests are not finished.
    Edit([](PlayerData& data) { data.getTowerReward = 20'000; });
    Refuses("CompleteAchievementQuest", "tower20");

    Edit([](PlayerData& data) { data.clearedContentsQuest = Quest::ContentsSteps; });
    const int crystals = Stored().crystal;
    Refuses("CompleteAchievementQuest", "tower25");
    Rejects("CompleteAchievementQuest", "achQc22");
    EXPECT_THAT(Succeeds("CompleteAchievementQuest", "tower20"), ElementsAre("getCrystal:50"));
    EXPECT_EQ(Stored().crystal, crystals + 50);
    // No earlier achievement is on the list, so tower20 was paid without one.
    EXPECT_THAT(Stored().clearedAchievement, ElementsAre("tower20"));
    Refuses("CompleteAchievementQuest", "tower20");
}

TEST_F(QuestFunctions, TicketsComeOnceADayUnlessOneKindIsAtItsLimit) {
    EXPECT_THAT(Refuses("DailyTicket"), IsEmpty()) << "not open yet";
    Edit([](PlayerData& data) {
        data.clearedQuest = Value("dailyTicketUnlock");
        // Two below the limit, so today's tickets are still given and bring this kind exactly to
        // it.
        data.itemList.goldDTicket = Value("gainTicketGoldDungeonLimit") - 2;
    });
    EXPECT_THAT(Succeeds("DailyTicket"), ElementsAre("val-gDTicket", "ok"));
    const ItemList items = Stored().itemList;
    EXPECT_EQ(std::tuple(items.jewelDTicket, items.goldDTicket, items.expDTicket),
              std::tuple(5, Value("gainTicketGoldDungeonLimit"), 3));
    EXPECT_THAT(Refuses("DailyTicket"), ElementsAre("val-gDTicket", "already get"));

    // Stands for the next day. The gold dungeon tickets are still at their limit, and that one
    // kind holds back the whole gift.
    Edit([](PlayerData& data) { data.dailyTicket = false; });
    EXPECT_THAT(Refuses("DailyTicket"), ElementsAre("val-gDTicket", "too many ticket"));
}

TEST_F(QuestFunctions, EachDailyQuestPaysOnceAndThePrizeNeedsAllThree) {
    Refuses("ClearDailyQuest2");
    Edit([](PlayerData& data) { data.clearedQuest = Value("dailyQuestUnlock"); });
    Refuses("ClearDailyQuest1");
    Refuses("ClearDailyReward");

    const int gold = Stored().money;
    ClaimTheDay();
    EXPECT_EQ(Stored().money, gold + 100);
    EXPECT_EQ(Stored().itemList, (ItemList{.ironOre = 1, .alchStone = 1}));
    for (const Daily::Task& task : Daily::Tasks) {
        Refuses(task.function);
    }
    Succeeds("ClearDailyReward");
    // 100 gold from the daily quests and 1,500 from the prize for all three.
    EXPECT_EQ(Stored().money, gold + 1'600);
    Refuses("ClearDailyReward");
}

TEST_F(QuestFunctions, SixtyDaysPayTheWholeCycleAndBeginItAgain) {
    Edit([](PlayerData& data) { data.clearedQuest = Value("dailyQuestUnlock"), data.money = 0; });
    for (int day = 0; day < Daily::CycleLength; ++day) {
        ClaimTheDay();
        Succeeds("ClearDailyReward");
        // Begins the next day but leaves dailyRewardCount alone, since it tells which prize of the
        // cycle comes next.
        Edit([](PlayerData& data) {
            data.dailyQuest1 = data.dailyQuest2 = data.dailyQuest3 = data.dailyReward = false;
        });
    }
    const PlayerData player = Stored();
    // The counter goes back to 0 after the last prize, so the cycle starts again.
    EXPECT_EQ(player.dailyRewardCount, 0);
    // 6,000 from the daily quests, then 18,000 and 8,000 from the prizes that pay gold, 32,000 in
    // all.
    EXPECT_EQ(player.money, (60 * 100) + (12 * 1'500) + (4 * 2'000));
    // The whole list is compared, so an item that is not named here must still have its default
    // count. The 60 ironOre and 60 alchStone match the one of each that a day's quests pay.
    EXPECT_EQ(player.itemList, (ItemList{.ironOre = 60,
                                         .upgradeStone = 100,
                                         .upArmorStone = 100,
                                         .ipSt2 = 40,
                                         .expBooster = 200,
                                         .statFruit = 4,
                                         .awakenFruit = 1,
                                         .memoryFruit = 1,
                                         .mythril = 4,
                                         .expScroll4 = 26,
                                         .jewelUpgrade = 60,
                                         .alchStone = 60,
                                         .awkSton = 4,
                                         .awkSton2 = 2}));
}

}  // namespace
}  // namespace quorvane::server
