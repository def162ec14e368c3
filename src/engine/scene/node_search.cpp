#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/node_data.hpp"

namespace quorvane {
namespace {

/// "a/b/c" is "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return {path, {}};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

/// An object that is about to be destroyed is found only when it has no successor of the same name.
NodeData* ChildNamed(const NodeData& parent, std::string_view name) {
    NodeData* leaving = nullptr;
    for (NodeData* child : parent.children) {
        if (child->name == name) {
            if (!child->doomed) {
                return child;
            }
            leaving = child;
        }
    }
    for (const NodeData* child : parent.children) {
        if (NodeData* found = child->name.empty() ? ChildNamed(*child, name) : nullptr) {
            return found;
        }
    }
    return leaving;
}

/// How many levels `node` lies below `top`; nothing when it lies elsewhere.
std::optional<int> DepthBelow(const NodeData* node, const NodeData& top) {
    for (int depth = 0; node != nullptr; node = node->parent, ++depth) {
        if (node == &top) {
            return depth;
        }
    }
    return std::nullopt;
}

/// The shallowest match of a path that starts at least `minDepth` levels below `top`.
Node Shallowest(const NodeData& top, std::string_view path, int minDepth) {
    const auto [name, rest] = SplitPath(path);
    Node best;
    std::pair<bool, int> bestRank;
    for (NodeData* candidate : Tree::WithName(name)) {
        const auto depth = DepthBelow(candidate, top);
        if (!depth || *depth < minDepth) {
            continue;
        }
        const Node match = candidate->Handle().FindChild(rest);
        const std::pair rank{match.IsBeingDestroyed(), *depth};
        if (match && (!best || rank < bestRank)) {
            best = match;
            bestRank = rank;
        }
    }
    return best;
}

Node Require(Node found, Node origin, std::string_view relation, std::string_view path) {
    if (!found && origin) {
        throw std::runtime_error(fmt::format(R"("{}" has no {} "{}")", origin.Path(), relation, path));
    }
    return found;
}

void Collect(NodeData& node, std::vector<Node>& nodes) {
    nodes.push_back(node.Handle());
    for (NodeData* child : node.children) {
        Collect(*child, nodes);
    }
}

}  // namespace

Node Node::FindChild(std::string_view path) const {
    if (!*this || path.empty()) {
        return *this;
    }
    const auto [name, rest] = SplitPath(path);
    NodeData* child = ChildNamed(*data_, name);
    return child != nullptr ? child->Handle().FindChild(rest) : Node{};
}

Node Node::Child(std::string_view path) const {
    return Require(FindChild(path), *this, "child", path);
}

Node Node::FindDescendant(std::string_view name) const {
    return *this ? Shallowest(*data_, name, 1) : Node{};
}

Node Node::Descendant(std::string_view name) const {
    return Require(FindDescendant(name), *this, "descendant", name);
}

Node Node::Nearest(std::string_view path) const {
    const auto [first, rest] = SplitPath(path);
    if (first == ".") {
        return Child(rest);
    }
    if (first == "..") {
        const Node above = Require(NamedParent(), *this, "parent for", path);
        return rest.starts_with("..") ? above.Nearest(rest) : above.Child(rest);
    }
    Node found;
    for (const NodeData* top = Data(); top != nullptr && !found; top = top->parent) {
        found = Shallowest(*top, path, 0);
    }
    return Require(found, *this, "neighbour", path);
}

Node Node::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return Require({}, *this, "child number", std::to_string(index));
    }
    return data_->children[static_cast<std::size_t>(index)]->Handle();
}

int Node::ChildCount() const {
    return *this ? static_cast<int>(data_->children.size()) : 0;
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (*this) {
        children.resize(data_->children.size());
        std::ranges::transform(data_->children, children.begin(), &NodeData::Handle);
    }
    return children;
}

std::vector<Node> Node::Subtree() const {
    std::vector<Node> nodes;
    if (*this) {
        Collect(*data_, nodes);
    }
    return nodes;
}

Node Node::Parent() const {
    return *this && data_->parent != nullptr && data_->parent != &Tree::Root() ? data_->parent->Handle() : Node{};
}

Node Node::NamedParent() const {
    const Node parent = Parent();
    return parent && parent.Name().empty() ? parent.NamedParent() : parent;
}

bool Node::IsInside(Node other) const {
    return other && DepthBelow(Data(), *other.data_).has_value();
}

Node Find(std::string_view name) {
    const auto& candidates = Tree::WithName(name);
    const auto found = std::ranges::find_if(candidates, &NodeData::visible);
    return found != candidates.end() ? (*found)->Handle() : Node{};
}

Node Named(std::string_view path) {
    const Node found = Shallowest(Tree::Root(), path, 1);
    if (!found) {
        throw std::runtime_error(fmt::format(R"(The scene has no object "{}")", path));
    }
    return found;
}

std::vector<Node> Tagged(std::string_view tag) {
    std::vector<Node> nodes;
    for (NodeData* top : Tree::Root().children) {
        Collect(*top, nodes);
    }
    std::erase_if(nodes, [tag](Node node) { return node.Tag() != tag; });
    return nodes;
}

}  // namespace quorvane
