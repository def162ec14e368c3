#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"

namespace quorvane {

/// What a test points at: an object, or a path of names such as "ShopPanel/Buy", in which each name may lie at any
/// depth below the one before. Of several matches, the first that the player can reach counts.
class Target {
public:
    using Place = std::source_location;

    Target(const char* path, Place place = Place::current()) : text_(path), place_(place) {}
    Target(std::string path, Place place = Place::current()) : text_(std::move(path)), place_(place) {}
    Target(Node node, Place place = Place::current()) : kind_(Kind::Object), node_(node), place_(place) {}

    /// Whatever shows a text that contains `text`: `Tap(Target::Showing("Buy"))`.
    static Target Showing(std::string text, Place place = Place::current());

    /// Shown or hidden.
    [[nodiscard]] std::vector<Node> Matches() const;
    /// With the line of the test that named it.
    [[nodiscard]] std::string Describe() const;

private:
    enum class Kind : std::uint8_t { Path, Object, Text };

    Kind kind_ = Kind::Path;
    std::string text_;
    Node node_;
    Place place_;
};

/// Where the pointer can touch a target, or why it cannot.
struct Reach {
    Node node;
    /// In pixels.
    std::optional<Vec2> point;
    std::string obstacle;
};

Reach ReachOf(const Target& target);

/// The part of an object, in canvas units, that is on the screen and not clipped, faded or shrunk away.
Rect SeenPart(Node node);

/// The texts that are on the screen, in drawing order.
std::vector<std::string> SeenTexts();

/// The texts on the screen that a row, column or grid has no room for, so that they spill out of it.
std::vector<std::string> SpilledTexts();

}  // namespace quorvane
