// The tweens that change one property each.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/tween/tween_state.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/text.hpp"
#include "platform/random.hpp"

namespace quorvane {
namespace {

constexpr int MostJolts = 1000;

/// A pair of values of an object whose axes can be tweened apart.
struct Pair {
    /// Changes the axes that the tween holds.
    void Write(Node node, Vec2 value, const Channels& held) const {
        // The setter takes both axes, so an axis that is not held gets its present value back.
        // With neither held, the setter is not called at all.
        if (held.Has(x) || held.Has(y)) {
            const Vec2 now = (node.*get)();
            (node.*set)({held.Has(x) ? value.x : now.x, held.Has(y) ? value.y : now.y});
        }
    }

    Vec2 (Node::*get)() const;
    Node (Node::*set)(Vec2) const;
    Channel x;
    Channel y;
};

constexpr Pair ScalePair{&Node::Scale, &Node::SetScale, Channel::ScaleX, Channel::ScaleY};
// Both axes share one channel, so they are held or lost together.
constexpr Pair OffsetPair{&Node::Offset, &Node::SetOffset, Channel::Offset, Channel::Offset};

// The pairs stand in the order of Space's values. Both use the channels X and Y, so tweens of the
// local and of the world position compete for the same ones.
Pair PositionPair(Space space) {
    constexpr std::array Pairs{Pair{&Node::Position, &Node::SetPosition, Channel::X, Channel::Y},
                               Pair{&Node::WorldPosition, &Node::SetWorldPosition, Channel::X, Channel::Y}};
    return Pairs.at(static_cast<std::size_t>(space));
}

/// Unlike plain interpolation, it ends on exactly the value asked for.
template <typename Value>
Value Between(const Value& from, const Value& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

// Builds a tween in two stages. The outer function reads the start and fixes the target when it is
// called; the inner one is given the progress and writes the value between them. A relative tween
// therefore adds its value once: from 10 by 5 it heads for 15 throughout.
Tween PairTween(Node node, Pair pair, Channels channels, Vec2 value, float seconds, bool relative = false) {
    return StartTween(node, channels, seconds, [=]() -> TweenState::Apply {
        const Vec2 from = (node.*pair.get)();
        const Vec2 to = relative ? from + value : value;
        return [=](float progress, const Channels& held) { pair.Write(node, Between(from, to, progress), held); };
    });
}

// The same two stages as PairTween for a single number. `get` and `set` go through std::invoke, so
// each may be a member function of Node or a lambda that takes one.
template <typename Get, typename Set>
Tween NumberTween(Node node, Channel channel, Get get, Set set, float value, float seconds, bool relative = false) {
    return StartTween(node, {channel}, seconds, [=]() -> TweenState::Apply {
        const float from = std::invoke(get, node);
        const float to = relative ? from + value : value;
        return [=](float progress, const Channels& held) {
            if (held.Has(channel)) {
                std::invoke(set, node, Between(from, to, progress));
            }
        };
    });
}

bool HasColor(Node node) {
    return node.Find<Image>() != nullptr || node.Find<Text>() != nullptr;
}

// Adds a fade for each node that has a colour, down the tree. A hidden child is left out with
// everything below it, but the node first passed in is not tested for being shown.
void CollectFades(Node node, float alpha, float seconds, std::vector<Tween>& fades) {
    if (HasColor(node)) {
        fades.push_back(Tween::Fade(node, alpha, seconds));
    }
    for (const Node child : node.Children()) {
        if (child.IsShown()) {
            CollectFades(child, alpha, seconds, fades);
        }
    }
}

/// From rest to rest, each jolt roughly opposite the one before.
std::vector<Vec2> Jolts(Vec2 strength, float seconds, const ShakeOptions& options) {
    const float wanted = static_cast<float>(options.vibrato) * seconds;
    // The number of legs between points, at least 2 so that there is one jolt between the two
    // rests. The limit is applied before the conversion, so a huge value cannot overflow the int.
    // A `vibrato` of 10 for half a second gives 5 legs, hence 4 jolts.
    const int count = wanted > 2 ? static_cast<int>(std::min<float>(wanted, MostJolts)) : 2;
    // A shake along one axis starts along it, or its first jolt could come to nothing.
    const float along = strength.x == 0 ? 90.0F : 0.0F;
    float angle = strength.x == 0 || strength.y == 0 ? along : VisualRandom().Between(0.0F, 360.0F);
    std::vector<Vec2> jolts(1);
    for (int index = 0; index + 1 < count; ++index) {
        // With 5 legs the forces are 1, 0.8, 0.6 and 0.4.
        const float force = options.fadeOut ? 1 - (static_cast<float>(index) / static_cast<float>(count)) : 1;
        jolts.push_back(Vec2::FromAngle(angle) * strength * force);
        // With a `randomness` of 30, a jolt at 0 degrees is followed by one between 150 and 210.
        angle += 180 + VisualRandom().Between(-options.randomness, options.randomness);
    }
    jolts.emplace_back();
    return jolts;
}

}  // namespace

Tween Tween::Fade(Node node, float alpha, float seconds) {
    // Without an image or a text there is no colour to fade, so the node's opacity is tweened
    // instead, on a channel of its own.
    if (!HasColor(node)) {
        return Opacity(node, alpha, seconds);
    }
    return NumberTween(
        node, Channel::Alpha, [](Node each) { return each.GetColor().a; }, &Node::SetAlpha, alpha, seconds);
}

// The nodes are gathered when this is called, so those added or shown later do not take part.
// Unlike Fade, it does not fall back on opacity for nodes without a colour.
Tween Tween::FadeTree(Node node, float alpha, float seconds) {
    std::vector<Tween> fades;
    CollectFades(node, alpha, seconds, fades);
    return Together(fades).Link(node);
}

Tween Tween::Opacity(Node node, float opacity, float seconds) {
    return NumberTween(node, Channel::Opacity, &Node::Opacity, &Node::SetOpacity, opacity, seconds);
}

// Claims colour and alpha as separate channels, so that either can be held without the other.
Tween Tween::Tint(Node node, Color color, float seconds) {
    return StartTween(node, {Channel::Rgb, Channel::Alpha}, seconds, [=]() -> TweenState::Apply {
        return [=, from = node.GetColor()](float progress, const Channels& held) {
            const Color mixed = Between(from, color, progress);
            // Read afresh at each step, so that the part not held keeps whatever was last written
            // to it.
            const Color now = node.GetColor();
            node.SetColor((held.Has(Channel::Rgb) ? mixed : now).WithAlpha(held.Has(Channel::Alpha) ? mixed.a : now.a));
        };
    });
}

Tween Tween::Fill(Node node, float amount, float seconds) {
    return NumberTween(
        node, Channel::Fill, [](Node each) { return each.Get<Image>().GetFill(); }, &Node::SetFill, amount, seconds);
}

Tween Tween::Move(Node node, Vec2 to, float seconds, Space space) {
    return PairTween(node, PositionPair(space), {Channel::X, Channel::Y}, to, seconds);
}

Tween Tween::MoveX(Node node, float to, float seconds, Space space) {
    // The 0 for y is never written, because the tween claims X alone.
    return PairTween(node, PositionPair(space), {Channel::X}, {to, 0}, seconds);
}

Tween Tween::MoveY(Node node, float to, float seconds, Space space) {
    return PairTween(node, PositionPair(space), {Channel::Y}, {0, to}, seconds);
}

Tween Tween::MoveBy(Node node, Vec2 offset, float seconds, Space space) {
    Channels channels;
    // Claims only the axes that move: (5, 0) gives X twice, and (0, 5) gives Y twice. That leaves
    // the other axis free for another tween. A zero offset claims nothing, so nothing is written.
    if (offset != Vec2{}) {
        channels = {offset.x != 0 ? Channel::X : Channel::Y, offset.y != 0 ? Channel::Y : Channel::X};
    }
    return PairTween(node, PositionPair(space), channels, offset, seconds, true);
}

// Follows the points from Jolts, which are offsets in themselves and not added to the present one,
// so a shake begins and ends at no offset. The points are drawn at random when `prepare` is
// called.
Tween Tween::Shake(Node node, Vec2 strength, float seconds, ShakeOptions options) {
    const auto prepare = [=]() -> TweenState::Apply {
        return [=, jolts = Jolts(strength, seconds, options)](float progress, const Channels& held) {
            // The whole part of `place` picks the leg and the rest is the way along it. With 6
            // points, a progress of 0.5 gives 2.5: leg 2, half its time gone, which OutQuad turns
            // into 0.75 of the way.
            const float place = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(jolts.size() - 1);
            // At the very end `place` is the last point, which starts no leg; the limit stays on
            // the last leg and keeps `from + 1` inside the list.
            const std::size_t from = std::min(static_cast<std::size_t>(place), jolts.size() - 2);
            const float along = Eased(Ease::OutQuad, place - static_cast<float>(from));
            OffsetPair.Write(node, Between(jolts[from], jolts[from + 1], along), held);
        };
    };
    // Linear overall gives each leg the same time, since the legs are eased one by one.
    return StartTween(node, {Channel::Offset}, seconds, prepare, true).Ease(Ease::Linear);
}

Tween Tween::Shake(Node node, float strength, float seconds, ShakeOptions options) {
    return Shake(node, Vec2{strength, strength}, seconds, options);
}

Tween Tween::Scale(Node node, Vec2 to, float seconds) {
    return PairTween(node, ScalePair, {Channel::ScaleX, Channel::ScaleY}, to, seconds);
}

Tween Tween::Scale(Node node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Tween::ScaleX(Node node, float to, float seconds) {
    return PairTween(node, ScalePair, {Channel::ScaleX}, {to, 0}, seconds);
}

// The target is the starting rotation plus `degrees`, and the numbers between are passed through
// in order, so 720 makes two full turns.
Tween Tween::RotateBy(Node node, float degrees, float seconds) {
    return NumberTween(node, Channel::Rotation, &Node::Rotation, &Node::SetRotation, degrees, seconds, true);
}

Tween Tween::Volume(Node node, float volume, float seconds) {
    return NumberTween(
        node, Channel::Volume, [](Node each) { return each.Get<AudioSource>().Volume(); },
        [](Node each, float value) { each.Get<AudioSource>().SetVolume(value); }, volume, seconds);
}

// Belongs to no node and claims no channel, so it calls `write` at each step without asking what
// is held.
Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) {
    return StartTween(std::nullopt, {}, seconds, [=, write = std::move(apply)]() -> TweenState::Apply {
        return [=](float progress, const Channels&) { write(Between(from, to, progress)); };
    });
}

}  // namespace quorvane
