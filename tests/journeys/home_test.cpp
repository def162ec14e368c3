/*
 * Drives the home screen with taps, drags and wheel turns, then checks which of its seven parts
 * comes to rest and which marks, icons and panels are shown. The tests start from a saved player;
 * several then change the stored player or a GameEvent flag and run the main panel's routine
 * again, so that the screen shows the new state. Steps within a test build on each other: the part
 * that one gesture reaches is where the next one starts.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "platform/device.hpp"
#include "server/player.hpp"
#include "support/game/journey.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/home/main_panel.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Parts are numbered from 1, so loops over them run up to and including this value.
constexpr int PartCount = 7;

class Home : public Journey {
protected:
    /// The part that is shown once the screen has come to rest.
    int RestingPart() {
        // Half a second lets a move finish; before that, more than one part could be in view or
        // off its place.
        Advance(0.5F);
        std::vector<int> shown;
        for (int part = 1; part <= PartCount; ++part) {
            if (const Node object = HomePartObject(static_cast<HomePart>(part)); object.IsShown()) {
                EXPECT_EQ(object.Position(), Vec2{});
                shown.push_back(part);
            }
        }
        EXPECT_EQ(shown.size(), 1U);
        // The check above does not stop the function. With no part shown, at() throws instead of
        // returning a made-up number.
        return shown.at(0);
    }

    void ShootEveryPart(const std::string& name, bool inEveryShape = false) {
        for (int part = 1; part <= PartCount; ++part) {
            Tap(fmt::format("PartButton{}", part));
            EXPECT_EQ(RestingPart(), part);
            const std::string shot = fmt::format("{}-{}", name, part);
            inEveryShape ? ShotInEveryShape(shot) : Shot(shot);
        }
    }

    // Runs the main panel's routine again without a new login, which is how a test shows changes
    // made since the screen was last drawn.
    void ReturnHome() {
        StartRoutine(MainPanel::OnMainPanel());
        Frames(2);
    }

    /// The home screen's buttons that wear a mark.
    static std::vector<std::string> Marked(std::string_view mark) {
        std::vector<std::string> buttons;
        for (const Node node : Objects::mainPanel.Subtree()) {
            // A hidden mark still exists in the tree, so the name alone is not enough. The button
            // is the mark's direct parent.
            if (node.Name() == mark && node.IsShown()) {
                buttons.push_back(node.Parent().Name());
            }
        }
        return buttons;
    }
};

TEST_F(Home, TabsArrowsWheelAndDragMoveBetweenTheParts) {
    StartAs(saves::Fresh);
    EXPECT_EQ(RestingPart(), 1);
    // The first part has nothing above it: the arrow neither wraps round nor uses up the guide,
    // which goes with the first real move.
    Tap("up");
    EXPECT_EQ(RestingPart(), 1);
    EXPECT_TRUE(Sees("MenuMovingGuideTextImage"));
    Shot("home-first-visit");

    Tap("down");
    EXPECT_EQ(RestingPart(), 2);
    EXPECT_FALSE(Sees("MenuMovingGuideTextImage"));

    // Each wheel step is one part, so -2 leads from 2 to 4. The drag of -300 then moves on by a
    // single part, to 5.
    Wheel("CharactersButton", -2);
    EXPECT_EQ(RestingPart(), 4);
    Drag("StageButton", {-300, 0});
    EXPECT_EQ(RestingPart(), 5);
    // The drag began on StageButton, and letting go must not count as a tap on it.
    EXPECT_FALSE(Objects::stageViewPanel.IsShown());
    Drag("TowerButton", {80, 0});
    EXPECT_EQ(RestingPart(), 5) << "a slip of the hand springs back";
    // Nine steps from part 5 would lead to 14; the move stops at 7, and the arrow after it changes
    // nothing.
    Wheel("PartButton3", -9);
    Tap("down");
    EXPECT_EQ(RestingPart(), 7);

    // Tapping the tab of the part already shown is silent, so the count of sounds must stay the
    // same.
    const auto sounds = PlayedSounds().size();
    Tap("PartButton7");
    EXPECT_EQ(RestingPart(), 7);
    EXPECT_EQ(PlayedSounds().size(), sounds);

    ShootEveryPart("home-locked");
}

TEST_F(Home, ADragThatSpringsBackHasStillServedTheGuide) {
    StartAs(saves::Fresh);
    EXPECT_TRUE(Sees("MenuMovingGuideTextImage"));
    Drag("QuestButton", {-120, 0});
    EXPECT_EQ(RestingPart(), 1);
    EXPECT_FALSE(Sees("MenuMovingGuideTextImage")) << "the player has found that the parts move";
}

TEST_F(Home, LocksAndBadgesFollowThePlayersProgress) {
    StartAs(saves::Level12);
    EXPECT_THAT(
        Marked("lockImage"),
        UnorderedElementsAre("DailyQuestButton", "RaidButton", "MonsterCastleButton", "LabyrinthButton", "TowerButton",
                             "ArenaButton", "ExpDungeonButton", "TreasureDungeonButton", "JewelDungeonButton"));
    EXPECT_THAT(Marked("redpoint"), IsEmpty()) << "bounty tickets alone light nothing below level 15";
    EXPECT_FALSE(Sees("arenaKeyImage"));
    EXPECT_TRUE(Objects::dailyTicketButton.IsShown());

    ChangeStored([](server::Player& player) {
        player.Data().clearedQuest = 44;
        player.Data().clearedContentsQuest = 7;
        player.Data().dailyTicket = true;
        player.CharacterAt(0).level = 23;
    });
    ReturnHome();
    EXPECT_THAT(Marked("lockImage"), IsEmpty());
    EXPECT_THAT(Marked("redpoint"),
                UnorderedElementsAre("DailyQuestButton", "CharactersButton", "BossStageButton", "TowerButton"));
    EXPECT_TRUE(Sees("arenaKeyImage"));
    EXPECT_FALSE(Objects::dailyTicketButton.IsShown());
    EXPECT_TRUE(Objects::adGetGoldDungeonTicketButton.IsShown());

    // These values put out the four marks seen above, while the player's progress stays as it was.
    ChangeStored([](server::Player& player) {
        player.Data().dailyReward = true;
        player.Data().dailyGetFace = true;
        player.Data().bountyTicket = 0;
        player.Data().getTowerReward = 1'200;
    });
    ReturnHome();
    EXPECT_THAT(Marked("redpoint"), IsEmpty());
}

TEST_F(Home, ASlowFirstLoadStillOpensTheRightButtons) {
    Prepare(saves::Level30);
    Launch();
    // The delay is set before the login that asks for the data. Advancing by 4 outlasts its 3
    // seconds, so the locks are judged after the late answer.
    Network().Inject("GetUserData", {.delay = Seconds{3}});
    Tap("GuestLogin");
    WaitFor("PartButton1");
    Advance(4);
    EXPECT_THAT(Marked("lockImage"), IsEmpty());
    EXPECT_TRUE(Objects::dailyTicketButton.IsShown());
}

TEST_F(Home, TheDoubleBountyAndANewBountyAreAnnounced) {
    // The player logs in at 14 and the store then moves to 15, so the new bounty appears between
    // two visits to the home screen.
    StartAs(saves::Level30, [](server::Player& player) { player.Data().clearedStage = 14; });
    GameEvent::doubleBounty = true;
    GameEvent::endDateDoubleBounty = Clock::UtcNow() + std::chrono::hours{1};
    ChangeStored([](server::Player& player) { player.Data().clearedStage = 15; });
    ReturnHome();
    EXPECT_FALSE(Sees("EventIcon-DoubleBounty"));
    ExpectNotice("새현상금");
    EXPECT_FALSE(Alerts::newBounty);
    ShootEveryPart("home", true);
    Tap("EventIcon-DoubleBounty");
    ExpectNotice("더블바운티이벤트");

    // Two hours pass the end set one hour ahead. The test leaves doubleBounty as it is, so the end
    // time alone has to remove the icon.
    PassTime(std::chrono::hours{2});
    ReturnHome();
    Advance(2);
    EXPECT_FALSE(Sees("EventIcon-DoubleBounty"));
}

TEST_F(Home, ShortcutsGoToTheirPartAndOpenOnlyWhatIsUnlocked) {
    StartAs(saves::Fresh);
    FastMove::Onclick("arena");
    EXPECT_EQ(RestingPart(), 5);
    EXPECT_FALSE(Objects::arenaPanel.IsShown());

    // An open panel would cover the target, so the shortcut has to close it as well as move to
    // part 4.
    Calculator::OnPanel(Objects::questPanel);
    Advance(0.5F);
    FastMove::Onclick("Stage");
    EXPECT_EQ(RestingPart(), 4);
    EXPECT_FALSE(Objects::questPanel.IsShown());
    EXPECT_TRUE(Objects::stageViewPanel.IsShown());

    // An unknown name is ignored and the current part stays.
    FastMove::Onclick("nowhere");
    EXPECT_EQ(RestingPart(), 4);
}

TEST_F(Home, HelpHasSixTopicsAndTheCreditsNameTheArtists) {
    StartAs(saves::Fresh);
    Tap("PartButton7");
    Tap("HelpButton");
    Tap("InfoPanel/CloseButton");
    WaitUntilGone("InfoPanel");
    Tap("HelpButton");
    const Node list = WaitFor("infoScrollView").Get<ScrollView>().Content();
    ASSERT_EQ(list.ChildCount(), 7);
    const ScrollView& board = Objects::infoPanel.Child("board/Scroll View").Get<ScrollView>();
    // Child 0 is not a topic: seven children make six topics, numbered 1 to 6.
    for (int topic = 1; topic < list.ChildCount(); ++topic) {
        Tap(list.ChildAt(topic));
        EXPECT_EQ(Named("boardTitle").GetText(), list.ChildAt(topic).Child("itemName").GetText());
        // The wheel turn at the end of the previous pass moved the board, so this shows that a
        // newly chosen topic starts from position 1 again.
        EXPECT_EQ(board.Position().y, 1);
        Shot(fmt::format("help-{}", topic));
        Wheel("board/Scroll View", -3);
    }
    Back();

    Tap("CreditsButton");
    WaitFor("BigPanel");
    EXPECT_THAT(Named("contentText").GetText(), testing::AllOf(HasSubstr("game-icons.net"), HasSubstr("CC BY 3.0")));
    Shot("credits");
}

TEST_F(Home, OnlyWebAddressesAreOpened) {
    StartAs(saves::Level12);
    std::vector<std::string> opened;
    // The opener keeps a reference to the local list, so it is replaced at the end of the test
    // before the list goes away.
    Device::SetLinkOpener([&](const std::string& address) { opened.push_back(address); });
    EXPECT_FALSE(Sees("DiscordButton"));
    GameEvent::discordButtonAvailable = true;
    ReturnHome();
    for (const char* address : {"", "file:///etc/passwd", "https://example.org/chat"}) {
        Game::variousDataDB.Set("disclink", address);
        Tap("DiscordButton");
    }

    Game::variousDataDB.Set("addressPS", "https://example.org/store");
    Calculator::OnPanel(Objects::rateRequestPanel);
    WaitFor("Rate");
    Shot("rating-request");
    Tap("Rate");
    WaitUntilGone("RatingRequestPanel");
    // The list must match exactly and in order: the file address was tapped too, and must not have
    // reached the opener.
    EXPECT_THAT(opened, ElementsAre("https://example.org/chat", "https://example.org/store"));
    Device::SetLinkOpener({});
}
}  // namespace
}  // namespace quorvane
