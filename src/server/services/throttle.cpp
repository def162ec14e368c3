#include "server/services/throttle.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "protocol/messages.hpp"
#include "server/services/client_address.hpp"

namespace quorvane::server {
namespace {

/// Expired windows are looked for this seldom, so that a flood of keys does not make every call slow.
constexpr std::chrono::seconds SweepStep{10};
/// Bounds the memory of known addresses; past it, the oldest are forgotten first.
constexpr std::size_t MostKnownPairs = 200000;

std::string PairKey(std::string_view email, std::string_view address) {
    return fmt::format("{}\n{}", email, address);
}

[[noreturn]] void RefuseFor(std::chrono::seconds wait) {
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(std::max(wait, std::chrono::seconds{1})).count();
    throw BackendFailure(
        BackendError::Code::TooManyAttempts,
        fmt::format("Too many failed sign-ins; try again in {} minute{}", minutes, minutes == 1 ? "" : "s"));
}

}  // namespace

bool RateLimit::Take(const std::string& key, int limit, std::chrono::seconds window, Instant now) {
    const std::scoped_lock lock(mutex_);
    if (now >= nextSweep_) {
        std::erase_if(windows_, [now](const auto& entry) { return entry.second.end <= now; });
        nextSweep_ = now + SweepStep;
    }
    Window& entry = windows_[key];
    if (entry.end <= now) {
        entry = Window{.end = now + window};
    }
    if (entry.events >= limit) {
        return false;
    }
    ++entry.events;
    return true;
}

Throttle::Limits Throttle::Limits::Of(const Settings& settings) {
    return {.window = std::chrono::minutes{settings.signInMinutes},
            .failuresPerAccount = settings.signInFailuresPerAccount,
            .failuresPerAddress = settings.signInFailuresPerAddress,
            .knownFor = std::chrono::days{settings.knownAddressDays}};
}

Throttle::Attempt Throttle::Begin(const std::string& email, std::string_view address, const Limits& limits,
                                  Instant now) {
    const std::scoped_lock lock(mutex_);
    limits_ = limits;
    Sweep(now);
    std::string addressKey = LimitKey(address);
    const auto knownSince = known_.find(PairKey(email, addressKey));
    const bool known = knownSince != known_.end() && now - knownSince->second < limits.knownFor;

    const auto check = [now](const Windows& windows, const std::string& key, int limit) {
        const auto window = windows.find(key);
        if (window != windows.end() && window->second.end > now &&
            window->second.failures + window->second.checking >= limit) {
            RefuseFor(window->second.end - now);
        }
    };
    if (known) {
        check(byKnownPair_, PairKey(email, addressKey), limits.failuresPerAccount);
    } else {
        check(byAccount_, email, limits.failuresPerAccount);
        check(byAddress_, addressKey, limits.failuresPerAddress);
    }
    const auto reserve = [now, &limits](Windows& windows, const std::string& key) {
        Window& window = windows[key];
        if (window.end <= now) {
            window = {.end = now + limits.window, .failures = 0, .checking = window.checking};
        }
        ++window.checking;
    };
    reserve(byAccount_, email);
    reserve(byAddress_, addressKey);
    reserve(byKnownPair_, PairKey(email, addressKey));
    return {*this, email, std::move(addressKey), now};
}

void Throttle::Know(const std::string& email, std::string_view address, Instant now) {
    const std::scoped_lock lock(mutex_);
    known_.insert_or_assign(PairKey(email, LimitKey(address)), now);
}

void Throttle::End(const Attempt& attempt, Outcome outcome) {
    const bool failed = outcome == Outcome::Failed;
    const std::scoped_lock lock(mutex_);
    const auto settle = [&](Windows& windows, const std::string& key) {
        Window& window = windows[key];
        --window.checking;
        if (window.end <= attempt.now_) {
            window = {.end = attempt.now_ + limits_.window, .failures = 0, .checking = window.checking};
        }
        window.failures += failed ? 1 : 0;
    };
    const std::string pair = PairKey(attempt.email_, attempt.address_);
    settle(byAccount_, attempt.email_);
    settle(byAddress_, attempt.address_);
    settle(byKnownPair_, pair);
    if (outcome == Outcome::Succeeded) {
        // Not erased: an attempt of the same pair may still be checking, and would then end on a fresh window.
        byKnownPair_[pair].failures = 0;
        known_.insert_or_assign(pair, attempt.now_);
    }
}

void Throttle::Sweep(Instant now) {
    if (now < nextSweep_) {
        return;
    }
    nextSweep_ = now + SweepStep;
    for (Windows* windows : {&byAccount_, &byAddress_, &byKnownPair_}) {
        std::erase_if(*windows,
                      [now](const auto& entry) { return entry.second.end <= now && entry.second.checking == 0; });
    }
    std::erase_if(known_, [&](const auto& entry) { return now - entry.second >= limits_.knownFor; });
    while (known_.size() > MostKnownPairs) {
        known_.erase(std::ranges::min_element(known_, {}, [](const auto& entry) { return entry.second; }));
    }
}

Throttle::Attempt::~Attempt() {
    if (!ended_) {
        throttle_->End(*this, Outcome::Unknown);
    }
}

void Throttle::Attempt::Failed() {
    if (!std::exchange(ended_, true)) {
        throttle_->End(*this, Outcome::Failed);
    }
}

void Throttle::Attempt::Succeeded() {
    if (!std::exchange(ended_, true)) {
        throttle_->End(*this, Outcome::Succeeded);
    }
}

}  // namespace quorvane::server
