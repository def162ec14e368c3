#pragma once

#include <cstdint>
#include <random>

#include "protocol/simulated_transport.hpp"

namespace quorvane {

/// A line to the back end that goes wrong at random, but the same way for the same seed: answers come late, get lost on
/// the way there or back, or are refused. `SimulatedTransport::SetMishapSource` takes its `Next`.
class FlakyNetwork {
public:
    using Mishap = SimulatedTransport::Mishap;

    explicit FlakyNetwork(std::uint64_t seed) : random_(seed) {}

    Mishap Next(const SimulatedTransport::SentRequest& request);

    [[nodiscard]] int Requests() const { return requests_; }
    [[nodiscard]] int Mishaps() const { return mishaps_; }

private:
    std::mt19937_64 random_;
    int requests_ = 0;
    int mishaps_ = 0;
};

}  // namespace quorvane
