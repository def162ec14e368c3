#pragma once

#include <string>
#include <vector>

#include "platform/random.hpp"

namespace quorvane::Calculator {

/// Uniform between the two bounds, both included, in either order.
int GetRandom(int a, int b);
float GetRandom(float a, float b);
/// True one time in `v`.
bool RandomProbability(int v);
/// Up to `count` different numbers from 0 to `n` - 1, in the order drawn.
std::vector<int> GenerateUniqueRandomList(int n, int count);

/// One entry of a list. Throws when it is empty.
template <class List>
decltype(auto) PickRandom(const List& list) {
    return GameRandom().Pick(list);
}

/// One lower-case letter.
std::string GetRandomAlphabet();
/// Letters of both cases, at least seven. Not for secrets.
std::string GenerateRandomString(int length);
void GenerateCharArrayKey(std::string& arrayToFill);

}  // namespace quorvane::Calculator
