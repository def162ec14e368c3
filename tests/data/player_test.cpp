/*
 * Tests the player's state and the rules that depend on it: roster lookup, bounty alerts,
 * inventory limits, unlock gates, faces, the double bounty event and the start of the game. Much
 * of this state is global, so the tests load tables, set fields and install hooks before the call
 * that reads them.
 */
#include "data/equipment_rules.hpp"
#include "data/unlock_contents.hpp"
#include "platform/preferences.hpp"
#include "platform/profile.hpp"
#include "small_tables.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Player = SmallTables;

CharacterPtr Hero(std::string id, int level = 1) {
    auto hero = std::make_shared<Character>();
    hero->id = std::move(id);
    hero->level = level;
    return hero;
}

TEST_F(Player, BadIdsAreReportedButStayInTheRoster) {
    std::vector<std::string> codes;
    Game::hooks.renderErrorCode = [&](std::string_view code) { codes.emplace_back(code); };
    PlayerData player;
    player.SetCharacters({Hero("A"), Hero(""), Hero("B"), Hero("A")});

    // The empty id and the repeated "A" are reported once each. Both characters keep their places,
    // so "B" stays at index 2, and the first "A" wins the lookup.
    EXPECT_THAT(codes, ElementsAre("6689", "6689"));
    EXPECT_EQ(player.characters.size(), 4U);
    EXPECT_EQ(player.FindCharacter("A"), player.characters[0]);
    EXPECT_EQ(player.indexIdSearch.at("B"), 2);
    EXPECT_EQ(player.FindCharacter(""), nullptr);
}

TEST_F(Player, NewBountyNeedsProgressOnTheSameAccount) {
    Load("BossStage", "key|reqClearStage\na|\nb|15");
    // An alert needs the new stage to equal a required one, an earlier stage above 0 and below it,
    // and the same name. Going from 12 to 16 passes 15 and stays silent.
    const struct {
        int before, now;
        std::string nameBefore;
        bool alert;
    } cases[] = {{12, 15, "Ada", true},
                 {12, 16, "Ada", false},
                 {0, 15, "Ada", false},
                 {15, 15, "Ada", false},
                 {12, 15, "Bob", false}};
    for (const auto& [before, now, nameBefore, alert] : cases) {
        bool raised = false;
        Game::hooks.raiseNewBounty = [&] { raised = true; };
        TemporaryPlayerData::beforeClearedStage = before;
        TemporaryPlayerData::name = nameBefore;
        Game::player->name = "Ada";
        // The previous stage and name must be in place before this call, because it makes the
        // comparison.
        Game::player->SetClearedStage(now);
        EXPECT_EQ(raised, alert) << nameBefore << ": " << before << " to " << now;
    }
}

TEST_F(Player, LimitsAndGatesComeFromTheTunableValues) {
    Load("VariousData", "key|Value\nmHC|999\ninitE|100\neee|10\narenaUnlock|5\ntowerUnlock|20");
    PlayerData& player = *Game::player;
    player.itemList.ironOre = 999;
    player.itemList.tmap = 989;
    player.expandJewelInvenCount = 3;
    // The strict count takes only the ore at 999. The other also takes an item ten below the
    // limit, here 989.
    EXPECT_EQ(ItemList::CheckMaxInventoryItem(true), 1);
    EXPECT_EQ(ItemList::CheckMaxInventoryItem(false), 2);
    // The base of 100 grows by 10 for each of the 3 expansions; the equipment limit does not use
    // them.
    EXPECT_EQ(Calculator::GetJewelInventoryMaxCount(), 130);
    EXPECT_EQ(Calculator::GetEquipInventoryMaxCount(), 100);

    player.clearedContentsQuest = 4;
    EXPECT_FALSE(UnlockContents::CheckUnlockArena());
    EXPECT_FALSE(UnlockContents::CheckUnlockTower());
    player.clearedContentsQuest = 5;
    player.SetCharacters({Hero("A", 3), Hero("B", 20)});
    EXPECT_TRUE(UnlockContents::CheckUnlockArena());
    EXPECT_TRUE(UnlockContents::CheckUnlockTower());
    // No row for the raid was loaded, and a missing value throws instead of leaving the gate
    // closed.
    EXPECT_THROW(UnlockContents::CheckUnlockRaid(), DataError);
}

TEST(Faces, CodesAndFileNamesCarryTheGrade) {
    // The letter gives the grade, so c is 3 and the number follows in brackets. Other names pass
    // unchanged, and a name without a grade counts as 1.
    EXPECT_EQ(Calculator::GetFaceImageCodeFileName("c12"), "3 (12)");
    EXPECT_EQ(Calculator::GetFaceImageCodeFileName("xyz"), "xyz");
    EXPECT_EQ(Calculator::GetFaceFrameColorLevelGrade("4 (3)"), 4);
    EXPECT_EQ(Calculator::GetFaceFrameColorLevelGrade("wolf"), 1);

    FaceInven faces;
    for (int number = 1; number <= 30; ++number) {
        // The check must stay false until the thirtieth face is owned; one missing face is enough
        // to fail it.
        EXPECT_FALSE(faces.CheckAllCollectSecondGrade());
        faces.Find(fmt::format("b{}", number))->count = 2;
    }
    EXPECT_TRUE(faces.CheckAllCollectSecondGrade());
    EXPECT_EQ(faces.Find("b31"), nullptr);
}

TEST_F(Player, DoubleBountyEndsInUtcAndShowsLocalTime) {
    Load("Language",
         "key|Korean|English|Japanese|Chinese|Spanish\n더블바운티이벤트|{더블바운티이벤트}\n"
         "종료일시|{종료일시}\n표시:이름값|{0}: {1}\n");
    const UtcTime now = *ParseIsoTime("2026-03-01T20:00:00Z");
    VirtualClock clock{now, 9h};
    GameEvent::endDateDoubleBounty = now + 1h;
    EXPECT_FALSE(GameEvent::CheckDoubleBounty());

    GameEvent::doubleBounty = true;
    EXPECT_TRUE(GameEvent::CheckDoubleBounty());
    // The event ends at 21:00 UTC, which is 06:00 on the next day with the clock's offset of 9
    // hours. The comparison itself ignores that offset.
    EXPECT_EQ(GameEvent::DoubleBountyNotice(), "{더블바운티이벤트}\n{종료일시}: 2026-03-02 06:00");
    // 61 minutes lead one minute past the end, so the event is over although its switch is still
    // on.
    clock.Advance(61min);
    EXPECT_FALSE(GameEvent::CheckDoubleBounty());
}

TEST_F(Player, StartEmptiesTheGameAndReadsThePreferences) {
    const TemporaryFolder folder;
    Profile::Open(folder.Path());
    Game::player->money = 5;
    // Preferences are written before Start, which reads them and replaces the player and the
    // tables.
    Preferences::SetString("Language", "ja");
    Game::Start();
    EXPECT_EQ(Game::player->money, 0);
    EXPECT_EQ(Game::skillListDB.LineSize(), 0);
    EXPECT_EQ(Game::gameLanguage, GameLanguage::Japanese);
    EXPECT_EQ(Game::TargetFrameRate(), 60);
    EXPECT_FALSE(Game::doNotPlayShakeScreen);

    // An unknown language code falls back to English.
    Preferences::SetString("Language", "fr");
    Preferences::SetInt("60FPS", 0);
    Game::Start();
    EXPECT_EQ(Game::gameLanguage, GameLanguage::English);
    EXPECT_EQ(Game::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace quorvane
