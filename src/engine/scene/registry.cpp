#include "engine/scene/registry.hpp"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/loader/catalog.hpp"
#include "engine/scene/words.hpp"

namespace quorvane {
namespace {

template <typename Value>
class Register {
public:
    explicit Register(std::string_view kind) : kind_(kind) {}

    void Add(std::string_view name, Value value) {
        if (!entries_.emplace(name, std::move(value)).second) {
            throw std::logic_error(fmt::format(R"(the {} "{}" is registered twice)", kind_, name));
        }
    }

    const Value& At(std::string_view name) const {
        const auto entry = entries_.find(name);
        if (entry == entries_.end()) {
            throw std::runtime_error(fmt::format(R"(unknown {} "{}")", kind_, name));
        }
        return entry->second;
    }

private:
    std::string_view kind_;
    std::map<std::string, Value, std::less<>> entries_;
};

struct Registers {
    Register<detail::HandlerFactory> handlers{"handler"};
    Register<Component& (*)(Node)> components{"component"};
    Register<Catalog::ElementKind> elements{"element"};
};

/// Made on first use, because registration happens while the program's statics are being initialised.
Registers& All() {
    static Registers registers;
    return registers;
}

EventHandler HandlerOf(std::string_view binding) {
    const std::size_t open = binding.find('(');
    const std::size_t close = binding.rfind(')');
    const auto names = SplitWords(binding.substr(0, open));
    const bool hasArgument = open != std::string_view::npos;
    if (names.size() != 1 || (hasArgument && (close == std::string_view::npos || close < open ||
                                              !SplitWords(binding.substr(close + 1)).empty()))) {
        Attributes::Reject("a binding", binding);
    }
    const std::string argument{hasArgument ? binding.substr(open + 1, close - open - 1) : ""};
    return All().handlers.At(names.front())(argument);
}

}  // namespace

int detail::IntegerArgument(const std::string& text) {
    return Attributes::ToNumber<int>("the handler's whole number", text);
}

float detail::NumberArgument(const std::string& text) {
    return Attributes::ToNumber<float>("the handler's number", text);
}

bool detail::FlagArgument(const std::string& text) {
    if (text != "true" && text != "false") {
        Attributes::Reject("the handler's flag", text);
    }
    return text == "true";
}

void detail::RequireNoArgument(const std::string& text) {
    if (!text.empty()) {
        throw std::runtime_error(fmt::format(R"(the handler takes no argument, but is given "{}")", text));
    }
}

void detail::ThrowNoComponentAbove(Node source, std::string_view handler) {
    throw std::runtime_error(fmt::format(R"({} needs its component on "{}" or above it)", handler, source.Path()));
}

void detail::RegisterComponent(std::string_view name, Component& (*add)(Node)) {
    All().components.Add(name, add);
}

Handlers::Handlers(std::initializer_list<Handler> handlers) {
    for (const Handler& handler : handlers) {
        All().handlers.Add(handler.name, handler.factory);
    }
}

ElementType::ElementType(std::string_view name, Build build, Backdrop backdrop) {
    All().elements.Add(name, {build, backdrop});
}

const Catalog::ElementKind& Catalog::Element(std::string_view name) {
    return All().elements.At(name);
}

Component& Catalog::AddComponent(Node node, std::string_view name) {
    return All().components.At(name)(node);
}

std::vector<EventHandler> Catalog::HandlersOf(std::string_view bindings) {
    std::vector<EventHandler> handlers;
    for (const std::string_view binding : SplitWords(bindings, ";")) {
        handlers.push_back(HandlerOf(binding));
    }
    return handlers;
}

}  // namespace quorvane
