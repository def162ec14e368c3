/*
 * Builds small scenes from markup and plays pointer, wheel and key input on them to check hit
 * testing, buttons, toggles, sliders and scroll lists. Handlers attached through Record add a word
 * to a shared trace, and TakeTrace hands it over, so a test can compare which events came and in
 * what order. Positions are canvas units around a centre of 0, 0. List positions run from 1 at the
 * top to 0 at the bottom.
 */
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine_test.hpp"

namespace quorvane {
namespace {

class Controls : public EngineTest {
protected:
    // The word is captured by value because the handler runs long after this call has returned. It
    // writes to the fixture's trace through the captured pointer.
    void Record(Node node, EventKind kind, const std::string& word) {
        node.On(kind, [this, word](const Event&) { trace += word + " "; });
    }

    // Returns the trace and empties it in one step, so each check sees only the events since the
    // one before.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    /// Twenty rows of 100 in a view of 500.
    static ScrollView& BuildList() {
        return Scene::Build(R"(
            <scroll gap="0" name="List" size="400 500"><for n="1..20"><button name="Row{n}" height="100"/></for></scroll>)")
            .Get<ScrollView>();
    }

    std::string trace;
};

TEST_F(Controls, ThePointerStopsAtTheFrontmostThingThatBlocks) {
    Scene::Build(R"(
        <node>
          <button name="Back" size="600"/>
          <node size="100" clip="true"><image name="Clipped" color="red" size="400"/></node>
          <image name="Diamond" color="red" size="100" pos="200 0" rotation="45"/>
          <text>Label</text>
          <node pointer="pass"><image color="red"/></node>
          <image color="red" scale="0"/>
        </node>)");
    const auto hitAt = [](Vec2 canvas) { return Input::HitTest(Canvas::ToScreen(canvas)).Name(); };
    // The label, the image under pointer="pass" and the image at scale 0 all come later in the
    // markup, yet none of them blocks the point.
    EXPECT_EQ(hitAt({0, 0}), "Clipped");
    // The clipped image is 400 wide, but its parent shows only 50 units each way, so at 100 the
    // pointer falls through to the button behind.
    EXPECT_EQ(hitAt({0, 100}), "Back");
    // Turned by 45 degrees, the 100-unit square reaches 70.7 from its centre along the axis. 65 to
    // the right is inside, though the unturned square would end at 50.
    EXPECT_EQ(hitAt({265, 0}), "Diamond");
    // 45 across and 45 up add up to 90, beyond the 70.7 of the turned shape, so its empty corner
    // lets the pointer through.
    EXPECT_EQ(hitAt({245, 45}), "Back");
    EXPECT_EQ(hitAt({900, 0}), "");
}

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOnItAndEnabled) {
    const Node button = Scene::Build(R"(<button size="300 100" icon="mark/close"/>)");
    Record(button, EventKind::Press, "press");
    Record(button, EventKind::Release, "release");
    Record(button, EventKind::Click, "click");
    LongPress(button);
    // Nobody listens for a long press yet, so holding the button still ends in a click. Once a
    // handler is attached below, the long press takes the place of the click.
    EXPECT_EQ(TakeTrace(), "press release click ");
    Drag(button, {0, 300});
    EXPECT_EQ(TakeTrace(), "press release ");
    Record(button, EventKind::LongPress, "long");
    LongPress(button);
    EXPECT_EQ(TakeTrace(), "press long release ");

    button.SetInteractable(false);
    TapAt({});
    EXPECT_EQ(TakeTrace(), "");
    // A call from the program still clicks while the button is disabled: only pointer input is
    // held back.
    button.Click();
    EXPECT_EQ(TakeTrace(), "click ");
}

TEST_F(Controls, TogglesAndSlidersReportEachChange) {
    const Node toggle = Scene::Build(R"(<toggle pos="0 200">Shake</toggle>)");
    const Node slider = Scene::Build(R"(<slider width="452" max="10" step="1"/>)");
    Record(toggle, EventKind::Change, "toggle");
    Record(slider, EventKind::Change, "slider");
    Tap(toggle);
    Tap(slider);
    // The tap in the middle has set 5. With a step of 1, 5.2 rounds to the same 5, so no second
    // change is reported.
    slider.Get<Slider>().SetValue(5.2F);
    EXPECT_EQ(TakeTrace(), "toggle slider ");
    EXPECT_TRUE(Sees("Checkmark"));
    // The handle moves 40 units for each step. A drag of -90 is 2.25 steps, from 5 to 2.75, which
    // rounds to 3 and puts the handle at -80.
    Drag(slider, {-90, 0});
    EXPECT_EQ(slider.Get<Slider>().Value(), 3);
    EXPECT_NEAR(slider.Child("Track/Handle").CanvasRect().Center().x, -80, 0.1);
    // Far past the end of the track: the value stops at max.
    Drag(slider, {2000, 0});
    EXPECT_EQ(slider.Get<Slider>().Value(), 10);
}

TEST_F(Controls, ADragScrollsAndNeverClicks) {
    const ScrollView& list = BuildList();
    Record(Named("Row3"), EventKind::Click, "click");
    Drag("Row3", {0, 150});
    Advance(1);
    // The rows take 2000 units in a view of 500, so 1500 can scroll. 150 of those are 0.1, and a
    // plain drag stays there for the second that follows.
    EXPECT_NEAR(list.Position().y, 0.9, 0.005);
    EXPECT_EQ(TakeTrace(), "");

    Fling("List", {0, 150});
    Advance(3);
    // The movement of the finger alone would end at 0.8.
    EXPECT_LT(list.Position().y, 0.7) << "it coasts on";
    Wheel("List", 100);
    EXPECT_EQ(list.Position(), ScrollView::Top);
    Tap("Row3");
    EXPECT_EQ(TakeTrace(), "click ");
}

TEST_F(Controls, TheBarAndTheProgramMoveAList) {
    ScrollView& list = BuildList();
    Frames(1);
    TapAt({188, 0});
    EXPECT_NEAR(list.Position().y, 0.5, 0.01);

    Record(Named("List"), EventKind::Change, "moved");
    // The copy becomes a twenty-first row at the end, so the bottom must be worked out from the
    // new height for it to be seen.
    const Node last = Named("Row1").Clone();
    list.SetPosition(ScrollView::Bottom);
    EXPECT_TRUE(Sees(last));
    Frames(3);
    // One jump is one report, even though three frames have passed.
    EXPECT_EQ(TakeTrace(), "moved ");

    list.ScrollTo(ScrollView::Top, 0.4F);
    Advance(0.2F);
    // Halfway in time but three quarters of the way: the movement slows down towards its end.
    EXPECT_NEAR(list.Position().y, 0.75, 0.01);
    Advance(0.3F);
    list.Reveal(Named("Row8"));
    // The list moves only as far as needed: Row8 ends at 800, so the view covers 300 to 800, which
    // is Row4 to Row8.
    EXPECT_TRUE(Sees("Row4") && Sees("Row8") && !Sees("Row9"));

    list.Content().DestroyChildren(2);
    Frames(1);
    EXPECT_TRUE(Sees("Row1")) << "a list that has shrunk comes back into view";
}

TEST_F(Controls, ADragAcrossAListGoesToTheOuterOne) {
    const Node pages = Scene::Build(R"(
        <scroll direction="horizontal" size="600 400">
          <scroll name="Inner" width="600"><node height="900"/></scroll>
          <node width="600"/>
        </scroll>)");
    Drag("Inner", {-150, 10});
    // Two pages of 600 leave 600 to scroll, and 150 of that is 0.25. The 10 units of vertical
    // movement don't move the inner list.
    EXPECT_NEAR(pages.Get<ScrollView>().Position().x, 0.25, 0.005);
    EXPECT_EQ(Named("Inner").Get<ScrollView>().Position(), ScrollView::Top);
}

TEST_F(Controls, EscapeIsTheBackKeyForOneFrame) {
    Back();
    EXPECT_TRUE(Input::BackPressed());
    // A key that is held down sends repeats, and these must not count as another press of the back
    // key.
    Send({.type = InputEvent::Type::KeyDown, .key = Key::Escape, .repeat = true});
    EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace quorvane
