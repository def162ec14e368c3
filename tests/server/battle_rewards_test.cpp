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

int LastStage() {
    return RealTables().stageDB.LineSize() - 1;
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
    const Lines first = Wins("AfterBattleGetExp", "1/2,0/1/False", BattleType::Stage, "1", "2,0");
    EXPECT_THAT(first, IsSupersetOf({"exp0:4", "exp1:4", "levelUp", "gold:28"}));
    EXPECT_THAT(first, Not(Contains("reload")));
    EXPECT_THAT(Wins("AfterBattleGetExp", "1/2/1/True", BattleType::Stage, "1", "2"),
                IsSupersetOf({"exp0:4", "gold:8"}));

    const PlayerData data = Stored();
    EXPECT_EQ(data.money, before + 36);
    EXPECT_EQ(data.clearedStage, 1);
    EXPECT_EQ(data.characters[0]->level, 2);
    EXPECT_EQ(data.characters[1]->level, 1);
    EXPECT_EQ(data.characters[2]->level, 3);

    Refuses("BeginBattle", "Stage/3/0");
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
    EXPECT_THAT(Wins("AfterBattleGetExp", "1/0/1/False", BattleType::Stage, "1", "0"), Contains("exp0:4"));
    EXPECT_THAT(Wins("AfterBattleGetExp", "1/0,1/1/True", BattleType::Stage, "1", "0,1"),
                IsSupersetOf({"exp0:8", "exp1:0"}));
    EXPECT_EQ(Stored().itemList.expBooster, 0);
    EXPECT_THAT(Wins("AfterBattleGetExp", "1/0/1/True", BattleType::Stage, "1", "0"), Contains("exp0:4"));
}

TEST_F(BattleRewards, StagesDropSpoilsAndReportEachOne) {
    Lines lines;
    for (int win = 0; win < 200; ++win) {
        std::ranges::copy(Wins("AfterBattleGetExp", "1/0/1/False", BattleType::Stage, "1", "0"),
                          std::back_inserter(lines));
    }
    const ItemList items = Stored().itemList;
    EXPECT_GT(items.tmap, 0);
    EXPECT_EQ(std::ranges::count(lines, "spoil:tmap"), items.tmap);
    EXPECT_EQ(std::ranges::count(lines, "spoil:ironOre"), items.ironOre);
}

/// Every battle of the tables can be fixed, has enemies, and is paid when the replay wins it and refused otherwise.
TEST_F(BattleRewards, EveryBattleOfTheTablesCanBeClaimedInTurn) {
    Prepare([](Player& player) {
        Toughen(player);
        player.Grant(Resource::Gold, 10'000);
    });
    int won = 0;
    const auto claim = [&](std::string_view name, const std::string& parameter, BattleType kind,
                           const std::string& target, std::string_view party) {
        const Fought fought = Fight(kind, target, party);
        EXPECT_FALSE(Battle::WavesOf({.kind = kind, .target = target}, RealTables()).empty()) << name << target;
        if (fought.result.Won()) {
            ++won;
            Claims(name, parameter, fought.proof);
        } else {
            ClaimRefused(name, parameter, fought.proof, "battleNotWon");
        }
        return fought.result.Won();
    };
    for (int group = 1; group <= StageGroupCount; ++group) {
        const int last = GetMaxGroupStage(group, RealTables());
        Prepare([last](Player& player) { player.Data().clearedStage = last - 1; });
        claim("AfterBattleGetExp", fmt::format("{0}/0,1,2/{0}/False", last), BattleType::Stage, std::to_string(last),
              "0,1,2");
    }
    Prepare([](Player& player) { player.Data().clearedStage = LastStage(); });
    for (int boss = 1; boss < RealTables().bossStageDB.LineSize(); ++boss) {
        Prepare([boss](Player& player) { player.Data().clearedBoss = boss - 1; });
        claim("AfterBossBattle", fmt::format("{}/0,1,2/False", boss), BattleType::BossStage, std::to_string(boss),
              "0,1,2");
    }
    // A raid is offered once those before it are cleared.
    for (int raid = 1;
         raid < RealTables().raidStageDB.LineSize() &&
         claim("ClearRaid", std::to_string(raid), BattleType::RaidBattle, std::to_string(raid), "0,1,2,3");
         ++raid) {
    }
    for (const auto& [dungeon, kind] :
         {std::pair{Dungeons::Jewel, BattleType::JewelDungeon}, std::pair{Dungeons::Gold, BattleType::GoldDungeon},
          std::pair{Dungeons::Witch, BattleType::WitchDungeon}, std::pair{Dungeons::Exp, BattleType::ExpDungeon}}) {
        Prepare([&](Player& player) { *player.Data().itemList.Find(dungeon.ticket) = Dungeon::MaxLevel; });
        for (int level = 1; level <= Dungeon::MaxLevel; ++level) {
            Prepare([&, level](Player& player) { player.Data().*dungeon.cleared = level - 1; });
            claim(dungeon.rewardFunction, DungeonClaim(dungeon, level), kind, std::to_string(level), "0,1,2,3");
        }
    }
    EXPECT_GT(won, StageGroupCount) << "a strong party wins the early battles of each kind";
}

TEST_F(BattleRewards, ABountyTakesATicketAndDoublesInTheEvent) {
    Prepare(Toughen);
    const auto boss = [&](int number) {
        return Wins("AfterBossBattle", fmt::format("{}/0/False", number), BattleType::BossStage, std::to_string(number),
                    "0");
    };
    Refuses("BeginBattle", "BossStage/1/0");
    Prepare([](Player& player) { player.Data().clearedStage = 30; });
    Refuses("BeginBattle", "BossStage/2/0");

    EXPECT_THAT(boss(1), AllOf(Contains("bounty:250"), Each(Not(HasSubstr("gold:")))));
    EXPECT_THAT(boss(1), Contains("bounty:85"));
    backend->ChangeSettings([](Settings& settings) {
        settings.doubleBounty = true;
        settings.doubleBountyEnd = Start + 1h;
    });
    EXPECT_THAT(boss(1), Contains("bounty:170"));
    EXPECT_EQ(Stored().bountyTicket, 0);

    EXPECT_THAT(boss(1), Each(AnyOf(StartsWith("exp0:"), "levelUp")));
    EXPECT_THAT(boss(2), Contains("bounty:300"));
    EXPECT_EQ(Stored().clearedBoss, 2);
    EXPECT_EQ(Stored().bountyTicket, 0);
}

TEST_F(BattleRewards, ARaidPaysOnceAndOnlyWhileItIsOnOffer) {
    Prepare(Toughen);
    Refuses("BeginBattle", "RaidBattle/4/0");
    Wins("ClearRaid", "1", BattleType::RaidBattle, "1", "0,1,2,3");
    ClaimRefused("ClearRaid", "1", Fight(BattleType::RaidBattle, "1", "0,1,2,3").proof, "");
    Succeeds("BeginBattle", "RaidBattle/4/0");
    Rejects("BeginBattle", "RaidBattle/99/0");
    EXPECT_THAT(Stored().clearedRaid, ElementsAre("1"));
}

TEST_F(BattleRewards, ADungeonNeedsItsProofATicketAndTheFee) {
    Prepare(Toughen);
    const std::string claim = DungeonClaim(Dungeons::Exp, 1);
    EXPECT_THAT(Refuses("BeginBattle", "ExpDungeon/1/0"), ElementsAre("no item"));
    Prepare([](Player& player) {
        player.Grant("expDTicket", 2);
        player.Data().money = Value("1FFee") + 1;
    });
    Refuses("BeginBattle", "ExpDungeon/2/0");
    ClaimRefused("RewardExpDungeon", claim + "0", Fight(BattleType::ExpDungeon, "1", "0").proof, "");
    ClaimRefused("RewardExpDungeon", "1/x" + claim.substr(2), Fight(BattleType::ExpDungeon, "1", "0").proof, "");
    Rejects("RewardExpDungeon", "1" + claim);

    EXPECT_THAT(Wins("RewardExpDungeon", claim, BattleType::ExpDungeon, "1", "0,helper1"), IsEmpty());
    EXPECT_EQ(Stored().money, 1);
    ClaimRefused("RewardExpDungeon", claim, Fight(BattleType::ExpDungeon, "1", "0").proof, "");
}

TEST_F(BattleRewards, TheLabyrinthIsWalkedCellByCellAndAKeyPaysForEach) {
    Prepare([](Player& player) {
        Toughen(player);
        PlayerData& data = player.Data();
        data.labyrinthKey = 2;
        data.labyBossPosition = "1/2/3";
        data.labyX = 6;
    });
    Refuses("BeginBattle", "Labyrinth/6-1/0");
    Succeeds("ReduceLabyrinthKey");
    for (const char* unreachable : {"6-2", "5-0", "6-0", "60-1"}) {
        Refuses("BeginBattle", fmt::format("Labyrinth/{}/0,1,2,3", unreachable));
    }
    Rejects("BeginBattle", "Labyrinth/6/0");
    EXPECT_THAT(Wins("MoveLabyrinth", "6-1", BattleType::Labyrinth, "6-1", "0,1,2,3"), Contains(StartsWith("gold:")));
    Refuses("BeginBattle", "Labyrinth/6-2/0,1,2,3");  // the key is spent
    EXPECT_THAT(Stored().wentLaby, ElementsAre("6-0", "6-1"));
    EXPECT_EQ(Stored().labyY, 1);

    Prepare([](Player& player) { player.Data().wentLaby.emplace_back("2-1"); });
    Succeeds("ReduceLabyrinthKey");
    Succeeds("ReduceLabyrinthKey");
    EXPECT_EQ(Stored().labyrinthKey, 1) << "a fight opened twice costs its key once, when it is fixed";
    EXPECT_THAT(Wins("MoveLabyrinth", "1-1", BattleType::Labyrinth, "1-1", "0,1,2,3"), Contains("spoil:labyrinthKey2"))
        << "the first elite is a boss";
}

TEST_F(BattleRewards, TheTowerKeepsTheWeeksBestAndPaysOnceAWeek) {
    const Fought weak = Fight(BattleType::Tower, "", "0");
    Prepare(Toughen);
    const Fought strong = Fight(BattleType::Tower, "", "0,1,2,3");
    ASSERT_GT(strong.result.towerRecord, weak.result.towerRecord);
    EXPECT_THAT(Claims("ResultTower", "110059", strong.proof), Not(IsEmpty()));
    const Fought again = Fight(BattleType::Tower, "", "0");
    EXPECT_THAT(Claims("ResultTower", "110059", again.proof), IsEmpty());
    EXPECT_EQ(Stored().getTowerReward, std::max(strong.result.towerRecord, again.result.towerRecord));
    for (const char* bad : {"0", "-1", "x"}) {
        Rejects("ResultTower", bad);
    }
    clock.Advance(std::chrono::weeks{1});
    EXPECT_THAT(Claims("ResultTower", "1", Fight(BattleType::Tower, "", "0").proof), Not(IsEmpty()));
}

TEST_F(BattleRewards, RivalsFallInOrderAndEachVictoryNeedsItsKey) {
    Prepare([](Player& player) {
        Toughen(player);
        player.Data().arenaKey = 2;
        player.Data().clearedArenaRival = 15;
    });
    Refuses("BeginBattle", "ArenaRival/15/0,1,2,3");
    Succeeds("ReduceArenaKey");
    Refuses("BeginBattle", "ArenaRival/16/0,1,2,3");
    Wins("VictoryArenaRival", "15", BattleType::ArenaRival, "15", "0,1,2,3");
    Refuses("BeginBattle", "ArenaRival/15/0,1,2,3");  // the key is spent
    Succeeds("ReduceArenaKey");
    Wins("VictoryArenaRival", "14", BattleType::ArenaRival, "14", "0,1,2,3");
    Refuses("ReduceArenaKey");
    Rejects("BeginBattle", "ArenaRival/60/0");
    EXPECT_EQ(Stored().clearedArenaRival, 16);
    EXPECT_EQ(Stored().arenaCoin, 4 + 3);
}

TEST_F(BattleRewards, APlayerFightMovesBothScoresAndTellsTheDefenderHowItEnded) {
    const auto defends = [](Player& player) { player.Data().arenaDefenseDeck[0] = player.Data().characters[0]->id; };
    const std::string defender = AddPlayer("Defender", defends).AccountId();
    const std::string bystander = AddPlayer("Bystander", defends).AccountId();
    Prepare([](Player& player) {
        Toughen(player);
        player.Data().arenaScore = 1000;
    });
    client.Ask(request::GetLeaderboardAroundPlayer{.name = std::string(ArenaLeaderboard), .count = 10});
    Refuses("ReduceArenaPvPKey", client.AccountId());
    Refuses("ReduceArenaPvPKey", "nobody");

    Succeeds("ReduceArenaPvPKey", bystander);
    Succeeds("ReduceArenaPvPKey", defender);
    Refuses("BeginBattle", fmt::format("ArenaPvP/{}/0", bystander));
    Wins("VictoryPvPArena", defender, BattleType::ArenaPvP, defender, "0,1,2,3");
    Refuses("VictoryPvPArena", defender);

    EXPECT_EQ(Stored().arenaCoin, 7);
    EXPECT_EQ(Stored().arenaScore, 1006);
    EXPECT_EQ(StoredPlayer(*backend, defender).arenaScore, 797);
    EXPECT_THAT(StoredMails(*backend, defender), ElementsAre(Field(&StoredMail::kind, StoredMail::Kind::ArenaLose)));
    EXPECT_THAT(StoredMails(*backend, bystander), IsEmpty()) << "no fight with the bystander was fixed";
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
