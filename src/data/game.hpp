#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane {

/// The calls that the data layer makes to the screens. They are set at boot; one that is not set does nothing.
struct GameHooks {
    std::function<std::string()> shownCharacterName;  // empty while no character is shown
    std::function<void(std::string_view code)> renderErrorCode;
    std::function<void()> raiseNewBounty;
};

/// The root of the client's state. Main thread only; the server never reads it.
struct Game {
    using GameLanguage = quorvane::GameLanguage;

    static constexpr std::string_view VersionCode = "quorvanefirstdawn";
    static constexpr float RetryTime = 3.0F;  // seconds before a failed server call is repeated

    /// Keys of the device preferences.
    static constexpr const char* DoNotPlayShakeScreenKey = "ShakeScreen";
    static constexpr const char* Set60FPSModeKey = "60FPS";
    static constexpr const char* LanguageKey = "Language";
    static constexpr const char* DoNotNextBattleBackgroundFastMovingEffectKey = "NextBattleBackgroundFastMovingEffect";
    static constexpr const char* StrongBoxKey = "strbox";

    static inline std::shared_ptr<PlayerData> player = std::make_shared<PlayerData>();  // never null
    static inline Tables tables;
    static inline GameHooks hooks;

    /// Short names for the parts of `tables`.
    static constexpr GameLanguage& gameLanguage = tables.language;
    static constexpr Localize& localizeDB = tables.localizeDB;
    static constexpr SkillList& skillListDB = tables.skillListDB;
    static constexpr Stage& stageDB = tables.stageDB;
    static constexpr EnemyDB& enemyDB = tables.enemyDB;
    static constexpr VariousData& variousDataDB = tables.variousDataDB;
    static constexpr BossStage& bossStageDB = tables.bossStageDB;
    static constexpr EquipmentData& equipmentDB = tables.equipmentDB;
    static constexpr ItemData& itemDB = tables.itemDB;
    static constexpr ShopData& shopDB = tables.shopDB;
    static constexpr QuestData& questDB = tables.questDB;
    static constexpr CraftingData& craftingDB = tables.craftingDB;
    static constexpr ShopUICode& shopUICodeDB = tables.shopUICodeDB;
    static constexpr LabyrinthDB& labyrinthDB = tables.labyrinthDB;
    static constexpr RaidStage& raidStageDB = tables.raidStageDB;

    static inline bool powerSavingMode = false;
    static inline bool offAccessServer = false;  // developer switch: server functions are not called
    static inline bool simplifyMode = false;     // no sound effects, no screen shakes
    static inline bool doNotPlayShakeScreen = false;
    static inline bool set60FPS = true;
    static inline bool doNotNextBattleBackgroundFastMovingEffect = false;
    static inline float fxSpeed = 1.0F;  // divides the durations of transitions
    static inline int retryCount = 0;    // failed server calls since the last success
    static inline std::vector<int> rivalSeed;

    /// The character level from which skills that need 2, 3, 4 or 5 class points are offered.
    static inline int level2SkillUnlock = 0;
    static inline int level3SkillUnlock = 0;
    static inline int level4SkillUnlock = 0;
    static inline int level5SkillUnlock = 0;

    /// The main scene's first step: an empty player, empty tables, and the stored display settings and language.
    static void Start();
    /// The language stored under `LanguageKey`, else the system's.
    static GameLanguage ChosenLanguage();
    /// Reads the four skill unlock levels from the tunable values.
    static void LoadSkillUnlockLevels();
    /// The unlock level of a tier; 0 below tier 2.
    static int SkillUnlockLevel(int tier);
    static int TargetFrameRate();

    /// Puts everything here, the hooks, `GameEvent`, `TemporaryPlayerData` and `PlayRecords` back as at launch.
    static void Reset();
};

/// The switches that the server sets for all players. All are off until its first answer.
struct GameEvent {
    static inline bool doubleBounty = false;
    static inline UtcTime endDateDoubleBounty;
    static inline int arenaRange = 0;       // leaderboard entries fetched around the player
    static inline int showingArenaPvP = 0;  // how many of them are shown
    static inline bool cashShopAvailable = false;
    static inline bool arenaPvPAvailable = false;
    static inline bool getFaceAvailable = false;
    static inline bool advancedRanking = false;
    static inline bool adsAvailable = false;
    static inline bool quizAvailable = false;
    static inline bool discordButtonAvailable = false;

    /// Whether the double-bounty event is on and has not ended.
    static bool CheckDoubleBounty();
    /// The notice of the event icon, with the end in local time.
    static std::string DoubleBountyNotice();
};

/// Values of the record that was current when the last reload was requested.
struct TemporaryPlayerData {
    static inline int beforeClearedStage = 0;
    static inline std::string name;
};

/// Dungeons won since the application started.
struct PlayRecords {
    static inline bool isExpDungeonClear = false;
    static inline bool isGoldDungeonClear = false;
};

}  // namespace quorvane
