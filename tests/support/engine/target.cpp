/*
 * Turns what a test points at into a screen point that a tap would really reach. Candidates come
 * from a path of names, a given node or the seen texts; ReachOf goes through them in order and
 * hit-tests points spread over what SeenPart leaves of each. The first point without an obstacle
 * ends the search, and otherwise one obstacle is kept as the reason.
 */
#include "support/engine/target.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/canvas.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/node_data.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/text.hpp"

namespace quorvane {
namespace {

/// The fractions of a target's sides at which a tap is tried, from the middle outwards.
constexpr std::array Fractions{0.5F, 0.25F, 0.75F, 0.04F, 0.96F};

// Works from the last name backwards: for "A/B/C" it gathers the nodes named C, then keeps those
// whose parent lies inside some match of "A/B", found by recursion. Asking the parent keeps a node
// from serving as its own ancestor in "A/A".
std::vector<Node> MatchPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::vector<Node> matches;
    for (NodeData* node : Tree::WithName(slash == std::string_view::npos ? path : path.substr(slash + 1))) {
        matches.push_back(node->Handle());
    }
    if (slash != std::string_view::npos) {
        const std::vector<Node> ancestors = MatchPath(path.substr(0, slash));
        std::erase_if(matches, [&](Node node) {
            return std::ranges::none_of(ancestors, [node](Node above) { return node.Parent().IsInside(above); });
        });
    }
    return matches;
}

// Empty means that the node shows no text, as for a Text that is disabled or wholly transparent.
// An empty field counts by its placeholder.
std::string TextOn(Node node) {
    if (const auto* field = node.Find<InputField>()) {
        return field->GetText().empty() ? field->GetPlaceholder() : field->ShownText();
    }
    const auto* text = node.Find<Text>();
    return text != nullptr && text->IsEnabled() && text->GetColor().a > 0 ? text->GetText() : std::string{};
}

void CollectSeenTexts(Node node, std::vector<Node>& nodes) {
    if (!node.IsVisible()) {
        return;
    }
    if (!TextOn(node).empty() && !SeenPart(node).IsEmpty()) {
        nodes.push_back(node);
    }
    // The children are searched even when the node itself is out of sight, since a child's
    // rectangle need not lie within its parent's.
    for (const Node child : node.Children()) {
        CollectSeenTexts(child, nodes);
    }
}

std::vector<Node> NodesWithSeenText() {
    std::vector<Node> nodes;
    for (const Node top : Scene::TopLevel()) {
        CollectSeenTexts(top, nodes);
    }
    return nodes;
}

bool SpillsOutOfLayout(Node node) {
    constexpr float Leeway = 16;
    if (!node.Parent()) {
        return false;
    }
    const Rect room = Rect::FromCorners({}, node.Parent().Size()).Expanded(Leeway);
    const std::optional<Rect>& slot = node.Data()->layout.slot;
    // A node without a slot of its own is judged by its ancestors, so a label inside a row's cell
    // spills when the cell does.
    return (slot && !(room.Contains(slot->Min()) && room.Contains(slot->Max()))) || SpillsOutOfLayout(node.Parent());
}

Node ControlAt(Node node) {
    const auto* control = node.FindAbove<Control>();
    return control != nullptr ? control->Owner() : Node{};
}

/// Empty when a press on `hit` counts as one on `node`.
std::string ObstacleOf(Node node, Node hit) {
    const Node control = ControlAt(node);
    // When the node is a control itself, a hit on a control nested within it belongs to the inner
    // one, so lying inside is not enough.
    const bool isAnotherControl = control == node && ControlAt(hit) != node;
    const bool isPartOfControl = control && ControlAt(hit) == control;
    if (!hit) {
        return "takes no taps";
    }
    if (isAnotherControl || !(hit.IsInside(node) || node.IsInside(hit) || isPartOfControl)) {
        return fmt::format("is covered by {}", hit.Path());
    }
    const Node receiver = ControlAt(hit);
    return receiver && !receiver.IsInteractable() && node.IsInside(receiver) ? "is disabled" : "";
}

Reach ReachOfNode(Node node) {
    const Rect seen = SeenPart(node);
    if (seen.IsEmpty()) {
        return {.node = node, .obstacle = node.IsVisible() ? "is off screen" : "is hidden"};
    }
    std::string first;
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = Canvas::ToScreen(seen.At({x, y}));
            const std::string obstacle = ObstacleOf(node, Input::HitTest(point));
            if (obstacle.empty()) {
                return {.node = node, .point = point};
            }
            // The middle is tried first, so the obstacle kept is the one met there, whatever the
            // other 24 points meet.
            first = first.empty() ? obstacle : first;
        }
    }
    return {.node = node, .obstacle = first};
}

}  // namespace

Target Target::Showing(std::string text, Place place) {
    Target target{std::move(text), place};
    target.kind_ = Kind::Text;
    return target;
}

std::vector<Node> Target::Matches() const {
    if (kind_ == Kind::Path) {
        return MatchPath(text_);
    }
    if (kind_ == Kind::Object) {
        return node_ ? std::vector{node_} : std::vector<Node>{};
    }
    // Hidden texts do not match here, whereas a path finds hidden nodes too. An empty text_
    // matches every seen text.
    std::vector<Node> nodes = NodesWithSeenText();
    std::erase_if(nodes, [this](Node node) { return TextOn(node).find(text_) == std::string::npos; });
    return nodes;
}

std::string Target::Describe() const {
    return fmt::format(R"({}:{}: "{}")", std::filesystem::path{place_.file_name()}.filename().string(), place_.line(),
                       kind_ == Kind::Object ? node_.Path() : text_);
}

Reach ReachOf(const Target& target) {
    Reach best{.obstacle = "does not exist"};
    for (const Node node : target.Matches()) {
        Reach reach = ReachOfNode(node);
        if (reach.point) {
            return reach;
        }
        // Once the kept reason belongs to a visible node, it stays. If the matches are hidden,
        // covered and off screen, in that order, the answer is that the second is covered.
        if (!best.node.IsVisible()) {
            best = std::move(reach);
        }
    }
    return best;
}

Rect SeenPart(Node node) {
    if (!node.IsVisible()) {
        return {};
    }
    Rect seen = node.CanvasRect().Intersection(Rect::Around({}, Canvas::Size()));
    // Starts at the node itself, so its own opacity and clipping count as well as those of its
    // ancestors.
    for (Node above = node; above; above = above.Parent()) {
        if (above.Opacity() <= 0) {
            return {};
        }
        if (above.Data()->clips) {
            seen = seen.Intersection(above.CanvasRect());
        }
    }
    return seen;
}

std::vector<std::string> SpilledTexts() {
    std::vector<std::string> texts;
    for (const Node node : NodesWithSeenText()) {
        if (SpillsOutOfLayout(node)) {
            texts.push_back(fmt::format(R"("{}" in {})", TextOn(node), node.Path()));
        }
    }
    return texts;
}

std::vector<std::string> SeenTexts() {
    std::vector<std::string> texts;
    std::ranges::transform(NodesWithSeenText(), std::back_inserter(texts), TextOn);
    return texts;
}

}  // namespace quorvane
