/*
 * Pays a fixed minimum of coins plus one for each step that the rival's number or the score has
 * reached.
 */
#include "data/arena_rules.hpp"

#include <algorithm>
#include <array>

namespace quorvane::Arena {
namespace {

constexpr int LeastRivalCoins = 3;
constexpr int FloorsPerCoin = 5;
constexpr int LeastPvPCoins = 6;
/// Each of these scores adds a coin.
constexpr std::array ScoreSteps{1000, 1200, 1300, 1400, 1500, 1600, 1700};

}  // namespace

int RivalWinCoins(int rivalNumber) {
    // The division drops the remainder: rival 14 pays 3, rival 15 pays 4.
    return LeastRivalCoins + (rivalNumber / (RivalsPerFloor * FloorsPerCoin));
}

int PvPWinCoins(int ownScore) {
    // The steps must stay ascending for the search; a score of 1200 has reached two of them and
    // pays 6 + 2 = 8.
    return LeastPvPCoins + static_cast<int>(std::ranges::upper_bound(ScoreSteps, ownScore) - ScoreSteps.begin());
}

}  // namespace quorvane::Arena
