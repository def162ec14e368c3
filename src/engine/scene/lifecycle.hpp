#pragma once

#include <exception>
#include <span>

#include "engine/scene/node_data.hpp"
#include "platform/log.hpp"

namespace quorvane {

/// Runs game code at the engine's edge: what it throws is logged, and the game goes on.
template <typename Action>
void RunGuarded(Node where, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Failure(where.Path(), error);
    }
}

/// Wakes, updates and destroys components, and calls their hooks in order.
class Lifecycle {
public:
    /// Brings the visibility of subtrees up to date. All the flags change before the first hook runs.
    static void Refresh(std::span<NodeData* const> nodes);
    static void Refresh(NodeData& node);
    /// Calls Awake, OnShow or OnHide if the component is due one.
    static void Sync(Component& component);
    /// A snapshot, so that hooks may add and remove components. The pointers are good until the end of the frame.
    static std::vector<Component*> ComponentsOf(const NodeData& node);
    static void CopyComponents(const NodeData& from, NodeData& to);

    static void FixedUpdate();
    static void Update();
    static void LateUpdate();

    static void Remove(Component& component);
    /// Keeps a component that belongs to no object until the end of the frame.
    static Component& Park(std::unique_ptr<Component> component);
    static void Doom(NodeData& node);
    /// The end of the frame: frees doomed objects and removed components.
    static void CollectGarbage();

private:
    static void RunStep(void (Component::*step)(), bool Component::* wanted);
    static void TearDown(NodeData& node);
};

}  // namespace quorvane
