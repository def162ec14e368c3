#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/clock.hpp"
#include "protocol/transport.hpp"

namespace quorvane::bench {

/// Carries the game's requests as the transport that it wraps does, and notes when the first answer to each service
/// reached the game, and how many requests are still unanswered.
class AnswerClock final : public Transport {
public:
    explicit AnswerClock(std::shared_ptr<Transport> carrier) : carrier_(std::move(carrier)) {}

    void Send(std::string request, AnswerHandler onAnswer) override;
    void Poll() override { carrier_->Poll(); }

    /// When the first answer to a request that names the service arrived, if one has.
    [[nodiscard]] std::optional<Seconds> FirstAnswer(const std::string& service) const;
    [[nodiscard]] bool Idle() const { return waiting_ == 0; }

private:
    std::shared_ptr<Transport> carrier_;
    std::map<std::string, Seconds> firstAnswers_;
    int waiting_ = 0;
};

}  // namespace quorvane::bench
