#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/color.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/event.hpp"

namespace quorvane {

class Component;
class Sprite;
struct NodeData;

/// Canvas units in one world unit.
inline constexpr float UnitsPerWorldUnit = 135;

/// A weak handle to an object of the scene: cheap to copy and safe to keep. Once the object is gone the handle is
/// false, commands on it do nothing and questions get empty answers. Commands return the handle, so they chain.
class Node {
public:
    Node() = default;

    /// A new, shown, empty object: the last child of `parent`, or a top-level object without one.
    static Node Create(std::string name, Node parent);
    static Node Create(std::string name);

    explicit operator bool() const { return Data() != nullptr; }
    friend bool operator==(Node, Node) = default;

    // Identity

    const std::string& Name() const;
    Node SetName(std::string name) const;
    const std::string& Tag() const;
    Node SetTag(std::string tag) const;
    /// The names from the top down, joined by "/".
    std::string Path() const;

    // Showing

    Node Show() const { return SetShown(true); }
    /// Also ends the routines that run on this object and below it.
    Node Hide() const { return SetShown(false); }
    Node SetShown(bool shown) const;
    /// The object's own switch.
    bool IsShown() const;
    /// Whether the object and all its ancestors are shown.
    bool IsVisible() const;

    // Looking around. All of these see hidden objects too.

    /// The child at a path such as "Scroll View/Viewport"; throws when there is none. Children without a name are mere
    /// wrappers (a row, a column) and are looked through.
    Node Child(std::string_view path) const;
    /// The same, but empty when there is none.
    Node FindChild(std::string_view path) const;
    /// The shallowest object of that name at any depth below; throws when there is none.
    Node Descendant(std::string_view name) const;
    Node FindDescendant(std::string_view name) const;
    /// The closest object with that name or path: this one or below it, else its parent or below that, and so on up.
    /// "." is this object and ".." its NamedParent(). Throws when there is none.
    Node Nearest(std::string_view path) const;
    /// Throws when there is no such child.
    Node ChildAt(int index) const;
    int ChildCount() const;
    /// A copy, so the loop over it may change the tree.
    std::vector<Node> Children() const;
    /// This object and everything below it, in drawing order.
    std::vector<Node> Subtree() const;
    /// Empty for a top-level object.
    Node Parent() const;
    /// The closest ancestor that has a name.
    Node NamedParent() const;
    /// Whether this is `other` or lies below it.
    bool IsInside(Node other) const;

    // Changing the tree

    /// Becomes the last child of `parent`, keeping its place, size, turn and scale on the screen.
    Node SetParent(Node parent) const;
    /// Becomes the last child of `parent`, keeping its anchors and anchored position.
    Node AttachTo(Node parent) const;
    int SiblingIndex() const;
    Node SetSiblingIndex(int index) const;
    Node BringToFront() const;
    /// A copy named "<name>(Clone)", with components and bindings, as the last child of `parent` (or of this object's
    /// own parent). The copy of a hidden template is hidden.
    Node Clone(Node parent) const;
    Node Clone() const;
    /// The object goes at the end of the frame.
    void Destroy() const;
    /// Destroys the children from index `keep` on; 1 spares a list's row template.
    void DestroyChildren(int keep = 0) const;
    /// Whether Destroy() has been called on it in this frame.
    bool IsBeingDestroyed() const;
    /// Lets a top-level object outlive changes of scene.
    void KeepAcrossScenes() const;

    // Placement, in canvas units with y up

    /// The anchored position: from the anchor in the parent to the pivot.
    Vec2 Position() const;
    Node SetPosition(Vec2 position) const;
    /// From the parent's pivot to this pivot.
    Node SetLocalPosition(Vec2 position) const;
    /// The pivot in world units, from the centre of the screen.
    Vec2 WorldPosition() const;
    Node SetWorldPosition(Vec2 position) const;
    /// The pivot in pixels, from the lower left corner of the window.
    Vec2 ScreenPosition() const;
    Node SetScreenPosition(Vec2 position) const;
    Vec2 Size() const;
    /// Fixes the size, also of an object that fitted its content until now.
    Node SetSize(Vec2 size) const;
    Node SetWidth(float width) const;
    Node SetHeight(float height) const;
    /// Fractions of the parent. Where `min` and `max` differ the object stretches with it.
    Node SetAnchors(Vec2 min, Vec2 max) const;
    /// Stretches over the parent, less the margins; negative ones reach beyond it.
    Node FillParent(Insets margins = {}) const;
    Vec2 Scale() const;
    Node SetScale(Vec2 scale) const;
    Node SetScale(float scale) const { return SetScale(Vec2{scale, scale}); }
    /// Degrees, anticlockwise.
    float Rotation() const;
    Node SetRotation(float degrees) const;
    /// Moves the picture without changing any position, as a shake does.
    Vec2 Offset() const;
    Node SetOffset(Vec2 offset) const;
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// From the object's own space to canvas units from the centre of the screen.
    Transform CanvasTransform() const;
    /// The upright bounds in canvas units.
    Rect CanvasRect() const;
    /// The size that its text or its layout would like at the present width.
    Vec2 PreferredSize() const;
    /// Layout is done once, late in the frame. This does it now, for code that must read the outcome at once.
    Node LayOutNow() const;
    /// For components: what this object would measure has changed.
    void InvalidateLayout() const;

    // Looks

    /// Multiplies the alpha of the object and of everything below it.
    float Opacity() const;
    Node SetOpacity(float opacity) const;
    /// The text of the object's Text or InputField, or else of the first text below it, such as a button's label.
    const std::string& GetText() const;
    Node SetText(std::string text) const;
    /// For text written by a player: from now on this object shows tags instead of obeying them.
    Node SetLiteralText(std::string text) const;
    Node SetSprite(Sprite sprite) const;
    Node SetSprite(std::string_view path) const;
    /// The colour of the object's Image or Text.
    Color GetColor() const;
    Node SetColor(Color color) const;
    Node SetAlpha(float alpha) const;
    /// The filled fraction of its Image.
    Node SetFill(float amount) const;

    // Events

    /// Sets the code's handler of an event, in place of the code's earlier one. The scene file's handlers stay.
    Node On(EventKind kind, EventHandler handler) const;
    /// Also makes the object a Button if it is none.
    Node OnClick(std::function<void()> handler) const;
    /// Adds a handler beside those that are there.
    Node Bind(EventKind kind, EventHandler handler) const;
    /// Runs the handlers of an event. What they throw is logged.
    void Emit(EventKind kind, Vec2 pointer = {}) const;
    /// Runs the click handlers, as the program's own press: even while hidden or disabled.
    void Click() const { Emit(EventKind::Click); }
    /// A Button, Toggle, Slider or InputField that is not interactable looks dim and ignores the player.
    Node SetInteractable(bool interactable) const;
    bool IsInteractable() const;
    Node SetPointerMode(PointerMode mode) const;

    // Routines

    /// Runs a routine that ends when this object is hidden or destroyed. On a hidden object it does not start.
    RoutineHandle Start(Routine routine) const;
    void StopRoutines() const;

    // Components; these need "engine/scene/component.hpp".

    /// Throws when a living object has no such component. An object that is gone yields a stand-in.
    template <typename T>
    T& Get() const;
    /// Null when there is none.
    template <typename T>
    T* Find() const;
    /// On this object or the closest ancestor that has one.
    template <typename T>
    T* FindAbove() const;
    template <typename T, typename... Arguments>
    T& Add(Arguments&&... arguments) const;
    template <typename T>
    T& GetOrAdd() const;
    template <typename T>
    void Remove() const;
    std::span<const std::unique_ptr<Component>> Components() const;

    /// The engine's own record; null once the object is gone.
    NodeData* Data() const;

private:
    friend struct NodeData;

    Node(NodeData* data, std::uint32_t generation) : data_(data), generation_(generation) {}

    using CopyComponent = std::unique_ptr<Component> (*)(const Component&);
    /// On an object that is gone, the component is merely kept until the end of the frame.
    Component& Attach(std::unique_ptr<Component> component, CopyComponent copy) const;
    [[noreturn]] void ThrowMissing(const std::type_info& component) const;

    NodeData* data_ = nullptr;
    std::uint32_t generation_ = 0;
};

/// What a handler is told.
struct Event {
    /// The object that the handler is bound to.
    Node source;
    /// For pointer events: pixels from the lower left corner of the window.
    Vec2 pointer;
};

/// The visible object of that name; empty when there is none.
Node Find(std::string_view name);
/// The object of that name or path, shown or hidden; throws when there is none.
Node Named(std::string_view path);
/// Every object with the tag, shown or hidden.
std::vector<Node> Tagged(std::string_view tag);

}  // namespace quorvane
