#include "engine/scene/loader/builder.hpp"

#include <algorithm>
#include <list>

#include <fmt/format.h>

#include "engine/scene/lifecycle.hpp"
#include "engine/scene/loader/element.hpp"
#include "engine/scene/loader/library.hpp"
#include "engine/scene/words.hpp"

namespace quorvane {
namespace {

constexpr int DeepestNesting = 100;

struct Scope;

/// One of the elements that together describe an object: a template's root, or a use of that template.
struct Layer {
    SceneElement element;
    const Scope* scope = nullptr;
    /// Attributes that went to a template's parameters.
    std::vector<std::string_view> parameters;
    /// Whether its children went to a template's <slot>.
    bool slotted = false;
};

/// The values of the {names} inside a template or a <for>.
struct Scope {
    std::vector<std::pair<std::string_view, std::string>> values;
    /// The uses whose children stand in for <slot>.
    std::vector<Layer> slot;
};

/// Where new objects go.
struct Site {
    /// The object of the enclosing element.
    Node owner;
    /// The part of it that takes children.
    Node container;
};

std::string Substitute(std::string_view text, const Scope* scope) {
    std::string result{text};
    if (scope == nullptr || text.find('{') == std::string_view::npos) {
        return result;
    }
    for (const auto& [name, value] : scope->values) {
        const std::string mark = fmt::format("{{{}}}", name);
        for (std::size_t at = result.find(mark); at != std::string::npos; at = result.find(mark, at + value.size())) {
            result.replace(at, mark.size(), value);
        }
    }
    return result;
}

/// "1..3" or "str dex int".
std::vector<std::string> ItemsOf(std::string_view list) {
    const std::size_t dots = list.find("..");
    if (dots == std::string_view::npos) {
        const auto words = SplitWords(list);
        return {words.begin(), words.end()};
    }
    std::vector<std::string> items;
    const int last = Attributes::ToNumber<int>("a range's end", list.substr(dots + 2));
    for (int number = Attributes::ToNumber<int>("a range's start", list.substr(0, dots)); number <= last; ++number) {
        items.push_back(std::to_string(number));
    }
    return items;
}

/// The value that the outermost use gives to a parameter written "name" or "name=default".
std::pair<std::string_view, std::string> TakeParameter(std::string_view parameter, std::vector<Layer>& uses) {
    const std::size_t equals = parameter.find('=');
    const std::string name{parameter.substr(0, equals)};
    std::optional<std::string> value;
    if (equals != std::string_view::npos) {
        value = parameter.substr(equals + 1);
    }
    for (Layer& use : uses) {
        if (std::ranges::find(use.parameters, name) != use.parameters.end()) {
            continue;
        }
        if (const pugi::xml_attribute attribute = use.element.xml.attribute(name.c_str())) {
            value = Substitute(attribute.value(), use.scope);
        } else if (name == "text" && !use.element.xml.text().empty()) {
            value = Substitute(use.element.xml.text().get(), use.scope);
        }
        use.parameters.push_back(parameter.substr(0, equals));
    }
    if (!value) {
        throw std::runtime_error(fmt::format(R"(the template needs "{}")", name));
    }
    return {parameter.substr(0, equals), std::move(*value)};
}

/// Fills `scope` from the uses of a template, and puts the template's root beneath them.
void EnterTemplate(const SceneElement& definition, std::vector<Layer>& layers, Scope& scope) {
    const std::vector<SceneElement> roots = definition.Children();
    if (roots.size() != 1) {
        throw SceneError(definition, "a template holds exactly one element");
    }
    for (const std::string_view parameter : SplitWords(definition.xml.attribute("params").value())) {
        scope.values.push_back(TakeParameter(parameter, layers));
    }
    if (definition.xml.find_node([](pugi::xml_node node) { return std::string_view{node.name()} == "slot"; })) {
        for (Layer& use : layers) {
            if (!use.slotted) {
                scope.slot.push_back(use);
                use.slotted = true;
            }
        }
    }
    layers.insert(layers.begin(), Layer{.element = roots.front(), .scope = &scope});
}

/// Mixes a layer's styles, attributes and text into `attributes`. Substituted values are kept in `texts`.
void MixIn(const Layer& layer, Attributes& attributes, std::list<std::string>& texts) {
    const auto valueOf = [&](std::string_view raw) -> std::string_view {
        return raw.find('{') == std::string_view::npos ? raw : texts.emplace_back(Substitute(raw, layer.scope));
    };
    const auto isParameter = [&](std::string_view name) {
        return std::ranges::find(layer.parameters, name) != layer.parameters.end();
    };
    const pugi::xml_node xml = layer.element.xml;
    if (!isParameter("style")) {
        attributes.ApplyStyles(valueOf(xml.attribute("style").value()));
    }
    for (pugi::xml_attribute attribute = xml.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (const std::string_view name = attribute.name(); !isParameter(name)) {
            attributes.Set(name, valueOf(attribute.value()), name != "style" && name != "order");
        }
    }
    if (!xml.text().empty() && !isParameter("text")) {
        attributes.Set("text", valueOf(xml.text().get()), true);
    }
}

class Builder {
public:
    explicit Builder(NodeData& parent) : parent_(&parent) {}

    std::vector<Node> Run(const SceneElement& element) {
        try {
            Build(element, nullptr, {parent_->Handle(), parent_->Handle()});
        } catch (const std::exception&) {
            std::ranges::for_each(tops_, [](NodeData* top) { Lifecycle::Doom(*top); });
            throw;
        }
        std::vector<Node> nodes;
        for (NodeData* top : tops_) {
            top->offstage = false;
            nodes.push_back(top->Handle());
        }
        Lifecycle::Refresh(tops_);
        return nodes;
    }

private:
    void Build(const SceneElement& element, const Scope* scope, Site site) {
        if (++depth_ > DeepestNesting) {
            throw SceneError(element, "the element contains itself");
        }
        try {
            Dispatch(element, scope, site);
        } catch (const SceneError&) {
            throw;
        } catch (const std::exception& error) {
            throw SceneError(element, error.what());
        }
        --depth_;
    }

    void Dispatch(const SceneElement& element, const Scope* scope, Site site) {
        const std::string_view tag = element.Tag();
        if (tag == "scene" || tag == "group") {
            BuildChildren(element, scope, site);
        } else if (tag == "include") {
            for (const SceneElement& root : SceneLibrary::Current().Included(element)) {
                Build(root, nullptr, site);
            }
        } else if (tag == "slot" && scope != nullptr) {
            for (const Layer& use : scope->slot) {
                BuildChildren(use.element, use.scope, site);
            }
        } else if (tag == "for") {
            Repeat(element, scope, site);
        } else if (!element.IsDefinition()) {
            BuildObject(element, scope, site);
        }
    }

    void BuildChildren(const SceneElement& element, const Scope* scope, Site site) {
        for (const SceneElement& child : element.Children()) {
            Build(child, scope, site);
        }
    }

    void Repeat(const SceneElement& element, const Scope* outer, Site site) {
        const pugi::xml_attribute variable = element.xml.first_attribute();
        for (std::string& item : ItemsOf(Substitute(variable.value(), outer))) {
            Scope scope = outer != nullptr ? *outer : Scope{};
            scope.values.emplace(scope.values.begin(), variable.name(), std::move(item));
            BuildChildren(element, &scope, site);
        }
    }

    void BuildObject(const SceneElement& element, const Scope* scope, Site site) {
        std::vector<Layer> layers{Layer{.element = element, .scope = scope}};
        std::list<Scope> scopes;
        while (const auto definition = SceneLibrary::Current().FindTemplate(layers.front().element.Tag())) {
            if (layers.size() > DeepestNesting) {
                throw SceneError(*definition, "the template is made of itself");
            }
            EnterTemplate(*definition, layers, scopes.emplace_back());
        }

        const std::string_view kind = layers.front().element.Tag();
        Attributes attributes;
        std::list<std::string> texts;
        attributes.ApplyStyle(kind);
        for (const Layer& layer : layers) {
            MixIn(layer, attributes, texts);
        }
        if (kind.front() >= 'A' && kind.front() <= 'Z') {
            ApplyComponent(site.owner, kind, attributes);
            return;
        }

        NodeData& node = CreateAt(site, attributes.Take("into"));
        const Site inside{node.Handle(), ApplyElement(node, kind, attributes)};
        for (const Layer& layer : layers) {
            if (!layer.slotted) {
                BuildChildren(layer.element, layer.scope, inside);
            }
        }
    }

    NodeData& CreateAt(Site site, std::optional<std::string_view> into) {
        Node parent = site.container;
        if (into) {
            parent = *into == "." ? site.owner : site.owner.Descendant(*into);
        }
        NodeData& node = Tree::Create({}, *parent.Data());
        if (site.owner.Data() == parent_) {
            node.offstage = true;
            tops_.push_back(&node);
        }
        return node;
    }

    NodeData* parent_;
    std::vector<NodeData*> tops_;
    int depth_ = 0;
};

}  // namespace

std::vector<Node> BuildElement(const SceneElement& element, NodeData& parent) {
    return Builder{parent}.Run(element);
}

}  // namespace quorvane
