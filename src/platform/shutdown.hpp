#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace quorvane {

/// Names work to do whenever the game shuts down, so that the next game in the same process starts clean.
/// Declare it at namespace scope in a .cpp: `const AtShutdown ClearCache{[] { cache.clear(); }};`
class AtShutdown {
public:
    explicit AtShutdown(std::function<void()> action);
};

/// Gives static variables their first values again whenever the game shuts down.
/// Declare it after them in a .cpp: `const ResetAtShutdown Reset{duration, offSwitch, queue};`
/// A variable that cannot be copied gets a value made by its default constructor.
class ResetAtShutdown {
public:
    template <typename... Variables>
    explicit ResetAtShutdown(Variables&... variables) {
        (Remember(variables), ...);
    }

private:
    template <typename Variable>
    static void Remember(Variable& variable) {
        if constexpr (std::is_copy_assignable_v<Variable>) {
            const AtShutdown restore{[&variable, first = variable] { variable = first; }};
        } else {
            const AtShutdown restore{[&variable] { variable = Variable{}; }};
        }
    }
};

/// Runs everything declared with AtShutdown and ResetAtShutdown. The actions must not depend on each other.
void ResetStaticState();

}  // namespace quorvane
