#pragma once

#include <string_view>

namespace quorvane {

namespace server {
class Player;
}

/// How far a prepared account has come.
struct Save {
    /// A Human Warrior first, then a Holy, a Pyromancer, a Rogue, a Hunter, a Cryomancer, an Enhancer and a Curse.
    /// Beyond level 1 each has spent its points, knows skills and wears the gear of its level.
    int characters = 1;
    int level = 1;
    int clearedStage = 0;
    int clearedQuest = 0;
    int clearedContentsQuest = 0;
    int clearedBoss = 0;
    /// Floors cleared in each dungeon, and arena rivals beaten.
    int clearedFloors = 0;
    /// These come on top of what every account starts with.
    int gold = 0;
    int crystal = 0;
    /// Of every kind of item.
    int items = 0;
    /// Unworn pieces and jewels, of all grades up to `grade`.
    int pieces = 0;
    int jewels = 0;
    int grade = 0;
    int faces = 0;
};

namespace saves {

inline constexpr std::string_view PlayerName = "Emberwake";

/// Straight after the tutorial.
inline constexpr Save Fresh{};

/// Equipment, crafting, the boss stages and the daily tickets are open; jewels and dungeons are not.
inline constexpr Save Level12{.characters = 3,
                              .level = 12,
                              .clearedStage = 22,
                              .clearedQuest = 22,
                              .clearedBoss = 1,
                              .gold = 20'000,
                              .crystal = 500,
                              .items = 5,
                              .pieces = 12,
                              .grade = 2};

/// Every mode is open.
inline constexpr Save Level30{.characters = 5,
                              .level = 30,
                              .clearedStage = 96,
                              .clearedQuest = 44,
                              .clearedContentsQuest = 7,
                              .clearedBoss = 10,
                              .clearedFloors = 4,
                              .gold = 128'450,
                              .crystal = 3'200,
                              .items = 40,
                              .pieces = 30,
                              .jewels = 18,
                              .grade = 4,
                              .faces = 30};

/// One stage from the end, and rich.
inline constexpr Save Level50{.characters = 8,
                              .level = 50,
                              .clearedStage = 229,
                              .clearedQuest = 59,
                              .clearedContentsQuest = 7,
                              .clearedBoss = 28,
                              .clearedFloors = 9,
                              .gold = 9'876'500,
                              .crystal = 54'300,
                              .items = 1'200,
                              .pieces = 90,
                              .jewels = 48,
                              .grade = 7,
                              .faces = 140};

}  // namespace saves

/// Brings a player who has just finished the tutorial to that point. Call it while no game is running.
void Apply(const Save& save, server::Player& player);

}  // namespace quorvane
