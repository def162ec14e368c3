#include "engine/scene/lifecycle.hpp"

#include <algorithm>

#include "engine/scene/layout_pass.hpp"

namespace quorvane {
namespace {

/// The running components that may want a call every frame, in the order in which they began to run.
std::vector<Component*> updating;
std::vector<std::unique_ptr<Component>> parked;
std::vector<Node> doomed;

void UpdateFlags(NodeData& node, std::vector<Node>& changed) {
    const bool visible = node.shown && !node.offstage && node.parent->visible;
    if (visible == node.visible) {
        return;
    }
    node.visible = visible;
    changed.push_back(node.Handle());
    for (NodeData* child : node.children) {
        UpdateFlags(*child, changed);
    }
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    owner_.InvalidateLayout();
    Lifecycle::Sync(*this);
}

void Component::Remove() {
    Lifecycle::Remove(*this);
}

void Lifecycle::Refresh(NodeData& node) {
    Refresh(std::array{&node});
}

void Lifecycle::Refresh(std::span<NodeData* const> nodes) {
    std::vector<Node> changed;
    for (NodeData* node : nodes) {
        UpdateFlags(*node, changed);
    }
    for (const Node node : changed) {
        if (!node.IsVisible()) {
            node.StopRoutines();
        }
    }
    for (const Node node : changed) {
        for (Component* component : ComponentsOf(*node.Data())) {
            Sync(*component);
        }
        if (!node.Data()->bindings.empty() && !node.IsBeingDestroyed()) {
            node.Emit(node.IsVisible() ? EventKind::Show : EventKind::Hide);
        }
    }
}

void Lifecycle::Sync(Component& component) {
    const Node owner = component.owner_;
    if (!component.awake_ && owner.IsVisible()) {
        component.awake_ = true;
        RunGuarded(owner, [&] { component.Awake(); });
    }
    const bool shouldRun = component.enabled_ && owner.IsVisible();
    if (shouldRun == component.running_) {
        return;
    }
    component.running_ = shouldRun;
    if (shouldRun && !component.listed_) {
        component.listed_ = true;
        updating.push_back(&component);
    }
    RunGuarded(owner, [&] { shouldRun ? component.OnShow() : component.OnHide(); });
}

std::vector<Component*> Lifecycle::ComponentsOf(const NodeData& node) {
    std::vector<Component*> components;
    components.reserve(node.components.size());
    for (const auto& component : node.components) {
        components.push_back(component.get());
    }
    return components;
}

void Lifecycle::CopyComponents(const NodeData& from, NodeData& to) {
    for (const auto& original : from.components) {
        to.components.push_back(original->copy_(*original));
        Component& copy = *to.components.back();
        copy.owner_ = to.Handle();
        copy.enabled_ = original->enabled_;
        copy.copy_ = original->copy_;
    }
}

void Lifecycle::RunStep(void (Component::*step)(), bool Component::* wanted) {
    // By index, because a step may show further objects.
    for (std::size_t index = 0, count = updating.size(); index < count; ++index) {  // NOLINT(modernize-loop-convert)
        Component& component = *updating[index];
        if (component.running_ && !component.started_) {
            component.started_ = true;
            RunGuarded(component.owner_, [&] { component.Start(); });
        }
        if (component.running_ && component.*wanted) {
            RunGuarded(component.owner_, [&] { (component.*step)(); });
        }
    }
}

void Lifecycle::FixedUpdate() {
    RunStep(&Component::FixedUpdate, &Component::wantsFixedUpdate_);
}

void Lifecycle::Update() {
    RunStep(&Component::Update, &Component::wantsUpdate_);
}

void Lifecycle::LateUpdate() {
    RunStep(&Component::LateUpdate, &Component::wantsLateUpdate_);
}

void Lifecycle::Remove(Component& component) {
    NodeData* node = component.owner_.Data();
    if (node == nullptr) {
        return;
    }
    const auto entry = std::ranges::find(node->components, &component, &std::unique_ptr<Component>::get);
    if (entry == node->components.end()) {
        return;
    }
    Park(std::move(*entry));
    node->components.erase(entry);
    const bool wasAwake = std::exchange(component.awake_, true);
    component.SetEnabled(false);
    if (wasAwake) {
        RunGuarded(component.owner_, [&] { component.OnDestroy(); });
    }
}

Component& Lifecycle::Park(std::unique_ptr<Component> component) {
    return *parked.emplace_back(std::move(component));
}

void Lifecycle::Doom(NodeData& node) {
    if (!std::exchange(node.doomed, true)) {
        doomed.push_back(node.Handle());
        LayoutPass::Invalidate(*node.parent);
    }
}

void Lifecycle::TearDown(NodeData& node) {
    node.offstage = true;
    Refresh(node);
    for (const Node member : node.Handle().Subtree()) {
        while (!member.Components().empty()) {
            Remove(*member.Components().back());
        }
    }
    Tree::Free(node);
}

void Lifecycle::CollectGarbage() {
    while (!doomed.empty()) {
        for (const Node node : std::exchange(doomed, {})) {
            if (node) {
                TearDown(*node.Data());
            }
        }
    }
    std::erase_if(updating, [](Component* component) {
        const bool wantsSteps = component->wantsFixedUpdate_ || component->wantsUpdate_ || component->wantsLateUpdate_;
        component->listed_ = component->running_ && wantsSteps;
        return !component->listed_;
    });
    const auto released = std::exchange(parked, {});
}

}  // namespace quorvane
