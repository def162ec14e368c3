/*
 * Draws random numbers, lists and letters. Most functions share the generator behind GameRandom(),
 * so an added or dropped call shifts the draws that follow; the letters of a key come from a
 * separate generator.
 */
#include "data/chance.hpp"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace quorvane::Calculator {

int GetRandom(int a, int b) {
    return GameRandom().Between(a, b);
}

float GetRandom(float a, float b) {
    return GameRandom().Between(a, b);
}

bool RandomProbability(int v) {
    // A `v` of 1 or less is true without using up a draw.
    return v <= 1 || GetRandom(1, v) == 1;
}

std::vector<int> GenerateUniqueRandomList(int n, int count) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(numbers.begin(), numbers.end(), 0);
    GameRandom().Shuffle(numbers);
    // The whole range is shuffled first and then cut, so `n` = 3 with `count` = 5 gives three
    // numbers.
    numbers.resize(std::min(numbers.size(), static_cast<std::size_t>(std::max(count, 0))));
    return numbers;
}

std::string GetRandomAlphabet() {
    return {static_cast<char>(GetRandom('a', 'z'))};
}

std::string GenerateRandomString(int length) {
    std::string text(static_cast<std::size_t>(std::max(length, 0)), ' ');
    GenerateCharArrayKey(text);
    return text;
}

void GenerateCharArrayKey(std::string& arrayToFill) {
    constexpr std::size_t ShortestKey = 7;
    constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // A shorter text grows, so GenerateRandomString(3) returns seven letters.
    arrayToFill.resize(std::max(arrayToFill.size(), ShortestKey));
    Random source;  // its own, so that keys never repeat with a seed and never shift the game's draws
    std::ranges::generate(arrayToFill, [&] { return source.Pick(Letters); });
}

}  // namespace quorvane::Calculator
