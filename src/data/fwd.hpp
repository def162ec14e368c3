#pragma once

#include <cstdint>
#include <memory>

namespace quorvane {

struct Character;
struct Equipment;
struct PlayerData;
struct Skill;
struct Tables;

using CharacterPtr = std::shared_ptr<Character>;
using EquipmentPtr = std::shared_ptr<Equipment>;
using SkillPtr = std::shared_ptr<Skill>;

enum class GameLanguage : std::uint8_t { None, Korean, English, Japanese, Chinese, Spanish, French };

/// The client's state in `Game`. Shared rules take their tables, player and language as last parameters that default
/// to these, so the client leaves them out. The server always passes its own.
const Tables& GameTables();
const PlayerData& CurrentPlayer();
GameLanguage CurrentLanguage();

}  // namespace quorvane
