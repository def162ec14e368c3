#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::server {

class Answer;
class Call;

/// How far a session must have come before a function runs. Each step includes those before it.
enum class Needs : std::uint8_t {
    SignIn,
    Device,  ///< passed "CheckDevice"
    Access,  ///< passed "Access"
    Player,  ///< has a record
};

/// Marks a function that claims the pending battle: the back end replays the battle of its calls, and only of its
/// calls, outside the commit queue (see `ReplayClaim`). It needs a player.
struct ClaimsBattle {};

/// The server functions and hooks of every file.
struct Registry {
    struct Function {
        std::function<Answer(Call&)> run;
        Needs needs = Needs::Player;
        bool claimsBattle = false;
    };

    /// Throws when the name is taken.
    void Add(const std::string& name, std::function<Answer(Call&)> run, Needs needs = Needs::Player);
    void Add(const std::string& name, std::function<Answer(Call&)> run, ClaimsBattle claims);
    /// Whether the function of that name claims a battle.
    [[nodiscard]] bool ClaimsABattle(std::string_view name) const;
    /// Runs when a player who has a record passes "Access".
    void OnAccess(std::function<void(Call&)> hook) { accessHooks.push_back(std::move(hook)); }

    /// Filled from the registrations on first use.
    static const Registry& Get();

    std::map<std::string, Function, std::less<>> functions;
    std::vector<std::function<void(Call&)>> accessHooks;
};

/// A constant of this type adds hooks, or a family of functions, from the file that defines them:
///
///     const Registration Offers{[](Registry& registry) {
///         for (const Offer& offer : AllOffers) {
///             registry.Add(offer.name, [&offer](Call& call) { return Buy(call, offer); });
///         }
///     }};
struct Registration {
    explicit Registration(void (*fill)(Registry&));
};

}  // namespace quorvane::server

/// Registers `Answer name(Call&)` under its own name. A `Needs`, or `ClaimsBattle{}`, may follow the name.
#define SERVER_FUNCTION(name, ...)                                                                           \
    const ::quorvane::server::Registration name##Registration {                                              \
        [](::quorvane::server::Registry& registry) { registry.Add(#name, name __VA_OPT__(, ) __VA_ARGS__); } \
    }
