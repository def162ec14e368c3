/*
 * Draws numbers from `Random`, whose sequence follows from its state, and takes seeds and tokens
 * from libsodium. Each draw of a `Random` goes through `Next`, so the number and order of calls
 * decide the later results. Game and visual draws use separate generators in each thread.
 */
#include "platform/random.hpp"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

namespace quorvane {
namespace {

void FillSecurely(void* buffer, std::size_t size) {
    // libsodium must be initialised before use; the static does it once, even when threads race.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("the system has no source of randomness");
    }
    randombytes_buf(buffer, size);
}

/// SplitMix64: spreads even a seed of 0 or 1 over the whole state.
std::uint64_t Spread(std::uint64_t& seed) {
    std::uint64_t mixed = seed += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}  // namespace

Random::Random() {
    FillSecurely(state_.data(), sizeof state_);
}

Random::Random(std::uint64_t seed) {
    // `Spread` moves `seed` on at each call, so the four words differ.
    std::ranges::generate(state_, [&seed] { return Spread(seed); });
}

std::uint64_t Random::Next() {
    auto& [a, b, c, d] = state_;
    const std::uint64_t result = std::rotl(b * 5, 7) * 9;
    const std::uint64_t shifted = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 45);
    return result;
}

int Random::Between(int low, int high) {
    // 64 bits hold the count even for the whole range of int. For 5 and -2, `first` is -2 and
    // `count` is 8, so the indices 0 to 7 give -2 to 5.
    const std::int64_t first = std::min(low, high);
    const auto count = static_cast<std::size_t>(std::max(low, high) - first + 1);
    return static_cast<int>(first + static_cast<std::int64_t>(Index(count)));
}

float Random::Between(float low, float high) {
    // Rounding to float can yield `high` itself.
    return static_cast<float>(low + ((static_cast<double>(high) - low) * Fraction()));
}

double Random::Fraction() {
    // A double holds 53 bits exactly, so the greatest result is 1 - 2^-53.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

std::size_t Random::Index(std::size_t size) {
    if (size == 0) {
        throw std::out_of_range("a random draw from an empty list");
    }
    return Next() % size;
}

namespace {

Random& OwnGameRandom() {
    thread_local Random random;
    return random;
}

}  // namespace

Random& GameRandom() {
    Random* const overriding = GameRandomOverride::overriding;
    return overriding != nullptr ? *overriding : OwnGameRandom();
}

Random& VisualRandom() {
    thread_local Random random;
    return random;
}

void SeedRandom(std::uint64_t seed) {
    GameRandom() = Random{seed};
    // The inverted seed keeps the two sources from drawing the same sequence.
    VisualRandom() = Random{~seed};
}

std::string RandomToken(std::size_t bytes) {
    std::vector<unsigned char> token(bytes);
    FillSecurely(token.data(), token.size());
    return fmt::format("{:02x}", fmt::join(token, ""));
}

}  // namespace quorvane
