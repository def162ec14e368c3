/*
 * Actions are kept in the order they were registered and stay registered, so each reset runs them
 * all again.
 */
#include "platform/shutdown.hpp"

#include <vector>

namespace quorvane {
namespace {

// Built on first use, so it exists even when another file's static objects register first.
std::vector<std::function<void()>>& Actions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

AtShutdown::AtShutdown(std::function<void()> action) {
    Actions().push_back(std::move(action));
}

void ResetStaticState() {
    for (const auto& action : Actions()) {
        action();
    }
}

}  // namespace quorvane
