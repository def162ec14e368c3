#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/scheduler.hpp"
#include "engine/scene/component.hpp"

// The inside of the scene tree. Only the engine includes this.

namespace quorvane {

enum class Axis : std::uint8_t { X, Y };
inline constexpr std::array Axes{Axis::X, Axis::Y};

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}
constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

inline constexpr Vec2 Middle{0.5F, 0.5F};
inline constexpr float Unlimited = std::numeric_limits<float>::max();

/// Where an object's length on one axis comes from.
enum class Sizing : std::uint8_t {
    Fixed,
    Fit,   ///< From its content.
    Fill,  ///< From the room that there is.
    Auto,  ///< Fits along a row or column and fills across it. Elsewhere it fills if stretched, and fits if not.
};

/// Where an object sits in its parent. Clones copy all of it.
struct Placement {
    Vec2 anchorMin = Middle;
    Vec2 anchorMax = Middle;
    Vec2 pivot = Middle;
    Vec2 position;
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;

    Sizing width = Sizing::Fixed;
    Sizing height = Sizing::Fixed;
    Vec2 minSize;
    Vec2 maxSize{Unlimited, Unlimited};
    /// Its share of the room left over in a row or column.
    float grow = 0;
    /// The parent's layout leaves it alone.
    bool floating = false;

    [[nodiscard]] Sizing SizingOf(Axis axis) const { return axis == Axis::X ? width : height; }
    void SetSizing(Axis axis, Sizing sizing) { (axis == Axis::X ? width : height) = sizing; }
    [[nodiscard]] bool Stretches(Axis axis) const { return Along(anchorMin, axis) != Along(anchorMax, axis); }
};

/// What the last layout pass found, so that the next can skip what has not changed.
struct LayoutMemo {
    bool dirty = true;
    Vec2 arrangedSize;
    /// The place last given by the parent's layout.
    std::optional<Rect> slot;
    std::optional<Vec2> unlimited;
    std::optional<Vec2> limited;
    float limit = 0;
};

struct Binding {
    EventKind kind = EventKind::Click;
    /// Set by Node::On, whose next call replaces it.
    bool replaceable = false;
    EventHandler handler;
};

struct NodeData {
    /// Counts the objects that have lived in this record; a handle is good while its count matches.
    std::uint32_t generation = 1;
    NodeData* parent = nullptr;
    std::vector<NodeData*> children;
    std::string name;
    std::string tag;

    bool shown = true;
    bool visible = false;
    /// Being built or torn down, and so not visible whatever its switch says.
    bool offstage = false;
    bool doomed = false;
    bool persistent = false;
    bool clips = false;
    PointerMode pointerMode = PointerMode::Auto;
    float opacity = 1;
    Vec2 offset;
    Placement placement;
    LayoutMemo layout;

    std::vector<std::unique_ptr<Component>> components;
    std::vector<Binding> bindings;
    std::unique_ptr<RoutineOwner> routines;

    [[nodiscard]] Node Handle() { return {this, generation}; }
    [[nodiscard]] bool IsBound(EventKind kind) const;

    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] Vec2 SizeIn(Vec2 parentSize) const;
    [[nodiscard]] Rect RectOfSize(Vec2 size) const;
    [[nodiscard]] Rect LocalRect() const { return RectOfSize(Size()); }
    /// The point in the parent from which the anchored position is counted.
    [[nodiscard]] Vec2 AnchorIn(const Rect& parentRect) const;
    /// From its own space to its parent's, as drawn: with the offset.
    [[nodiscard]] Transform DrawnIn(const Rect& parentRect) const;
    /// From its own space to the canvas, without offsets.
    [[nodiscard]] Transform ToCanvas() const;
};

/// Makes, finds and frees the records.
namespace Tree {

/// The canvas: the unseen parent of the top-level objects.
NodeData& Root();
/// A last child of `parent` that is not yet visible; Lifecycle::Refresh makes it so.
NodeData& Create(std::string name, NodeData& parent);
void Rename(NodeData& node, std::string name);
void Unlink(NodeData& node);
void Link(NodeData& node, NodeData& parent);
/// Frees a subtree whose components are gone.
void Free(NodeData& node);
/// Every object of that name, oldest first.
const std::vector<NodeData*>& WithName(std::string_view name);

}  // namespace Tree

}  // namespace quorvane
