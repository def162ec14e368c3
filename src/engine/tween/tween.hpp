#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/tween/ease.hpp"

namespace quorvane {

struct TweenState;

/// Which position a move changes.
enum class Space : std::uint8_t {
    Anchored,  ///< Node::Position(), in canvas units.
    World,     ///< Node::WorldPosition(), in world units.
};

struct ShakeOptions {
    /// Jolts in a second.
    int vibrato = 10;
    /// Degrees by which a jolt may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// A weak handle to a change over time: `co_await Tween::Fade(node, 0, 0.3F).Ease(Ease::InQuad);`
///
/// A tween plays by itself, in game time and with OutQuad, from the value that it finds at its first step. One of no
/// duration takes effect at once. It takes its property over from earlier tweens, goes on while its object is hidden,
/// and ends when the object is gone.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// The alpha of the object's Image or Text; of an object with neither, its opacity.
    static Tween Fade(Node node, float alpha, float seconds);
    /// The alpha of every Image and Text on the object and on its shown descendants.
    static Tween FadeTree(Node node, float alpha, float seconds);
    /// Node::Opacity(), which dims a whole subtree and leaves each colour's own alpha alone.
    static Tween Opacity(Node node, float opacity, float seconds);
    /// The colour of the object's Image or Text, alpha included.
    static Tween Tint(Node node, Color color, float seconds);
    static Tween Fill(Node node, float amount, float seconds);

    static Tween Move(Node node, Vec2 to, float seconds, Space space = Space::Anchored);
    static Tween MoveX(Node node, float to, float seconds, Space space = Space::Anchored);
    static Tween MoveY(Node node, float to, float seconds, Space space = Space::Anchored);
    /// An axis whose offset is zero stays free for other tweens.
    static Tween MoveBy(Node node, Vec2 offset, float seconds, Space space = Space::Anchored);
    /// Jolts the picture by up to `strength` canvas units. No position changes.
    static Tween Shake(Node node, Vec2 strength, float seconds, ShakeOptions options = {});
    static Tween Shake(Node node, float strength, float seconds, ShakeOptions options = {});

    static Tween Scale(Node node, Vec2 to, float seconds);
    static Tween Scale(Node node, float to, float seconds);
    static Tween ScaleX(Node node, float to, float seconds);
    static Tween RotateBy(Node node, float degrees, float seconds);

    /// The volume of the object's AudioSource.
    static Tween Volume(Node node, float volume, float seconds);
    static Tween Value(float from, float to, float seconds, std::function<void(float)> apply);

    /// The steps one after another. They must be fresh, with their own options already set.
    static Tween Sequence(const std::vector<Tween>& steps);
    /// The parts all at once.
    static Tween Together(const std::vector<Tween>& parts);
    /// Steps for a sequence.
    static Tween Wait(float seconds);

    // Options, to be set in the frame that makes the tween.

    /// On a sequence, it sets the ease of every step.
    Tween Ease(quorvane::Ease ease) const;
    Tween Delay(float seconds) const;
    /// Plays `count` times, each from the start.
    Tween Loop(int count = Forever) const;
    /// Plays `count` times, every second one backwards.
    Tween Yoyo(int count = Forever) const;
    /// Ignores the time scale.
    Tween RealTime(bool real = true) const;
    /// Ties a tween that has no object of its own to one, to end with it and with KillAll on it.
    Tween Link(Node node) const;
    /// Not called for a tween that is killed or whose object goes.
    Tween OnComplete(std::function<void()> action) const;

    [[nodiscard]] bool IsPlaying() const;
    /// Stops it where it is; a shake goes back to rest.
    void Kill() const;
    /// Kills every tween on the object, and every sequence with a step on it.
    static void KillAll(Node node);

    /// Waits until it has ended in any way.
    WaitUntil operator co_await() const;

    /// For the frame loop.
    static void UpdateAll(float gameSeconds, float realSeconds);

    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

private:
    static Tween Group(const std::vector<Tween>& members, bool inTurn);

    std::weak_ptr<TweenState> state_;
};

}  // namespace quorvane
