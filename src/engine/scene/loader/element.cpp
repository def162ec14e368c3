#include "engine/scene/loader/element.hpp"

#include "engine/scene/layout.hpp"
#include "engine/scene/loader/catalog.hpp"
#include "engine/scene/loader/placement_reader.hpp"
#include "engine/scene/words.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"

namespace quorvane {
namespace {

constexpr std::array<std::pair<std::string_view, EventKind>, 12> EventNames{{
    {"click", EventKind::Click},
    {"press", EventKind::Press},
    {"release", EventKind::Release},
    {"long-press", EventKind::LongPress},
    {"begin-drag", EventKind::BeginDrag},
    {"drag", EventKind::Drag},
    {"end-drag", EventKind::EndDrag},
    {"change", EventKind::Change},
    {"submit", EventKind::Submit},
    {"end-edit", EventKind::EndEdit},
    {"show", EventKind::Show},
    {"hide", EventKind::Hide},
}};

void ReadBasics(NodeData& node, Attributes& attributes) {
    if (const auto name = attributes.Take("name")) {
        Tree::Rename(node, std::string{*name});
    }
    if (bool hidden = false; attributes.Read("hidden", hidden)) {
        node.shown = !hidden;
    }
    attributes.Read("tag", node.tag);
    attributes.Read("opacity", node.opacity);
    attributes.Read("clip", node.clips);
    attributes.Read("pointer", node.pointerMode,
                    {{"auto", PointerMode::Auto}, {"block", PointerMode::Block}, {"pass", PointerMode::Pass}});
    node.placement = ReadPlacement(attributes);
}

void ReadBackdrop(Node node, Attributes& attributes) {
    if (!attributes.Take("sprite").value_or("").empty() || attributes.Has("color")) {
        node.Add<Image>().Configure(attributes);
    }
}

void ReadLayout(Node node, Attributes& attributes) {
    const std::string_view kind = attributes.Take("layout").value_or("none");
    if (kind == "row") {
        node.Add<RowLayout>().Configure(attributes);
    } else if (kind == "column") {
        node.Add<ColumnLayout>().Configure(attributes);
    } else if (kind == "grid") {
        node.Add<GridLayout>().Configure(attributes);
    } else if (kind != "none") {
        Attributes::Reject("layout", kind);
    }
}

void ReadBindings(Node node, Attributes& attributes) {
    if (attributes.Has("click") && node.Find<Control>() == nullptr) {
        node.Add<Button>().Configure(attributes);
    }
    for (const auto& [name, kind] : EventNames) {
        if (const auto bindings = attributes.Take(name)) {
            for (EventHandler& handler : Catalog::HandlersOf(*bindings)) {
                node.Bind(kind, std::move(handler));
            }
        }
    }
}

}  // namespace

Node ApplyElement(NodeData& node, std::string_view kind, Attributes& attributes) {
    const Catalog::ElementKind& element = Catalog::Element(kind);
    const Node handle = node.Handle();
    ReadBasics(node, attributes);
    if (element.backdrop == ElementType::Backdrop::Yes) {
        ReadBackdrop(handle, attributes);
    }
    const Node container = element.build(handle, attributes);
    ReadLayout(container, attributes);
    for (const std::string_view name : SplitWords(attributes.Take("with").value_or(""))) {
        Catalog::AddComponent(handle, name).Configure(attributes);
    }
    ReadBindings(handle, attributes);
    attributes.RequireAllRead();
    return container;
}

void ApplyComponent(Node node, std::string_view name, Attributes& attributes) {
    Component& component = Catalog::AddComponent(node, name);
    if (bool enabled = true; attributes.Read("enabled", enabled)) {
        component.SetEnabled(enabled);
    }
    component.Configure(attributes);
    attributes.RequireAllRead();
}

Node BuildPart(Node parent, std::string_view kind, Attributes attributes) {
    NodeData& part = Tree::Create({}, *parent.Data());
    ApplyElement(part, kind, attributes);
    return part.Handle();
}

}  // namespace quorvane
