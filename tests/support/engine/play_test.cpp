/*
 * Drives the engine frame by frame on a virtual clock and feeds it a player's input. All time
 * passes through Step, which moves the clock and the frame loop by the same amount, and the waits
 * are built on StepUntil. An action on a target first calls Approach, which waits for a point that
 * can be touched, and then sends events in screen pixels. A target that stays out of reach throws
 * through GiveUp, whereas Shot records its findings as failures and lets the test go on. The
 * constructor prepares dice, profile and screen but does not call Boot.
 */
#include "support/engine/play_test.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "engine/frame_loop.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/drawing.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "platform/device.hpp"
#include "platform/profile.hpp"
#include "platform/random.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using EventType = InputEvent::Type;

constexpr std::uint64_t Seed = 1;
/// A Wednesday noon, far from any daily, weekly or monthly reset.
constexpr UtcTime StartTime = std::chrono::sys_days{2026y / std::chrono::March / 11} + 12h;
constexpr Vec2 ScreenSize{1600, 900};
/// Something that pulses never stands still, so the wait for it is short.
constexpr float LongestSettling = 2;
constexpr int DragFrames = 10;
constexpr int MostWheelTurns = 2000;
constexpr std::array UntranslatedMarks{"ErrorString", "Lang-"};

struct Shape {
    const char* name;
    Vec2 pixels;
};
/// The narrowest and the widest screens that a player is likely to have, beside the usual 16:9.
constexpr std::array OtherShapes{Shape{"4x3", {1200, 900}}, Shape{"21x9", {2100, 900}}};
/// Frames for the layout and whatever follows the screen's edges to settle after a change of shape.
constexpr int ReshapeFrames = 3;

/// Han, kana and the full-width marks among them.
bool IsHanOrKana(char32_t letter) {
    // The first range begins with the full-width space and punctuation, so a half-width mark next
    // to one of those is found too. The last stops at U+FF60, just before the half-width forms.
    return (letter >= U'\u3000' && letter <= U'\u30ff') || (letter >= U'\u3400' && letter <= U'\u9fff') ||
           (letter >= U'\uf900' && letter <= U'\ufaff') || (letter >= U'\uff00' && letter <= U'\uff60');
}

/// Japanese and Chinese write their colons, commas and brackets full-width, and Japanese its middle dot too. A
/// half-width one beside their letters, or one space away, was glued in by shared code. Gives the first such place.
std::string HalfWidthMarkAmongHan(const std::string& text, bool japanese) {
    // Decoded to UTF-32, so that one index is one letter and neighbours can be reached by
    // stepping.
    const std::u32string letters = utf8::utf8to32(WithoutTags(text));
    const std::u32string_view marks = japanese ? U",:;()\u00b7" : U",:;()";
    // Looks at most two places away and passes over a single space: a colon after a Han letter and
    // one space is caught, after two spaces it is not.
    const auto isHanAt = [&](std::size_t index, int step) {
        for (int moved = 0; moved < 2; ++moved) {
            // A step of -1 from index 0 wraps round to a huge value, which the size check below
            // turns into "no letter".
            index += static_cast<std::size_t>(step);
            if (index >= letters.size()) {
                return false;
            }
            if (letters[index] != U' ') {
                return IsHanOrKana(letters[index]);
            }
        }
        return false;
    };
    for (std::size_t index = 0; index < letters.size(); ++index) {
        if (marks.find(letters[index]) != std::u32string_view::npos && (isHanAt(index, -1) || isHanAt(index, 1))) {
            // Quotes up to three letters on either side: a mark at index 5 gives the seven letters
            // from index 2. At the start of the text the quote is shorter, and substr cuts it at
            // the end.
            const std::size_t from = index < 3 ? 0 : index - 3;
            return utf8::utf32to8(letters.substr(from, index - from + 4));
        }
    }
    return {};
}

InputEvent Pointer(EventType type, Vec2 position) {
    return {.type = type, .position = position};
}

float FrameSeconds() {
    return 1 / static_cast<float>(GameTime::FrameRate());
}

[[noreturn]] void GiveUp(const Target& target, std::string_view why) {
    throw std::runtime_error(fmt::format("{} {}", target.Describe(), why));
}

// Takes the first match with a part that can be seen. With none it returns an empty Node, which
// Sees converts to false.
Node FirstSeen(const Target& target) {
    const std::vector<Node> matches = target.Matches();
    const auto seen = std::ranges::find_if(matches, [](Node node) { return !SeenPart(node).IsEmpty(); });
    return seen != matches.end() ? *seen : Node{};
}

/// The notches that bring `node` towards the middle of its view; 0 once its own middle is inside.
float NotchesTowards(Node node, const ScrollView& view) {
    const Rect viewport = view.Viewport().CanvasRect();
    const Vec2 middle = node.CanvasRect().Center();
    if (viewport.Contains(middle)) {
        return 0;
    }
    // Y runs upwards, so a target above the middle of a vertical list gives 1, towards the top. In
    // a horizontal list a target to the left gives 1.
    return (view.IsVertical() ? middle.y > viewport.Center().y : middle.x < viewport.Center().x) ? 1 : -1;
}

}  // namespace

PlayTest::PlayTest() : clock(StartTime) {
    SeedRandom(Seed);
    Profile::Open(profile.Path());
    Canvas::SetScreenSize(ScreenSize);
}

void PlayTest::TearDown() {
    // Done here and not in a destructor, because a virtual call from the base's destructor would
    // no longer reach an override of Shutdown.
    Shutdown();
}

void PlayTest::Shutdown() {
    FrameLoop::Shutdown();
    Device::CancelExit();
}

void PlayTest::Restart() {
    Shutdown();
    Profile::Open(profile.Path());
    Boot();
}

void PlayTest::Step(std::span<const InputEvent> events) {
    // The clock moves first, so that code run by this frame already reads the new time.
    clock.Advance(Seconds{FrameSeconds()});
    FrameLoop::Step(FrameSeconds(), events);
}

void PlayTest::Send(const InputEvent& event) {
    Step(std::array{event});
}

void PlayTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Step();
    }
}

bool PlayTest::StepUntil(const Condition& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time. Counting in double keeps the repeated subtraction from drifting.
    for (double left = seconds; !condition(); left -= FrameSeconds()) {
        // Half a frame of tolerance rounds the time to the nearest frame. At 60 frames per second
        // 0.1 s runs six frames, 0.02 s runs one, and 0 s runs none.
        if (left < FrameSeconds() / 2) {
            return false;
        }
        Step();
    }
    return true;
}

void PlayTest::Advance(float seconds) {
    StepUntil([] { return false; }, seconds);
}

void PlayTest::WaitUntil(const Condition& condition, float seconds, Place place) {
    if (!StepUntil(condition, seconds)) {
        GiveUp({"the condition", place}, fmt::format("did not hold within {} s", seconds));
    }
}

void PlayTest::LetSettle(Node node) {
    std::optional<Rect> before;
    // Compares the node's place with that of the frame before. `before` starts empty, so at least
    // one frame passes. Running out of time is accepted: the node is then used although it still
    // moves.
    StepUntil([&] { return std::exchange(before, node.CanvasRect()) == node.CanvasRect(); }, LongestSettling);
}

Node PlayTest::WaitFor(const Target& target, float seconds) {
    if (!StepUntil([&] { return Sees(target); }, seconds)) {
        GiveUp(target, ReachOf(target).obstacle);
    }
    const Node node = FirstSeen(target);
    LetSettle(node);
    return node;
}

void PlayTest::WaitUntilGone(const Target& target, float seconds) {
    // Having no matches at all also counts as gone.
    const auto isGone = [&] { return std::ranges::none_of(target.Matches(), &Node::IsVisible); };
    if (!StepUntil(isGone, seconds)) {
        GiveUp(target, "is still there");
    }
}

bool PlayTest::Sees(const Target& target) {
    return static_cast<bool>(FirstSeen(target));
}

Vec2 PlayTest::Approach(const Target& target) {
    Reach reach;
    // Keeps its latest result in `reach`, so that after a wait either the current point or the
    // current obstacle is at hand. The second wait below evaluates it again even if nothing has
    // changed, which refreshes a point that moved while the node settled.
    const auto isInReach = [&] {
        reach = ReachOf(target);
        return reach.point.has_value();
    };
    if (StepUntil(isInReach, Patience)) {
        LetSettle(reach.node);
        // What was in reach may have been on its way out.
        StepUntil(isInReach, Patience);
    }
    // Tested after both waits, since a target reached once may have vanished during the second.
    if (!reach.point) {
        GiveUp(target, reach.obstacle);
    }
    return *reach.point;
}

void PlayTest::Tap(const Target& target) {
    // Approach gives pixels and TapAt takes canvas units, hence the conversion.
    TapAt(Canvas::FromScreen(Approach(target)));
}

void PlayTest::TapAt(Vec2 canvas) {
    const Vec2 point = Canvas::ToScreen(canvas);
    // Press, release and leave arrive within one frame. The leave takes the pointer off the
    // screen, so it does not linger over the target.
    Step(std::array{Pointer(EventType::PointerDown, point), Pointer(EventType::PointerUp, point),
                    Pointer(EventType::PointerLeave, point)});
}

void PlayTest::LongPress(const Target& target, float seconds) {
    const Vec2 point = Approach(target);
    // Sent in a frame of its own, so that the time held passes between press and release.
    Send(Pointer(EventType::PointerDown, point));
    Advance(seconds);
    Step(std::array{Pointer(EventType::PointerUp, point), Pointer(EventType::PointerLeave, point)});
}

void PlayTest::Swipe(const Target& target, Vec2 by, float restSeconds) {
    const Vec2 from = Approach(target);
    // `by` is in canvas units while the point from Approach is in pixels.
    const Vec2 to = from + by * Canvas::PixelsPerUnit();
    Send(Pointer(EventType::PointerDown, from));
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Ten equal steps, one in each frame; the tenth lands exactly on `to`.
        Send(Pointer(EventType::PointerMove, Lerp(from, to, static_cast<float>(frame) / DragFrames)));
    }
    // Drag rests 0.4 s here. Fling passes 0, which runs no frame, so the release follows directly
    // on the last move.
    Advance(restSeconds);
    Step(std::array{Pointer(EventType::PointerUp, to), Pointer(EventType::PointerLeave, to)});
}

void PlayTest::Drag(const Target& target, Vec2 by) {
    Swipe(target, by, 0.4F);
}

void PlayTest::Fling(const Target& target, Vec2 by) {
    Swipe(target, by, 0);
}

void PlayTest::Wheel(const Target& target, float notches) {
    const Vec2 point = Approach(target);
    Step(std::array{InputEvent{.type = EventType::Wheel, .position = point, .wheel = {0, notches}},
                    Pointer(EventType::PointerLeave, point)});
}

void PlayTest::ScrollTo(const Target& target) {
    Node node;
    const auto isListed = [&] {
        const std::vector<Node> matches = target.Matches();
        const auto visible = std::ranges::find_if(matches, &Node::IsVisible);
        node = visible != matches.end() ? *visible : Node{};
        // The search starts at the parent, so a target that is itself a scroll view is scrolled
        // within the one around it.
        return node.Parent().FindAbove<ScrollView>() != nullptr;
    };
    if (!StepUntil(isListed, Patience)) {
        GiveUp(target, "is in no visible scroll view");
    }
    const Node list = node.Parent().FindAbove<ScrollView>()->Owner();
    Approach(list);
    // The limit ends the search when the list cannot bring the target any closer. The loop also
    // stops once `node` no longer refers to anything.
    for (int turn = 0; turn < MostWheelTurns && node; ++turn) {
        const float notches = NotchesTowards(node, list.Get<ScrollView>());
        if (notches == 0) {
            return;
        }
        // One notch at a time, then the distance is measured again. Wheel goes through Approach,
        // which lets the list settle before each turn.
        Wheel(list, notches);
    }
    GiveUp(target, "cannot be scrolled into view");
}

void PlayTest::Type(const Target& field, const std::string& text) {
    Tap(field);
    PressKey(Key::SelectAll);
    // Clears the field separately, so an empty `text` leaves it empty.
    PressKey(Key::Backspace);
    Send({.type = EventType::Text, .text = text});
}

void PlayTest::PressKey(Key key) {
    Send({.type = EventType::KeyDown, .key = key});
}

std::string PlayTest::ShotLanguage() {
    const char* language = std::getenv("QUORVANE_LANGUAGE");
    return language != nullptr ? language : "English";
}

std::vector<std::string> PlayTest::ScreenProblems(const std::string& name) {
    const Vec2 size = Canvas::ScreenSize();
    // Takes the size in force now, which ShotInEveryShape changes between shots.
    Renderer renderer{static_cast<int>(size.x), static_cast<int>(size.y)};
    const char* shots = std::getenv("QUORVANE_SHOTS");
    // A picture is drawn only when there is both a folder and a name to save it under. Otherwise
    // the scene is merely described, and the renderer's problems are gathered either way.
    if (shots != nullptr && !name.empty()) {
        DrawScene(renderer);
        const std::filesystem::path folder = std::filesystem::path{shots} / ShotLanguage();
        std::filesystem::create_directories(folder);
        renderer.SavePng(folder / (name + ".png"));
    } else {
        DescribeScene(renderer);
    }
    std::vector<std::string> problems = renderer.Problems();
    for (const std::string& text : SpilledTexts()) {
        problems.push_back(text + " spills out of a row, column or grid");
    }
    std::ranges::move(OwnScreenProblems(), std::back_inserter(problems));
    const std::string language = ShotLanguage();
    const bool hanOrKana = language == "Japanese" || language == "Chinese";
    for (const std::string& text : SeenTexts()) {
        if (std::ranges::any_of(UntranslatedMarks, [&](const char* mark) { return text.find(mark) != text.npos; })) {
            problems.push_back(fmt::format(R"(untranslated text "{}")", text));
        }
        // For other languages the mark stays empty and the check finds nothing.
        if (const std::string mark = hanOrKana ? HalfWidthMarkAmongHan(text, language == "Japanese") : "";
            !mark.empty()) {
            problems.push_back(fmt::format(R"(a half-width mark at "{}" in "{}")", mark, text));
        }
    }
    return problems;
}

void PlayTest::Shot(const std::string& name, Place place) {
    for (const std::string& problem : ScreenProblems(name)) {
        // Reports at the line of the test that asked for the shot. It does not throw, so every
        // problem of the screen gets listed.
        ADD_FAILURE_AT(place.file_name(), static_cast<int>(place.line())) << "Shot " << name << ": " << problem;
    }
}

void PlayTest::ShotInEveryShape(const std::string& name, Place place) {
    Shot(name, place);
    for (const auto& [shape, pixels] : OtherShapes) {
        Canvas::SetScreenSize(pixels);
        Frames(ReshapeFrames);
        Shot(fmt::format("{}-{}", name, shape), place);
    }
    // Back to the usual shape, with time to settle, so that the test's next actions meet the
    // layout they had before.
    Canvas::SetScreenSize(ScreenSize);
    Frames(ReshapeFrames);
}

}  // namespace quorvane
