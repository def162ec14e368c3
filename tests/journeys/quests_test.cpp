/*
 * Plays the quest window, the home screen's tracker and the daily quests as a player would,
 * against a test server whose records the tests can change. Most tests start from a save just
 * short of a quest, fulfil it by play or by Edit, claim it, and then compare notices, texts and
 * the stored player. The quest window has four groups: 1 holds the main quests, 2 the region
 * rewards, 3 the contents quests and 4 the achievements. The helpers that open a window start from
 * the home screen, so a test has to get back there first.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/time_texts.hpp"
#include "engine/text/rich_text.hpp"
#include "modes/quests/quest.hpp"
#include "platform/preferences.hpp"
#include "server/player.hpp"
#include "support/game/battle_journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Quests : public BattleJourney {
protected:
    // Works on the server's stored player, not on the game's copy in Game::player.
    void Edit(const std::function<void(PlayerData&)>& change) {
        ChangeStored([&](server::Player& player) { change(player.Data()); });
    }

    void OpenQuests(int group = 1) {
        Tap("PartButton1");
        Tap("QuestButton");
        Tap(fmt::format("questGroup{}", group));
    }

    // Takes a tappable PartButton1 as the sign of the home screen, since covering windows block
    // it. After eight presses it gives up without a failure of its own; the next tap on the home
    // screen then reports the trouble.
    void ReturnHome() {
        for (int presses = 0; presses < 8 && !CanTap("PartButton1"); ++presses) {
            Back();
            Advance(0.5F);
        }
    }

    /// Claims the group's quest, and waits for the window to close and for the reload.
    void Claim(int group) {
        // Fits a claim that is accepted, as the wait relies on the window closing. Tests of
        // refused or failed claims tap the button themselves, because the window stays open then.
        Tap(fmt::format("Group{}CompleteButton", group));
        WaitUntil([] { return !Objects::questPanel.IsShown(); });
        Settle();
    }

    void OpenDailyQuests() {
        Tap("PartButton1");
        Tap("DailyQuestButton");
        WaitFor("DailyQuestPanel");
    }

    // A claimed row disappears but the window stays, so several claims can follow one
    // OpenDailyQuests.
    void ClaimDaily(int number) {
        const std::string row = fmt::format("DailyQuestPanel/quest{}", number);
        Tap(row + "/Button");
        WaitUntilGone(row);
        Settle();
    }

    static std::string TextOf(std::string_view name) { return WithoutTags(Named(name).GetText()); }
    static std::string Tracker() { return TextOf("ViewQuest/viewQuestObject(Clone)/text"); }
    static bool IsLit() { return Named("QuestButton/activateImage").IsShown(); }

    static std::vector<std::string> AchievementRows() {
        std::vector<std::string> texts;
        for (const Node row : Named("SubQuestScrollView/Viewport/Content").Children()) {
            // Rows that are hidden do not count, so the result is what the player can see, from
            // top to bottom.
            if (row.IsShown()) {
                texts.push_back(WithoutTags(row.Child("text").GetText()));
            }
        }
        return texts;
    }
};

/// "(Complete)", in the brackets of the language.
std::string CompletedMark() {
    return Localize::Pattern("표시:괄호안", Localize::Get("완료"));
}

/// A title with the completed mark straight after it, as the quest window writes it.
std::string Done(const std::string& title) {
    return title + CompletedMark();
}

TEST_F(Quests, ANewcomerIsLedThroughTheFirstTwoQuests) {
    StartAs(saves::Fresh);
    EXPECT_EQ(Tracker(), Localize::Get("첫퀘스트ViewQuest문구"));
    EXPECT_TRUE(Sees("MainQuestBar"));
    Tap("viewQuestObject(Clone)");
    WaitFor("fastMoveButton");
    ShotInEveryShape("quests-first");

    Tap("Group1CompleteButton");
    ExpectNotice("퀘미완료알림");
    // A locked group names the quest that opens it, as the home screen's locked tiles do.
    Tap("questGroup3");
    // The text comes from the string table at run time, so fmt::runtime is needed to use it as a
    // format. 28 is the number of cleared main quests with which the contents test below starts,
    // and 7 the number of contents quests it claims before the achievements open.
    ExpectNoticeText(fmt::format(fmt::runtime(Localize::Get("홈:퀘스트조건")), 28));
    Tap("questGroup4");
    ExpectNoticeText(fmt::format(fmt::runtime(Localize::Get("홈:컨텐츠조건")), 7));
    EXPECT_EQ(TextOf("questTitleText"), Localize::Get("첫퀘스트문구"));
    // The early press and the taps on locked groups were answered by the game alone, without a
    // request.
    EXPECT_EQ(Network().CountSent("CompleteQuest"), 0);

    Tap("fastMoveButton");
    Tap(Entry("DungeonViewContents", 1));
    for (int page = 0; page < 3; ++page) {
        Tap("sortieTutorial");
    }
    Enter();
    WaitUntilHome();
    WaitUntil(IsLit);
    EXPECT_EQ(Tracker(), Localize::Get("첫퀘스트ViewQuest문구") + "\n" + CompletedMark());
    Advance(2);
    Shot("quests-tracker-first-done");
    // Read after the battle, so that its gold does not mix with the quest's 30.
    const int gold = Game::player->money;
    OpenQuests();
    EXPECT_FALSE(Sees("fastMoveButton"));
    Shot("quests-complete");
    Claim(1);
    ExpectNotice("골드");
    EXPECT_EQ(Game::player->money, gold + 30);
    EXPECT_FALSE(IsLit());
    EXPECT_THAT(Tracker(), HasSubstr(Localize::Get("q:sPI")));

    OpenQuests();
    Shot("quests-lesson");
    Tap("fastMoveButton");
    Tap("STRButtonObject/UpButton");
    Tap("CloseButton-CharactersPanel");
    // Back on the home screen, without a battle in between.
    WaitUntil([] { return Tracker().find(CompletedMark()) != std::string::npos; });
    EXPECT_THAT(Tracker(), HasSubstr(Localize::Get("q:sPI")));
    WaitUntilGone("CharactersPanel");
    Shot("quests-tracker-done");
    OpenQuests();
    Claim(1);
    EXPECT_EQ(Stored().clearedQuest, 2);
}

TEST_F(Quests, TheTrackerFollowsEveryReloadOfTheRecords) {
    StartAs(Save{.clearedStage = 9, .clearedQuest = 10, .gold = 5000});
    ASSERT_THAT(Tracker(), HasSubstr(Localize::Get("q:equip")));
    EXPECT_THAT(Tracker(), Not(HasSubstr(CompletedMark())));
    Tap("PartButton3");
    Tap("ShopButton");
    Tap("WeaponShopTab");
    const std::string sword = Game::equipmentDB.GetNameLanguage("sword1");
    // The shop's rows share one object name, so the sword is found by the name it displays.
    // Without a match nothing is tapped here, and the purchase then fails at the confirm button.
    for (const Node row : Target("ShopPanel/ShopItemObject(Clone)").Matches()) {
        if (row.Child("itemName").GetText() == sword) {
            Tap(row.Child("PurchaseButton"));
            break;
        }
    }
    Tap("PurchaseConfirmButton");
    Settle();
    // The shop must still be open, or the check below would not show that the tracker changes
    // before the player comes home.
    ASSERT_TRUE(Objects::shopPanel.IsShown());
    EXPECT_THAT(Tracker(), HasSubstr(CompletedMark())) << "while the shop still covers the home screen";
}

TEST_F(Quests, SettingUpABattleIsEnoughForTheQuestsThatAskForAVisit) {
    StartAs(saves::Level12, [](server::Player& player) { player.Data().clearedQuest = 24; });
    OpenQuests();
    Tap("fastMoveButton");
    Tap("JewelDungeonButton");
    Tap("DungeonEnterButton");
    WaitFor(Objects::selectSortiePanel);
    // Leaving from the choice of the party, without a battle, must already count for main quest 25
    // and daily quest 2. The boss list does the same for daily quest 3 further down.
    ReturnHome();
    OpenQuests();
    Claim(1);
    OpenDailyQuests();
    ClaimDaily(2);
    Back();

    OpenBattleList("BossStageButton");
    Tap(Entry("BossViewContents", 1));
    WaitFor(Objects::selectSortiePanel);
    ReturnHome();
    OpenDailyQuests();
    ClaimDaily(3);
    EXPECT_TRUE(Stored().dailyQuest2 && Stored().dailyQuest3);
}

TEST_F(Quests, AnUnlockIsAnnouncedOnlyOnceItsClaimIsAccepted) {
    StartAs(saves::Level12, [](server::Player& player) { player.Data().clearedQuest = 9; });
    OpenQuests();
    // Both faults leave the claim undone: a notice appears, the unlock stays unannounced, and the
    // loading cover has to go so that the button can be pressed again.
    for (const auto& [fault, notice] :
         {std::pair{Fault::LoseRequest, "네트워크불안정"}, std::pair{Fault::ServerFault, "문제발생"}}) {
        Network().Inject("CompleteQuest", fault);
        Tap("Group1CompleteButton");
        ExpectNotice(notice);
        Advance(4);
        EXPECT_FALSE(IsLoading());
    }

    // The server's record has fallen back behind the game's, so the claim is refused and the window catches up.
    Server().WithPlayer(AccountId(), [](server::Player& player) { player.Data().clearedStage = 6; });
    Tap("Group1CompleteButton");
    Advance(4);
    EXPECT_EQ(Notice(), "");
    // With stage 6 on record the quest counts as unfulfilled again, so its jump is back in place
    // of the finished state.
    EXPECT_TRUE(Sees("fastMoveButton"));

    // Stage 7 fulfils the quest once more, and this time the claim goes through: the unlock is
    // announced and the shop loses its lock.
    Edit([](PlayerData& data) { data.clearedStage = 7; });
    Claim(1);
    ExpectNotice("클래스언락");
    EXPECT_FALSE(Named("ShopButton/lockImage").IsShown());

    // One claim short of the daily tickets: the claim from 19 to 20 brings their button to the
    // home screen.
    Edit([](PlayerData& data) { data.clearedQuest = 19; });
    EXPECT_FALSE(Objects::dailyTicketButton.IsShown());
    OpenQuests();
    Claim(1);
    EXPECT_TRUE(Objects::dailyTicketButton.IsShown());
}

TEST_F(Quests, EveryMainQuestReadsWellAndItsJumpArrives) {
    // What a jump must bring within reach, by the word of the quest. Words that are not here have no jump.
    const std::map<std::string, std::string, std::less<>> arrivals{
        {"stg", "StageView/CloseButton"},
        {"level", "StageView/CloseButton"},
        {"3level", "StageView/CloseButton"},
        {"boss", "BossStageView/CloseButton"},
        {"bountyClear", "BossStageView/CloseButton"},
        {"sPI", "CharacterEquipButton"},
        {"addSkill", "CharacterEquipButton"},
        {"skillCount2", "CharacterEquipButton"},
        {"addSkillPoint", "CharacterEquipButton"},
        {"charCount", "CharacterEquipButton"},
        {"jewelUpgrade", "CharacterEquipButton"},
        {"useCreationStone", "CharacterEquipButton"},
        {"jewelEquip", "ItemPanel/CloseButton"},
        {"equip", "ShopPanel/CloseButton"},
        {"make", "CraftingPanel/CloseButton"},
        {"jewelDungeon", "JewelDungeonButton"},
        {"jewelDungeonClear", "JewelDungeonButton"},
    };
    StartAs(saves::Fresh);
    const int last = Calculator::GetIntVariousData("maxQuestNumber");
    for (int cleared = 0; cleared <= last; ++cleared) {
        // Sets the game's own copy instead of claiming, so the loop can show each main quest
        // without fulfilling the one before. The range includes `last` itself.
        Game::player->clearedQuest = cleared;
        const std::string code = Quest::GetQuestData();
        SCOPED_TRACE(code);
        Tap("PartButton1");
        Tap("QuestButton");
        WaitFor("Group1CompleteButton");
        EXPECT_THAT(ScreenProblems(), testing::IsEmpty());

        const auto arrival = arrivals.find(Quest::MainQuestCode{code}.word);
        // Checks the table in both directions: a jump whose word is not listed fails, and so does
        // a listed word without a jump.
        ASSERT_EQ(Sees("fastMoveButton"), arrival != arrivals.end());
        if (arrival != arrivals.end()) {
            Tap("fastMoveButton");
            // One exception to the table: "level:5" has the word "level", but its jump ends at the
            // mini menu and not at the stage view.
            const Target place = code == "level:5" ? Target{Objects::miniMenuPanel} : Target{arrival->second};
            Advance(1.5F);
            // Being shown is not enough; the place must also be free to tap. The message names
            // what stands in the way.
            EXPECT_TRUE(CanTap(place)) << ReachOf(place).obstacle;
        }
        ReturnHome();
    }
}

TEST_F(Quests, TheContentsQuestsOpenTheModesOneByOne) {
    StartAs(saves::Level30, [](server::Player& player) {
        player.Data().clearedQuest = 28;
        // Both are set to 0: the contents quests start from the first, and the arena rivals keep
        // the last one unfulfilled until the Edit below.
        player.Data().clearedContentsQuest = player.Data().clearedArenaRival = 0;
    });
    EXPECT_TRUE(Sees("ImportantAlert"));
    // One pair for each of the first six quests, in the order of claiming. An empty pair is a
    // quest that opens no mode, so no notice or lock is checked for it.
    const std::vector<std::pair<std::string, std::string>> openings{
        {"경던오픈", "ExpDungeonButton"},
        {"골던오픈", "TreasureDungeonButton"},
        {},
        {"미궁오픈", "LabyrinthButton"},
        {},
        {"아레나오픈", "ArenaButton"},
    };
    for (const auto& [notice, tile] : openings) {
        // The claim at the end of each round raises clearedContentsQuest, so this number runs from
        // 0 to 5 along with the list.
        const std::string title = Localize::Get(fmt::format("컨퀘{}", Game::player->clearedContentsQuest));
        EXPECT_THAT(Tracker(), HasSubstr(title));
        // The tracker opens the window on the quest it shows, here group 3, so OpenQuests is not
        // needed before the claim.
        Tap("viewQuestObject(Clone)");
        Advance(1);
        EXPECT_EQ(TextOf("questTitleText"), Done(title));
        Claim(3);
        if (!notice.empty()) {
            ExpectNotice(notice);
            EXPECT_FALSE(Named(tile + "/lockImage").IsShown()) << tile;
        }
    }

    OpenQuests(3);
    Shot("quests-contents");
    Tap("Group3CompleteButton");
    ExpectNotice("퀘미완료알림");
    Tap("fastMoveButton");
    WaitFor(Objects::arenaPanel);
    Back();

    Edit([](PlayerData& data) { data.clearedArenaRival = 3; });
    OpenQuests(3);
    Claim(3);
    ExpectNotice("업적퀘스트오픈");
    EXPECT_FALSE(Sees("ImportantAlert"));

    OpenQuests(3);
    EXPECT_EQ(TextOf("questTitleText"), Localize::Get("컨퀘완"));
    EXPECT_FALSE(Sees("Group3CompleteButton"));
    // The lock has to be seen first and fade afterwards. A wait between opening the window and
    // this line could miss it.
    EXPECT_TRUE(Sees("questGroup4/lockimage"));
    WaitUntil([] { return Named("questGroup4/lockimage").GetColor().a == 0; });
}

TEST_F(Quests, TheTrackerNamesTheNextBossOnlyBetweenTwo) {
    StartAs(saves::Level30);
    const int next = Game::bossStageDB.GetRequireClearStage(3);
    // Each call stores the progress and restarts the game, so the last call also sets the scene
    // for the tap that follows.
    const auto tracks = [&](int boss, int stage) {
        Edit([&](PlayerData& data) { data.clearedBoss = boss, data.clearedStage = stage; });
        Restart();
        return Sees("viewQuestObject(Clone)");
    };
    EXPECT_FALSE(tracks(0, 1));
    // With boss 2 beaten and the stage for boss 3 cleared there is nothing left to clear on the
    // way, so no tracker. One stage less, `next - 1`, brings it back.
    EXPECT_FALSE(tracks(2, next));
    ASSERT_TRUE(tracks(2, next - 1));
    Shot("quests-tracker");
    Tap("viewQuestObject(Clone)");
    WaitFor(Objects::stageViewPanel);
}

TEST_F(Quests, RegionRewardsAreClaimedInOrderUntilNoneIsLeft) {
    StartAs(saves::Level50, [](server::Player& player) { player.Data().questClearStageGroup = 15; });
    OpenQuests(2);
    EXPECT_EQ(TextOf("questTitleText"), Done("16-15 " + Localize::Get("클리어")));
    Claim(2);

    OpenQuests(2);
    Shot("quests-region");
    Tap("Group2CompleteButton");
    ExpectNotice("퀘미완료알림");
    EXPECT_TRUE(CanTap("fastMoveButton"));
    // The save is one stage short of the seventeenth reward. The two claims take
    // questClearStageGroup from 15 to 16 and then to 17.
    Edit([](PlayerData& data) { ++data.clearedStage; });
    Claim(2);
    EXPECT_EQ(Stored().questClearStageGroup, 17);

    // The main quest, which the window opens on, then has a jump and an explanation to leave behind.
    Edit([](PlayerData& data) { data.clearedQuest = 34; });
    OpenQuests(2);
    for (const char* gone : {"questTitleText", "questText", "fastMoveButton", "Group2CompleteButton"}) {
        EXPECT_FALSE(Sees(gone)) << gone;
    }
    Shot("quests-regions-done");
}

TEST_F(Quests, AchievementsAreListedOnceEachAndPayCrystals) {
    StartAs(saves::Level12, [](server::Player& player) {
        player.Data().clearedContentsQuest = Quest::ContentsSteps;
        player.Data().getFaceCount = 60;
        player.Data().clearedGoldDungeon = 10;
    });
    const auto text = [](int number) { return Localize::Get(fmt::format("업퀘{}", number)); };
    OpenQuests(4);
    // OpenQuests has already tapped this group; the second tap must not list the achievements
    // twice.
    Tap("questGroup4");
    Advance(2);
    std::vector<std::string> rows = AchievementRows();
    // Fatal on a wrong count, because taking the first three of a shorter span would be undefined.
    // Rows ready to claim come first, and an achievement stays out of the list until its
    // predecessor is claimed.
    ASSERT_EQ(rows.size(), 34U) << "sixteen wait for their predecessors";
    EXPECT_THAT(std::span{rows}.first(3), testing::ElementsAre(text(30), text(35), text(42)));
    EXPECT_THAT(rows, Not(Contains(text(36))));
    Shot("achievements");

    const int crystals = Game::player->crystal;
    // Both rounds tap the same name: a claimed row moves to the end, so the button then found
    // belongs to the next one. Together they pay 200 + 50 crystals.
    for (int claim = 0; claim < 2; ++claim) {
        Tap("SubQuestScrollView/completeButton");
        Settle();
    }
    Advance(1);
    EXPECT_EQ(Game::player->crystal, crystals + 200 + 50);
    rows = AchievementRows();
    EXPECT_THAT(std::span{rows}.last(2), testing::ElementsAre(Done(text(30)), Done(text(35))));
    // Claiming 35 brings in 36, while 37 goes on waiting for 36.
    EXPECT_THAT(rows, Contains(text(36)));
    EXPECT_THAT(rows, Not(Contains(text(37))));
    ScrollTo(Named("SubQuestScrollView/Viewport/Content").Children().back());
    Shot("achievements-claimed");
}

TEST_F(Quests, TicketsAndDailyQuestsComeBackTheNextDay) {
    StartAs(saves::Level12, [](server::Player& player) {
        player.Data().clearedQuest = 25;
        player.Data().dailyRewardCount = 59;
    });
    const std::string adCounter = Calculator::GetVariousData("VAC");
    // Any number but 0 would do; taking the daily tickets must reset the counter.
    Preferences::SetInt(adCounter, 7);
    OpenDailyQuests();
    for (const char* button : {"quest1/Button", "quest2/Button", "quest3/Button"}) {
        Tap(button);
    }
    ExpectNotice("퀘미완료알림");
    Tap("allclearButton");
    ExpectNotice("모두클요망");
    Back();

    // The answer is lost, yet the tickets must be announced and arrive once: five more, not ten.
    Network().Inject("DailyTicket", Fault::LoseAnswer);
    Tap("PartButton6");
    Tap("DailyTicketButton");
    ExpectNotice("일일티켓지급알림");
    Settle();
    EXPECT_FALSE(Sees("DailyTicketButton"));
    EXPECT_EQ(Game::player->itemList.jewelDTicket, saves::Level12.items + 5);
    EXPECT_EQ(Preferences::GetInt(adCounter), 0);

    OpenDailyQuests();
    Shot("daily-quests");
    // This quest was refused above and can be claimed now that the day's tickets are taken.
    ClaimDaily(1);
    // These ticket counts make daily quests 2 and 3 claimable here, without setting up a battle.
    Edit([](PlayerData& data) { data.itemList.expDTicket = data.bountyTicket = 2; });
    ClaimDaily(2);
    ClaimDaily(3);
    ExpectNoticeText(Game::itemDB.GetNameLanguage("ironOre"));

    const std::string prize = Game::itemDB.GetNameLanguage("memoryFruit");
    // An answer of false must announce no prize and must leave the button in place, as it is
    // tapped again below.
    Network().Inject("ClearDailyReward", Fault::AnswerFalse);
    Tap("allclearButton");
    Settle();
    EXPECT_THAT(Notice(), Not(HasSubstr(prize)));

    // The delay holds the reload back for two seconds, long enough to see that the button is
    // already gone between the accepted claim and the new records.
    Network().Inject("GetUserData", {.delay = 2s});
    Tap("allclearButton");
    ExpectNoticeText(prize);
    EXPECT_FALSE(Sees("allclearButton")) << "while the reload is under way";
    Settle();
    EXPECT_FALSE(Sees("allclearButton"));
    // The save had 59 rewards, and this one makes 60.
    EXPECT_EQ(TextOf("daystext"), Calculator::GetDaysText(60));
    EXPECT_THAT(TextOf("dailyRewardText3"), HasSubstr(prize));
    Shot("daily-quests-done");
    Back();

    // The game learns of the new day with its next reload, here that of a quest.
    PassTime(24h);
    OpenQuests();
    Claim(1);
    OpenDailyQuests();
    EXPECT_TRUE(Sees("quest1") && Sees("quest2") && Sees("quest3"));
    EXPECT_EQ(TextOf("dailyRewardText3"), "1500 Gold");
    Tap("dailyRewardListButton");
    WaitFor(Target::Showing(
        Localize::Labelled(Calculator::GetDaysText(2), Game::itemDB.GetNameLanguage("expBooster") + " x 25")));
    Shot("daily-prizes");
    Tap("BigPanel/CloseButton");
    Tap("DailyQuestPanel/CloseButton");

    // With 99 tickets of one kind the day's gift is turned down, and the stored flag stays false,
    // so the gift is not used up.
    Edit([](PlayerData& data) { data.itemList.goldDTicket = 99; });
    Tap("PartButton6");
    Tap("DailyTicketButton");
    ExpectNotice("많은티켓보유중");
    EXPECT_FALSE(Stored().dailyTicket);
}

}  // namespace
}  // namespace quorvane
