#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace quorvane::Calculator {

// Uniform between the two bounds, both included, in either order.
int GetRandom(int a, int b);
float GetRandom(float a, float b);
// True one time in `v`.
bool RandomProbability(int v);
// Up to `count` different numbers from 0 to `n` - 1, in the order drawn.
std::vector<int> GenerateUniqueRandomList(int n, int count);

// One entry of a list that is not empty.
template <class List>
const auto& PickRandom(const List& list) {
    return list.at(static_cast<std::size_t>(GetRandom(0, static_cast<int>(std::size(list)) - 1)));
}

// One lower-case letter.
std::string GetRandomAlphabet();
// Letters of both cases, at least seven. Not for secrets.
std::string GenerateRandomString(int length);
void GenerateCharArrayKey(std::string& arrayToFill);

} // namespace quorvane::Calculator
