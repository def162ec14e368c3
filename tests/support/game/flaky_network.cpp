/*
 * Deals out faults and delays for requests from one seeded generator, so the same requests in the
 * same order meet the same mishaps.
 */
#include "support/game/flaky_network.hpp"

#include <array>

namespace quorvane {
namespace {

using Fault = SimulatedTransport::Fault;

/// Out of a hundred requests.
struct Odds {
    Fault fault;
    int percent;
};

constexpr std::array FaultOdds{
    Odds{Fault::LoseRequest, 5},   Odds{Fault::LoseAnswer, 5},  Odds{Fault::RequestError, 3},
    Odds{Fault::InternalError, 3}, Odds{Fault::AnswerFalse, 3},
};
constexpr int LatePercent = 30;
constexpr double LongestDelaySeconds = 6;

}  // namespace

FlakyNetwork::Mishap FlakyNetwork::Next(const SimulatedTransport::SentRequest& /*request*/) {
    ++requests_;
    Mishap mishap;
    int roll = std::uniform_int_distribution{0, 99}(random_);
    // One roll serves all faults, each taking its share off: a 7 misses the first five, becomes 2
    // and gives LoseAnswer. From 19 up there is no fault.
    for (const auto& [fault, percent] : FaultOdds) {
        if (roll < percent) {
            mishap.fault = fault;
            break;
        }
        roll -= percent;
    }
    // Drawn apart from the fault, so a request can suffer both.
    if (std::uniform_int_distribution{0, 99}(random_) < LatePercent) {
        mishap.delay = Seconds{std::uniform_real_distribution{0.0, LongestDelaySeconds}(random_)};
    }
    mishaps_ += mishap.fault != Fault::None || mishap.delay > Seconds{0} ? 1 : 0;
    return mishap;
}

}  // namespace quorvane
