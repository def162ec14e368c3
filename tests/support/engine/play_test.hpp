#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "engine/window/input_event.hpp"
#include "platform/clock.hpp"
#include "support/engine/target.hpp"
#include "support/log_watch.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {

/// Runs the engine without a window, on a virtual clock, a fixed seed and a temporary profile, and acts on it only as a
/// player can. An error that is logged and not taken from `log` fails the test.
///
/// Like a player, each action first waits a few seconds for its target to come within reach and to stand still. If it
/// stays hidden, covered, disabled or off screen, the action throws, which ends the test and says why.
class PlayTest : public testing::Test {
protected:
    using Condition = std::function<bool()>;
    using Place = std::source_location;

    /// Seconds of virtual time.
    static constexpr float Patience = 10;

    PlayTest();
    void TearDown() override;

    /// Starts what is under test. Restart calls it.
    virtual void Boot() {}
    /// Ends it. An override must end by calling this one.
    virtual void Shutdown();
    /// Quits and starts again on the same profile.
    void Restart();

    void Tap(const Target& target);
    /// Presses and releases at a point in canvas units, whatever is there.
    void TapAt(Vec2 canvas);
    void LongPress(const Target& target, float seconds = 1);
    /// By canvas units, y up. The hand rests before it lets go, so nothing is flung.
    void Drag(const Target& target, Vec2 by);
    /// A quick drag that lets go while moving.
    void Fling(const Target& target, Vec2 by);
    /// Positive notches scroll towards the top.
    void Wheel(const Target& target, float notches);
    /// Turns the wheel over the list that holds the target until the target is in view.
    void ScrollTo(const Target& target);
    /// Taps a field and types over whatever it holds.
    void Type(const Target& field, const std::string& text);
    void PressKey(Key key);
    void Back() { PressKey(Key::Escape); }
    void Minimize() { Send({.type = InputEvent::Type::Minimized}); }
    void Restore() { Send({.type = InputEvent::Type::Restored}); }
    /// Runs one frame in which the event arrives.
    void Send(const InputEvent& event);

    void Frames(int count);
    void Advance(float seconds);
    /// Throws if the condition has not come to hold in time.
    void WaitUntil(const Condition& condition, float seconds = Patience, Place place = Place::current());
    /// Until the target is on the screen and has stopped moving.
    Node WaitFor(const Target& target, float seconds = Patience);
    void WaitUntilGone(const Target& target, float seconds = Patience);

    /// Whether it is on the screen now, be it behind something else.
    static bool Sees(const Target& target);
    static bool SeesText(const std::string& part) { return Sees(Target::Showing(part)); }
    static bool CanTap(const Target& target) { return ReachOf(target).point.has_value(); }

    /// Checks the screen for overflowing text, missing glyphs and sprites, and untranslated texts. When QUORVANE_SHOTS
    /// names a folder, also saves it there as <language>/<name>.png.
    void Shot(const std::string& name, Place place = Place::current());
    /// Shot, then the same screen at 4:3 and at 21:9 as <name>-4x3 and <name>-21x9, a few frames after each change.
    void ShotInEveryShape(const std::string& name, Place place = Place::current());
    /// What Shot would complain of.
    std::vector<std::string> ScreenProblems(const std::string& name = {});
    /// What else is wrong with the screen by the rules of what is under test; Shot complains of it too.
    virtual std::vector<std::string> OwnScreenProblems() { return {}; }
    /// QUORVANE_LANGUAGE, or "English".
    static std::string ShotLanguage();

    LogWatch log;
    TemporaryFolder profile;
    VirtualClock clock;

private:
    void Step(std::span<const InputEvent> events = {});
    bool StepUntil(const Condition& condition, float seconds);
    void LetSettle(Node node);
    /// Waits for the target and returns where to touch it, in pixels.
    Vec2 Approach(const Target& target);
    void Swipe(const Target& target, Vec2 by, float restSeconds);
};

}  // namespace quorvane
