/*
 * Turns an element's attributes into a Placement: anchors, pivot, size delta and position.
 * ReadPlacement first gathers what is said about size and place into one AxisWishes per axis and
 * decides only afterwards, because edges, anchor and length change each other's effect. Each axis
 * is then settled on its own by Stretch or Pin, so an element can span its parent's width and
 * still have a fixed height.
 */
#include "engine/scene/loader/placement_reader.hpp"

#include "engine/scene/words.hpp"

namespace quorvane {
namespace {

// Fractions of the rectangle with y up, so the top is 1 and the bottom 0.
constexpr std::array<std::pair<std::string_view, Vec2>, 9> NamedPoints{{
    {"top-left", {0, 1}},
    {"top", {0.5F, 1}},
    {"top-right", {1, 1}},
    {"left", {0, 0.5F}},
    {"center", {0.5F, 0.5F}},
    {"right", {1, 0.5F}},
    {"bottom-left", {0, 0}},
    {"bottom", {0.5F, 0}},
    {"bottom-right", {1, 0}},
}};

/// What an element says about one axis. "Low" is left or bottom, and "high" is right or top.
struct AxisWishes {
    Sizing sizing = Sizing::Auto;
    float length = 0;
    // Distances inward from the edges. Empty differs from 0: a left of 0 pins the object to the
    // left edge, while no left at all leaves the choice to the other wishes.
    std::optional<float> low;
    std::optional<float> high;
    // A margin counts only where its edge is not given; the two are never added.
    float lowMargin = 0;
    float highMargin = 0;
    std::optional<float> anchor;
    std::optional<float> pivot;
    std::optional<float> position;
};

std::optional<float> ReadOptional(Attributes& attributes, std::string_view name) {
    float value = 0;
    return attributes.Read(name, value) ? std::optional{value} : std::nullopt;
}

void ReadLength(std::string_view name, std::string_view word, AxisWishes& axis) {
    if (word == "fit") {
        axis.sizing = Sizing::Fit;
    } else if (word == "fill") {
        axis.sizing = Sizing::Fill;
    } else {
        axis.sizing = Sizing::Fixed;
        axis.length = Attributes::ToNumber<float>(name, word);
    }
}

void ReadSizes(Attributes& attributes, AxisWishes& x, AxisWishes& y) {
    if (const auto size = attributes.Take("size")) {
        // One word serves both axes, since front and back are then the same: "40" gives 40 by 40,
        // and "fill 40" fills the width at a height of 40. Both calls need at least one word, so
        // an empty list is turned away first.
        const auto words = SplitWords(*size);
        if (words.empty() || words.size() > 2) {
            Attributes::Reject("size", *size);
        }
        ReadLength("size", words.front(), x);
        ReadLength("size", words.back(), y);
    }
    // Read after "size", so that each overrides it on its own axis.
    if (const auto width = attributes.Take("width")) {
        ReadLength("width", *width, x);
    }
    if (const auto height = attributes.Take("height")) {
        ReadLength("height", *height, y);
    }
}

void ReadPlace(Attributes& attributes, AxisWishes& x, AxisWishes& y) {
    x.low = ReadOptional(attributes, "left");
    x.high = ReadOptional(attributes, "right");
    y.low = ReadOptional(attributes, "bottom");
    y.high = ReadOptional(attributes, "top");
    if (Insets margin; attributes.Read("margin", margin)) {
        std::tie(x.lowMargin, x.highMargin) = std::pair{margin.left, margin.right};
        std::tie(y.lowMargin, y.highMargin) = std::pair{margin.bottom, margin.top};
    }
    if (Vec2 anchor; ReadPoint(attributes, "anchor", anchor)) {
        std::tie(x.anchor, y.anchor) = std::pair{anchor.x, anchor.y};
    }
    if (Vec2 pivot; ReadPoint(attributes, "pivot", pivot)) {
        std::tie(x.pivot, y.pivot) = std::pair{pivot.x, pivot.y};
    }
    if (Vec2 position; attributes.Read("pos", position)) {
        std::tie(x.position, y.position) = std::pair{position.x, position.y};
    }
}

// Two edges win over a fixed length, which Stretch does not read. Margin and pivot do not count as
// a place, so an element that gives nothing else still stretches, less its margins.
bool Stretches(const AxisWishes& wishes) {
    const bool isPlaced = wishes.low || wishes.high || wishes.anchor || wishes.position;
    return wishes.sizing == Sizing::Fill || (wishes.low && wishes.high) || (wishes.sizing == Sizing::Auto && !isPlaced);
}

// The position is measured from the pivot's fraction of the parent. With left 10, right 30 and
// pivot 0.5, the size delta is -40 and the position 10 - 40 * 0.5 = -10. In a parent 200 wide the
// object runs from 10 to 170, and its pivot at 90 lies 10 left of the parent's middle.
void Stretch(const AxisWishes& wishes, Axis axis, Placement& placement) {
    const float low = wishes.low.value_or(wishes.lowMargin);
    const float margins = low + wishes.high.value_or(wishes.highMargin);
    const float pivot = wishes.pivot.value_or(Middle.x);
    placement.SetSizing(axis, wishes.sizing == Sizing::Fill ? Sizing::Fill : Sizing::Auto);
    Along(placement.anchorMin, axis) = 0;
    Along(placement.anchorMax, axis) = 1;
    Along(placement.pivot, axis) = pivot;
    Along(placement.sizeDelta, axis) = -margins;
    Along(placement.position, axis) = low - (margins * pivot) + wishes.position.value_or(0);
}

// An edge wins over an anchor attribute. With right 20, width 100 and pivot 0.5, the anchor is 1
// and the position -20 + (0.5 - 1) * 100 = -70, which leaves the object's right edge 20 inside the
// parent's.
void Pin(const AxisWishes& wishes, Axis axis, Placement& placement) {
    const bool byEdge = wishes.low || wishes.high;
    // Two edges at once never get here, because Stretches claims them; without a low edge it must
    // be the high one.
    const float edge = wishes.low ? 0 : 1;
    const float anchor = byEdge ? edge : wishes.anchor.value_or(Middle.x);
    // Follows the anchor unless given, so an object anchored "top-right" puts its own top right
    // corner there.
    const float pivot = wishes.pivot.value_or(anchor);
    float position = wishes.position.value_or(0);
    // Distances push inward, so they are added at anchor 0 and subtracted at anchor 1. At an
    // anchor in between, margins have no effect.
    if (anchor == 0) {
        position += wishes.low.value_or(wishes.lowMargin);
    } else if (anchor == 1) {
        position -= wishes.high.value_or(wishes.highMargin);
    }
    placement.SetSizing(axis, wishes.sizing);
    Along(placement.anchorMin, axis) = Along(placement.anchorMax, axis) = anchor;
    Along(placement.pivot, axis) = pivot;
    Along(placement.sizeDelta, axis) = wishes.length;
    // An edge is measured to the object's own edge, wherever its pivot is.
    Along(placement.position, axis) = position + (byEdge ? (pivot - anchor) * wishes.length : 0);
}

}  // namespace

bool ReadPoint(Attributes& attributes, std::string_view name, Vec2& point) {
    const auto text = attributes.Take(name);
    // A missing attribute equals none of the words, so the loop passes and `point` keeps its
    // value. Text that is no known word is left to Read as numbers.
    for (const auto& [word, meaning] : NamedPoints) {
        if (text == word) {
            point = meaning;
            return true;
        }
    }
    return text && attributes.Read(name, point);
}

Placement ReadPlacement(Attributes& attributes) {
    AxisWishes x;
    AxisWishes y;
    ReadSizes(attributes, x, y);
    ReadPlace(attributes, x, y);

    Placement placement;
    for (const Axis axis : Axes) {
        const AxisWishes& wishes = axis == Axis::X ? x : y;
        (Stretches(wishes) ? Stretch : Pin)(wishes, axis, placement);
    }
    attributes.Read("scale", placement.scale);
    attributes.Read("rotation", placement.rotation);
    attributes.Read("min-width", placement.minSize.x);
    attributes.Read("min-height", placement.minSize.y);
    attributes.Read("max-width", placement.maxSize.x);
    attributes.Read("max-height", placement.maxSize.y);
    attributes.Read("grow", placement.grow);
    attributes.Read("float", placement.floating);
    return placement;
}

}  // namespace quorvane
