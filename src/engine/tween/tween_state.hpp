#pragma once

#include <bitset>
#include <initializer_list>
#include <optional>

#include "engine/tween/tween.hpp"

namespace quorvane {

/// The values of an object that tweens can take over from one another.
enum class Channel : std::uint8_t {
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    Offset,
    Rgb,
    Alpha,
    Opacity,
    Fill,
    Volume,
    Count,
};

class Channels {
public:
    Channels() = default;
    Channels(std::initializer_list<Channel> channels);

    [[nodiscard]] bool Has(Channel channel) const { return bits_.test(static_cast<std::size_t>(channel)); }
    [[nodiscard]] bool IsEmpty() const { return bits_.none(); }
    void Remove(const Channels& other) { bits_ &= ~other.bits_; }

private:
    std::bitset<static_cast<std::size_t>(Channel::Count)> bits_;
};

/// A running tween: either one change, or a group that plays its members.
struct TweenState {
    /// Writes the value at an eased progress, to those channels only that the tween still holds.
    using Apply = std::function<void(float progress, const Channels& held)>;
    /// Reads the starting value.
    using Prepare = std::function<Apply()>;

    /// Delay and loops included.
    [[nodiscard]] double TotalSeconds() const;
    [[nodiscard]] bool HasLostItsObjects() const;
    [[nodiscard]] bool Touches(Node node) const;

    std::optional<Node> target;
    Channels held;
    Prepare prepare;
    Apply apply;
    std::vector<std::shared_ptr<TweenState>> members;

    double seconds = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool yoyo = false;
    bool realTime = false;
    /// Killing it jumps to its last value.
    bool restsAtEnd = false;
    std::function<void()> onComplete;

    /// The clock of a tween that is in no group.
    double elapsed = 0;
    /// Where it was last put, counted from the end of its delay; negative before that.
    double position = -1;
    /// It took effect as it was made, and takes its channels at the next step unless it is postponed before that.
    bool claimPending = false;
    bool ended = false;
};

/// Starts one change. Without a channel it competes with nothing.
Tween StartTween(std::optional<Node> target, Channels channels, float seconds, TweenState::Prepare prepare,
                 bool restsAtEnd = false);

}  // namespace quorvane
