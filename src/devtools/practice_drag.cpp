/*
 * Builds a scene with a scroll list and a panel and moves elements between them by pointer drags.
 * The set-up keeps the nodes it finds in one shared state that the drag handlers read, so it has
 * to run before the first drag. The begin handler records the heights of the rows; the end handler
 * passes them with the pointer to DropPlace and turns the answer into a new parent and sibling
 * index.
 */
#include "devtools/practice.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"

// The reorderable list: elements are dragged into the list, within it and out of it to the panel beside it.
namespace quorvane::Practice {
namespace {

constexpr const char* SceneXml = R"(
<node name="Canvas">
  <scroll name="Scroll View" size="900 1050" anchor="center" pos="-450 -40" color="#1c2230" gap="16" padding="16"
          bar="false">
    <for n="1..5">
      <image name="Element {n}" height="150" color="#3a4660"><text font-size="48" color="#f0f0f0">{n}</text></image>
    </for>
  </scroll>
  <image name="Panel" size="800 1050" anchor="center" pos="500 -40" color="#2a2030">
    <image name="Element 6" size="600 150" anchor="top" pos="0 -200" color="#6a4a60">
      <text font-size="48" color="#f0f0f0">6</text>
    </image>
    <image name="Element 7" size="600 150" anchor="top" pos="0 -420" color="#6a4a60">
      <text font-size="48" color="#f0f0f0">7</text>
    </image>
  </image>
</node>)";

/// What the scene's set-up finds, and what a drag keeps from its start.
struct DragState {
    Node canvas;
    Node scrollView;
    Node scrollViewContent;
    Node panel;
    /// The screen y of the list's rows when the drag began, top first.
    std::vector<float> yCoordinates;
    Vec2 defaultPos;
};

DragState state;
const ResetAtShutdown Reset{state};

void OnBeginDrag(const Event& event) {
    state.yCoordinates.clear();
    // Going through the children in order makes position i in the vector the row with sibling
    // index i. A dragged row that belongs to the list is counted too.
    for (const Node row : state.scrollViewContent.Children()) {
        state.yCoordinates.push_back(row.ScreenPosition().y);
        Log::Developer("{}", state.yCoordinates.back());
    }
    state.defaultPos = Canvas::ScreenToWorld(event.pointer);
}

void OnDrag(const Event& event) {
    event.source.SetWorldPosition(Canvas::ScreenToWorld(event.pointer));
}

// The parent is set first because the index counts among the children of the list.
void ReInsert(Node element, int index) {
    element.SetParent(state.scrollViewContent);
    element.SetSiblingIndex(index);
}

void OnEndDrag(const Event& event) {
    const Node element = event.source;
    OnDrag(event);
    // The rectangle test works in canvas coordinates, while DropPlace gets the raw screen y, the
    // same space as the recorded rows.
    const bool inside = state.scrollView.CanvasRect().Contains(Canvas::FromScreen(event.pointer));
    // Dragging changes only the position, so the parent still tells where the element came from.
    const bool inList = element.Parent() == state.scrollViewContent;
    const Drop drop = DropPlace(event.pointer.y, state.yCoordinates, inside, inList);
    switch (drop.kind) {
        case Drop::Kind::ToPanel:
            element.SetParent(state.panel);
            return;
        case Drop::Kind::JoinAtEnd:
            // The way through the panel makes the element enter the list from outside even if it
            // was one of its rows already.
            element.SetParent(state.panel);
            element.SetParent(state.scrollViewContent);
            return;
        case Drop::Kind::AtIndex:
            ReInsert(element, drop.index);
            return;
        case Drop::Kind::First:
            ReInsert(element, 0);
            return;
        case Drop::Kind::Stay:
            return;
    }
}

void MakeDraggable(Node element) {
    element.On(EventKind::BeginDrag, OnBeginDrag);
    element.On(EventKind::Drag, OnDrag);
    element.On(EventKind::EndDrag, OnEndDrag);
}

}  // namespace

void qwerty(Node canvas) {
    state.canvas = canvas;
    state.scrollView = canvas.Child("Scroll View");
    state.scrollViewContent = state.scrollView.Child("Viewport/Content");
    state.panel = canvas.Child("Panel");
    const Vec2 pointer = Input::PointerPosition();
    Log::Developer("mouse position: {} {}", pointer.x, pointer.y);
}

void OpenDragTest() {
    const Node canvas = Scene::Build(SceneXml);
    qwerty(canvas);
    for (const Node element : canvas.Subtree()) {
        // Elements are picked by name at any depth, so those in the list and those in the panel
        // get the same handlers.
        if (element.Name().starts_with("Element ")) {
            MakeDraggable(element);
        }
    }
}

}  // namespace quorvane::Practice
