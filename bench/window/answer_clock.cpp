/*
 * Reads the service name from each outgoing request and wraps its answer handler, so that the time
 * and the count are updated before the game sees the answer.
 */
#include "window/answer_clock.hpp"

#include <nlohmann/json.hpp>

namespace quorvane::bench {

void AnswerClock::Send(std::string request, AnswerHandler onAnswer) {
    // Requests are small JSON objects that name their service.
    const nlohmann::json decoded = nlohmann::json::parse(request, nullptr, false);
    std::string service = decoded.is_object() ? decoded.value("service", std::string{}) : std::string{};
    ++waiting_;
    carrier_->Send(std::move(request), [this, service, onAnswer](const std::string& answer) {
        // try_emplace leaves an existing entry alone, so later answers to the same service do not
        // move its time.
        firstAnswers_.try_emplace(service, Clock::Monotonic());
        --waiting_;
        onAnswer(answer);
    });
}

std::optional<Seconds> AnswerClock::FirstAnswer(const std::string& service) const {
    const auto found = firstAnswers_.find(service);
    return found == firstAnswers_.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace quorvane::bench
