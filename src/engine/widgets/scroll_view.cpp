/*
 * Scrolls a content node inside a viewport by an offset that is zero at the top left and is
 * clamped to the content's excess size. Pointer events grip the content or the bar and move that
 * offset. Once a frame, LateUpdate measures the hand's speed, advances a glide or coasts, and
 * emits Change if the offset differs from the last frame's. The offset is read back from the
 * content's position, not stored, so the layout has to be current before ranges are computed.
 */
#include "engine/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/node_data.hpp"
#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

constexpr float BarWidth = 10;
/// The strip beside the viewport in which the bar lies and can be grabbed.
constexpr float BarGutter = 24;
// Keeps the thumb big enough to grab when the content is very long.
constexpr float ShortestThumb = 60;
constexpr float WheelStep = 150;
/// The share of its speed that a flung list still has after a second.
constexpr float SpeedLeftAfterASecond = 0.06F;
// The decay alone would never bring the speed to zero, so coasting ends below this.
constexpr float RestingSpeed = 20;
/// How quickly the remembered speed follows the hand, per second.
constexpr float SpeedResponse = 20;

/// An offset grows as the content moves left and up.
constexpr Vec2 ContentToOffset{-1, 1};

Vec2 ReadAxes(Attributes& attributes) {
    Vec2 axes{0, 1};
    attributes.Read("direction", axes, {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}});
    return axes;
}

Node BuildScrollView(Node node, Attributes& attributes) {
    const Vec2 axes = ReadAxes(attributes);
    node.Add<ScrollView>().Configure(attributes);
    if (!attributes.Has("grow")) {
        node.Data()->placement.grow = 1;
    }

    Attributes viewportAttributes = attributes.Part("viewport");
    viewportAttributes.SetDefault("name", "Viewport");
    viewportAttributes.SetDefault("clip", "true");
    const Node viewport = BuildPart(node, "node", std::move(viewportAttributes));
    if (attributes.Take("bar") != "false") {
        Placement& placement = viewport.Data()->placement;
        // The viewport gives up 24 units across the scrolling direction and shifts by half of
        // that, which frees the strip on the right of a vertical view or at the bottom of a
        // horizontal one.
        const Vec2 gutter = axes.y > 0 ? Vec2{BarGutter, 0} : Vec2{0, BarGutter};
        placement.sizeDelta -= gutter;
        placement.position += gutter * ContentToOffset / 2;
    }

    Attributes content = attributes.Part("content");
    content.SetDefault("name", "Content");
    content.SetDefault("anchor", "top-left");
    content.SetDefault("pivot", "top-left");
    if (!content.Has("size")) {
        // Along a scrolling axis the content grows with its children, which is what creates a
        // range; across it, it takes the viewport's size.
        content.SetDefault("width", axes.x > 0 ? "fit" : "fill");
        content.SetDefault("height", axes.y > 0 ? "fit" : "fill");
    }
    attributes.SetDefault("layout", axes.y > 0 ? "column" : "row");
    return BuildPart(viewport, "node", std::move(content));
}

const ElementType ScrollElement{"scroll", BuildScrollView, ElementType::Backdrop::Yes};

}  // namespace

Node ScrollView::Viewport() const {
    return Owner().ChildAt(0);
}

Node ScrollView::Content() const {
    return Viewport().ChildAt(0);
}

Vec2 ScrollView::Range() const {
    const Vec2 excess = Content().Size() - Viewport().Size();
    // Content 1000 high in a viewport of 400 gives 600. An axis that does not scroll is multiplied
    // to 0, which pins its offset there.
    return Vec2{std::max(excess.x, 0.0F), std::max(excess.y, 0.0F)} * axes_;
}

Vec2 ScrollView::Offset() const {
    return Content().Position() * ContentToOffset;
}

void ScrollView::SetOffset(Vec2 offset) {
    // Movement of the content passes through this clamp, so a drag, wheel turn or fling cannot go
    // past the ends.
    const Vec2 range = Range();
    Content().SetPosition(Vec2{std::clamp(offset.x, 0.0F, range.x), std::clamp(offset.y, 0.0F, range.y)} *
                          ContentToOffset);
}

Vec2 ScrollView::Position() const {
    Content().LayOutNow();
    const Vec2 range = Range();
    const Vec2 offset = Offset();
    // An offset of 150 in a range of 600 is a quarter of the way down, so y is 0.75. Content that
    // fits has no range and reads as Top.
    const auto fraction = [](float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.0F, 1.0F) : 0; };
    return {fraction(offset.x, range.x), 1 - fraction(offset.y, range.y)};
}

// Leaves the glide and the speed alone, because LateUpdate calls it for each step of a glide.
void ScrollView::MoveTo(Vec2 position) {
    Content().LayOutNow();
    SetOffset(Range() * Vec2{position.x, 1 - position.y});
}

void ScrollView::SetPosition(Vec2 position) {
    StopMoving();
    MoveTo(position);
}

void ScrollView::ScrollTo(Vec2 position, float seconds) {
    // A duration of zero also has to be caught because LateUpdate divides by it.
    if (seconds <= 0 || !Owner().IsVisible()) {
        SetPosition(position);
        return;
    }
    StopMoving();
    glide_ = Glide{.from = Position(), .to = position, .seconds = seconds};
}

void ScrollView::Reveal(Node node) {
    Content().LayOutNow();
    // There is no inverse when the content is scaled to nothing, and then no place can be worked
    // out.
    const auto toContent = Content().CanvasTransform().Inverse();
    if (!node || !toContent) {
        return;
    }
    const Rect rect = (*toContent * node.CanvasTransform()).Bounds(node.LocalRect());
    // These are the offsets that put the object at the viewport's top left and at its bottom
    // right. For one that lies 500 to 560 down in a view of 400 they are 500 and 160: an offset of
    // 0 becomes 160, 600 becomes 500, and 300 stays. An object larger than the view ends up with
    // its top left showing, as nearest is applied last.
    const Vec2 nearest{rect.x, -rect.Max().y};
    const Vec2 farthest = nearest + rect.Size() - Viewport().Size();
    const Vec2 offset = Offset();
    StopMoving();
    SetOffset(
        {std::min(std::max(offset.x, farthest.x), nearest.x), std::min(std::max(offset.y, farthest.y), nearest.y)});
}

void ScrollView::StopMoving() {
    velocity_ = {};
    glide_.reset();
}

void ScrollView::Configure(Attributes& attributes) {
    axes_ = ReadAxes(attributes);
    attributes.Read("inertia", inertia_);
    attributes.Read("bar", showsBar_);
    attributes.Read("track-sprite", trackSprite_);
    attributes.Read("thumb-sprite", thumbSprite_);
}

void ScrollView::OnHide() {
    // Finishes the glide at once, so the view is where the caller asked when it is shown again.
    if (glide_ && !Owner().IsBeingDestroyed()) {
        MoveTo(glide_->to);
    }
    StopMoving();
    // Cleared here so that a grip does not outlast the view being hidden before the release.
    grip_ = Grip::None;
}

void ScrollView::LateUpdate() {
    const float seconds = GameTime::RealDelta();
    Content().LayOutNow();
    if (grip_ == Grip::Content && seconds > 0) {
        // Blends towards the speed of this frame, which the list keeps when the hand lets go. At
        // 60 frames a second the weight is a third; the cap at 1 stops a long frame from
        // overshooting.
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, std::min(seconds * SpeedResponse, 1.0F));
    } else if (glide_) {
        glide_->elapsed += seconds;
        // Squaring the time left eases the glide out: halfway through, only a quarter of the
        // distance remains.
        const float left = std::max(1 - (glide_->elapsed / glide_->seconds), 0.0F);
        MoveTo(Lerp(glide_->to, glide_->from, left * left));
        if (left == 0) {
            glide_.reset();
        }
    } else {
        Coast(seconds);
    }
    // The exchange stores the new offset and returns the old one, so this also notices moves made
    // by SetPosition or the wheel since the last frame.
    if (std::exchange(lastOffset_, Offset()) != Offset()) {
        Owner().Emit(EventKind::Change);
    }
}

void ScrollView::Coast(float seconds) {
    // A power of the elapsed time makes the slowing independent of the frame rate.
    velocity_ *= std::pow(SpeedLeftAfterASecond, seconds);
    const Vec2 before = Offset();
    // Also brings the content back into range when it has shrunk.
    SetOffset(inertia_ ? before + velocity_ * seconds : before);
    // An unchanged offset means that the list has hit an end or stands still, so no speed is kept.
    if (velocity_.Length() < RestingSpeed || Offset() == before) {
        velocity_ = {};
    }
}

std::optional<ScrollView::Bar> ScrollView::BarIn(const Rect& rect) const {
    const Axis axis = IsVertical() ? Axis::Y : Axis::X;
    const float range = Along(Range(), axis);
    // Also keeps the division by the range below from meeting zero.
    if (!showsBar_ || range < 1) {
        return std::nullopt;
    }
    constexpr float Inset = (BarGutter - BarWidth) / 2;
    const float length = Along(rect.Size(), axis) - (2 * Inset);
    const float view = Along(Viewport().Size(), axis);
    // A track of 386 with 400 in view and 600 out of it gives a thumb of 386 * 400 / 1000 = 154.4.
    // The outer minimum keeps the thumb inside a track that is shorter than the smallest thumb.
    const float thumb = std::min(std::max(length * view / (view + range), ShortestThumb), length);
    const float travelled = (length - thumb) * Along(Offset(), axis) / range;
    if (IsVertical()) {
        const Rect track{rect.Max().x - Inset - BarWidth, rect.y + Inset, BarWidth, length};
        // Y grows upward, so the thumb starts at the top of the track and travels down from there.
        return Bar{track, {track.x, track.Max().y - travelled - thumb, BarWidth, thumb}};
    }
    const Rect track{rect.x + Inset, rect.y + Inset, length, BarWidth};
    return Bar{track, {track.x + travelled, track.y, thumb, BarWidth}};
}

void ScrollView::DrawOver(Renderer& renderer, const Rect& rect, const Paint& paint) {
    if (const auto bar = BarIn(rect)) {
        renderer.DrawSprite(trackSprite_, bar->track, paint);
        renderer.DrawSprite(thumbSprite_, bar->thumb, paint);
    }
}

bool ScrollView::OnPointer(const PointerEvent& event) {
    switch (event.action) {
        case PointerAction::Press:
            return Grab(event);
        case PointerAction::BeginDrag:
            return BeginDrag(event.delta);
        case PointerAction::Drag:
            Drag(event.delta);
            return true;
        case PointerAction::Release:
        case PointerAction::EndDrag:
            grip_ = Grip::None;
            return true;
        case PointerAction::Wheel:
            return Turn(event.delta);
        default:
            return false;
    }
}

bool ScrollView::Grab(const PointerEvent& event) {
    // A press anywhere stops a coasting list, even if it misses the bar; a glide runs on until
    // something else stops it.
    velocity_ = {};
    const auto bar = BarIn(Owner().LocalRect());
    constexpr float Reach = (BarGutter - BarWidth) / 2;
    if (!bar || !bar->track.Expanded(Reach).Contains(event.local)) {
        return false;
    }
    StopMoving();
    grip_ = Grip::Bar;
    // A press beside the thumb brings its centre towards the pointer. Drag acts on the grip, so
    // that had to be set first.
    if (!bar->thumb.Expanded(Reach).Contains(event.local)) {
        Drag(event.local - bar->thumb.Center());
    }
    return true;
}

bool ScrollView::BeginDrag(Vec2 delta) {
    if (grip_ == Grip::Bar) {
        return true;
    }
    // A drag across this view belongs to an outer one that scrolls that way.
    const Axis axis = std::abs(delta.x) > std::abs(delta.y) ? Axis::X : Axis::Y;
    const ScrollView* outer = Owner().Parent().FindAbove<ScrollView>();
    // The drag is declined only if this view cannot move that way and the nearest one above can.
    if (Along(axes_, axis) == 0 && outer != nullptr && Along(outer->axes_, axis) > 0) {
        return false;
    }
    StopMoving();
    grip_ = Grip::Content;
    return true;
}

void ScrollView::Drag(Vec2 delta) {
    if (grip_ == Grip::Content) {
        glide_.reset();
        SetOffset(Offset() + delta * ContentToOffset);
    } else if (const auto bar = BarIn(Owner().LocalRect()); bar && grip_ == Grip::Bar) {
        const Axis axis = IsVertical() ? Axis::Y : Axis::X;
        // At least 1, since a thumb that fills its track has no travel to divide by.
        const float travel = std::max(Along(bar->track.Size() - bar->thumb.Size(), axis), 1.0F);
        Vec2 offset = Offset();
        // Scales thumb movement to content movement: with a travel of 200 and a range of 600, 10
        // units move the content by 30. It is subtracted because the thumb moves opposite to the
        // content.
        Along(offset, axis) -= Along(delta * ContentToOffset * Range(), axis) / travel;
        SetOffset(offset);
    }
}

bool ScrollView::Turn(Vec2 notches) {
    // With nothing to scroll, the wheel is declined.
    if (Range() == Vec2{}) {
        return false;
    }
    StopMoving();
    // Most mice have one wheel, so it also moves a view that scrolls only sideways.
    const Vec2 steps = IsVertical() ? Vec2{notches.x, -notches.y} : Vec2{notches.x - notches.y, 0};
    SetOffset(Offset() + steps * WheelStep);
    return true;
}

}  // namespace quorvane
