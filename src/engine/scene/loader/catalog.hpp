#pragma once

#include "engine/scene/registry.hpp"

/// What has been registered for scene files. Each look-up throws on an unknown name.
namespace quorvane::Catalog {

struct ElementKind {
    ElementType::Build build = nullptr;
    ElementType::Backdrop backdrop = ElementType::Backdrop::No;
};

const ElementKind& Element(std::string_view name);
Component& AddComponent(Node node, std::string_view name);
/// The handlers of a list such as "Sound.Click; Menu.Open(3)".
std::vector<EventHandler> HandlersOf(std::string_view bindings);

}  // namespace quorvane::Catalog
