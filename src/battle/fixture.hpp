#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/headless.hpp"
#include "battle/types.hpp"
#include "data/character.hpp"
#include "data/enum_names.hpp"
#include "data/tables.hpp"

namespace quorvane {

/// The names of the battle types, as "BeginBattle" reads them.
EnumNames MemberNames(BattleType /*type*/);

struct Dungeon;

namespace Battle {

/// What the back end fixes before a battle that pays, and what both sides make the waves from.
struct Fixture {
    BattleType kind = BattleType::None;
    /// The stage, boss or raid code, the dungeon level, the rival's number, the opponent's account id or the labyrinth
    /// cell; empty for the tower.
    std::string target;
    /// A labyrinth fight's `MapLevel`.
    int mapLevel = 0;
    /// An arena player fight: the opponent's defence team, front first, with null for an empty slot.
    Wave opponent;
    std::uint64_t seed = 0;
};

/// The enemies of a battle, without empty slots: the same for one fixture and one set of tables on either side.
/// The random draws that a labyrinth's enemies need come from the seed alone. The tower makes its own floors and
/// gives none; an unknown target gives none.
std::vector<Wave> WavesOf(const Fixture& fixture, const Tables& tables = GameTables());

/// What a client says that it showed of a battle, and what the server compares with its replay: "won", "lost",
/// "surrendered", "drawn" or "tower:<record>", then "/" and the final state's fingerprint in hexadecimal.
std::string ShownOf(const MatchResult& result);

/// A rival's team, with null for a slot that the enemy table leaves empty.
Wave ArenaRivalTeam(int rivalNumber, const Tables& tables = GameTables());

/// The team that defends an account in the arena: its saved team, or its first character when it has saved none.
/// Null for a slot that is empty or names nobody on the roster.
Wave DefenceTeamOf(const PlayerData& player);

/// The aims that "BeginBattle" takes, each the number of a `Character::Targeting`.
inline constexpr int AimCount = static_cast<int>(Character::Targeting::Back) + 1;

/// What the answer to "BeginBattle" says of the party that the back end fixed: a 64-bit FNV-1a over, for each member
/// front first, the JSON text of its character (`ToJson`, dumped) followed by its aim (`temporaryTargeting`, the
/// decimal digit of its number). A client fields a party only when its own digest is the same.
std::uint64_t PartyDigest(std::span<const CharacterPtr> party);

/// The same digest, member by member, for one who has the JSON texts already.
class PartyDigester {
public:
    void Add(std::string_view characterJson, Character::Targeting aim);
    [[nodiscard]] std::uint64_t Value() const { return digest_; }

private:
    /// FNV-1a's offset basis and prime for 64 bits.
    static constexpr std::uint64_t Start = 0xCBF2'9CE4'8422'2325;
    static constexpr std::uint64_t Prime = 0x0000'0100'0000'01B3;

    std::uint64_t digest_ = Start;
};

/// An arena player fight's defence team as "BeginBattle" answers it (Base64 of the JSON array of its characters, null
/// for an empty slot), read as the back end reads the team of its pending battle; none for a text that is not one.
std::optional<Wave> ReadDefence(std::string_view text, const Tables& tables = GameTables());

/// The dungeon whose battles are of that kind, or null.
const Dungeon* DungeonOf(BattleType kind);

/// The dungeon helper of that id ("helper1Code2" or "helper2Code2" of the tunable values), or null.
CharacterPtr DungeonHelper(std::string_view id, const Tables& tables = GameTables());

}  // namespace Battle
}  // namespace quorvane
