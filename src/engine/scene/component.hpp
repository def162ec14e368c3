#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/scene/node.hpp"

namespace quorvane {

class Attributes;
class Renderer;
struct InputEvent;
struct Paint;

/// A piece of behaviour or appearance on a scene object. Cloning an object copies its components, so they must be
/// copyable. Keep a Node rather than a pointer to a component, and ask it with `Get<T>()`.
///
/// Hooks run only while the object is visible and the component enabled. What a hook throws is logged.
class Component {
public:
    Component() = default;
    /// A copy belongs to no object and has not woken.
    Component(const Component& other) : enabled_(other.enabled_), copy_(other.copy_) {}
    Component(Component&&) = delete;
    Component& operator=(const Component&) = delete;
    Component& operator=(Component&&) = delete;
    virtual ~Component();

    [[nodiscard]] Node Owner() const { return owner_; }
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Takes the component off its object. It stays in memory until the end of the frame.
    void Remove();

    /// Reads the component's attributes from a scene file, before the object's children exist.
    virtual void Configure(Attributes& /*attributes*/) {}

    /// Once, when the object is first visible.
    virtual void Awake() {}
    /// Once, before the first Update.
    virtual void Start() {}
    /// Whenever the component becomes both visible and enabled.
    virtual void OnShow() {}
    /// Whenever that ends, also by destruction.
    virtual void OnHide() {}
    virtual void OnDestroy() {}
    // A step that is not overridden takes itself off the frame's list, so do not call these from an override.
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }

    /// Draws in the object's own space, beneath its children. `rect` is its LocalRect().
    virtual void Draw(Renderer& /*renderer*/, const Rect& /*rect*/, const Paint& /*paint*/) {}
    /// The same, above its children.
    virtual void DrawOver(Renderer& /*renderer*/, const Rect& /*rect*/, const Paint& /*paint*/) {}
    /// Multiplies the colours of the object and of everything below it.
    [[nodiscard]] virtual Color Tint() const { return {}; }

    /// The size that the content wants at a given width, or with all the width it likes. Call
    /// `Owner().InvalidateLayout()` whenever the answer changes.
    [[nodiscard]] virtual Vec2 PreferredSize(std::optional<float> /*width*/) const { return {}; }

    /// Whether the object's rectangle stops the pointer.
    [[nodiscard]] virtual bool BlocksPointer() const { return false; }
    /// True takes the event. Enter, Press, BeginDrag and Wheel rise from the object that was hit until one takes them;
    /// what follows from them (Exit; Release, Click, LongPress; Drag, EndDrag) goes to the taker.
    virtual bool OnPointer(const PointerEvent& /*event*/) { return false; }
    /// KeyDown, Text and Composition events while the object has the keyboard (see Input::SetFocus). True takes it.
    virtual bool OnKeyboard(const InputEvent& /*event*/) { return false; }
    virtual void OnFocusLost() {}

private:
    friend class Node;
    friend class Lifecycle;

    Node owner_;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;
    bool listed_ = false;
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
};

template <typename T>
T* Node::Find() const {
    for (const auto& component : Components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
T* Node::FindAbove() const {
    for (Node node = *this; node; node = node.Parent()) {
        if (T* match = node.Find<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
T& Node::Get() const {
    if (T* match = Find<T>()) {
        return *match;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        if (!*this) {
            return Add<T>();
        }
    }
    ThrowMissing(typeid(T));
}

template <typename T, typename... Arguments>
T& Node::Add(Arguments&&... arguments) const {
    const CopyComponent copy = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
    };
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), copy));
}

template <typename T>
T& Node::GetOrAdd() const {
    T* match = Find<T>();
    return match != nullptr ? *match : Add<T>();
}

template <typename T>
void Node::Remove() const {
    if (T* match = Find<T>()) {
        match->Component::Remove();
    }
}

}  // namespace quorvane
