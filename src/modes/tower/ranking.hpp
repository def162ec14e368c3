#pragma once

#include <cstdint>
#include <string>

namespace quorvane::Ranking {

enum class RankType : std::uint8_t { Tower, Arena };

/// Opens the list of the best hundred, which is fetched once a run. Only the tower has one.
void ShowRanking(RankType rankType);

/// A tower record (floor * 1000 + seconds left) as the floor and the time used.
std::string TowerRecordText(int record);

}  // namespace quorvane::Ranking
