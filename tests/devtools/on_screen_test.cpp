#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "data/character.hpp"
#include "devtools/dev_game.hpp"
#include "devtools/dev_panel.hpp"
#include "devtools/editor_checks.hpp"
#include "devtools/practice.hpp"
#include "devtools/test_battle.hpp"
#include "devtools/test_scripts.hpp"
#include "engine/scene/scene.hpp"
#include "platform/device.hpp"
#include "support/game/battle_journey.hpp"

namespace quorvane {
namespace {

using Battle::state;
using Battle::test;

class OnScreen : public BattleJourney {
protected:
    OnScreen() { Log::EnableDeveloper(true); }
    ~OnScreen() override {
        DevTools::Settings() = DeveloperSettings{};
        Log::EnableDeveloper(false);
    }
    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;

    static CharacterPtr Fighter(int level) {
        auto character = std::make_shared<Character>();
        character->name = "Tester";
        character->level = level;
        character->InitStat();
        character->warrior = 5;
        character->skills = {"가르기"};
        return character;
    }
};

TEST_F(OnScreen, ATestBattleLeavesHomeFightsAndRestartsWithTheSimulation) {
    StartAs(saves::Level12);
    DeveloperSettings& settings = DevTools::Settings();
    settings.testAlly = {Fighter(40)};
    settings.testEnemy = {Fighter(1), Fighter(1)};
    settings.rebattleRandomGame = true;
    settings.fixCondition = Battle::FixCondition::AllFixed;
    StartRoutine(DevGame::TestBattleEnterEffect());
    WaitForFight();
    EXPECT_FALSE(Objects::mainPanel.IsShown());
    EXPECT_TRUE(state.testBattle);
    Shot("test-battle");
    WaitUntil([] { return test.battlesFought == 1; }, BattlePatience);
    EXPECT_FALSE(Sees("ResultPanel")) << "a test battle shows no result";
    // AllFixed fights the same sides again, the battlers of the records.
    WaitForFight();
    EXPECT_EQ(state.ally, test.allyRecord);
}

TEST_F(OnScreen, TheDeveloperLoginsAreRefusedUntilTheirSettingsAreGiven) {
    Launch();
    WaitFor("GuestLogin");
    DeveloperLogin::TestAccount();
    ExpectNoticeText(DeveloperLogin::RefusalNotice);
    EXPECT_FALSE(IsLoading());

    // One digit off is another device.
    std::string device = Device::UniqueId();
    device.back() = device.back() == '0' ? '1' : '0';
    DevTools::Settings().developerDeviceId = device;
    DevTools::Settings().secondTestAccountId = "developer-2";
    DeveloperLogin::SecondTestAccount();
    EXPECT_FALSE(IsLoading());
    EXPECT_FALSE(Objects::isInitialized);

    DevTools::Settings().developerDeviceId = Device::UniqueId();
    DeveloperLogin::SecondTestAccount();
    WaitForMainScene();
    EXPECT_FALSE(Server().AccountOfDevice("developer-2").empty());
}

TEST_F(OnScreen, ThePanelHandlersAndTheDebugSelectorDoWhatTheySay) {
    StartAs(saves::Level12);
    // The main scene has no developer panel once it is filled, so there is nothing to open.
    LoadDeveloperPanel::OpenSpecialWindow();
    Frames(2);
    EXPECT_TRUE(Objects::mainPanel.IsShown());

    Battle::whatDebug = Battle::WhatDebug::Cooldown;
    SelectDebug::OnClick("prev");
    EXPECT_EQ(Battle::whatDebug, Battle::WhatDebug::Data);
    SelectDebug::OnClick("next");
    EXPECT_EQ(Battle::whatDebug, Battle::WhatDebug::Cooldown);
    SelectDebug::OnClick("sideways");
    EXPECT_EQ(Battle::whatDebug, Battle::WhatDebug::Cooldown);

    state.ally.clear();
    state.enemy.reset();
    DebugButton::OnClick();
    EXPECT_TRUE(log.Take("allyCount : 0\nenemyCount : 0"));
}

TEST_F(OnScreen, TheFontCheckReportsTextsBelowEighteen) {
    StartAs(saves::Level12);
    Scene::Build(R"(<node name="Outer"><node name="Inner">
                      <text name="Tiny" font-size="17.9">a</text>
                      <text name="Fine" font-size="18">b</text>
                      <text name="StatInitializeButtonText" font-size="10">c</text>
                    </node></node>)");
    Frames(1);
    const std::vector<std::string> lines = EditorDetector::CheckFontSize();
    const auto about = [&](const std::string& name) {
        return std::ranges::count_if(lines, [&](const std::string& line) {
            return line.find("text.name : " + name + "\n") != std::string::npos;
        });
    };
    EXPECT_EQ(about("Tiny"), 1);
    EXPECT_EQ(about("Fine"), 0);
    EXPECT_EQ(about("StatInitializeButtonText"), 0);
    EXPECT_THAT(lines,
                testing::Contains(testing::HasSubstr(
                    "text.name : Tiny\nfont size : 17.9\ntext:parent.name : Inner\nparent.parent.name : Outer")));
}

TEST_F(OnScreen, TheStrongBoxTrophyAndTheScriptsOfTheGame) {
    StartAs(saves::Level12);
    const int before = Game::player->money;
    StartRoutine(TestScript::dddddd());
    Advance(2);
    Settle();
    EXPECT_EQ(Stored().money, before) << "an ordinary account is granted nothing";
    log.Take("AddStrongBoxTrophy");

    Server().ChangeSettings([](server::Settings& settings) { settings.developers = {"*"}; });
    StartRoutine(TestScript::dddddd());
    Advance(2);
    Settle();
    EXPECT_GT(Stored().money, before);

    Hero().talentList.clear();
    TestScript::OnClick2();  // no talent: nothing to log, and nothing fails
    const TestScript::UpgradeCounts counts = TestScript::UpgradeSimulator();
    EXPECT_EQ(counts.level, 30);
    EXPECT_GE(counts.up1Success, 10);
    EXPECT_EQ(counts.upgradeTryCount, counts.up1Success + counts.up1Fail + counts.up11Success + counts.up11Fail +
                                          counts.up21Success + counts.up21Fail);
    EXPECT_TRUE(log.Take("3 Grade Weapon Upgrade Use Stones : " + std::to_string(counts.upgradeTryCount * 5)));
}

TEST_F(OnScreen, TheProjectileOfTheCurvePracticeFliesBetweenItsPointsAgainAndAgain) {
    StartAs(saves::Level12);
    Objects::mainPanel.Hide();
    Practice::OpenCurveTest();
    const Node projectile = Named("CurveTest/Projectile 9");
    const Vec2 start = Named("CurveTest/1").Position();
    Advance(1);
    Shot("practice-curve");
    EXPECT_GT((projectile.Position() - start).Length(), 100);
    EXPECT_GT(projectile.Position().y, (start.y + Named("CurveTest/2").Position().y) / 2) << "it bends to the left";
    Advance(1.05F);
    EXPECT_LT((projectile.Position() - start).Length(), 100) << "and starts again";
}

}  // namespace
}  // namespace quorvane
