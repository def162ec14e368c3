/*
 * Sizes the daily portrait draw by walking a short ladder of character counts and levels and
 * returning the first step the player meets.
 */
#include "data/face_draws.hpp"

#include "data/growth.hpp"

namespace quorvane::FaceDraws {

int DailyPortraits(const PlayerData& player) {
    struct Step {
        int characters;
        int level;
        int portraits;
    };
    // The richest step stands first because the first match wins; placed last, it would be hidden
    // by easier steps.
    constexpr std::array<Step, 4> Steps{{{5, 40, MostDailyPortraits}, {4, 35, 5}, {3, 30, 4}, {2, 25, 3}}};
    for (const auto& [characters, level, portraits] : Steps) {
        if (Calculator::GetCharactersOverLevelCount(level, player) >= characters) {
            return portraits;
        }
    }
    return FewestDailyPortraits;
}

}  // namespace quorvane::FaceDraws
