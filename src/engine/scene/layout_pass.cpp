#include "engine/scene/layout_pass.hpp"

#include <algorithm>

#include "engine/scene/layout.hpp"

namespace quorvane::LayoutPass {
namespace {

Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

bool HasFixedLength(const NodeData& node, Axis axis) {
    return node.placement.SizingOf(axis) == Sizing::Fixed && !node.placement.Stretches(axis);
}

bool FitsContent(const NodeData& node, Axis axis) {
    const Sizing sizing = node.placement.SizingOf(axis);
    return (sizing == Sizing::Fit || sizing == Sizing::Auto) && !node.placement.Stretches(axis);
}

/// The room that a freely placed child needs, with its margins.
Vec2 RoomFor(NodeData& child, std::optional<float> parentWidth) {
    const Placement& placement = child.placement;
    const bool followsWidth = placement.Stretches(Axis::X);
    const float width = followsWidth && parentWidth ? child.SizeIn({*parentWidth, 0}).x : WantedWidth(child);
    const Vec2 margins{followsWidth ? -placement.sizeDelta.x : 0,
                       placement.Stretches(Axis::Y) ? -placement.sizeDelta.y : 0};
    return Vec2{width, WantedHeight(child, width)} + margins;
}

Vec2 Measure(NodeData& node, std::optional<float> width) {
    Vec2 size = node.placement.minSize;
    for (const auto& component : node.components) {
        if (component->IsEnabled()) {
            size = Max(size, component->PreferredSize(width));
        }
    }
    if (node.Handle().Find<Layout>() == nullptr) {
        for (NodeData* child : Members(node)) {
            size = Max(size, RoomFor(*child, width));
        }
    }
    return Min(size, node.placement.maxSize);
}

void FitToContent(NodeData& node) {
    if (FitsContent(node, Axis::X)) {
        node.placement.sizeDelta.x = Preferred(node, std::nullopt).x;
    }
    if (FitsContent(node, Axis::Y)) {
        node.placement.sizeDelta.y = Preferred(node, node.Size().x).y;
    }
}

const Layout* ActiveLayout(NodeData& node) {
    const Layout* layout = node.Handle().Find<Layout>();
    return layout != nullptr && layout->IsEnabled() ? layout : nullptr;
}

/// A layout that is switched off leaves its members as they were.
bool IsFree(const NodeData& child) {
    return child.placement.floating || child.parent->Handle().Find<Layout>() == nullptr;
}

void PlaceChildren(NodeData& node) {
    if (const Layout* layout = ActiveLayout(node)) {
        layout->Arrange(node.Size());
    }
    for (NodeData* child : node.children) {
        if (child->shown && IsFree(*child)) {
            FitToContent(*child);
        }
    }
}

bool IsStale(const NodeData& node) {
    return node.layout.dirty || node.layout.arrangedSize != node.Size();
}

void RunBelow(NodeData& node) {
    if (!IsStale(node)) {
        return;
    }
    node.layout.dirty = false;
    node.layout.arrangedSize = node.Size();
    PlaceChildren(node);
    for (NodeData* child : node.children) {
        if (child->shown) {
            RunBelow(*child);
        }
    }
}

void RunDownTo(NodeData& node) {
    if (node.parent == nullptr) {
        return;
    }
    RunDownTo(*node.parent);
    if (IsFree(node)) {
        FitToContent(node);
    } else if (IsStale(*node.parent)) {
        PlaceChildren(*node.parent);
    }
}

}  // namespace

void Invalidate(NodeData& node) {
    for (NodeData* stale = &node; stale != nullptr; stale = stale->shown ? stale->parent : nullptr) {
        stale->layout.dirty = true;
        stale->layout.unlimited.reset();
        stale->layout.limited.reset();
    }
}

void Run() {
    RunBelow(Tree::Root());
}

void RunFor(NodeData& node) {
    RunDownTo(node);
    RunBelow(node);
}

Vec2 Preferred(NodeData& node, std::optional<float> width) {
    std::optional<Vec2>& known = width ? node.layout.limited : node.layout.unlimited;
    if (known && (!width || *width == node.layout.limit)) {
        return *known;
    }
    const Vec2 size = Measure(node, width);
    node.layout.limit = width.value_or(node.layout.limit);
    known = size;
    return size;
}

float WantedWidth(NodeData& node) {
    return HasFixedLength(node, Axis::X) ? node.placement.sizeDelta.x : Preferred(node, std::nullopt).x;
}

float WantedHeight(NodeData& node, float width) {
    return HasFixedLength(node, Axis::Y) ? node.placement.sizeDelta.y : Preferred(node, width).y;
}

std::vector<NodeData*> Members(const NodeData& parent) {
    std::vector<NodeData*> members;
    std::ranges::copy_if(parent.children, std::back_inserter(members), [](const NodeData* child) {
        return child->shown && !child->doomed && !child->placement.floating;
    });
    return members;
}

void Place(NodeData& child, const Rect& slot) {
    Placement& placement = child.placement;
    placement.anchorMin = placement.anchorMax = {0, 1};
    placement.sizeDelta = slot.Size();
    // A child that the game has moved stays where it is for as long as its slot does.
    if (child.layout.slot != slot) {
        child.layout.slot = slot;
        placement.position = Vec2{slot.x, -slot.y - slot.height} + slot.Size() * placement.pivot;
    }
}

}  // namespace quorvane::LayoutPass
