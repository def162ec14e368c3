/*
 * Plays tweens along their timelines, one step for each UpdateAll. StartTween and Group put states
 * into the shared list `running`, which owns them while handles stay weak. UpdateAll first settles
 * which tween holds which channels, then Advance adds the frame time and Seek finds the pass,
 * which Show turns into places for the members or progress for `apply`. Grouped tweens leave
 * `running` and are placed by their group. An ended tween is only marked, and leaves the list when
 * UpdateAll finishes.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/tween/tween_state.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

/// Frame times do not add up exactly; a tween this close to its end has reached it.
constexpr double Tolerance = 1e-5;
// Equals the initial TweenState::position, so a tween still in its delay seeks to where it already
// is and writes nothing.
constexpr double BeforeStart = -1;

/// The tweens that are in no group, oldest first.
std::vector<std::shared_ptr<TweenState>> running;
const ResetAtShutdown Reset{running};

/// Endless tweens keep their channels: they are overdrawn by the later tween, and show again when it is over.
void Yield(TweenState& rival, const TweenState& taker, bool older) {
    // An endless group returns before its members are visited, so they keep their channels too.
    if (rival.loops == Tween::Forever || &rival == &taker) {
        return;
    }
    // An older tween without a delay counts even before its first step; a newer one must already
    // have taken effect.
    const bool underWay = rival.position >= 0 || (older && rival.delay == 0);
    if (!underWay) {
        return;
    }
    if (rival.target == taker.target) {
        rival.held.Remove(taker.held);
    }
    for (const auto& member : rival.members) {
        Yield(*member, taker, older);
    }
}

void TakeChannels(const TweenState& taker, const TweenState& root) {
    bool older = true;
    for (const auto& rival : running) {
        // The root's own tree is passed over, so members of one group do not take channels from
        // each other.
        if (rival.get() == &root) {
            older = false;
        } else if (!rival->ended) {
            Yield(*rival, taker, older);
        }
    }
}

/// New tweens take their channels before any old one writes again, so that they start from what their maker left.
void SettleClaims(TweenState& tween, const TweenState& root) {
    if (tween.ended || tween.delay > 0) {
        return;
    }
    if (std::exchange(tween.claimPending, false) || (tween.prepare && !tween.apply)) {
        TakeChannels(tween, root);
    }
    for (const auto& member : tween.members) {
        SettleClaims(*member, root);
    }
}

void Seek(TweenState& tween, double time, const TweenState& root);

/// Shows one pass at a time within it.
void Show(TweenState& tween, double time, const TweenState& root) {
    // Members that have to be undone go first and in reverse, so that the earliest starting value remains.
    for (const auto& member : std::views::reverse(tween.members)) {
        // At time 0.2, a member with delay 1 and position 0.5 compares about -0.8 with 0.5 and is
        // rewound.
        if (time - member->delay + Tolerance < member->position) {
            Seek(*member, time, root);
        }
    }
    for (const auto& member : tween.members) {
        Seek(*member, time, root);
    }
    if (!tween.prepare || tween.HasLostItsObjects() || root.ended) {
        return;
    }
    // The starting value is read only now, so a later step of a sequence starts from what the
    // earlier ones left.
    if (!tween.apply) {
        TakeChannels(tween, root);
        tween.apply = tween.prepare();
    }
    // Without a duration there is nothing to divide by: progress is 0 before the start and 1 from
    // then on.
    const double fraction = tween.seconds > 0 ? time / tween.seconds : (time < 0 ? 0.0 : 1.0);
    tween.apply(Eased(tween.ease, static_cast<float>(fraction)), tween.held);
}

/// Which pass a position falls in; the very end belongs to the last.
long PassAt(const TweenState& tween, double position) {
    // With 2 seconds and 3 loops, position 6 divides to 3 and is capped to 2, the last pass
    // counted from 0.
    const long pass = tween.seconds > 0 ? static_cast<long>(std::max(0.0, position) / tween.seconds) : 0;
    return tween.loops == Tween::Forever ? pass : std::min<long>(pass, tween.loops - 1);
}

void Seek(TweenState& tween, double time, const TweenState& root) {
    const double length = tween.TotalSeconds() - tween.delay;
    double position = std::max(0.0, time - tween.delay);
    if (time - tween.delay < -Tolerance) {
        position = BeforeStart;
    } else if (position > length - Tolerance) {
        // The exact value matters, because the end is recognised below by comparing with ==.
        position = length;
    }
    const double before = std::exchange(tween.position, position);
    // A finished member stops here on later frames, so its onComplete does not repeat unless it is
    // rewound first.
    if (position == before || root.ended) {
        return;
    }
    const long pass = PassAt(tween, position);
    const bool backwards = tween.yoyo && pass % 2 == 1;
    // A one-second yoyo going from 0.9 to 1.2 enters pass 1: it shows 1 first, then 0.8 on the way
    // back.
    if (pass > PassAt(tween, before)) {
        // The pass that has just gone by is played out, so that none of its steps is skipped.
        Show(tween, tween.yoyo && !backwards ? 0 : tween.seconds, root);
        // Members are put back before their start, so that the next pass plays them anew.
        if (!tween.yoyo) {
            Show(tween, BeforeStart, root);
        }
    }
    const double within = position == length ? tween.seconds : position - (static_cast<double>(pass) * tween.seconds);
    const double shown = backwards ? tween.seconds - within : within;
    Show(tween, position < 0 ? BeforeStart : shown, root);
    // The root is left out because Advance calls its onComplete, after marking it ended.
    if (position == length && &tween != &root && tween.onComplete && !root.ended) {
        tween.onComplete();
    }
}

void Advance(TweenState& tween, double seconds) {
    if (tween.ended || tween.HasLostItsObjects()) {
        tween.ended = true;
        return;
    }
    tween.elapsed += seconds;
    const bool sound = Guarded("a tween", [&] { Seek(tween, tween.elapsed, tween); });
    const bool complete = sound && !tween.ended && tween.position >= tween.TotalSeconds() - tween.delay;
    // Marked before the callback, which therefore finds IsPlaying() false. A tween killed during
    // its own step is not complete.
    tween.ended = tween.ended || complete || !sound;
    if (complete && tween.onComplete) {
        Guarded("the end of a tween", tween.onComplete);
    }
}

/// A tween of no duration took effect as it was made; this takes that back when it turns out to be meant for later.
void Postpone(TweenState& tween) {
    for (const auto& member : std::views::reverse(tween.members)) {
        Postpone(*member);
    }
    if (std::exchange(tween.claimPending, false)) {
        // Progress 0 writes the starting value back. Clearing `apply` makes Show prepare again,
        // and so read a fresh start, once the delay is over.
        std::exchange(tween.apply, nullptr)(0, tween.held);
        tween.position = BeforeStart;
    }
}

void ComeToRest(const TweenState& tween) {
    // Without `apply` the tween has not begun, so there is nothing to bring to rest.
    if (tween.restsAtEnd && tween.apply) {
        tween.apply(1, tween.held);
    }
    for (const auto& member : tween.members) {
        ComeToRest(*member);
    }
}

template <typename Change>
Tween Changed(const std::weak_ptr<TweenState>& state, Change change) {
    // A handle whose tween is gone changes nothing, but still returns a handle so that options can
    // be chained.
    if (const auto tween = state.lock()) {
        change(*tween);
    }
    return Tween(state);
}

}  // namespace

Channels::Channels(std::initializer_list<Channel> channels) {
    for (const Channel channel : channels) {
        bits_.set(static_cast<std::size_t>(channel));
    }
}

double TweenState::TotalSeconds() const {
    // The delay is not repeated: 0.5 of delay and 3 loops of 2 seconds make 6.5. An endless tween
    // gets infinity, which no position reaches.
    return loops == Tween::Forever ? HUGE_VAL : delay + (seconds * loops);
}

bool TweenState::HasLostItsObjects() const {
    if (target) {
        return !*target;
    }
    // A Wait in a group is neither lost nor alive, so it does not keep the group going beside a
    // lost tween.
    const auto lost = [](const auto& member) { return member->HasLostItsObjects(); };
    const auto alive = [](const auto& member) { return member->target && *member->target; };
    return std::ranges::any_of(members, lost) && std::ranges::none_of(members, alive);
}

bool TweenState::Touches(Node node) const {
    return target == node || std::ranges::any_of(members, [=](const auto& member) { return member->Touches(node); });
}

Tween StartTween(std::optional<Node> target, Channels channels, float seconds, TweenState::Prepare prepare,
                 bool restsAtEnd) {
    const auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->held = channels;
    tween->prepare = std::move(prepare);
    // Negative lengths and NaN become 0 too.
    tween->seconds = seconds > 0 ? seconds : 0;
    tween->restsAtEnd = restsAtEnd;
    running.push_back(tween);
    if (tween->prepare && tween->seconds == 0 && !tween->HasLostItsObjects()) {
        tween->apply = tween->prepare();
        tween->apply(1, channels);
        tween->position = 0;
        // Rivals keep their channels until SettleClaims runs, which leaves time for Delay or
        // Sequence to take the effect back.
        tween->claimPending = true;
    }
    return Tween(tween);
}

Tween Tween::Group(const std::vector<Tween>& members, bool inTurn) {
    const auto group = std::make_shared<TweenState>();
    // Goes backwards so that Postpone undoes the latest effect first; inserting at the front
    // restores the given order.
    for (const Tween& handle : std::views::reverse(members)) {
        const auto member = handle.state_.lock();
        // Erasing doubles as a test: a tween that is already grouped, finished and removed, or
        // listed twice is not added again.
        if (member && std::erase(running, member) > 0) {
            if (inTurn) {
                Postpone(*member);
            }
            group->members.insert(group->members.begin(), member);
        }
    }
    for (const auto& member : group->members) {
        // An endless member would make the group infinitely long, so it plays once.
        member->loops = member->loops == Forever ? 1 : member->loops;
        // After a step of 0.5 seconds, one of 0.3 with its own delay of 0.2 gets delay 0.7, and
        // the group lasts 1. That length is not updated when a member's options change later.
        member->delay += inTurn ? group->seconds : 0;
        group->seconds = std::max(group->seconds, member->TotalSeconds());
    }
    running.push_back(group);
    return Tween(group);
}

Tween Tween::Sequence(const std::vector<Tween>& steps) {
    return Group(steps, true);
}

Tween Tween::Together(const std::vector<Tween>& parts) {
    return Group(parts, false);
}

Tween Tween::Wait(float seconds) {
    return StartTween(std::nullopt, {}, seconds, nullptr);
}

Tween Tween::Ease(quorvane::Ease ease) const {
    return Changed(state_, [=](TweenState& tween) {
        tween.ease = ease;
        for (const auto& member : tween.members) {
            Tween(member).Ease(ease);
        }
    });
}

Tween Tween::Delay(float seconds) const {
    return Changed(state_, [=](TweenState& tween) {
        // Zero or less keeps any delay set before; a positive value replaces it.
        if (seconds > 0) {
            Postpone(tween);
            tween.delay = seconds;
        }
    });
}

Tween Tween::Loop(int count) const {
    // Loop(0) plays once, and any negative count is endless.
    return Changed(state_, [=](TweenState& tween) { tween.loops = count < 0 ? Forever : std::max(1, count); });
}

Tween Tween::Yoyo(int count) const {
    return Changed(state_, [](TweenState& tween) { tween.yoyo = true; }).Loop(count);
}

Tween Tween::RealTime(bool real) const {
    // Read only for tweens in `running`; the members of a group follow the group's clock.
    return Changed(state_, [=](TweenState& tween) { tween.realTime = real; });
}

Tween Tween::Link(Node node) const {
    // A target that is already set is kept.
    return Changed(state_, [=](TweenState& tween) { tween.target = tween.target.value_or(node); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Changed(state_, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsPlaying() const {
    const auto tween = state_.lock();
    return tween && !tween->ended && !tween->HasLostItsObjects();
}

void Tween::Kill() const {
    // The exchange lets a second Kill do nothing, so ComeToRest runs once.
    if (const auto tween = state_.lock(); tween && !std::exchange(tween->ended, true)) {
        ComeToRest(*tween);
    }
}

void Tween::KillAll(Node node) {
    // Kill marks without erasing, so the list can be walked directly. A group is killed whole.
    for (const auto& tween : running) {
        if (tween->Touches(node)) {
            Tween(tween).Kill();
        }
    }
}

WaitUntil Tween::operator co_await() const {
    // The copied handle is weak and does not keep the tween alive; an empty one is over at once.
    return {[tween = *this] { return !tween.IsPlaying(); }};
}

void Tween::UpdateAll(float gameSeconds, float realSeconds) {
    // Newest first: a later tween of no duration is already at position 0, and would lose its
    // channels to an earlier new one that claimed before it.
    for (const auto& tween : std::views::reverse(running)) {
        SettleClaims(*tween, *tween);
    }
    // Callbacks may start tweens, which take their first step in the next frame.
    for (const auto& tween : std::vector(running)) {
        Advance(*tween, tween->realTime ? realSeconds : gameSeconds);
    }
    std::erase_if(running, [](const auto& tween) { return tween->ended; });
}

}  // namespace quorvane
