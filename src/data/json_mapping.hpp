#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/fwd.hpp"

/// The stored form of every record, shared by client and server. A missing or null key leaves the field's default; a
/// value of the wrong type throws, unless `OnWrongType` says otherwise. Each `ToJsonText` is the dump of its `ToJson`,
/// written without the tree, which is several times quicker.
/// The readers apply no rule of the client and call no hook.
namespace quorvane {

class FaceInven;
struct ItemList;
struct Mail;

/// The keys of a player's user data.
namespace UserDataKey {
inline constexpr const char* PlayerData = "PlayerData";
inline constexpr const char* Characters = "Characters";
inline constexpr const char* EquipInventory = "EquipInventory";
inline constexpr const char* JewelInventory = "JewelInventory";
inline constexpr const char* ItemInventory = "HavingItem";
inline constexpr const char* FaceInventory = "FaceInven";
inline constexpr const char* MailBox = "MailBox";
inline constexpr const char* ArenaScore = "ArenaScore";
}  // namespace UserDataKey

/// The server must throw, or it would store the default over the value. The client only shows what it reads.
enum class OnWrongType : bool { Throw, KeepDefault };

/// Parses a user-data value, which may be wrapped in double quotes. The empty text gives null.
nlohmann::json ParseStoredValue(std::string_view text);

/// The "PlayerData" object: without roster, inventories, currencies and arena score, which are stored apart.
PlayerData ReadPlayerData(const nlohmann::json& stored, OnWrongType onWrongType = OnWrongType::Throw);
nlohmann::json ToJson(const PlayerData& player);
std::string ToJsonText(const PlayerData& player);

CharacterPtr ReadCharacter(const nlohmann::json& stored, const Tables& tables = GameTables(),
                           OnWrongType onWrongType = OnWrongType::Throw);
std::vector<CharacterPtr> ReadCharacters(const nlohmann::json& stored, const Tables& tables = GameTables(),
                                         OnWrongType onWrongType = OnWrongType::Throw);
nlohmann::json ToJson(const Character& character);
std::string ToJsonText(const Character& character);
nlohmann::json ToJson(std::span<const CharacterPtr> characters);
std::string ToJsonText(std::span<const CharacterPtr> characters);

/// A jewel keeps its stored stats and gains its prefix bonus, which `ToJson` takes off again; any other piece is
/// rebuilt from the table. A record that cannot be read gives null, and keeps its place in an inventory.
EquipmentPtr ReadEquipment(const nlohmann::json& stored, const Tables& tables = GameTables());
std::vector<EquipmentPtr> ReadInventory(const nlohmann::json& stored, const Tables& tables = GameTables());
nlohmann::json ToJson(const Equipment& piece);
std::string ToJsonText(const Equipment& piece);
nlohmann::json ToJson(std::span<const EquipmentPtr> inventory);
std::string ToJsonText(std::span<const EquipmentPtr> inventory);

ItemList ReadItemList(const nlohmann::json& stored, OnWrongType onWrongType = OnWrongType::Throw);
nlohmann::json ToJson(const ItemList& items);
std::string ToJsonText(const ItemList& items);

FaceInven ReadFaceInven(const nlohmann::json& stored, OnWrongType onWrongType = OnWrongType::Throw);
nlohmann::json ToJson(const FaceInven& faces);
std::string ToJsonText(const FaceInven& faces);

/// Texts under their keys, as the JSON object that the tree of the map writes.
std::string ToJsonText(const std::map<std::string, std::string, std::less<>>& texts);

/// Every stored mail; the client keeps those that are `IsVisible`.
std::vector<Mail> ReadMails(const nlohmann::json& stored, OnWrongType onWrongType = OnWrongType::Throw);
nlohmann::json ToJson(const Mail& mail);
std::string ToJsonText(const Mail& mail);
nlohmann::json ToJson(std::span<const Mail> mails);
std::string ToJsonText(std::span<const Mail> mails);

namespace Calculator {

inline EquipmentPtr GetEquipmentData(const nlohmann::json& data) {
    return ReadEquipment(data);
}

}  // namespace Calculator
}  // namespace quorvane
