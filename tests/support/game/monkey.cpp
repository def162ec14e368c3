/*
 * Plays the game at random from a seed, over a line that loses and delays requests, and fails the
 * test when an error is logged, an exception escapes or the home screen cannot be reached again.
 * Play alternates stretches of weighted random actions with a deliberate way home, and starts the
 * game again whenever it has asked to end. Actions find their aim through ReachOf, send raw input
 * events and note themselves in a short trail, which every failure prints.
 */
#include "support/game/monkey.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <ranges>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/control.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text.hpp"
#include "platform/device.hpp"
#include "platform/random.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using EventType = InputEvent::Type;

/// How often each kind of action comes, in the order of `Monkey::Kind`.
constexpr std::array ActionWeights{45, 8, 5, 10, 6, 8, 10, 8};
/// Fewer frames than a real screen draws, so that many actions fit in a test; the game's clock runs as fast.
constexpr int MonkeyFrameRate = 15;
// After a random number of actions between these two, the monkey must find its way home; the count
// is drawn anew after each homecoming.
constexpr int FewestActionsBeforeHome = 20;
constexpr int MostActionsBeforeHome = 60;
/// The way home takes one action a window, and more for a replayed tutorial, which is a story, choices and battles.
constexpr int MostStepsHome = 200;
constexpr std::size_t TrailLength = 40;
// Bounds the pause after most actions, and is also how long a drag is held still before it is let
// go.
constexpr float LongestRest = 0.6F;
constexpr float LongestWait = 4;
// In canvas units, for each axis and in both directions.
constexpr float LongestReach = 900;
constexpr int SwipeFrames = 6;
constexpr int HomeParts = 7;
/// The dark screen lets go after two seconds' hold.
constexpr float PowerSavingHold = 2.5F;
/// The buttons that a player presses to leave a battle, to stay in the game and to read on in a story.
constexpr std::array Answers{"BattleQuitWindow/BattleQuitButton", "QuitWindow/No", "DialogPanel"};

/// What a player might type anywhere: names, other scripts, tags, numbers, nothing and far too much.
const std::array TypedTexts{
    std::string{"Ashwyn"},
    std::string{"불꽃바람"},
    std::string{"炎の風"},
    std::string{"<b>bold</b><color=#ff0000>red"},
    std::string{"{0} %s %d"},
    std::string{"-1"},
    std::string{"99999999999999999999"},
    std::string{"a@b.c"},
    std::string{""},
    std::string{"   "},
    std::string{"'; DROP TABLE players; --"},
    std::string{"\xF0\x9F\x90\x89 \xE2\x80\x8B\xE2\x81\xA0"},
    std::string(300, 'W'),
};

/// Controls that end the account the monkey plays on; every other way out of the game is taken and started again.
constexpr std::array UntouchedControls{"DeleteAccount"};

bool IsTouchable(Node node) {
    return node.Find<Control>() != nullptr && node.IsInteractable() &&
           std::ranges::find(UntouchedControls, node.Name()) == UntouchedControls.end();
}

bool IsField(Node node) {
    return node.Find<InputField>() != nullptr && IsTouchable(node);
}

// A list can be dragged even where it is no touchable control itself.
bool IsDraggable(Node node) {
    return node.Find<ScrollView>() != nullptr || IsTouchable(node);
}

bool IsList(Node node) {
    return node.Find<ScrollView>() != nullptr;
}

bool IsStoryChoice(Node node) {
    return IsTouchable(node) && node.Parent() && node.Parent().Name() == "Select" &&
           node.IsInside(Objects::selectDialogPanel);
}

// Goes by the name alone: any touchable control with "Close" somewhere in its name will do.
bool IsCloseButton(Node node) {
    return IsTouchable(node) && node.Name().find("Close") != std::string::npos;
}

/// The windows that show, which changes when one opens or closes.
std::vector<Node> ShownWindows() {
    // A window here is a visible child of a top-level node. Deeper changes, such as another tab
    // within a window, leave the list the same.
    std::vector<Node> windows;
    for (const Node top : Scene::TopLevel()) {
        for (const Node window : top.Children()) {
            if (window.IsVisible()) {
                windows.push_back(window);
            }
        }
    }
    return windows;
}

std::string WindowNames() {
    std::vector<std::string> names;
    std::ranges::transform(ShownWindows(), std::back_inserter(names), &Node::Name);
    return fmt::format("{}", fmt::join(names, ", "));
}

/// The sides' health and the clock of the battle that shows, if one does.
std::string BattleSummary() {
    if (!Objects::battlePanel.IsShown()) {
        return "no battle";
    }
    const auto side = [](const Battlers& battlers) {
        std::vector<std::string> health;
        for (const BattlerPtr& battler : battlers) {
            health.push_back(fmt::format("{}/{}", battler->hp, battler->maxHp));
        }
        return fmt::format("{}", fmt::join(health, " "));
    };
    return fmt::format("battle of kind {} at {:.0f} s, {}fighting, allies {}, enemies {}",
                       static_cast<int>(Battle::state.battleType), Battle::state.timer,
                       Battle::state.battling ? "" : "not ", side(Battle::state.ally), side(Battle::Enemy()));
}

std::string Describe(Node node) {
    // The text is asked for only if some part of the node can have one; otherwise the path has to
    // do.
    const bool hasText = std::ranges::any_of(
        node.Subtree(), [](Node part) { return part.Find<Text>() != nullptr || part.Find<InputField>() != nullptr; });
    return hasText ? fmt::format("{} \"{}\"", node.Path(), node.GetText()) : node.Path();
}

}  // namespace

// The same seed feeds the monkey's choices, the game's own chance and the network's mishaps, so
// that a failing run can be played again. All three are seeded before the game starts.
void Monkey::Play(const Save& save, std::uint64_t seed, int actions) {
    random_.seed(seed);
    SeedRandom(seed);
    trace_ = std::getenv("QUORVANE_MONKEY_TRACE") != nullptr;
    network_.emplace(seed);
    StartAs(save);
    // Comes after the sign-in, which therefore runs over a line without mishaps.
    Unsettle();
    try {
        int untilHome = Roll(FewestActionsBeforeHome, MostActionsBeforeHome);
        for (int action = 0; action < actions; ++action) {
            Act();
            if (FoundLoggedError()) {
                return;
            }
            RestartIfEnded();
            // Counts down once for each action; the steps that GoHome takes are not counted.
            if (--untilHome == 0) {
                if (!GoHome()) {
                    ADD_FAILURE() << "The home screen did not come back within " << MostStepsHome
                                  << " actions. Shown: " << WindowNames() << "; " << BattleSummary() << "\n"
                                  << Trail();
                    return;
                }
                untilHome = Roll(FewestActionsBeforeHome, MostActionsBeforeHome);
            }
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << "\n" << Trail();
    }
}

// The weights add up to 100, so each is a percentage: 45 of 100 actions are taps. The drawn index
// is cast straight to a Kind, so a new kind needs its weight at the same position.
void Monkey::Act() {
    std::discrete_distribution<int> pick(ActionWeights.begin(), ActionWeights.end());
    ++tally_.actions;
    const bool wasInBattle = Objects::battlePanel.IsShown();
    Play(static_cast<Kind>(pick(random_)));
    // Counts the moment a battle appears, so one that lasts over many actions counts once.
    tally_.battles += !wasInBattle && Objects::battlePanel.IsShown() ? 1 : 0;
}

void Monkey::Play(Kind kind) {
    switch (kind) {
        case Kind::Tap:
            TapControl();
            break;
        case Kind::TapAnywhere:
            TapAnywhere();
            break;
        case Kind::LongPress:
            LongPressControl();
            break;
        case Kind::Drag:
            DragSomething();
            break;
        case Kind::Wheel:
            WheelList();
            break;
        case Kind::Type:
            TypeText();
            break;
        case Kind::Back:
            PressBack();
            break;
        case Kind::Wait:
            Wait();
            break;
    }
}

// Gathers every visible node that fits and can be touched now, with the screen point, in pixels,
// at which a press arrives.
std::vector<Monkey::Reachable> Monkey::ReachableNodes(Fits fits) {
    std::vector<Reachable> found;
    for (const Node top : Scene::TopLevel()) {
        for (const Node node : top.Subtree()) {
            // The cheap tests come first, because ReachOf may hit-test 25 points for one node.
            if (!node.IsVisible() || !fits(node)) {
                continue;
            }
            if (const Reach reach = ReachOf(Target{node}); reach.point) {
                found.push_back({node, *reach.point});
            }
        }
    }
    return found;
}

std::optional<Monkey::Reachable> Monkey::PickReachable(Fits fits) {
    const std::vector<Reachable> found = ReachableNodes(fits);
    // Must come before the roll, whose upper bound would be -1 for an empty list.
    if (found.empty()) {
        return std::nullopt;
    }
    return found.at(static_cast<std::size_t>(Roll(0, static_cast<int>(found.size()) - 1)));
}

void Monkey::TapControl() {
    if (const auto control = PickReachable(IsTouchable)) {
        Note("tap " + Describe(control->node));
        ++tally_.taps;
        Press(control->point, 0);
    } else {
        // With nothing to tap, the action still happens, at a random place.
        TapAnywhere();
    }
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    // The trail gives canvas units, while the press needs pixels.
    Note(fmt::format("tap at {} {}", point.x, point.y));
    ++tally_.taps;
    Press(Canvas::ToScreen(point), 0);
}

void Monkey::LongPressControl() {
    // Half of the presses look for a control. The rest, and those that find none, land anywhere.
    const auto control = Roll(0, 1) == 0 ? PickReachable(IsTouchable) : std::nullopt;
    const Vec2 point = control ? control->point : Canvas::ToScreen(AnyPoint());
    // At least long enough to count as a long press, and at most as long as it takes to leave the
    // dark screen.
    const float seconds = RollFloat(Input::LongPressSeconds, PowerSavingHold);
    Note(fmt::format("long press {} for {:.1f} s", control ? Describe(control->node) : "anywhere", seconds));
    ++tally_.longPresses;
    Press(point, seconds);
}

void Monkey::DragSomething() {
    const auto start = PickReachable(IsDraggable);
    const Vec2 from = start ? start->point : Canvas::ToScreen(AnyPoint());
    const Vec2 by{RollFloat(-LongestReach, LongestReach), RollFloat(-LongestReach, LongestReach)};
    const bool fling = Roll(0, 1) == 0;
    Note(fmt::format("{} from {} by {} {}", fling ? "fling" : "drag", start ? Describe(start->node) : "nothing", by.x,
                     by.y));
    ++tally_.drags;
    // The start is in pixels already, but the distance was drawn in canvas units and has to be
    // scaled.
    Swipe(from, by * Canvas::PixelsPerUnit(), fling);
}

void Monkey::WheelList() {
    const auto list = PickReachable(IsList);
    const Vec2 point = list ? list->point : Canvas::ToScreen(AnyPoint());
    const auto notches = static_cast<float>(Roll(-4, 4));
    Note(fmt::format("wheel {} on {}", notches, list ? Describe(list->node) : "anything"));
    ++tally_.wheels;
    Send({.type = EventType::Wheel, .position = point, .wheel = {0, notches}});
    Send({.type = EventType::PointerLeave, .position = point});
    Rest();
}

void Monkey::TypeText() {
    const auto field = PickReachable(IsField);
    // Screens without a reachable field get a tap instead, so typing costs no action where it is
    // impossible.
    if (!field) {
        TapControl();
        return;
    }
    const std::string& text = TypedTexts.at(static_cast<std::size_t>(Roll(0, TypedTexts.size() - 1)));
    const bool submit = Roll(0, 1) == 0;
    // Cut at 40 bytes, so that the text of 300 letters does not swamp the trail.
    Note(fmt::format("type \"{}\" into {}{}", text.substr(0, 40), Describe(field->node), submit ? " and enter" : ""));
    ++tally_.typed;
    // The press gives the field the focus, and selecting and deleting empties it, so that the text
    // replaces what stood there and is not added to it. For the empty text, that leaves an empty
    // field.
    Press(field->point, 0);
    PressKey(Key::SelectAll);
    PressKey(Key::Backspace);
    Send({.type = EventType::Text, .text = text});
    if (submit) {
        PressKey(Key::Enter);
    }
    Rest();
}

void Monkey::PressBack() {
    Note("back");
    ++tally_.backs;
    Back();
    Rest();
}

void Monkey::Wait() {
    const float seconds = RollFloat(0, LongestWait);
    Note(fmt::format("wait {:.1f} s", seconds));
    ++tally_.waits;
    Advance(seconds);
}

// Presses at a point in pixels, with a hold of 0 for a plain tap. The pointer leaves afterwards,
// so that it does not linger over a node until the next action.
void Monkey::Press(Vec2 point, float holdSeconds) {
    Send({.type = EventType::PointerDown, .position = point});
    if (holdSeconds > 0) {
        Advance(holdSeconds);
    }
    Send({.type = EventType::PointerUp, .position = point});
    Send({.type = EventType::PointerLeave, .position = point});
    Rest();
}

void Monkey::Swipe(Vec2 from, Vec2 by, bool fling) {
    Send({.type = EventType::PointerDown, .position = from});
    // Moves in six equal parts, from a sixth of the way to the whole of it, so the last move
    // already stands where the pointer is let go.
    for (int frame = 1; frame <= SwipeFrames; ++frame) {
        Send({.type = EventType::PointerMove,
              .position = Lerp(from, from + by, static_cast<float>(frame) / SwipeFrames)});
    }
    // Holding still lets the movement die down before the release; a fling lets go while still
    // moving.
    if (!fling) {
        Advance(LongestRest);
    }
    Send({.type = EventType::PointerUp, .position = from + by});
    Send({.type = EventType::PointerLeave, .position = from + by});
    Rest();
}

void Monkey::Rest() {
    Advance(RollFloat(0, LongestRest));
}

// Must follow every launch: Launch makes a new transport without mishaps and sets the title's
// frame rate. network_ itself lives on, so its random sequence continues across restarts.
void Monkey::Unsettle() {
    // Each launch has a line of its own.
    Network().SetMishapSource([this](const auto& request) { return network_->Next(request); });
    GameTime::SetFrameRate(MonkeyFrameRate);
}

Vec2 Monkey::AnyPoint() {
    // The canvas has its origin in the middle: a width of 1000 gives points from -500 to 500.
    const Vec2 half = Canvas::Size() / 2;
    return {RollFloat(-half.x, half.x), RollFloat(-half.y, half.y)};
}

// Tells whether it restarted. Restart signs in again as well, so the game is back in the main
// scene afterwards.
bool Monkey::RestartIfEnded() {
    if (Device::RequestedExit() == Device::Exit::None) {
        return false;
    }
    Note("the game ended; start it again");
    ++tally_.restarts;
    Restart();
    Unsettle();
    return true;
}

bool Monkey::AtHome() {
    if (!Objects::mainPanel.IsVisible() || Objects::battlePanel.IsShown() || Objects::loadingPanel.IsShown()) {
        return false;
    }
    // The main panel can be visible behind other windows, so home also requires that each of the
    // seven buttons takes a tap; a window over even one of them means not yet.
    for (int part = 1; part <= HomeParts; ++part) {
        if (!CanTap("PartButton" + std::to_string(part))) {
            return false;
        }
    }
    return true;
}

bool Monkey::GoHome() {
    Note("go home");
    for (int step = 0; step < MostStepsHome; ++step) {
        // A restart uses up a step, so a game that keeps ending cannot hold the loop for ever.
        if (RestartIfEnded()) {
            continue;
        }
        if (AtHome()) {
            ++tally_.homecomings;
            tally_.longestWayHome = std::max(tally_.longestWayHome, step);
            return true;
        }
        StepTowardsHome();
        if (FoundLoggedError()) {
            // The failure has been reported by now; true keeps Play from adding that the home
            // screen did not come back.
            return true;
        }
    }
    // The last step may have been the one that led home.
    return AtHome();
}

// Deals with what pressing back is not meant to solve, one obstacle a call, and returns true if it
// pressed something. The dark screen comes first, then the fixed answers in their order, then any
// choice of a story.
bool Monkey::PassKnownObstacle() {
    if (Objects::powerSavingModePanel.IsShown()) {
        Note("hold the dark screen");
        Press(Canvas::ToScreen({}), PowerSavingHold);
        return true;
    }
    for (const char* answer : Answers) {
        // An answer that does not exist or is covered has no point, and the next is tried.
        if (const Reach reach = ReachOf(answer); reach.point) {
            Note(fmt::format("answer {}", answer));
            Press(*reach.point, 0);
            return true;
        }
    }
    if (const auto choice = PickReachable(IsStoryChoice)) {
        Note("choose " + Describe(choice->node));
        Press(choice->point, 0);
        return true;
    }
    return false;
}

// Takes one step, from the most certain means to the least: a known obstacle, back, a close
// button, waiting, and at last a random tap. Each is tried only if those before it changed
// nothing.
void Monkey::StepTowardsHome() {
    if (PassKnownObstacle()) {
        return;
    }
    const std::vector<Node> before = ShownWindows();
    PressBack();
    // Back may also open a window, such as the one that asks whether to quit. That counts as
    // progress too, as the next step can answer it.
    if (ShownWindows() != before) {
        return;
    }
    if (const auto close = PickReachable(IsCloseButton)) {
        Note("close with " + Describe(close->node));
        Press(close->point, 0);
        return;
    }
    // A battle or a loading cover passes with time; anything else, such as a quiz, wants a tap.
    Note("wait");
    Advance(LongestWait);
    // Compared with the windows from before the back press, so a change during the wait spares the
    // tap.
    if (ShownWindows() == before && !Objects::loadingPanel.IsShown() && !Battle::state.battling) {
        TapControl();
    }
}

// Called before the action is carried out, so the last line of the trail names the action during
// which things went wrong.
void Monkey::Note(std::string action) {
    if (trace_) {
        std::cerr << "monkey " << tally_.actions << ": " << action << '\n';
    }
    trail_.push_back(std::move(action));
    // Keeps the newest 40 entries and drops the oldest.
    if (trail_.size() > TrailLength) {
        trail_.pop_front();
    }
}

std::string Monkey::Trail() const {
    return fmt::format("After {} actions; the last were:\n  {}", tally_.actions, fmt::join(trail_, "\n  "));
}

// Reports the first of the logged errors, with the trail that led to it, and tells the caller to
// stop.
bool Monkey::FoundLoggedError() {
    const std::vector<std::string> errors = log.Errors();
    if (errors.empty()) {
        return false;
    }
    ADD_FAILURE() << "Logged error: " << errors.front() << "\n" << Trail();
    return true;
}

}  // namespace quorvane
