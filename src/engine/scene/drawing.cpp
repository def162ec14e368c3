/*
 * Walks the visible tree from the root and hands each object's components to the renderer, passing
 * transform and colour down as it goes. The screen size is set and the layout run before the walk,
 * because the rectangles drawn depend on both. An object draws its own content, then its children
 * in order, then what belongs above them.
 */
#include "engine/scene/drawing.hpp"

#include "engine/graphics/renderer.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/layout_pass.hpp"
#include "engine/scene/lifecycle.hpp"

namespace quorvane {
namespace {

using DrawStep = void (Component::*)(Renderer&, const Rect&, const Paint&);

void DrawComponents(NodeData& node, DrawStep step, Renderer& renderer, const Rect& rect, const Paint& paint) {
    for (const auto& component : node.components) {
        if (component->IsEnabled()) {
            RunGuarded(node.Handle(), [&] { (*component.*step)(renderer, rect, paint); });
        }
    }
}

// Opacity and tints multiply down the tree: an object of opacity 0.5 in a parent of 0.5 is drawn
// with alpha 0.25.
Paint PaintOf(const NodeData& node, const Rect& parentRect, const Paint& inherited) {
    Paint paint = inherited;
    paint.transform = inherited.transform * node.DrawnIn(parentRect);
    paint.color.a *= node.opacity;
    for (const auto& component : node.components) {
        if (component->IsEnabled()) {
            paint.color = paint.color * component->Tint();
        }
    }
    return paint;
}

/// The rows of a long list that are scrolled out of sight are skipped whole.
bool IsOutOfSight(const NodeData& node, const Renderer& renderer, const Rect& rect, const Transform& transform) {
    constexpr float Overhang = 200;
    // Only objects that a layout has given a slot are tested. The margin of 200 keeps rows that
    // are just outside the view, whose content may reach beyond their rectangle.
    return node.layout.slot && !renderer.IsVisible(rect.Expanded(Overhang), transform);
}

void DrawNode(NodeData& node, Renderer& renderer, const Rect& parentRect, const Paint& inherited) {
    const Paint paint = PaintOf(node, parentRect, inherited);
    const Rect rect = node.RectOfSize(node.SizeIn(parentRect.Size()));
    // Leaving here skips the children too. They multiply the same alpha and scale, so a zero would
    // stay zero for them.
    if (paint.color.a <= 0 || node.placement.scale.x == 0 || node.placement.scale.y == 0 ||
        IsOutOfSight(node, renderer, rect, paint.transform)) {
        return;
    }
    DrawComponents(node, &Component::Draw, renderer, rect, paint);
    if (node.clips) {
        renderer.PushClip(rect, paint.transform);
    }
    for (NodeData* child : node.children) {
        if (child->visible) {
            DrawNode(*child, renderer, rect, paint);
        }
    }
    if (node.clips) {
        renderer.PopClip();
    }
    // The clip is popped first, so what is drawn over the children is not cut by the object's own
    // clip.
    DrawComponents(node, &Component::DrawOver, renderer, rect, paint);
}

}  // namespace

void DescribeScene(Renderer& renderer) {
    Canvas::SetScreenSize(renderer.OutputSize());
    LayoutPass::Run();
    renderer.Begin(Canvas::PixelsPerUnit());
    DrawNode(Tree::Root(), renderer, {}, {});
}

bool DrawScene(Renderer& renderer) {
    DescribeScene(renderer);
    return renderer.End();
}

}  // namespace quorvane
