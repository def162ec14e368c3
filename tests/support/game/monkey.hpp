#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/game/flaky_network.hpp"
#include "support/game/journey.hpp"

namespace quorvane {

/// Plays at random as a careless player would: taps, long presses, drags, wheels, types and presses back, only on what
/// is shown, enabled and uncovered, while the line to the back end is slow and unreliable. Now and then it finds its
/// way back to the home screen with the back key and the close buttons. It fails the test on an error in the log, on a
/// screen that it cannot leave for home, and on whatever the harness cannot do.
///
/// A seed gives the same run again. With QUORVANE_MONKEY_TRACE set, every action is printed as it is taken, which
/// tells where a crash came.
class Monkey : public Journey {
protected:
    struct Tally {
        int actions = 0;
        int taps = 0;
        int longPresses = 0;
        int drags = 0;
        int wheels = 0;
        int typed = 0;
        int backs = 0;
        int waits = 0;
        int homecomings = 0;
        /// The most actions that a way home took.
        int longestWayHome = 0;
        /// The game quit or started again, as the player asked or as it had to.
        int restarts = 0;
        int battles = 0;
    };

    /// Signs in on the account and plays `actions` actions, stopping at the first fault.
    void Play(const Save& save, std::uint64_t seed, int actions);
    [[nodiscard]] const Tally& Tallied() const { return tally_; }
    [[nodiscard]] const FlakyNetwork& Line() const { return *network_; }

private:
    enum class Kind : std::uint8_t { Tap, TapAnywhere, LongPress, Drag, Wheel, Type, Back, Wait };

    void Act();
    void Play(Kind kind);
    void TapControl();
    void TapAnywhere();
    void LongPressControl();
    void DragSomething();
    void WheelList();
    void TypeText();
    void PressBack();
    void Wait();

    /// After a launch, which is made on a sound line, the line goes wrong.
    void Unsettle();
    /// Whether the last action ended the game; then it is started again.
    bool RestartIfEnded();
    /// Presses back and closes windows until the home screen shows; false if it does not within bounds.
    bool GoHome();
    void StepTowardsHome();
    /// What a player knows to do on a dark screen, a question or a story; false if none is there.
    bool PassKnownObstacle();
    static bool AtHome();

    /// What a tap can reach now, with the point to press, in pixels.
    struct Reachable {
        Node node;
        Vec2 point;
    };
    using Fits = bool (*)(Node);
    [[nodiscard]] static std::vector<Reachable> ReachableNodes(Fits fits);
    [[nodiscard]] std::optional<Reachable> PickReachable(Fits fits);
    void Press(Vec2 point, float holdSeconds);
    void Swipe(Vec2 from, Vec2 by, bool fling);
    void Rest();

    int Roll(int from, int to) { return std::uniform_int_distribution{from, to}(random_); }
    float RollFloat(float from, float to) { return std::uniform_real_distribution{from, to}(random_); }
    Vec2 AnyPoint();
    /// Remembers the action for the failure message.
    void Note(std::string action);
    [[nodiscard]] std::string Trail() const;
    /// Fails the test on an untaken logged error; true if there was one.
    bool FoundLoggedError();

    std::mt19937_64 random_;
    std::optional<FlakyNetwork> network_;
    std::deque<std::string> trail_;
    Tally tally_;
    bool trace_ = false;
};

}  // namespace quorvane
