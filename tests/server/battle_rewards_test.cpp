#include <fmt/format.h>

#include "data/dungeons.hpp"
#include "data/stage_groups.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using testing::Contains;

const Tables& RealTables() {
    return SharedContent()->tables;
}

class BattleRewards : public FunctionTest {
protected:
    BattleRewards() {
        Prepare([](Player& player) {
            for (const char* name : {"Second", "Third", "Fourth"}) {
                player.AddCharacter(name, Character::Race::Elf, Skill::Class::Hunter);
            }
        });
    }

    static std::string DungeonClaim(const Dungeon& dungeon, int level) {
        const Dungeons::Check check = Dungeons::CheckOf(level, RealTables());
        const int bossLevel = EnemyDB::GetData(dungeon.Enemies(level).front(), false, RealTables())->level;
        return fmt::format("{}/{}/{}/{}", level, check.code, check.word, bossLevel);
    }
};

TEST_F(BattleRewards, AStagePaysItsFirstClearOnceAndOnlyThePartyLearns) {
    const int before = Stored().money;
    const Lines first = Succeeds("AfterBattleGetExp", "1/2,0/1/False");
    EXPECT_THAT(first, IsSupersetOf({"exp0:4", "exp1:4", "levelUp", "gold:28"}));
    EXPECT_THAT(first, Not(Contains("reload")));
    EXPECT_THAT(Succeeds("AfterBattleGetExp", "1/2/1/True"), IsSupersetOf({"exp0:4", "gold:8"}));

    const PlayerData data = Stored();
    EXPECT_EQ(data.money, before + 36);
    EXPECT_EQ(data.clearedStage, 1);
    EXPECT_EQ(data.characters[0]->level, 2);
    EXPECT_EQ(data.characters[1]->level, 1);
    EXPECT_EQ(data.characters[2]->level, 3);

    Refuses("AfterBattleGetExp", "3/0/3/False");
    for (const char* bad : {"1/0/2/False", "1/0,0/1/False", "1/0,1,2,3/1/False", "1/4/1/False", "1//1/False",
                            "0/0/0/False", "999/0/999/False", "1/0/1"}) {
        Rejects("AfterBattleGetExp", bad);
    }
}

TEST_F(BattleRewards, ABoosterDoublesOneBattleAndTheHighestLevelGainsNothing) {
    Prepare([](Player& player) {
        player.Grant("expBooster", 1);
        player.CharacterAt(1).level = Character::MaxLevel;
    });
    EXPECT_THAT(Succeeds("AfterBattleGetExp", "1/0/1/False"), Contains("exp0:4"));
    EXPECT_THAT(Succeeds("AfterBattleGetExp", "1/0,1/1/True"), IsSupersetOf({"exp0:8", "exp1:0"}));
    EXPECT_EQ(Stored().itemList.expBooster, 0);
    EXPECT_THAT(Succeeds("AfterBattleGetExp", "1/0/1/True"), Contains("exp0:4"));
}

TEST_F(BattleRewards, StagesDropSpoilsAndReportEachOne) {
    Lines lines;
    for (int win = 0; win < 200; ++win) {
        std::ranges::copy(Succeeds("AfterBattleGetExp", "1/0/1/False"), std::back_inserter(lines));
    }
    const ItemList items = Stored().itemList;
    EXPECT_GT(items.tmap, 0);
    EXPECT_EQ(std::ranges::count(lines, "spoil:tmap"), items.tmap);
    EXPECT_EQ(std::ranges::count(lines, "spoil:ironOre"), items.ironOre);
}

TEST_F(BattleRewards, EveryBattleOfTheTablesCanBeClaimedInTurn) {
    Prepare([](Player& player) { player.Grant(Resource::Gold, 10'000); });
    for (int group = 1; group <= StageGroupCount; ++group) {
        const int last = GetMaxGroupStage(group, RealTables());
        Prepare([last](Player& player) { player.Data().clearedStage = last - 1; });
        Succeeds("AfterBattleGetExp", fmt::format("{0}/0/{0}/False", last));
    }
    for (int boss = 1; boss < RealTables().bossStageDB.LineSize(); ++boss) {
        Succeeds("AfterBossBattle", fmt::format("{}/0/False", boss));
    }
    for (int raid = 1; raid < RealTables().raidStageDB.LineSize(); ++raid) {
        EXPECT_THAT(Succeeds("ClearRaid", std::to_string(raid)), Contains(StartsWith("gold:")));
    }
    for (const Dungeon& dungeon : {Dungeons::Jewel, Dungeons::Gold, Dungeons::Witch, Dungeons::Exp}) {
        Prepare([&](Player& player) { *player.Data().itemList.Find(dungeon.ticket) = Dungeon::MaxLevel; });
        for (int level = 1; level <= Dungeon::MaxLevel; ++level) {
            Succeeds(dungeon.rewardFunction, DungeonClaim(dungeon, level));
        }
        EXPECT_EQ(Stored().*dungeon.cleared, Dungeon::MaxLevel);
        EXPECT_EQ(Stored().itemList.GetItemCount(dungeon.ticket), 0);
    }
    EXPECT_EQ(Stored().itemList.expScroll2, 6 + 8 + 10 + 13 + 16);
    EXPECT_EQ(Stored().itemList.expScroll3, 6 + 7 + 8 + 10 + 13);
}

TEST_F(BattleRewards, ABountyTakesATicketAndDoublesInTheEvent) {
    Refuses("AfterBossBattle", "1/0/False");
    Prepare([](Player& player) { player.Data().clearedStage = 30; });
    Refuses("AfterBossBattle", "2/0/False");

    EXPECT_THAT(Succeeds("AfterBossBattle", "1/0/False"), AllOf(Contains("bounty:250"), Each(Not(HasSubstr("gold:")))));
    EXPECT_THAT(Succeeds("AfterBossBattle", "1/0/False"), Contains("bounty:85"));
    backend->ChangeSettings([](Settings& settings) {
        settings.doubleBounty = true;
        settings.doubleBountyEnd = Start + 1h;
    });
    EXPECT_THAT(Succeeds("AfterBossBattle", "1/0/False"), Contains("bounty:170"));
    EXPECT_EQ(Stored().bountyTicket, 0);

    EXPECT_THAT(Succeeds("AfterBossBattle", "1/0/False"), Each(AnyOf(StartsWith("exp0:"), "levelUp")));
    EXPECT_THAT(Succeeds("AfterBossBattle", "2/0/False"), Contains("bounty:300"));
    EXPECT_EQ(Stored().clearedBoss, 2);
    EXPECT_EQ(Stored().bountyTicket, 0);
}

TEST_F(BattleRewards, ARaidPaysOnceAndOnlyWhileItIsOnOffer) {
    Refuses("ClearRaid", "4");
    Succeeds("ClearRaid", "3");
    Refuses("ClearRaid", "3");
    Succeeds("ClearRaid", "4");
    Rejects("ClearRaid", "99");
    EXPECT_THAT(Stored().clearedRaid, ElementsAre("3", "4"));
}

TEST_F(BattleRewards, ADungeonNeedsItsProofATicketAndTheFee) {
    const std::string claim = DungeonClaim(Dungeons::Exp, 1);
    EXPECT_THAT(Refuses("RewardExpDungeon", claim), IsEmpty());
    Prepare([](Player& player) {
        player.Grant("expDTicket", 2);
        player.Data().money = Value("1FFee") + 1;
    });
    Refuses("RewardExpDungeon", DungeonClaim(Dungeons::Exp, 2));
    Refuses("RewardExpDungeon", claim + "0");
    Refuses("RewardExpDungeon", "1/x" + claim.substr(2));
    Rejects("RewardExpDungeon", "1" + claim);

    EXPECT_THAT(Succeeds("RewardExpDungeon", claim), IsEmpty());
    EXPECT_EQ(Stored().money, 1);
    Refuses("RewardExpDungeon", claim);
}

TEST_F(BattleRewards, TheLabyrinthIsWalkedCellByCellAndAKeyPaysForEach) {
    Prepare([](Player& player) {
        PlayerData& data = player.Data();
        data.labyrinthKey = 2;
        data.labyBossPosition = "1/2/3";
        data.labyX = 6;
    });
    Refuses("MoveLabyrinth", "6-1");
    Succeeds("ReduceLabyrinthKey");
    for (const char* unreachable : {"6-2", "5-0", "6-0", "60-1"}) {
        Refuses("MoveLabyrinth", unreachable);
    }
    Rejects("MoveLabyrinth", "6");
    EXPECT_THAT(Succeeds("MoveLabyrinth", "6-1"), Contains(StartsWith("gold:")));
    Refuses("MoveLabyrinth", "6-2");
    EXPECT_THAT(Stored().wentLaby, ElementsAre("6-0", "6-1"));
    EXPECT_EQ(Stored().labyY, 1);

    Prepare([](Player& player) { player.Data().wentLaby.emplace_back("2-1"); });
    Succeeds("ReduceLabyrinthKey");
    Refuses("ReduceLabyrinthKey");
    EXPECT_THAT(Succeeds("MoveLabyrinth", "1-1"), Contains("spoil:labyrinthKey2")) << "the first elite is a boss";
}

TEST_F(BattleRewards, TheTowerKeepsTheWeeksBestAndPaysOnceAWeek) {
    EXPECT_THAT(Succeeds("ResultTower", "12040"), Not(IsEmpty()));
    EXPECT_THAT(Succeeds("ResultTower", "11200"), IsEmpty());
    EXPECT_EQ(Stored().getTowerReward, 12040);
    for (const char* bad : {"111000", "5301", "0", "-1"}) {
        Rejects("ResultTower", bad);
    }
    clock.Advance(std::chrono::weeks{1});
    EXPECT_THAT(Succeeds("ResultTower", "110000"), Not(IsEmpty()));
}

TEST_F(BattleRewards, RivalsFallInOrderAndEachVictoryNeedsItsKey) {
    Prepare([](Player& player) {
        player.Data().arenaKey = 2;
        player.Data().clearedArenaRival = 15;
    });
    Refuses("VictoryArenaRival", "15");
    Succeeds("ReduceArenaKey");
    Refuses("VictoryArenaRival", "16");
    Succeeds("VictoryArenaRival", "15");
    Refuses("VictoryArenaRival", "15");
    Succeeds("ReduceArenaKey");
    Succeeds("VictoryArenaRival", "14");
    Refuses("ReduceArenaKey");
    Rejects("VictoryArenaRival", "60");
    EXPECT_EQ(Stored().clearedArenaRival, 16);
    EXPECT_EQ(Stored().arenaCoin, 4 + 3);
}

TEST_F(BattleRewards, APlayerFightMovesBothScoresAndTellsTheDefenderHowItEnded) {
    const std::string defender = AddPlayer("Defender").AccountId();
    const std::string bystander = AddPlayer("Bystander").AccountId();
    Prepare([](Player& player) { player.Data().arenaScore = 1000; });
    Refuses("ReduceArenaPvPKey", client.AccountId());
    Refuses("ReduceArenaPvPKey", "nobody");

    Succeeds("ReduceArenaPvPKey", bystander);
    Succeeds("ReduceArenaPvPKey", defender);
    Refuses("VictoryPvPArena", bystander);
    Refuses("VictoryArenaRival", "0");
    Succeeds("VictoryPvPArena", defender);
    Refuses("VictoryPvPArena", defender);

    EXPECT_EQ(Stored().arenaCoin, 7);
    EXPECT_EQ(Stored().arenaScore, 1006);
    EXPECT_EQ(StoredPlayer(*backend, defender).arenaScore, 797);
    EXPECT_THAT(StoredMails(*backend, defender), ElementsAre(Field(&StoredMail::kind, StoredMail::Kind::ArenaLose)));
    EXPECT_THAT(StoredMails(*backend, bystander), ElementsAre(Field(&StoredMail::kind, StoredMail::Kind::ArenaWin)));
}

TEST_F(BattleRewards, PresetsAreParsedSoThatANameMayHoldAnything) {
    Succeeds("SavePresets", R"([["a/b","gone"],["c"]]/["x]/[y","\"z\""])");
    EXPECT_THAT(Stored().sortiePreset, ElementsAre(ElementsAre("a/b", "gone"), ElementsAre("c")));
    EXPECT_THAT(Stored().sortiePresetNames, ElementsAre("x]/[y", "\"z\""));

    Refuses("SavePresets", fmt::format(R"([["a"]]/["{}"])", std::string(26, 'n')));
    Refuses("SavePresets", R"([["a"]]/["가나다라마바사아자차카타파하가나다라마바사"])");
    Refuses("SavePresets",
            fmt::format("[{}]/[{}]", fmt::join(Lines(41, "[]"), ","), fmt::join(Lines(41, "\"\""), ",")));
    for (const char* bad :
         {"[[]]", "[[]]/[]", "[1]/[\"a\"]", "[]/[]x", "{}/{}", R"([["1","2","3","4","5","6"]]/["a"])"}) {
        Rejects("SavePresets", bad);
    }
    Succeeds("SavePresets", "[]/[]");
    EXPECT_THAT(Stored().sortiePreset, IsEmpty());
}

TEST_F(BattleRewards, TheQuizPaysOnceInHalfAnHourButAlwaysLetsThePlayerPass) {
    const int before = Stored().money;
    EXPECT_THAT(Succeeds("QuizCorrectReward"), ElementsAre("val-quiCR", "success"));
    clock.Advance(1799s);
    EXPECT_THAT(Refuses("QuizCorrectReward"), ElementsAre("val-quiCR", "success"));
    clock.Advance(1s);
    Succeeds("QuizCorrectReward");
    EXPECT_EQ(Stored().money, before + 200);
}

TEST_F(BattleRewards, AnExplorationServesDevelopersOnly) {
    const int before = Stored().money;
    for (const char* name :
         {"GainTrophy", "GainLostMoney", "GainScrolls", "AddStrongBoxTrophy", "ForceAltarNeedGold"}) {
        Refuses(name);
    }
    EXPECT_EQ(Stored().money, before) << "an ordinary account is granted nothing";
    backend->ChangeSettings([](Settings& settings) { settings.developers = {"*"}; });
    Succeeds("ForceAltarNeedGold");
    Refuses("ForceAltarNeedGold");
    for (const char* name : {"GainTrophy", "GainLostMoney", "GainScrolls", "AddStrongBoxTrophy"}) {
        EXPECT_THAT(Succeeds(name), Not(IsEmpty()));
    }
}

}  // namespace
}  // namespace quorvane::server
