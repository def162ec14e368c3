#include "engine/scene/canvas.hpp"
#include "engine/scene/layout.hpp"
#include "engine/scene/layout_pass.hpp"
#include "engine/scene/node_data.hpp"

namespace quorvane {
namespace {

void SetLength(NodeData& node, Axis axis, float length) {
    Along(node.placement.sizeDelta, axis) += length - Along(node.Size(), axis);
    node.placement.SetSizing(axis, Sizing::Fixed);
    LayoutPass::Invalidate(node);
}

void MoveOnCanvas(Node node, Vec2 target) {
    if (!node) {
        return;
    }
    if (const auto toParent = node.Data()->parent->ToCanvas().Inverse()) {
        node.SetLocalPosition(toParent->Apply(target));
    }
}

/// The product of the scales and the sum of the turns from the top down to an object.
std::pair<Vec2, float> AccumulatedScaleAndTurn(const NodeData* node) {
    Vec2 scale{1, 1};
    float turn = 0;
    for (; node != nullptr; node = node->parent) {
        scale = scale * node->placement.scale;
        turn += node->placement.rotation;
    }
    return {scale, turn};
}

}  // namespace

Node Node::SetParent(Node parent) const {
    if (!*this || !parent) {
        return *this;
    }
    const Vec2 origin = CanvasTransform().origin;
    const Vec2 size = Size();
    const auto [scale, turn] = AccumulatedScaleAndTurn(data_);
    const auto [parentScale, parentTurn] = AccumulatedScaleAndTurn(parent.data_);
    if (data_->layout.slot && parent.Find<Layout>() == nullptr) {
        // The size that a layout gave it becomes its own.
        SetSize(size);
    }
    AttachTo(parent);
    data_->placement.sizeDelta += size - Size();
    data_->placement.rotation = turn - parentTurn;
    if (parentScale.x != 0 && parentScale.y != 0) {
        data_->placement.scale = {scale.x / parentScale.x, scale.y / parentScale.y};
    }
    MoveOnCanvas(*this, origin);
    return *this;
}

Vec2 Node::Position() const {
    return *this ? data_->placement.position : Vec2{};
}

Node Node::SetPosition(Vec2 position) const {
    if (*this) {
        data_->placement.position = position;
    }
    return *this;
}

Node Node::SetLocalPosition(Vec2 position) const {
    return *this ? SetPosition(position - data_->AnchorIn(data_->parent->LocalRect())) : *this;
}

Vec2 Node::WorldPosition() const {
    return CanvasTransform().origin / UnitsPerWorldUnit;
}

Node Node::SetWorldPosition(Vec2 position) const {
    MoveOnCanvas(*this, position * UnitsPerWorldUnit);
    return *this;
}

Vec2 Node::ScreenPosition() const {
    return Canvas::ToScreen(CanvasTransform().origin);
}

Node Node::SetScreenPosition(Vec2 position) const {
    MoveOnCanvas(*this, Canvas::FromScreen(position));
    return *this;
}

Vec2 Node::Size() const {
    return *this ? data_->Size() : Vec2{};
}

Node Node::SetSize(Vec2 size) const {
    return SetWidth(size.x).SetHeight(size.y);
}

Node Node::SetWidth(float width) const {
    if (*this) {
        SetLength(*data_, Axis::X, width);
    }
    return *this;
}

Node Node::SetHeight(float height) const {
    if (*this) {
        SetLength(*data_, Axis::Y, height);
    }
    return *this;
}

Node Node::SetAnchors(Vec2 min, Vec2 max) const {
    if (*this) {
        data_->placement.anchorMin = min;
        data_->placement.anchorMax = max;
        InvalidateLayout();
    }
    return *this;
}

Node Node::FillParent(Insets margins) const {
    if (*this) {
        Placement& placement = data_->placement;
        placement.width = placement.height = Sizing::Fill;
        placement.sizeDelta = -margins.Total();
        placement.position = Vec2{margins.left, margins.bottom} + placement.sizeDelta * placement.pivot;
    }
    return SetAnchors({0, 0}, {1, 1});
}

Vec2 Node::Scale() const {
    return *this ? data_->placement.scale : Vec2{};
}

Node Node::SetScale(Vec2 scale) const {
    if (*this) {
        data_->placement.scale = scale;
    }
    return *this;
}

float Node::Rotation() const {
    return *this ? data_->placement.rotation : 0;
}

Node Node::SetRotation(float degrees) const {
    if (*this) {
        data_->placement.rotation = degrees;
    }
    return *this;
}

Vec2 Node::Offset() const {
    return *this ? data_->offset : Vec2{};
}

Node Node::SetOffset(Vec2 offset) const {
    if (*this) {
        data_->offset = offset;
    }
    return *this;
}

Rect Node::LocalRect() const {
    return *this ? data_->LocalRect() : Rect{};
}

Transform Node::CanvasTransform() const {
    return *this ? data_->ToCanvas() : Transform{};
}

Rect Node::CanvasRect() const {
    return CanvasTransform().Bounds(LocalRect());
}

Vec2 Node::PreferredSize() const {
    if (!*this) {
        return {};
    }
    LayOutNow();
    return {LayoutPass::Preferred(*data_, std::nullopt).x, LayoutPass::Preferred(*data_, Size().x).y};
}

Node Node::LayOutNow() const {
    if (*this) {
        LayoutPass::RunFor(*data_);
    }
    return *this;
}

void Node::InvalidateLayout() const {
    if (*this) {
        LayoutPass::Invalidate(*data_);
    }
}

}  // namespace quorvane
