/*
 * Manages the client's global state: start-up fills it from saved preferences, and a reset puts it
 * back to its defaults. The free functions at the top expose that state as the default arguments
 * of the shared rules. Start empties the tables, so the skill unlock levels can be read only after
 * the tables have been loaded again.
 */
#include "data/game.hpp"

#include <fmt/format.h>

#include "data/time_texts.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

const AtShutdown ResetGame{Game::Reset};

// Assigns each value its empty state: false, 0 or a default-constructed object. A setting with
// another default has to be set by hand, as Reset does for the frame rate and effect speed.
template <class... Values>
void Clear(Values&... values) {
    ((values = {}), ...);
}

}  // namespace

const Tables& GameTables() {
    return Game::tables;
}

// Needs a player to exist. Start and Reset put a new one in place, so the reference should not be
// kept across them.
const PlayerData& CurrentPlayer() {
    return *Game::player;
}

GameLanguage CurrentLanguage() {
    return Game::gameLanguage;
}

void Game::Start() {
    Device::KeepScreenAwake(true);
    player = std::make_shared<PlayerData>();
    tables = {};
    doNotPlayShakeScreen = Preferences::GetInt(DoNotPlayShakeScreenKey, 0) > 0;
    // Defaults to 1, so 60 frames are on until the user turns them off; the other two switches
    // default to off.
    set60FPS = Preferences::GetInt(Set60FPSModeKey, 1) > 0;
    doNotNextBattleBackgroundFastMovingEffect =
        Preferences::GetInt(DoNotNextBattleBackgroundFastMovingEffectKey, 0) > 0;
    fxSpeed = 1.0F;
    gameLanguage = ChosenLanguage();
}

// A saved choice wins, and the device's language is the fallback.
GameLanguage Game::ChosenLanguage() {
    return LanguageFromCode(Preferences::GetString(LanguageKey, Device::Language()));
}

void Game::LoadSkillUnlockLevels() {
    level2SkillUnlock = variousDataDB.GetInt("Level2SkillUnlock");
    level3SkillUnlock = variousDataDB.GetInt("Level3SkillUnlock");
    level4SkillUnlock = variousDataDB.GetInt("Level4SkillUnlock");
    level5SkillUnlock = variousDataDB.GetInt("Level5SkillUnlock");
}

// Tier 1 is open from level 0. Clamping keeps the index in range: tier 0 counts as 1, and tier 9
// as 5.
int Game::SkillUnlockLevel(int tier) {
    const std::array levels{0, level2SkillUnlock, level3SkillUnlock, level4SkillUnlock, level5SkillUnlock};
    return levels.at(static_cast<std::size_t>(std::clamp(tier, 1, static_cast<int>(levels.size())) - 1));
}

int Game::TargetFrameRate() {
    return set60FPS ? 60 : 30;
}

// Creates a fresh player instead of clearing the pointer, so CurrentPlayer still has something to
// dereference. New global state has to be added here as well, or it survives a reset.
void Game::Reset() {
    player = std::make_shared<PlayerData>();
    set60FPS = true;
    fxSpeed = 1.0F;
    Clear(tables, hooks, powerSavingMode, offAccessServer, simplifyMode, doNotPlayShakeScreen,
          doNotNextBattleBackgroundFastMovingEffect, retryCount, rivalSeed);
    Clear(level2SkillUnlock, level3SkillUnlock, level4SkillUnlock, level5SkillUnlock);
    Clear(GameEvent::doubleBounty, GameEvent::endDateDoubleBounty, GameEvent::arenaRange, GameEvent::showingArenaPvP,
          GameEvent::cashShopAvailable, GameEvent::arenaPvPAvailable, GameEvent::getFaceAvailable,
          GameEvent::advancedRanking, GameEvent::adsAvailable, GameEvent::quizAvailable,
          GameEvent::discordButtonAvailable);
    Clear(TemporaryPlayerData::beforeClearedStage, TemporaryPlayerData::name);
    Clear(PlayRecords::isExpDungeonClear, PlayRecords::isGoldDungeonClear);
}

// Needs both the switch and the time; the end moment itself still counts. The comparison is in
// UTC.
bool GameEvent::CheckDoubleBounty() {
    return doubleBounty && Clock::UtcNow() <= endDateDoubleBounty;
}

std::string GameEvent::DoubleBountyNotice() {
    return fmt::format("{}\n{}", Localize::Get("더블바운티이벤트"),
                       Localize::Labelled(Localize::Get("종료일시"), FormatLocalMinute(endDateDoubleBounty)));
}

}  // namespace quorvane
