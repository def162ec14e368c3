#include "data/chance.hpp"

#include <algorithm>
#include <numeric>

namespace quorvane::Calculator {

int GetRandom(int a, int b) {
    return GameRandom().Between(a, b);
}

float GetRandom(float a, float b) {
    return GameRandom().Between(a, b);
}

bool RandomProbability(int v) {
    return v <= 1 || GetRandom(1, v) == 1;
}

std::vector<int> GenerateUniqueRandomList(int n, int count) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(numbers.begin(), numbers.end(), 0);
    GameRandom().Shuffle(numbers);
    numbers.resize(std::min(numbers.size(), static_cast<std::size_t>(std::max(count, 0))));
    return numbers;
}

std::string GetRandomAlphabet() {
    return {static_cast<char>(GetRandom('a', 'z'))};
}

}  // namespace quorvane::Calculator
