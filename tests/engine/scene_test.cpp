/*
 * Drives a scene frame by frame and checks what nodes, components and routines do as objects are
 * shown, hidden, cloned, reparented, destroyed or carried into another scene. Hooks and routines
 * append words to one shared trace, and TakeTrace reads it, so the tests compare the exact order
 * of events. Destruction and scene loads take effect as a frame runs, which is why many checks
 * follow a call to Frames.
 */
#include "engine/scene/scene.hpp"

#include "engine/frame_loop.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/registry.hpp"
#include "engine_test.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

std::string trace;
const ResetAtShutdown Reset{trace};

// Empties the trace as it reads it, so that a check sees only what happened since the last one.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

struct Witness : Component {
    void Awake() override { trace += "awake "; }
    void Start() override { trace += "start "; }
    void OnShow() override { trace += "show "; }
    void OnHide() override { trace += "hide "; }
    void OnDestroy() override { trace += "destroy "; }
    void Update() override { trace += "update "; }
    void LateUpdate() override { trace += "late "; }
};

struct StepCounter : Component {
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// Removes itself and destroys its owner in the middle of its own Update, then throws. Owner() is
// called after Remove(), so a component has to stay usable until its hook returns.
struct Saboteur : Component {
    void Update() override {
        Remove();
        Owner().Destroy();
        throw std::runtime_error("sabotage");
    }
};

Routine HideThenGoOn(Node node) {
    co_await NextFrame{};
    node.Hide().Show();
    trace += "hid ";
    co_await NextFrame{};
    trace += "went on ";
}

Routine Linger() {
    co_await WaitSeconds{100};
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

using SceneTree = EngineTest;

TEST_F(SceneTree, HooksFollowVisibility) {
    const Node panel = Node::Create("Panel").Hide();
    const Node child = Node::Create("Child", panel);
    auto& witness = child.Add<Witness>();
    Frames(1);
    EXPECT_EQ(TakeTrace(), "");
    panel.Show();
    Frames(2);
    // Under the hidden parent not even Awake ran. The first showing brings awake, show and start
    // once, and then both frames update.
    EXPECT_EQ(TakeTrace(), "awake show start update late update late ");
    witness.SetEnabled(false);
    Frames(1);
    witness.SetEnabled(true);
    EXPECT_EQ(TakeTrace(), "hide show ");
    panel.Destroy();
    // Destruction waits for the frame: the handle stays valid and the component gets one more
    // update first.
    EXPECT_TRUE(child);
    Frames(1);
    EXPECT_EQ(TakeTrace(), "update late hide destroy ");
    EXPECT_FALSE(child);
}

TEST_F(SceneTree, AComponentMayRemoveItselfAndThrow) {
    const Node node = Node::Create("Trap");
    node.Add<Saboteur>();
    Frames(2);
    EXPECT_FALSE(node);
    EXPECT_TRUE(log.Take("sabotage"));
}

TEST_F(SceneTree, FixedStepsFollowGameTimeAtAnyFrameRate) {
    const auto& counter = Node::Create("Counter").Add<StepCounter>();
    GameTime::SetFrameRate(15);
    GameTime::SetScale(2);
    Advance(1);
    EXPECT_EQ(GameTime::Frame(), 15);
    // One real second at double speed is 2 game seconds, so 100 steps mean a fixed step of 0.02 s,
    // with several steps to a frame.
    EXPECT_NEAR(counter.steps, 100, 1);
}

TEST_F(SceneTree, AHandleToAGoneObjectIsHarmlessEvenWhenItsRecordIsReused) {
    const Node gone = Scene::Build(R"(<text name="Old">old</text>)");
    gone.Destroy();
    Frames(1);
    const Node fresh = Scene::Build(R"(<text name="New">new</text>)");
    gone.Child("Anything").SetText("x");
    // Calls through a gone handle do nothing and still chain, whereas on a live node a missing
    // child or component throws, as checked below.
    gone.SetText("x").SetSprite("mark/close").SetAlpha(0).SetInteractable(false).OnClick([] {}).Hide().Destroy();
    gone.Get<StepCounter>().steps = 3;
    EXPECT_FALSE(gone.Clone());
    EXPECT_FALSE(fresh.Clone(gone));
    Frames(1);
    EXPECT_EQ(fresh.GetText(), "new");
    EXPECT_TRUE(fresh.IsVisible());
    EXPECT_THROW(fresh.Child("Anything"), std::runtime_error);
    EXPECT_THROW(fresh.Get<StepCounter>(), std::runtime_error);
}

TEST_F(SceneTree, SearchSeesShownObjectsAndChildLookupSeesAll) {
    const Node panel = Scene::Build(R"(
        <node name="Panel" hidden="true">
          <node name="Box"><node name="Title"/><node name="Deep" tag="Money"/></node>
          <row><node name="Title"/></row>
        </node>)");
    EXPECT_FALSE(Find("Deep"));
    // Child looks through unnamed nodes but not into named ones. So it passes over the Title in
    // Box, finds the one in the unnamed row, and cannot find Deep.
    EXPECT_EQ(panel.Child("Title").NamedParent(), panel);
    EXPECT_FALSE(panel.FindChild("Deep"));
    EXPECT_EQ(Named("Deep").Nearest("Title"), panel.Child("Box/Title"));
    EXPECT_EQ(Tagged("Money"), std::vector{panel.Descendant("Deep")});
    panel.Show();
    EXPECT_EQ(Find("Deep").Path(), "Panel/Box/Deep");
}

TEST_F(SceneTree, ACloneKeepsComponentsAndBindingsAndIsItsOwn) {
    const Node row = Scene::Build(R"(<node name="Row" hidden="true"><text name="Label">a</text></node>)");
    row.Add<StepCounter>().steps = 7;
    row.On(EventKind::Click, [](const Event& event) { trace += event.source.Name(); });
    const Node clone = row.Clone().SetText("b");
    clone.Click();
    EXPECT_EQ(TakeTrace(), "Row(Clone)");
    EXPECT_EQ(clone.Get<StepCounter>().steps, 7);
    EXPECT_EQ(clone.Get<StepCounter>().Owner(), clone);
    EXPECT_FALSE(clone.IsShown());
    EXPECT_EQ(row.GetText(), "a");
    // The clone goes under a child of its own source; the copy must hold just Row and Label, not
    // itself again.
    EXPECT_EQ(row.Clone(row.Child("Label")).Subtree().size(), 2);
}

TEST_F(SceneTree, RoutinesEndWithTheirObjectAlsoWhenTheyHideIt) {
    const Node panel = Node::Create("Panel");
    const Node child = Node::Create("Child", panel);
    const RoutineHandle bystander = child.Start(Linger());
    const RoutineHandle shared = StartRoutine(Linger());
    child.Start(HideThenGoOn(panel));
    Frames(3);
    // Hiding the panel ends the child's routines although it is shown again at once. The step that
    // hid it still runs to its end, so its word is traced and the next step's is not.
    EXPECT_EQ(TakeTrace(), "hid ");
    EXPECT_FALSE(bystander.IsRunning());
    EXPECT_TRUE(shared.IsRunning());
    EXPECT_FALSE(child.Hide().Start(Linger()).IsRunning());
}

TEST_F(SceneTree, ASceneChangeSparesOnlyWhatIsKept) {
    Scene::LoadNow("loader/First");
    const Node music = Node::Create("Music", Named("Shop"));
    music.KeepAcrossScenes();
    const RoutineHandle fade = music.Start(Linger());
    const RoutineHandle shared = StartRoutine(Linger());
    Scene::Load("loader/Second");
    EXPECT_TRUE(Find("Shop"));
    Frames(1);
    EXPECT_EQ(Scene::Name(), "loader/Second");
    // Music began inside Shop and now stands at the top level, as its parent went with the first
    // scene.
    EXPECT_EQ(Scene::TopLevel(), (std::vector{music, Find("Other")}));
    EXPECT_TRUE(fade.IsRunning());
    EXPECT_FALSE(shared.IsRunning());
}

TEST_F(SceneTree, PositionsAgreeAndReparentingKeepsThem) {
    const Node mark = Scene::Build(R"(<node anchor="top-right" pivot="center" pos="-120 -135" size="40"/>)");
    // The numbers agree for a canvas of 2400 by 1350 with 135 units to a world unit: x is 1200 -
    // 120 = 1080, or 8. On a screen 1600 wide that is (1080 + 1200) / 2400 * 1600 = 1520.
    ExpectNear(mark.WorldPosition(), {8, 4});
    ExpectNear(mark.ScreenPosition(), {1520, 810});
    const Rect before = mark.CanvasRect();
    const Node turned = Scene::Build(R"(<node pos="300 -50" size="500" scale="2" rotation="90"/>)");
    mark.SetParent(turned);
    ExpectNear(mark.CanvasRect().Min(), before.Min());
    ExpectNear(mark.CanvasRect().Size(), before.Size());
    ExpectNear(mark.SetWorldPosition({0, 1}).CanvasRect().Center(), {0, 135});
    EXPECT_THROW(turned.SetParent(mark), std::invalid_argument);
}

TEST_F(SceneTree, TheCanvasGrowsWithTheWindow) {
    const Node screen = Scene::Build("<node/>");
    Canvas::SetScreenSize({1200, 900});
    // The width stays 2400 and the height follows the window's shape: 2400 * 900 / 1200 = 1800.
    ExpectNear(screen.Size(), {2400, 1800});
}

TEST_F(SceneTree, MinimisingIsAnnouncedAndStopsNoRoutine) {
    FrameLoop::OnPause([](bool paused) { trace += paused ? "pause " : "resume "; });
    Minimize();
    // Started while minimised, with an empty node on which Hide and Show do nothing; both frames
    // must still resume it.
    StartRoutine(HideThenGoOn({}));
    Frames(2);
    Restore();
    EXPECT_EQ(TakeTrace(), "pause hid went on resume ");
}

}  // namespace
}  // namespace quorvane
