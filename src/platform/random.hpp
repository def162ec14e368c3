#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorvane {

/// A small, fast generator (xoshiro256**) whose draws depend on the seed alone, not on the standard library.
class Random {
public:
    /// Seeded by the operating system.
    Random();
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();

    /// From `low` to `high`, both included. The bounds may come in either order.
    int Between(int low, int high);
    float Between(float low, float high);

    /// From 0 up to, but not including, 1.
    double Fraction();

    bool Percent(double chance) { return Fraction() * 100 < chance; }

    /// A position in a list of `size` entries. Throws when there is none.
    std::size_t Index(std::size_t size);

    template <class List>
    decltype(auto) Pick(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(Index(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) {
            std::swap(list[left - 1], list[Index(left)]);
        }
    }

private:
    std::array<std::uint64_t, 4> state_{};
};

/// The draws that decide something. Each thread has its own, unless a GameRandomOverride holds another.
Random& GameRandom();

/// While it lives, GameRandom() on this thread is `*source`, so that a battle draws from a Random of its own; a null
/// source leaves GameRandom() as it is. It puts back what GameRandom() was before, also when overrides nest.
class GameRandomOverride {
public:
    explicit GameRandomOverride(Random* source) : replaced_(overriding) {
        overriding = source != nullptr ? source : overriding;
    }
    GameRandomOverride(const GameRandomOverride&) = delete;
    GameRandomOverride& operator=(const GameRandomOverride&) = delete;
    GameRandomOverride(GameRandomOverride&&) = delete;
    GameRandomOverride& operator=(GameRandomOverride&&) = delete;
    ~GameRandomOverride() { overriding = replaced_; }

private:
    friend Random& GameRandom();
    /// Held here, so that a battle's steps can take and give it back quickly.
    static inline thread_local constinit Random* overriding = nullptr;

    Random* replaced_;
};

/// The draws that are only seen or heard, kept apart so that presentation never changes a result.
Random& VisualRandom();

/// Makes this thread's two sources repeatable (the overriding one, while an override is held).
void SeedRandom(std::uint64_t seed);

/// `bytes` unguessable bytes in hexadecimal, for ids and secrets. No seed affects it.
std::string RandomToken(std::size_t bytes);

}  // namespace quorvane
