/*
 * Lists the elements made from a single node, each with a function that either adds one component
 * or only adjusts attributes or pointer mode.
 */
#include "engine/scene/registry.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/text.hpp"

// The elements that have no parts.

namespace quorvane {
namespace {

using Backdrop = ElementType::Backdrop;

Node Plain(Node node, Attributes& /*attributes*/) {
    return node;
}

Node LaidOut(Node node, Attributes& attributes, std::string_view layout) {
    // Only the attributes change. The lambdas below bind the layout name, so row, column and grid
    // differ in nothing else.
    attributes.SetDefault("layout", layout);
    return node;
}

Node Window(Node node, Attributes& attributes) {
    // A window blocks the pointer unless its attributes name a "pointer" mode, which is then left
    // for other code to apply.
    return attributes.Has("pointer") ? node : node.SetPointerMode(PointerMode::Block);
}

const std::array Elements{
    ElementType{"node", Plain, Backdrop::Yes},
    ElementType{"window", Window, Backdrop::Yes},
    ElementType{"row", [](Node node, Attributes& given) { return LaidOut(node, given, "row"); }, Backdrop::Yes},
    ElementType{"column", [](Node node, Attributes& given) { return LaidOut(node, given, "column"); }, Backdrop::Yes},
    ElementType{"grid", [](Node node, Attributes& given) { return LaidOut(node, given, "grid"); }, Backdrop::Yes},
    ElementType{"image", WithComponent<Image>},
    ElementType{"text", WithComponent<Text>},
    ElementType{"input", WithComponent<InputField>, Backdrop::Yes},
};

}  // namespace
}  // namespace quorvane
