/*
 * Turns window events into pointer and keyboard calls on scene objects. BeginFrame clears what
 * lasts for one frame, Dispatch takes the events in, and Update handles what depends on time or on
 * a scene that changed under a still pointer. A press opens a gesture that remembers which object
 * took it, so that the release goes there and not to whatever lies under the pointer by then. All
 * of this lives in one shared state, and OnPointer or OnKeyboard can call back into it, for
 * instance through SetFocus.
 */
#include "engine/scene/input.hpp"

#include <algorithm>
#include <bitset>

#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/window/input_event.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Input {
namespace {

/// Canvas units that a pressed pointer must travel to begin a drag.
constexpr float DragThreshold = 16;

/// From the pointer's going down to its coming up.
struct Gesture {
    // In pixels. The drag threshold is measured from here, not from the last move.
    Vec2 origin;
    double startedAt = 0;
    // The frontmost object at the press. A drag rises from here, even when a parent took the
    // press.
    Node hit;
    // The object that took the press; empty when none did, or once a drag by another object has
    // released it.
    Node pressed;
    Node dragged;
    bool heldLong = false;
    bool mayClick = true;
};

struct State {
    Vec2 pointer;
    bool pointerInside = false;
    std::optional<Gesture> gesture;
    // The object that took Enter and is owed an Exit. It may be a parent of `underPointer`, the
    // object that was hit.
    Node hovered;
    Node underPointer;
    Node focus;
    bool backPressed = false;
    /// The keys that went down in this frame.
    std::bitset<256> keysPressed;
};

State state;
const ResetAtShutdown Reset{state};

bool StopsPointer(const NodeData& node) {
    return node.pointerMode == PointerMode::Block || node.IsBound(EventKind::Press) ||
           node.IsBound(EventKind::LongPress) || node.IsBound(EventKind::Drag) ||
           std::ranges::any_of(node.components, [](const auto& component) {
               return component->IsEnabled() && component->BlocksPointer();
           });
}

/// `point` is in the space of the node's parent.
NodeData* HitBelow(NodeData& node, const Rect& parentRect, Vec2 point) {
    // Pass hides the whole subtree from the pointer, while a node that merely does not stop it
    // still lets its children be hit.
    if (!node.visible || node.pointerMode == PointerMode::Pass) {
        return nullptr;
    }
    const auto toLocal = node.DrawnIn(parentRect).Inverse();
    // A transform without an inverse, such as one scaled to zero, covers no area that could be
    // hit.
    if (!toLocal) {
        return nullptr;
    }
    const Vec2 local = toLocal->Apply(point);
    const Rect rect = node.RectOfSize(node.SizeIn(parentRect.Size()));
    const bool inside = rect.Contains(local);
    // Without clipping, children that reach beyond this rectangle can still be hit.
    if (node.clips && !inside) {
        return nullptr;
    }
    // Children are drawn first to last, so the search runs backwards to find the frontmost, and
    // the node itself comes after all of them.
    for (std::size_t index = node.children.size(); index > 0; --index) {
        if (NodeData* hit = HitBelow(*node.children[index - 1], rect, local)) {
            return hit;
        }
    }
    return inside && StopsPointer(node) ? &node : nullptr;
}

/// The event that an action raises on any object. Clicks are left to the controls.
std::optional<EventKind> EventOf(PointerAction action) {
    switch (action) {
        case PointerAction::Press:
            return EventKind::Press;
        case PointerAction::Release:
            return EventKind::Release;
        case PointerAction::LongPress:
            return EventKind::LongPress;
        case PointerAction::BeginDrag:
            return EventKind::BeginDrag;
        case PointerAction::Drag:
            return EventKind::Drag;
        case PointerAction::EndDrag:
            return EventKind::EndDrag;
        default:
            return std::nullopt;
    }
}

// Release and LongPress go only to the object that took the press, so a handler for either must
// make its object take the press. The same holds for Drag and EndDrag with BeginDrag.
bool HandlersWant(const NodeData& node, PointerAction action) {
    if (action == PointerAction::Press) {
        return node.IsBound(EventKind::Press) || node.IsBound(EventKind::Release) || node.IsBound(EventKind::LongPress);
    }
    return action == PointerAction::BeginDrag &&
           (node.IsBound(EventKind::BeginDrag) || node.IsBound(EventKind::Drag) || node.IsBound(EventKind::EndDrag));
}

/// Offers something to each enabled component of an object; true when one takes it.
template <typename Offer>
bool OfferTo(Node node, const Offer& offer) {
    bool taken = false;
    if (node) {
        for (Component* component : Lifecycle::ComponentsOf(*node.Data())) {
            if (component->IsEnabled()) {
                // The offer stands before `|| taken`, so every enabled component is asked even
                // after one has taken it.
                RunGuarded(node, [&] { taken = offer(*component) || taken; });
            }
        }
    }
    return taken;
}

/// `delta` is in pixels for a drag and in notches for the wheel.
bool Deliver(Node node, PointerAction action, Vec2 delta = {}) {
    if (!node) {
        return false;
    }
    const Transform toLocal = node.CanvasTransform().Inverse().value_or(Transform{});
    const PointerEvent event{
        .action = action,
        .screen = state.pointer,
        .local = toLocal.Apply(Canvas::FromScreen(state.pointer)),
        .delta = action == PointerAction::Wheel ? delta : toLocal.ApplyToVector(delta / Canvas::PixelsPerUnit()),
    };
    // Read before the components run, because they can change the object and its handlers.
    const bool wanted = HandlersWant(*node.Data(), action);
    const bool taken = OfferTo(node, [&](Component& component) { return component.OnPointer(event); });
    if (const auto kind = EventOf(action); kind && node.IsInteractable()) {
        node.Emit(*kind, state.pointer);
    }
    return taken || wanted;
}

/// Returns the object that took the event.
Node Bubble(Node from, PointerAction action, Vec2 delta = {}) {
    // Ends with an empty node when no object up to the root takes the event.
    while (from && !Deliver(from, action, delta)) {
        from = from.Parent();
    }
    return from;
}

void UpdateHover() {
    // During a drag nothing counts as hovered: the hovered object gets its Exit when the drag
    // begins, and Enter is offered again after it ends.
    const bool hovering = state.pointerInside && !(state.gesture && state.gesture->dragged);
    const Node under = hovering ? HitTest(state.pointer) : Node{};
    // Compares what was hit, not what took Enter; otherwise an Enter that nobody takes would be
    // offered again on each update.
    if (under != state.underPointer) {
        state.underPointer = under;
        Deliver(state.hovered, PointerAction::Exit);
        state.hovered = Bubble(under, PointerAction::Enter);
    }
}

void Press() {
    const Node hit = HitTest(state.pointer);
    // Pressing the focused object or something inside it keeps the focus.
    if (!hit.IsInside(state.focus)) {
        SetFocus({});
    }
    Gesture gesture;
    gesture.origin = state.pointer;
    gesture.startedAt = GameTime::RealNow();
    gesture.hit = hit;
    gesture.pressed = Bubble(hit, PointerAction::Press);
    state.gesture = gesture;
}

void Move(Gesture& gesture, Vec2 delta) {
    if (!gesture.dragged) {
        // Until a drag begins, the move counts from the origin, so the distance spent on the
        // threshold is not lost. At 0.5 pixels per unit the threshold is 8 pixels: moves of 5 and
        // then 4 in one direction send BeginDrag and Drag, both with 9.
        delta = state.pointer - gesture.origin;
        if (delta.Length() < DragThreshold * Canvas::PixelsPerUnit() || !gesture.hit.IsVisible()) {
            return;
        }
        gesture.dragged = Bubble(gesture.hit, PointerAction::BeginDrag, delta);
        // With no taker the press can still become a click, and the next move past the threshold
        // asks again.
        if (!gesture.dragged) {
            return;
        }
        gesture.mayClick = false;
        if (gesture.pressed != gesture.dragged) {
            // A list that starts to scroll takes the gesture from the button pressed inside it.
            // Emptying `pressed` keeps the button from getting a second Release when the pointer
            // comes up.
            Deliver(std::exchange(gesture.pressed, {}), PointerAction::Release);
        }
    }
    if (gesture.dragged.IsVisible()) {
        Deliver(gesture.dragged, PointerAction::Drag, delta);
    }
}

void Release() {
    // The gesture leaves the shared state before anything is delivered, so handlers already see it
    // as over.
    const std::optional<Gesture> gesture = std::exchange(state.gesture, std::nullopt);
    if (!gesture) {
        return;
    }
    // Decided before Release is delivered, since a handler for that may move or hide the object.
    const bool clicks = gesture->mayClick && HitTest(state.pointer).IsInside(gesture->pressed);
    Deliver(gesture->pressed, PointerAction::Release);
    if (clicks) {
        Deliver(gesture->pressed, PointerAction::Click);
    }
    Deliver(gesture->dragged, PointerAction::EndDrag);
}

void MovePointerTo(Vec2 position) {
    const Vec2 delta = position - std::exchange(state.pointer, position);
    state.pointerInside = true;
    if (state.gesture && delta != Vec2{}) {
        Move(*state.gesture, delta);
    }
}

void HandleKeyboard(const InputEvent& event) {
    const bool taken = OfferTo(Focus(), [&](Component& component) { return component.OnKeyboard(event); });
    if (event.type == InputEvent::Type::KeyDown && !event.repeat) {
        // Recorded whether or not a component took the key; only `backPressed` depends on that.
        state.keysPressed.set(static_cast<std::size_t>(event.key));
        state.backPressed = state.backPressed || (event.key == Key::Escape && !taken);
    }
}

void DetectLongPress(Gesture& gesture) {
    if (gesture.heldLong || gesture.dragged || !gesture.pressed.IsVisible() ||
        GameTime::RealNow() - gesture.startedAt < LongPressSeconds) {
        return;
    }
    // Set before delivery, so that a gesture sends one LongPress at most.
    gesture.heldLong = true;
    // Only a bound handler cancels the click. A component that takes LongPress leaves it possible.
    gesture.mayClick = gesture.mayClick && !gesture.pressed.Data()->IsBound(EventKind::LongPress);
    Deliver(gesture.pressed, PointerAction::LongPress);
}

}  // namespace

bool BackPressed() {
    return state.backPressed;
}

bool KeyPressed(Key key) {
    return state.keysPressed.test(static_cast<std::size_t>(key));
}

Vec2 PointerPosition() {
    return state.pointer;
}

Node HitTest(Vec2 screen) {
    NodeData* hit = HitBelow(Tree::Root(), {}, Canvas::FromScreen(screen));
    return hit != nullptr ? hit->Handle() : Node{};
}

Node Focus() {
    return state.focus.IsVisible() ? state.focus : Node{};
}

void SetFocus(Node node) {
    if (node != state.focus) {
        // The focus changes before the old object is told, so Focus() inside OnFocusLost no longer
        // gives the old one.
        OfferTo(std::exchange(state.focus, node), [](Component& component) {
            component.OnFocusLost();
            return true;
        });
    }
}

void BeginFrame() {
    state.backPressed = false;
    state.keysPressed.reset();
}

void Dispatch(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::PointerMove:
            MovePointerTo(event.position);
            break;
        case Type::PointerDown:
            // A gesture that is still open ends at the old position, before the pointer moves, so
            // its taker gets its Release.
            Release();
            MovePointerTo(event.position);
            Press();
            break;
        case Type::PointerUp:
            MovePointerTo(event.position);
            Release();
            break;
        case Type::PointerLeave:
            // An open gesture goes on; only the hover ends, at the next update.
            state.pointerInside = false;
            break;
        case Type::Wheel:
            MovePointerTo(event.position);
            Bubble(HitTest(state.pointer), PointerAction::Wheel, event.wheel);
            break;
        case Type::KeyDown:
        case Type::Text:
        case Type::Composition:
            HandleKeyboard(event);
            break;
        default:
            break;
    }
}

void Update() {
    // Focus() already hides an invisible object; this drops it for good and lets its components
    // know.
    if (!state.focus.IsVisible()) {
        SetFocus({});
    }
    if (state.gesture) {
        DetectLongPress(*state.gesture);
    }
    UpdateHover();
}

}  // namespace quorvane::Input
