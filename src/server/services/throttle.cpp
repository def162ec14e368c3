/*
 * Counts failed password checks by pair, account and address, and decides whether a sign-in goes
 * on, waits or is refused. `Begin` judges it under the mutex; one that goes on reserves a
 * `checking` place in its windows and gets an `Attempt`. Ending the attempt leads to `End`, which
 * gives the places back, records the outcome and judges the waiting sign-ins again. Callbacks are
 * gathered in `Decided` and run after the mutex is released, since one may end its attempt at once
 * and so lock it again. An `Attempt` points to its `Throttle`, which must outlive it. `RateLimit`
 * is a separate counter with its own mutex.
 */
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

// The separator keeps pairs apart that would otherwise run together, such as `ab` with `c` and `a`
// with `bc`.
std::string PairKey(std::string_view email, std::string_view address) {
    return fmt::format("{}\n{}", email, address);
}

// Rounds up, so that nobody is told to come back too early: 61 seconds become 2 minutes, and a
// wait of zero becomes 1.
[[noreturn]] void RefuseFor(std::chrono::seconds wait) {
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(std::max(wait, std::chrono::seconds{1})).count();
    throw BackendFailure(
        BackendError::Code::TooManyAttempts,
        fmt::format("Too many failed sign-ins; try again in {} minute{}", minutes, minutes == 1 ? "" : "s"),
        std::to_string(minutes));
}

}  // namespace

bool RateLimit::Take(const std::string& key, int limit, std::chrono::seconds window, Instant now) {
    const std::scoped_lock lock(mutex_);
    if (now >= nextSweep_) {
        std::erase_if(windows_, [now](const auto& entry) { return entry.second.end <= now; });
        nextSweep_ = now + SweepStep;
    }
    // A new key gets a default `end`, which counts as over, so the next step opens its window just
    // as it reopens an expired one. With a limit of 5, the calls that find 0 to 4 events are
    // counted and the sixth is refused; refusals do not lengthen the window.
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

void Throttle::Begin(const Sign& sign, const Limits& limits, Instant now, Admit admit) {
    Decided decided;
    {
        const std::scoped_lock lock(mutex_);
        // The newest caller's limits hold for everything from here on, including the sign-ins that
        // already wait.
        limits_ = limits;
        latest_ = std::max(latest_, now);
        Sweep(now);
        // The maps are keyed by `LimitKey` of the address, in `Know` as well; a raw address would
        // not find its entries.
        Sign keyed{.email = sign.email, .address = LimitKey(sign.address), .proven = sign.proven};
        // Noted before `Decide`, so that this very sign-in is already judged as coming from a
        // known address.
        if (keyed.proven) {
            known_.insert_or_assign(PairKey(keyed.email, keyed.address), now);
        }
        // `Decide` moves `admit` away only when it returns true, so it is still whole here when it
        // has to be queued.
        if (!Decide(keyed, admit, now, decided)) {
            waiting_.push_back({.sign = std::move(keyed), .admit = std::move(admit)});
        }
    }
    for (auto& [admitted, outcome] : decided) {
        admitted(std::move(outcome.first), outcome.second);
    }
}

Throttle::Judgement Throttle::Judge(const Sign& sign, Instant now) const {
    const std::string pair = PairKey(sign.email, sign.address);
    const auto recent = [&](const std::map<std::string, Instant>& times) {
        const auto found = times.find(pair);
        return found != times.end() && now - found->second < limits_.knownFor;
    };
    Judgement judgement{.counts = {.known = recent(known_)}};
    judgement.counts.onAccount = !judgement.counts.known && !recent(guessers_);
    // With a limit of 5, 5 failures refuse, 3 failures and 2 open checks wait, and 3 failures and
    // 1 open check go on. Waiting implies at least one open check, whose end will judge the
    // sign-in again. A refusal by one window outweighs a wait in another, and the longest
    // remaining time is the one reported.
    const auto weigh = [&](std::size_t failures, int checking, int limit, Instant end) {
        if (end <= now) {
            return;
        }
        if (failures >= static_cast<std::size_t>(limit)) {
            judgement.verdict = Verdict::Refuse;
            judgement.wait = std::max(judgement.wait, std::chrono::ceil<std::chrono::seconds>(end - now));
        } else if (failures + checking >= static_cast<std::size_t>(limit) && judgement.verdict == Verdict::Go) {
            judgement.verdict = Verdict::Wait;
        }
    };
    const auto weighWindow = [&](const Windows& windows, const std::string& key, int limit) {
        if (const auto found = windows.find(key); found != windows.end()) {
            weigh(found->second.failures, found->second.checking, limit, found->second.end);
        }
    };
    // The pair's own budget binds a known address too; the account's and the address's budgets do
    // not.
    weighWindow(byPair_, pair, limits_.failuresPerAccount);
    if (!judgement.counts.known) {
        weighWindow(byAccount_, sign.email, limits_.failuresPerAccount);
        const auto address = byAddress_.find(sign.address);
        if (address != byAddress_.end()) {
            // `failed` is a set of accounts, so repeated failures on one account count once
            // against the address.
            weigh(address->second.failed.size(), address->second.checking, limits_.failuresPerAddress,
                  address->second.end);
        }
    }
    return judgement;
}

bool Throttle::Decide(const Sign& sign, Admit& admit, Instant now, Decided& decided) {
    const Judgement judgement = Judge(sign, now);
    if (judgement.verdict == Verdict::Wait) {
        return false;
    }
    if (judgement.verdict == Verdict::Refuse) {
        // Thrown and caught on the spot to get an `exception_ptr` for the callback, which then
        // receives no attempt.
        try {
            RefuseFor(judgement.wait);
        } catch (const BackendFailure&) {
            decided.emplace_back(std::move(admit), std::pair{std::shared_ptr<Attempt>(), std::current_exception()});
        }
        return true;
    }
    const auto reserve = [&](auto& windows, const std::string& key) {
        auto& window = windows[key];
        if (window.end <= now) {
            // Open checks are carried into the new window, because each of them will still
            // subtract itself in `End`.
            window = {.end = now + limits_.window, .checking = window.checking};
        }
        ++window.checking;
    };
    reserve(byPair_, PairKey(sign.email, sign.address));
    if (judgement.counts.onAccount) {
        reserve(byAccount_, sign.email);
    }
    if (!judgement.counts.known) {
        reserve(byAddress_, sign.address);
    }
    // Not made with make_shared: its constructor is private.
    std::shared_ptr<Attempt> attempt(new Attempt(*this, sign.email, sign.address, judgement.counts, now));
    decided.emplace_back(std::move(admit), std::pair{std::move(attempt), std::exception_ptr()});
    return true;
}

void Throttle::Know(const std::string& email, std::string_view address, Instant now) {
    const std::scoped_lock lock(mutex_);
    known_.insert_or_assign(PairKey(email, LimitKey(address)), now);
}

void Throttle::End(const Attempt& attempt, Outcome outcome) {
    const bool failed = outcome == Outcome::Failed;
    const Instant now = attempt.now_;
    Decided decided;
    {
        const std::scoped_lock lock(mutex_);
        const auto settle = [&](auto& windows, const std::string& key) -> auto& {
            // The entry still exists, since `Sweep` keeps windows that have open checks.
            auto& window = windows[key];
            --window.checking;
            if (window.end <= now) {
                window = {.end = now + limits_.window, .checking = window.checking};
            }
            return window;
        };
        const std::string pair = PairKey(attempt.email_, attempt.address_);
        Window& own = settle(byPair_, pair);
        // The counts fixed at admission tell which windows were reserved, so that places are given
        // back exactly there, even if the address has become known since.
        if (attempt.counts_.onAccount) {
            settle(byAccount_, attempt.email_).failures += failed ? 1 : 0;
        }
        if (!attempt.counts_.known) {
            AddressWindow& address = settle(byAddress_, attempt.address_);
            if (failed) {
                address.failed.insert(attempt.email_);
            }
        }
        // The increment must stay ahead of the test for `known`, so that failures from known
        // addresses use up the pair's budget too. With a limit of 5, the fifth failure makes the
        // address a guesser; that failure has still counted on the account, while attempts
        // admitted later do not.
        if (failed && ++own.failures >= limits_.failuresPerAccount && !attempt.counts_.known) {
            guessers_.insert_or_assign(pair, now);
        }
        // Clears the pair's failures only; those of the account and the address stand until their
        // windows end.
        if (outcome == Outcome::Succeeded) {
            // Not erased: an attempt of the same pair may still be checking, and would then end on a fresh window.
            own.failures = 0;
            known_.insert_or_assign(pair, now);
        }
        // Judged in order of arrival, each admitted one reserving its places before the next is
        // looked at. One that must go on waiting does not hold up those behind it.
        for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
            waiting = Decide(waiting->sign, waiting->admit, latest_, decided) ? waiting_.erase(waiting) : waiting + 1;
        }
    }
    for (auto& [admitted, next] : decided) {
        admitted(std::move(next.first), next.second);
    }
}

void Throttle::Sweep(Instant now) {
    if (now < nextSweep_) {
        return;
    }
    nextSweep_ = now + SweepStep;
    // A window with open checks stays although its time is over, or `End` would subtract from a
    // fresh entry and leave `checking` negative.
    const auto over = [now](const auto& entry) { return entry.second.end <= now && entry.second.checking == 0; };
    std::erase_if(byAccount_, over);
    std::erase_if(byPair_, over);
    std::erase_if(byAddress_, over);
    for (auto* times : {&known_, &guessers_}) {
        // The complement of the test in `Judge`, so that only entries it already ignores are
        // dropped for their age.
        std::erase_if(*times, [&](const auto& entry) { return now - entry.second >= limits_.knownFor; });
        while (times->size() > MostKnownPairs) {
            times->erase(std::ranges::min_element(*times, {}, [](const auto& entry) { return entry.second; }));
        }
    }
}

// Gives back the reserved places when a check ended without a result; sign-ins waiting for them
// could otherwise wait for ever.
Throttle::Attempt::~Attempt() {
    if (!ended_) {
        throttle_->End(*this, Outcome::Unknown);
    }
}

void Throttle::Attempt::Failed() {
    // Set before `End` is called, so that a second report or the destructor does not give the
    // places back twice.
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
