/*
 * Plays through the settings window, the language choice and power saving the way a player would,
 * by taps, holds and the back key, and checks game state, stored preferences and shown texts after
 * each step. A choice made in one run is checked again after the game has been started anew.
 * Changing the language ends in a request to relaunch, which the tests read from the device and
 * then carry out themselves. Power saving is entered by its button and left by a long hold or by
 * the back key.
 */
#include <map>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "backend/machine_texts.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/utf8.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The player's settings, the language and power saving.
class Settings : public Journey {
protected:
    static bool IsOn(std::string_view toggle) { return Named(toggle).Get<Toggle>().IsOn(); }
};

TEST_F(Settings, SettingsAndTheLanguageSurviveARestart) {
    StartAs(saves::Fresh);
    // Picks a language that differs from the running one, so that the choice is a real change: a
    // Japanese run goes to Spanish, any other to Japanese.
    const std::string other = Game::gameLanguage == GameLanguage::Japanese ? "es" : "ja";
    Tap("SettingButton");
    WaitFor("SetFPS");
    EXPECT_TRUE(IsOn("SetFPS") && IsOn("ShakeScreen") && IsOn("SetNextBattleBackgroundFastMovingEffect"));
    Shot("settings");
    // The tap leaves the slider at about half, which the last check after the restart reads back.
    Tap("MusicSlider");
    Tap("ShakeScreen");
    Tap("SetFPS");
    ExpectNotice("재접속시적용알림");
    // The lower frame rate waits for the next start: it is still 60 here and 30 after the restart.
    EXPECT_EQ(GameTime::FrameRate(), 60);
    // The stored value is the reverse of the toggle: switching the shaking off stores 1, which
    // comes back as doNotPlayShakeScreen.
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

TEST_F(Settings, TheTitleSpeaksTheChosenLanguageAfterARestartAndAfterQuitting) {
    // The system speaks another language, and the player chooses the one of this run, so that the shot shows it.
    const std::string chosen = Device::Language();
    // Must come after the device's language is read and before the game starts, which would
    // otherwise start in the chosen language and fail the assertion below.
    setenv("LANGUAGE", chosen == "en" ? "es" : "en", 1);
    const std::map<std::string, std::string> startGames{{"ko", "게임 시작"},
                                                        {"en", "Start Game"},
                                                        {"ja", "ゲームを開始"},
                                                        {"zh", "开始游戏"},
                                                        {"es", "Comenzar juego"}};
    const std::string& startGame = startGames.at(chosen);
    const std::map<std::string, std::string> retries{{"ko", "다시 시도해 주세요."},
                                                     {"en", "Please try again."},
                                                     {"ja", "もう一度お試しください。"},
                                                     {"zh", "请重试。"},
                                                     {"es", "Vuelve a intentarlo."}};
    StartAs(saves::Fresh);
    ASSERT_NE(LanguageCode(Game::gameLanguage), chosen);
    Tap("SettingButton");
    Tap("LanguageButton");
    Tap("LanguagePanel/" + chosen);
    Tap("RestartButton");
    ASSERT_EQ(Device::RequestedExit(), Device::Exit::Relaunch);

    // The first pass follows the requested relaunch, the second a plain shutdown, so the choice
    // must come from what was stored and not from the relaunch.
    for (const char* start : {"after the restart", "after quitting and starting again"}) {
        Shutdown();
        Launch();
        EXPECT_EQ(WaitFor("GuestLogin").GetText(), startGame) << start;
        EXPECT_EQ(MachineTexts::Get(MachineTexts::Text::RetryPlease), retries.at(chosen))
            << "so do the title's notices of faults, " << start;
        Shot("title-chosen-language");
        Tap("GuestLogin");
        WaitForMainScene();
        EXPECT_EQ(LanguageCode(Game::gameLanguage), chosen) << start;
    }
}

TEST_F(Settings, PowerSavingEndsOnlyAfterATwoSecondHold) {
    StartAs(saves::Fresh);
    const Node text = Objects::powerSavingModeText;
    // The second visit shows that the first hold left nothing behind: the text is back at scale 1
    // and without a count below zero.
    for (int visit = 0; visit < 2; ++visit) {
        const auto sounds = PlayedSounds().size();
        Named("PowerSavingModeButton").Click();
        WaitFor("PowerSavingPanel");
        EXPECT_TRUE(Game::powerSavingMode);
        EXPECT_EQ(GameTime::FrameRate(), 15);
        EXPECT_EQ(PlayedSounds().size(), sounds);
        EXPECT_EQ(text.Scale().x, 1);
        EXPECT_THAT(text.GetText(), testing::AllOf(HasSubstr(Localize::Get("해제방법")), Not(HasSubstr("-100"))));

        // 1.6 seconds is short of the two that waking takes, so the title must be lit in part but
        // not in full.
        LongPress("PowerSavingPanel", 1.6F);
        const std::string title = "Power Saving Mode";
        const std::string& shown = text.GetText();
        // Cuts out what stands between the colour tags. From "<color=yellow>Power Sav</color>ing
        // Mode" it takes "Power Sav", 9 of the title's 17 characters.
        const std::size_t litFrom = shown.find("<color=yellow>") + std::string_view{"<color=yellow>"}.size();
        const std::string lit = shown.substr(litFrom, shown.find("</color>", litFrom) - litFrom);
        EXPECT_TRUE(!lit.empty() && lit.size() < title.size() && title.starts_with(lit) && Utf8::Repaired(lit) == lit)
            << "a part of the title, in whole characters: " << shown;
        Shot("power-saving");
        // A hold given up early counts for nothing: two seconds later the mode is still on and no
        // part of the title is lit.
        Advance(2);
        EXPECT_TRUE(Game::powerSavingMode);
        EXPECT_THAT(text.GetText(), Not(HasSubstr("yellow")));

        LongPress("PowerSavingPanel", 2.3F);
        WaitUntilGone("PowerSavingPanel");
        EXPECT_FALSE(Game::powerSavingMode);
        EXPECT_EQ(GameTime::FrameRate(), 60);
    }

    // The title is the same English words in every language; what the hold does is told in the player's.
    Game::gameLanguage = GameLanguage::Korean;
    Named("PowerSavingModeButton").Click();
    WaitFor("PowerSavingPanel");
    LongPress("PowerSavingPanel", 1.6F);
    // The tags have to go first, as the closing one stands inside the half-lit title and would
    // split the words searched for.
    EXPECT_THAT(WithoutTags(text.GetText()), testing::AllOf(HasSubstr("Power Saving Mode"), HasSubstr("화면을")));
    Shot("power-saving-korean");
}

TEST_F(Settings, TheBackKeyWakesFromPowerSavingAndLeavesTheWindowsBehindAlone) {
    StartAs(saves::Fresh);
    Tap("SettingButton");
    // The first pass has the setting window open behind the panel and ends by closing it, so the
    // second starts with no window open.
    for (const bool overWindow : {true, false}) {
        Named("PowerSavingModeButton").Click();
        WaitFor("PowerSavingPanel");
        // Neither of the two presses may reach what lies behind: the setting window stays as it
        // was, and with none open the offer to quit does not appear.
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
