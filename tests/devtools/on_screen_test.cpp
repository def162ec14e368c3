/*
 * Drives the developer tools inside the running game, with its scenes, input and test server. Most
 * tests enter the main scene with a saved game, open one tool, let frames or seconds pass, and
 * then read the nodes, the log or the stored account. The waiting matters, because routines,
 * layout and server answers take effect only as the game advances. The practice screens are opened
 * with the main panel hidden, and the tools share global settings that the fixture resets after
 * each test.
 */
#include <gmock/gmock.h>

#include "battle/state.hpp"
#include "data/character.hpp"
#include "devtools/dev_game.hpp"
#include "devtools/dev_panel.hpp"
#include "devtools/editor_checks.hpp"
#include "devtools/practice.hpp"
#include "devtools/random_pictures.hpp"
#include "devtools/test_battle.hpp"
#include "devtools/test_scripts.hpp"
#include "engine/effects/ribbon.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/image.hpp"
#include "platform/device.hpp"
#include "support/game/battle_journey.hpp"

namespace quorvane {
namespace {

using Battle::state;
using Battle::test;

class OnScreen : public BattleJourney {
protected:
    OnScreen() { Log::EnableDeveloper(true); }
    // The settings are global, and the login test counts on finding them at their defaults, since
    // it expects a refusal before it has given any.
    ~OnScreen() override {
        DevTools::Settings() = DeveloperSettings{};
        Log::EnableDeveloper(false);
    }
    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;

    // The level is set before InitStat runs, while the warrior points and the skill are added
    // after it. The skill is given by its Korean name.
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
    // The sides are uneven, one fighter of level 40 against two of level 1, and the wait below
    // gives the fight BattlePatience to end.
    settings.testAlly = {Fighter(40)};
    settings.testEnemy = {Fighter(1), Fighter(1)};
    settings.rebattleRandomGame = true;
    settings.fixCondition = Battle::FixCondition::AllFixed;
    StartRoutine(DevGame::TestBattleEnterEffect());
    WaitForFight();
    EXPECT_FALSE(Objects::mainPanel.IsShown());
    EXPECT_TRUE(state.testBattle);
    Shot("test-battle");
    // The counter reaches 1 when the first battle is over. The next fight then starts without
    // another call, because rebattleRandomGame is set.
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
    // Any last character but '0' becomes '0', and '0' becomes '1', so the result always differs
    // from the real id and keeps its length.
    device.back() = device.back() == '0' ? '1' : '0';
    DevTools::Settings().developerDeviceId = device;
    DevTools::Settings().secondTestAccountId = "developer-2";
    DeveloperLogin::SecondTestAccount();
    EXPECT_FALSE(IsLoading());
    EXPECT_FALSE(Objects::isInitialized);

    // Now that the device matches, the same call goes through to the main scene, and the server
    // knows an account under the configured id.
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
    // A direction other than "prev" or "next" must leave the selection where it is.
    SelectDebug::OnClick("sideways");
    EXPECT_EQ(Battle::whatDebug, Battle::WhatDebug::Cooldown);

    state.ally.clear();
    // Without an enemy object the button must still report a count of 0 instead of reading through
    // the empty pointer.
    state.enemy.reset();
    DebugButton::OnClick();
    EXPECT_TRUE(log.Take("allyCount : 0\nenemyCount : 0"));
}

TEST_F(OnScreen, TheFontCheckReportsTextsBelowEighteen) {
    StartAs(saves::Level12);
    // Tiny lies just below the limit of 18 and Fine exactly on it. The button text is far below,
    // at 10, but is exempt by its name.
    Scene::Build(R"(<node name="Outer"><node name="Inner">
                      <text name="Tiny" font-size="17.9">a</text>
                      <text name="Fine" font-size="18">b</text>
                      <text name="StatInitializeButtonText" font-size="10">c</text>
                    </node></node>)");
    Frames(1);
    const std::vector<std::string> lines = EditorDetector::CheckFontSize();
    // Counts the report lines for one name. The line break after the name keeps "Tiny" from also
    // matching a longer name that begins with it.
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
    // The grant runs as a routine and goes through the server, so time must pass and requests must
    // settle before the stored money means anything.
    Advance(2);
    Settle();
    EXPECT_EQ(Stored().money, before) << "an ordinary account is granted nothing";
    log.Take("AddStrongBoxTrophy");

    // The entry "*" makes every account a developer, so the same script that granted nothing
    // before now raises the stored money.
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
    // Each try ends in exactly one of the six results, so they must add up to the number of tries.
    // Each try costs 5 stones: 40 tries would log 200.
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
    // The straight way would pass through the mean of the two heights at its middle, so a higher
    // position shows the curve.
    EXPECT_GT(projectile.Position().y, (start.y + Named("CurveTest/2").Position().y) / 2) << "it bends to the left";
    // After 2.05 seconds in all the projectile is again within 100 of its start, so the flight
    // repeats and does not stop at the far point.
    Advance(1.05F);
    EXPECT_LT((projectile.Position() - start).Length(), 100) << "and starts again";
}

/// The numbers of the rows of the recycled list that are in view, lowest first.
std::vector<int> ShownNumbers() {
    const Node viewport = Named("ScrollOptimizeTest/Scroll View").Child("Viewport");
    std::vector<int> numbers;
    for (const Node row : viewport.Child("Content").Children()) {
        // A row counts as seen when its center is inside the viewport, so rows cut in half at an
        // edge count only if their larger part shows. Hidden children are skipped before their
        // text is read as a number.
        if (row.IsShown() && viewport.CanvasRect().Contains(row.CanvasRect().Center())) {
            numbers.push_back(std::stoi(row.ChildAt(0).GetText()));
        }
    }
    // Recycled rows keep their place among the children while their numbers change, so the child
    // order says nothing about the numbers.
    std::ranges::sort(numbers);
    return numbers;
}

/// Whether the numbers follow one another without a gap.
bool InARow(const std::vector<int>& numbers) {
    // Looks for the first pair that breaks the sequence: 8, 9, 11 fails at 9 and 11, and a
    // repeated number fails too. Lists with no entry or one entry pass.
    return std::ranges::adjacent_find(numbers, [](int one, int next) { return next != one + 1; }) == numbers.end();
}

TEST_F(OnScreen, TheRecycledListReusesItsRowsForTheEntriesFurtherOn) {
    StartAs(saves::Level12);
    Objects::mainPanel.Hide();
    Practice::OpenScrollOptimizeTest();
    Frames(1);
    Tap(Named("ScrollOptimizeTest/Start"));
    Frames(3);
    EXPECT_FALSE(Named("ScrollOptimizeTest/Start").IsInteractable()) << "it is set up once";
    // Fifteen rows serve the whole list, beside one further child of the content.
    EXPECT_EQ(Named("ScrollOptimizeTest/Scroll View").Child("Viewport/Content").ChildCount(), 1 + 15);
    EXPECT_EQ(ShownNumbers().front(), 0);

    const Node list = Named("ScrollOptimizeTest/Scroll View");
    Drag(list, {0, 1500});
    Frames(2);
    const std::vector<int> further = ShownNumbers();
    ASSERT_GE(further.size(), 7U);
    EXPECT_TRUE(InARow(further));
    EXPECT_GE(further.front(), 8) << "the rows that left the top came back below with the next numbers";
    EXPECT_TRUE(log.Take(",위로 갔다."));
    Shot("practice-scroll");

    // This is twice the way of the first drag, so it pushes past the top, and the numbering must
    // stop at 0 and not go below.
    Drag(list, {0, -3000});
    Frames(2);
    EXPECT_EQ(ShownNumbers().front(), 0) << "back at the top, the list starts at 0 again";
    EXPECT_TRUE(InARow(ShownNumbers())) << testing::PrintToString(ShownNumbers());
}

TEST_F(OnScreen, ADraggedElementJoinsLeavesOrMovesWithinTheList) {
    StartAs(saves::Level12);
    Objects::mainPanel.Hide();
    Practice::OpenDragTest();
    Frames(2);
    const Node content = Named("Canvas/Scroll View").Child("Viewport/Content");
    const Node panel = Named("Canvas/Panel");
    // Reads the labels in child order, so "12345" means that element 1 is the first child.
    const auto order = [&] {
        std::string names;
        for (const Node element : content.Children()) {
            names += element.ChildAt(0).GetText();
        }
        return names;
    };
    ASSERT_EQ(order(), "12345");

    // From the panel into the list: it joins at the end.
    const Node six = Named("Canvas/Panel/Element 6");
    // Drag takes a distance, hence the difference of the two centers. The drop aims at the third
    // row, yet an element from outside joins at the end.
    Drag(six, content.ChildAt(2).CanvasRect().Center() - six.CanvasRect().Center());
    Frames(2);
    EXPECT_EQ(order(), "123456");
    // The last element dragged above the first becomes the first.
    Drag(six, content.ChildAt(0).CanvasRect().Center() + Vec2{0, 60} - six.CanvasRect().Center());
    Frames(2);
    EXPECT_EQ(order(), "612345");
    EXPECT_TRUE(log.Take("맨 처음으로 이동"));
    // Dropped between the second and the third, it takes the third place.
    const Node four = content.ChildAt(4);
    // At this point the order is 612345, so the child at index 4 is element 4. The middle between
    // elements 1 and 2 puts it at index 2, which gives 614235.
    Drag(four, (content.ChildAt(1).CanvasRect().Center() + content.ChildAt(2).CanvasRect().Center()) / 2 -
                   four.CanvasRect().Center());
    Frames(2);
    EXPECT_EQ(order(), "614235");
    // Out of the list, onto the panel.
    const Node one = content.ChildAt(1);
    Drag(one, panel.CanvasRect().Center() + Vec2{0, -250} - one.CanvasRect().Center());
    Frames(2);
    EXPECT_EQ(order(), "64235");
    EXPECT_EQ(one.Parent(), panel);
    Shot("practice-drag");
}

TEST_F(OnScreen, TheLineJoinsItsTwoPointsWhereverTheyGo) {
    StartAs(saves::Level12);
    Objects::mainPanel.Hide();
    Practice::OpenLineRendererPractice();
    Frames(1);
    const Node target = Named("LineRendererPractice/targetPos");
    // The target moves after the line has been set up, so the end point read below shows that the
    // line follows it and did not keep its first position.
    target.SetPosition({300, -400});
    Frames(1);
    const std::vector<Vec2> points = Named("LineRendererPractice/Line").Get<LineRenderer>().Points();
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0], Named("LineRendererPractice/startPos").WorldPosition());
    EXPECT_EQ(points[1], target.WorldPosition());
    Shot("practice-line");
}

TEST_F(OnScreen, SpaceFillsThePictureSlotsAnewEachTime) {
    StartAs(saves::Level12);
    Objects::mainPanel.Hide();
    struct Filler {
        void (*open)();
        const char* panel;
        const char* shot;
    };
    for (const Filler filler : {Filler{OpenRandomFace, "avatar Panel", "random-face"},
                                Filler{OpenRandomEquipImage, "equip panel", "random-equip-image"}}) {
        filler.open();
        Frames(1);
        const auto pictures = [&] {
            std::vector<std::string> paths;
            for (const Node slot : Named(filler.panel).Children()) {
                paths.push_back(slot.Child("Picture").Get<Image>().GetSprite().Path());
            }
            return paths;
        };
        PressKey(Key::Space);
        Frames(1);
        const std::vector<std::string> first = pictures();
        // A path must name a file and may contain "temporary" only in its first folder, because
        // the search begins after the first slash. In a path without a slash, npos + 1 wraps to 0
        // and the whole path is searched.
        EXPECT_TRUE(std::ranges::none_of(first, [](const std::string& path) {
            return path.empty() || path.ends_with("/") ||
                   path.find("temporary", path.find('/') + 1) != std::string::npos;
        })) << testing::PrintToString(first);
        Shot(filler.shot);
        PressKey(Key::Space);
        Frames(1);
        EXPECT_NE(pictures(), first) << "a second press draws anew";
        // The panel is removed before the next filler opens, so the second round does not run with
        // both panels on screen.
        Named(filler.panel).Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace quorvane
