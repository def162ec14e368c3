/*
 * Tries out small interface parts on the running shell, most of them on nodes built from markup
 * inside the test. The tests tap a node or let time pass and then read its picture, colour,
 * position or visibility. Game::player and Battle::state are shared with the game, so the booster
 * test sets the stock it needs before each attempt.
 */
#include "ui/components.hpp"

#include "battle/state.hpp"
#include "data/game.hpp"
#include "data/skill.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/image.hpp"
#include "journeys/shell_journey.hpp"
#include "ui/copies.hpp"
#include "ui/home/panel_page.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"

namespace quorvane {
namespace {

using namespace Objects;

// Without a booster the tap leaves the switch off and explains why. With one in stock, each tap
// flips it.
TEST_F(Shell, BoosterSwitchNeedsABooster) {
    const Node button = Scene::Build(R"(<button size="300 100" click="ExpBoosterButton.OnClick"/>)");
    Game::player->itemList.expBooster = 0;
    Tap(button);
    EXPECT_FALSE(Battle::state.expBooster);
    EXPECT_EQ(notificationText.GetText(), Localize::Get("경험치부스터필요"));
    Game::player->itemList.expBooster = 1;
    Tap(button);
    EXPECT_TRUE(Battle::state.expBooster);
    Tap(button);
    EXPECT_FALSE(Battle::state.expBooster);
}

// DrawPortrait takes the picture from the first face and the background and frame from the second.
// If the second is empty, the first decides the grade as well.
TEST_F(Shell, PortraitTakesItsGradeFromTheFaceThatCounts) {
    const Node portrait = Scene::Build("<portrait/>");
    const auto picture = [&](std::string_view part) { return portrait.Child(part).Get<Image>().GetSprite(); };
    DrawPortrait(portrait, "1 (8)", "4 (3)");
    EXPECT_EQ(picture("Face").Path(), "Face/1 (8)");
    EXPECT_EQ(picture("Background").Path(), "BgNebula/purple");
    EXPECT_EQ(portrait.Child("Frame").GetColor(), Color::FromBytes(252, 78, 255));
    // An unknown name must clear the picture left by the previous call.
    DrawPortrait(portrait, "nobody", "");
    EXPECT_EQ(picture("Face"), Sprite{});
    // A stored name, possibly another player's, never reaches a picture outside the portraits.
    for (const char* name : {"../BgNebula/purple", "1 (8)/..", "/1 (8)"}) {
        DrawPortrait(portrait, name, "");
        EXPECT_EQ(picture("Face"), Sprite{}) << name;
    }
    EXPECT_EQ(picture("Background").Path(), "BgNebula/gray");

    for (const Skill::Class skillClass : PlayerClasses) {
        EXPECT_TRUE(Calculator::GetClassIcon(skillClass)) << static_cast<int>(skillClass);
    }
    // Monsters are not among PlayerClasses, yet they have a picture of their own.
    EXPECT_EQ(Calculator::GetClassIcon(Skill::Class::ForMonster).Path(), "another/0");
}

// Puts several timed parts on one stage and looks at them twice, after 2 and after about 3.1 of
// running time.
TEST_F(Shell, SmallComponentsKeepTheirTimes) {
    const Node stage = Scene::Build(R"(
        <node>
          <node name="Brief" with="SelfDestroyScript"/>
          <node name="Cloud" size="10" with="CloudMovingEffect" distance="20"/>
          <text name="Pulse">Pulse</text>
          <particles name="Spark" burst="3" with="AutoFalseParticleSystem"/>
          <scroll name="List" size="400 400">
            <node height="2000"/>
            <text name="Hint" into="." with="DisappearScrollCondition">More below</text>
          </scroll>
        </node>)");
    const Node pulse = stage.Child("Pulse");
    RepeatFadingText::Set(pulse);
    const Node frame = EmphasisObjectUse::Use(stage.Child("List"), true);
    Advance(2);
    EXPECT_NEAR(stage.Child("Cloud").Position().y, -20, 0.5);
    EXPECT_NEAR(pulse.GetColor().a, 0.2, 0.05);
    // The frame is 40 larger than the list in both directions: 400 + 40 = 440.
    EXPECT_EQ(frame.Size(), (Vec2{440, 440}));
    EXPECT_FALSE(stage.Child("Spark").IsShown());
    // Brief has not run out yet, and the hint stays as long as nobody scrolls.
    EXPECT_TRUE(stage.FindChild("Brief") && Sees("Hint"));

    RepeatFadingText::Stop(pulse);
    Wheel(stage.Child("List"), -3);
    Advance(1.1F);
    EXPECT_EQ(pulse.GetColor().a, 1);
    // Brief is removed from the stage and not just hidden, so it is looked up with FindChild. The
    // hint goes because the list was scrolled.
    EXPECT_FALSE(stage.FindChild("Brief") || Sees("Hint"));
}

// A copy counts as taken while it is shown, so both are shown at once here to force a second one.
TEST_F(Shell, PoolHandsOutOnlyHiddenCopies) {
    const Node pool = Node::Create("Pool");
    const Node original = Node::Create("Spark").Hide();
    const Node first = Calculator::MyObjectPulling(original, pool).Show();
    const Node second = Calculator::MyObjectPulling(original, pool).Show();
    EXPECT_NE(first, second);
    first.Hide();
    EXPECT_EQ(Calculator::MyObjectPulling(original, pool), first);
    // The first copy is still hidden and free, so only the extra argument 1 can make the pool hand
    // out another.
    EXPECT_NE(Calculator::MyObjectPulling(original, pool, 1), first);
}

TEST_F(Shell, APagedPanelClosesAfterItsLastPage) {
    const Node panel = Scene::Build(R"(<node name="Pages" color="ink" click="PanelPage.OnClick">
        <node name="One"/><node name="Two"/></node>)",
                                    Named("WindowPanel"));
    // The second reading shows that Initialize brings back a closed panel and starts again at the
    // first page.
    for (int reading = 0; reading < 2; ++reading) {
        PanelPage::Initialize(panel);
        EXPECT_TRUE(Sees("One") && !Sees("Two"));
        Tap(panel);
        EXPECT_TRUE(Sees("Two") && !Sees("One"));
        Tap(panel);
        EXPECT_FALSE(panel.IsShown());
    }
}

}  // namespace
}  // namespace quorvane
