/*
 * Collects the fill functions that Registration constants hand in during static initialization,
 * and runs them all into one registry when it is first asked for.
 */
#include "server/registry.hpp"

#include <stdexcept>

#include "server/answer.hpp"

namespace quorvane::server {
namespace {

// A static inside a function exists from its first use, so constants in other files can register
// whatever order the files are initialized in.
std::vector<void (*)(Registry&)>& Registrations() {
    static std::vector<void (*)(Registry&)> registrations;
    return registrations;
}

}  // namespace

Registration::Registration(void (*fill)(Registry&)) {
    Registrations().push_back(fill);
}

void Registry::Add(const std::string& name, std::function<Answer(Call&)> run, Needs needs) {
    if (!functions.emplace(name, Function{.run = std::move(run), .needs = needs}).second) {
        throw std::logic_error("Two server functions are named " + name);
    }
}

void Registry::Add(const std::string& name, std::function<Answer(Call&)> run, ClaimsBattle /*claims*/) {
    Add(name, std::move(run));
    functions.at(name).claimsBattle = true;
}

bool Registry::ClaimsABattle(std::string_view name) const {
    const auto function = functions.find(name);
    return function != functions.end() && function->second.claimsBattle;
}

// Built once, under the language's guard for static locals. A registration made after that is not
// included.
const Registry& Registry::Get() {
    static const Registry Filled = [] {
        Registry registry;
        for (const auto fill : Registrations()) {
            fill(registry);
        }
        return registry;
    }();
    return Filled;
}

}  // namespace quorvane::server
