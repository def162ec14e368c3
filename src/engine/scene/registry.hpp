#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/attributes.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

namespace detail {

/// Makes the handler for one binding from the text between its parentheses.
using HandlerFactory = std::function<EventHandler(const std::string& argument)>;

int IntegerArgument(const std::string& text);
float NumberArgument(const std::string& text);
bool FlagArgument(const std::string& text);
void RequireNoArgument(const std::string& text);
[[noreturn]] void ThrowNoComponentAbove(Node source, std::string_view handler);

/// Checks a binding's argument while the scene loads, and returns what yields it when the event comes.
template <typename Parameter>
auto ArgumentSource(const std::string& text) {
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_same_v<T, Event>) {
        RequireNoArgument(text);
        return [](const Event& event) { return event; };
    } else if constexpr (std::is_same_v<T, Node>) {
        return [text](const Event& event) { return text.empty() ? event.source : event.source.Nearest(text); };
    } else if constexpr (std::is_same_v<T, bool>) {
        return [value = FlagArgument(text)](const Event&) { return value; };
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return [value = static_cast<T>(IntegerArgument(text))](const Event&) { return value; };
    } else if constexpr (std::is_floating_point_v<T>) {
        return [value = NumberArgument(text)](const Event&) { return value; };
    } else {
        return [text](const Event&) { return text; };
    }
}

/// `call` takes the event and then `Parameters`.
template <typename... Parameters, typename Call>
HandlerFactory MakeFactory(Call call) {
    static_assert(sizeof...(Parameters) <= 1, "A binding has one argument at most");
    return [call](const std::string& argument) -> EventHandler {
        if constexpr (sizeof...(Parameters) == 0) {
            RequireNoArgument(argument);
            return call;
        } else {
            return [call, source = ArgumentSource<Parameters...>(argument)](const Event& event) {
                call(event, source(event));
            };
        }
    };
}

template <typename T, typename... Parameters, typename Method>
HandlerFactory MakeMethodFactory(std::string_view name, Method method) {
    return MakeFactory<Parameters...>([name, method](const Event& event, const auto&... argument) {
        T* component = event.source.FindAbove<T>();
        if (component == nullptr) {
            ThrowNoComponentAbove(event.source, name);
        }
        (component->*method)(argument...);
    });
}

void RegisterComponent(std::string_view name, Component& (*add)(Node));

}  // namespace detail

/// A function that scene files may name in `click="Menu.Open(3)"`. It takes nothing or one argument: an int, enum,
/// float, bool, string, the Event, or a Node (the one named in the parentheses, else the bound object itself).
struct Handler {
    template <typename... Parameters>
    Handler(std::string_view handlerName, void (*function)(Parameters...))
        : name(handlerName),
          factory(detail::MakeFactory<Parameters...>(
              [function](const Event&, const auto&... argument) { function(argument...); })) {}

    /// The bound object and then the argument.
    template <typename Parameter>
    Handler(std::string_view handlerName, void (*function)(Node, Parameter))
        : name(handlerName),
          factory(detail::MakeFactory<Parameter>(
              [function](const Event& event, const auto& argument) { function(event.source, argument); })) {}

    /// A lambda that captures nothing.
    template <typename Lambda>
        requires std::is_class_v<Lambda>
    Handler(std::string_view handlerName, Lambda lambda) : Handler(handlerName, +lambda) {}

    /// A method of the component on the bound object or on its closest ancestor that has one.
    template <typename T, typename... Parameters>
    Handler(std::string_view handlerName, void (T::*method)(Parameters...))
        : name(handlerName), factory(detail::MakeMethodFactory<T, Parameters...>(handlerName, method)) {}

    template <typename T, typename... Parameters>
    Handler(std::string_view handlerName, void (T::*method)(Parameters...) const)
        : name(handlerName), factory(detail::MakeMethodFactory<T, Parameters...>(handlerName, method)) {}

    std::string_view name;
    detail::HandlerFactory factory;
};

/// Makes handlers known to scene files. Declare it at namespace scope in the screen's own .cpp:
/// `const Handlers QuitHandlers{{"Quit.OnClick", Quit::OnClick}, {"Row.Pick", &Row::Pick}};`
struct Handlers {
    Handlers(std::initializer_list<Handler> handlers);
};

/// Makes a component known to scene files: `const ComponentType<Spinner> SpinnerType{"Spinner"};`
template <typename T>
struct ComponentType {
    explicit ComponentType(std::string_view name) {
        detail::RegisterComponent(name, [](Node node) -> Component& { return node.Add<T>(); });
    }
};

/// Makes a kind of element known to scene files. `build` gives a new object its components and parts.
struct ElementType {
    /// Returns the object that receives the element's children: as a rule the one it was given.
    using Build = Node (*)(Node node, Attributes& attributes);

    /// An element with a backdrop gets an Image behind its parts when it is given a sprite or a colour.
    enum class Backdrop : bool { No, Yes };

    ElementType(std::string_view name, Build build, Backdrop backdrop = Backdrop::No);
};

/// The build of an element that is one component, which reads the element's attributes:
/// `const ElementType TrailElement{"trail", WithComponent<TrailRenderer>};`
template <typename T>
Node WithComponent(Node node, Attributes& attributes) {
    node.Add<T>().Configure(attributes);
    return node;
}

/// For elements that are made of parts: adds a child to `parent`, as an element of the given kind would be made.
Node BuildPart(Node parent, std::string_view kind, Attributes attributes);

}  // namespace quorvane
