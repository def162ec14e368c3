#include "server/services/throttle.hpp"

#include "protocol/messages.hpp"

namespace quorvane::server {
namespace {

constexpr std::chrono::minutes WindowLength{5};
constexpr int FailuresPerEmail = 5;
constexpr int FailuresPerPeer = 20;

}  // namespace

void Throttle::Attempt(const std::string& email, const std::string& peer, Instant now) {
    const std::scoped_lock lock(mutex_);
    const auto count = [now](std::map<std::string, Window>& windows, const std::string& key, int limit) {
        std::erase_if(windows, [now](const auto& entry) { return entry.second.end <= now; });
        Window& window = windows.try_emplace(key, Window{.end = now + WindowLength}).first->second;
        if (window.failures >= limit) {
            throw BackendFailure(BackendError::Code::TooManyAttempts,
                                 "Too many failed sign-ins; try again in a few minutes");
        }
        ++window.failures;
    };
    count(byPeer_, peer, FailuresPerPeer);
    count(byEmail_, email, FailuresPerEmail);
}

void Throttle::Succeed(const std::string& email, const std::string& peer) {
    const std::scoped_lock lock(mutex_);
    byEmail_.erase(email);
    if (const auto window = byPeer_.find(peer); window != byPeer_.end()) {
        --window->second.failures;
    }
}

}  // namespace quorvane::server
