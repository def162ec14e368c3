#include <algorithm>
#include <deque>
#include <map>

#include "engine/scene/canvas.hpp"
#include "engine/scene/layout_pass.hpp"
#include "engine/scene/node_data.hpp"

namespace quorvane {
namespace {

/// Records are reused but never returned to the heap, which is what makes a stale handle safe to test.
struct Storage {
    Storage() {
        root.visible = true;
        root.placement.sizeDelta = Canvas::ReferenceSize;
    }

    NodeData root;
    std::deque<NodeData> records;
    std::vector<NodeData*> unused;
    std::map<std::string, std::vector<NodeData*>, std::less<>> byName;
};

Storage& TheStorage() {
    static Storage storage;
    return storage;
}

void Recycle(NodeData& node) {
    for (NodeData* child : node.children) {
        Recycle(*child);
    }
    Tree::Rename(node, {});
    const std::uint32_t nextGeneration = node.generation + 1;
    node = NodeData{};
    node.generation = nextGeneration;
    TheStorage().unused.push_back(&node);
}

}  // namespace

NodeData& Tree::Root() {
    return TheStorage().root;
}

NodeData& Tree::Create(std::string name, NodeData& parent) {
    Storage& storage = TheStorage();
    if (storage.unused.empty()) {
        storage.unused.push_back(&storage.records.emplace_back());
    }
    NodeData& node = *storage.unused.back();
    storage.unused.pop_back();
    Rename(node, std::move(name));
    Link(node, parent);
    return node;
}

void Tree::Rename(NodeData& node, std::string name) {
    auto& byName = TheStorage().byName;
    if (const auto entry = byName.find(node.name); entry != byName.end()) {
        entry->second.erase(std::ranges::find(entry->second, &node));
        if (entry->second.empty()) {
            byName.erase(entry);
        }
    }
    node.name = std::move(name);
    if (!node.name.empty()) {
        byName[node.name].push_back(&node);
    }
}

void Tree::Unlink(NodeData& node) {
    LayoutPass::Invalidate(*node.parent);
    node.parent->children.erase(std::ranges::find(node.parent->children, &node));
    node.parent = nullptr;
}

void Tree::Link(NodeData& node, NodeData& parent) {
    node.parent = &parent;
    node.layout.slot.reset();
    parent.children.push_back(&node);
    LayoutPass::Invalidate(parent);
}

void Tree::Free(NodeData& node) {
    Unlink(node);
    Recycle(node);
}

const std::vector<NodeData*>& Tree::WithName(std::string_view name) {
    static const std::vector<NodeData*> Nothing;
    const auto& byName = TheStorage().byName;
    const auto entry = byName.find(name);
    return entry != byName.end() ? entry->second : Nothing;
}

bool NodeData::IsBound(EventKind kind) const {
    return std::ranges::find(bindings, kind, &Binding::kind) != bindings.end();
}

Vec2 NodeData::Size() const {
    const bool fixed = parent == nullptr || placement.anchorMin == placement.anchorMax;
    return fixed ? placement.sizeDelta : SizeIn(parent->Size());
}

Vec2 NodeData::SizeIn(Vec2 parentSize) const {
    return parentSize * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
}

Rect NodeData::RectOfSize(Vec2 size) const {
    return {-size.x * placement.pivot.x, -size.y * placement.pivot.y, size.x, size.y};
}

Vec2 NodeData::AnchorIn(const Rect& parentRect) const {
    return parentRect.At(placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot);
}

Transform NodeData::DrawnIn(const Rect& parentRect) const {
    return Transform::From(AnchorIn(parentRect) + placement.position + offset, placement.rotation, placement.scale);
}

Transform NodeData::ToCanvas() const {
    if (parent == nullptr) {
        return {};
    }
    const Vec2 origin = AnchorIn(parent->LocalRect()) + placement.position;
    return parent->ToCanvas() * Transform::From(origin, placement.rotation, placement.scale);
}

}  // namespace quorvane
