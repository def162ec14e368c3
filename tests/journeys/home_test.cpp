#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "server/player.hpp"
#include "support/game/journey.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/home/main_panel.hpp"
#include "ui/home/panel_page.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr int PartCount = 7;

class Home : public Journey {
protected:
    /// The part that is shown once the screen has come to rest.
    int RestingPart() {
        Advance(0.5F);
        std::vector<int> shown;
        for (int part = 1; part <= PartCount; ++part) {
            if (const Node object = HomePartObject(static_cast<HomePart>(part)); object.IsShown()) {
                EXPECT_EQ(object.Position(), Vec2{});
                shown.push_back(part);
            }
        }
        EXPECT_EQ(shown.size(), 1U);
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

    void ReturnHome() {
        StartRoutine(MainPanel::OnMainPanel());
        Frames(2);
    }

    /// The home screen's buttons that wear a mark.
    static std::vector<std::string> Marked(std::string_view mark) {
        std::vector<std::string> buttons;
        for (const Node node : Objects::mainPanel.Subtree()) {
            if (node.Name() == mark && node.IsShown()) {
                buttons.push_back(node.Parent().Name());
            }
        }
        return buttons;
    }

    static bool IsOn(std::string_view toggle) { return Named(toggle).Get<Toggle>().IsOn(); }
};

TEST_F(Home, TabsArrowsWheelAndDragMoveBetweenTheParts) {
    StartAs(saves::Fresh);
    EXPECT_EQ(RestingPart(), 1);
    Tap("up");
    EXPECT_EQ(RestingPart(), 1);
    EXPECT_TRUE(Sees("MenuMovingGuideTextImage"));
    Shot("home-first-visit");

    Tap("down");
    EXPECT_EQ(RestingPart(), 2);
    EXPECT_FALSE(Sees("MenuMovingGuideTextImage"));

    Wheel("CharactersButton", -2);
    EXPECT_EQ(RestingPart(), 4);
    Drag("StageButton", {-300, 0});
    EXPECT_EQ(RestingPart(), 5);
    EXPECT_FALSE(Objects::stageViewPanel.IsShown());
    Drag("TowerButton", {80, 0});
    EXPECT_EQ(RestingPart(), 5) << "a slip of the hand springs back";
    Wheel("PartButton3", -9);
    Tap("down");
    EXPECT_EQ(RestingPart(), 7);

    const auto sounds = PlayedSounds().size();
    Tap("PartButton7");
    EXPECT_EQ(RestingPart(), 7);
    EXPECT_EQ(PlayedSounds().size(), sounds);

    ShootEveryPart("home-locked");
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
    Network().Inject("GetUserData", {.delay = Seconds{3}});
    Tap("GuestLogin");
    WaitFor("PartButton1");
    Advance(4);
    EXPECT_THAT(Marked("lockImage"), IsEmpty());
    EXPECT_TRUE(Objects::dailyTicketButton.IsShown());
}

TEST_F(Home, TheDoubleBountyAndANewBountyAreAnnounced) {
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

    Calculator::OnPanel(Objects::questPanel);
    Advance(0.5F);
    FastMove::Onclick("Stage");
    EXPECT_EQ(RestingPart(), 4);
    EXPECT_FALSE(Objects::questPanel.IsShown());
    EXPECT_TRUE(Objects::stageViewPanel.IsShown());

    FastMove::Onclick("nowhere");
    EXPECT_EQ(RestingPart(), 4);
}

TEST_F(Home, SettingsAndTheLanguageSurviveARestart) {
    StartAs(saves::Fresh);
    const std::string other = Game::gameLanguage == GameLanguage::Japanese ? "es" : "ja";
    Tap("SettingButton");
    WaitFor("SetFPS");
    EXPECT_TRUE(IsOn("SetFPS") && IsOn("ShakeScreen") && IsOn("SetNextBattleBackgroundFastMovingEffect"));
    Shot("settings");
    Tap("MusicSlider");
    Tap("ShakeScreen");
    Tap("SetFPS");
    ExpectNotice("재접속시적용알림");
    EXPECT_EQ(GameTime::FrameRate(), 60);
    EXPECT_EQ(Preferences::GetInt("ShakeScreen"), 1);

    Tap("LanguageButton");
    Tap("LanguagePanel/" + other);
    WaitFor("RestartButton");
    Shot("language");
    Tap("RestartButton");
    EXPECT_EQ(Device::RequestedExit(), Device::Exit::Relaunch);

    Restart();
    EXPECT_EQ(LanguageCode(Game::gameLanguage), other);
    EXPECT_EQ(GameTime::FrameRate(), 30);
    EXPECT_TRUE(Game::doNotPlayShakeScreen);
    EXPECT_FALSE(IsOn("SetFPS") || IsOn("ShakeScreen"));
    EXPECT_TRUE(IsOn("SetNextBattleBackgroundFastMovingEffect"));
    EXPECT_NEAR(Objects::musicSlider.Get<Slider>().Value(), 0.5F, 0.01F);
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
    for (int topic = 1; topic < list.ChildCount(); ++topic) {
        Tap(list.ChildAt(topic));
        EXPECT_EQ(Named("boardTitle").GetText(), list.ChildAt(topic).Child("itemName").GetText());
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
    EXPECT_THAT(opened, ElementsAre("https://example.org/chat", "https://example.org/store"));
    Device::SetLinkOpener({});
}

TEST_F(Home, APagedPanelClosesAfterItsLastPage) {
    StartAs(saves::Fresh);
    const Node panel = Scene::Build(R"(<node name="Pages" color="ink" click="PanelPage.OnClick">
        <node name="One"/><node name="Two"/></node>)",
                                    Named("WindowPanel"));
    for (int reading = 0; reading < 2; ++reading) {
        PanelPage::Initialize(panel);
        EXPECT_TRUE(Sees("One") && !Sees("Two"));
        Tap(panel);
        EXPECT_TRUE(Sees("Two") && !Sees("One"));
        Tap(panel);
        EXPECT_FALSE(panel.IsShown());
    }
}

TEST_F(Home, PowerSavingEndsOnlyAfterATwoSecondHold) {
    StartAs(saves::Fresh);
    const Node text = Objects::powerSavingModeText;
    for (int visit = 0; visit < 2; ++visit) {
        const auto sounds = PlayedSounds().size();
        Named("PowerSavingModeButton").Click();
        WaitFor("PowerSavingPanel");
        EXPECT_TRUE(Game::powerSavingMode);
        EXPECT_EQ(GameTime::FrameRate(), 15);
        EXPECT_EQ(PlayedSounds().size(), sounds);
        EXPECT_EQ(text.Scale().x, 1);
        EXPECT_THAT(text.GetText(), testing::AllOf(HasSubstr(Localize::Get("해제방법")), Not(HasSubstr("-100"))));

        LongPress("PowerSavingPanel", 1.6F);
        EXPECT_THAT(text.GetText(), HasSubstr("<color=yellow>Power Saving "));
        Shot("power-saving");
        Advance(2);
        EXPECT_TRUE(Game::powerSavingMode);
        EXPECT_THAT(text.GetText(), Not(HasSubstr("yellow")));

        LongPress("PowerSavingPanel", 2.3F);
        WaitUntilGone("PowerSavingPanel");
        EXPECT_FALSE(Game::powerSavingMode);
        EXPECT_EQ(GameTime::FrameRate(), 60);
    }
}

TEST_F(Home, TheBackKeyWakesFromPowerSavingAndLeavesTheWindowsBehindAlone) {
    StartAs(saves::Fresh);
    Tap("SettingButton");
    for (const bool overWindow : {true, false}) {
        Named("PowerSavingModeButton").Click();
        WaitFor("PowerSavingPanel");
        Back();
        Advance(0.5F);
        Back();
        WaitUntilGone("PowerSavingPanel");
        EXPECT_FALSE(Game::powerSavingMode);
        EXPECT_EQ(Objects::settingWindow.IsShown(), overWindow);
        EXPECT_FALSE(Objects::quitWindow.IsShown());

        Back();
        Advance(0.5F);
        EXPECT_FALSE(Objects::settingWindow.IsShown()) << "the key acts as usual once awake";
        EXPECT_EQ(Objects::quitWindow.IsShown(), !overWindow);
    }
}

}  // namespace
}  // namespace quorvane
