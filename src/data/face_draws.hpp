#pragma once

#include <array>
#include <string_view>

#include "data/fwd.hpp"

/// What the portrait draws cost and how many portraits they bring. Only the server knows the odds.
namespace quorvane::FaceDraws {

inline constexpr std::string_view Gold = "gold";
inline constexpr std::string_view Stone = "faceStone";

struct Draw {
    std::string_view function;
    std::string_view paidWith;
    int price;
    int portraits;
};

inline constexpr Draw Gold2{"GetFace2", Gold, 700, 2};
inline constexpr Draw Gold20{"GetFace20", Gold, 6'800, 20};
inline constexpr Draw Stone1{"GetFaceScroll1", Stone, 1, 1};
inline constexpr Draw Stone10{"GetFaceScroll10", Stone, 10, 10};
inline constexpr std::array PaidDraws{Gold2, Gold20, Stone1, Stone10};

inline constexpr int FewestDailyPortraits = 2;
inline constexpr int MostDailyPortraits = 6;

/// The daily draw grows with the number of seasoned characters.
int DailyPortraits(const PlayerData& player = CurrentPlayer());

}  // namespace quorvane::FaceDraws
