/*
 * Turns the stored texts of the user data into a player, characters and mails, and swaps them in
 * together. ReplacePlayerRecords reads each part into a local object first and touches
 * Game::player and the mail box only at the end, so a part that throws leaves the old ones in
 * place. StoreCurrencies writes balances straight into the live player, and CarryOver takes them
 * along when that player is replaced.
 */
#include "backend/player_records.hpp"

#include <nlohmann/json.hpp>

#include "backend/account/mail_box.hpp"
#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/json_mapping.hpp"
#include "items/inventory.hpp"

namespace quorvane {
namespace {

constexpr OnWrongType Lenient = OnWrongType::KeepDefault;

/// Null when the key is missing.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

/// The server addresses pieces by position, so one that cannot be read leaves an inert piece in its place.
std::vector<EquipmentPtr> GetInventory(std::string_view stored) {
    std::vector<EquipmentPtr> pieces = ReadInventory(ParseStoredValue(stored));
    for (EquipmentPtr& piece : pieces) {
        // Leaving a null out would shift the rest: with piece 2 of 0 to 4 unreadable, pieces 3 and
        // 4 would be addressed as 2 and 3.
        if (!piece) {
            piece = std::make_shared<Equipment>();
        }
    }
    return pieces;
}

std::vector<Mail> GetMailbox(std::string_view stored) {
    std::vector<Mail> mails = ReadMails(ParseStoredValue(stored), Lenient);
    // The time is taken once, so all mails are judged by the same moment.
    std::erase_if(mails, [now = Clock::UtcNow()](const Mail& mail) { return !mail.IsVisible(now); });
    return mails;
}

/// The fields that come by requests of their own, and must not read as zero until those are answered again.
void CarryOver(const PlayerData& from, PlayerData& to) {
    to.backendID = from.backendID;
    to.crystal = from.crystal;
    to.labyrinthKey = from.labyrinthKey;
    to.labyrinthKeyMax = from.labyrinthKeyMax;
    to.labyrinthKeyRechargeTime = from.labyrinthKeyRechargeTime;
    to.arenaKey = from.arenaKey;
    to.arenaKeyMax = from.arenaKeyMax;
    to.arenaKeyRechargeTime = from.arenaKeyRechargeTime;
}

// Runs on the new player before it is swapped in. An inventory whose key is missing keeps what
// that object already holds.
void ReadBelongings(const KeyedTexts& userData, PlayerData& player) {
    const std::string* const score = Lookup(userData, UserDataKey::ArenaScore);
    // Only the part before the point counts: "1520.7" becomes 1520.
    player.arenaScore = score != nullptr ? ParseInt(Split(*score, ".").front()) : PlayerData::DefaultArenaScore;
    if (const std::string* stored = Lookup(userData, UserDataKey::EquipInventory)) {
        player.equipInventory = GetInventory(*stored);
    }
    if (const std::string* stored = Lookup(userData, UserDataKey::JewelInventory)) {
        player.jewelInventory = GetInventory(*stored);
    }
    if (const std::string* stored = Lookup(userData, UserDataKey::ItemInventory)) {
        player.itemList = ReadItemList(ParseStoredValue(*stored), Lenient);
    }
    if (const std::string* stored = Lookup(userData, UserDataKey::FaceInventory)) {
        player.faceInven = ReadFaceInven(ParseStoredValue(*stored), Lenient);
    }
}

}  // namespace

PlayerData GetServerData::GetPlayerData(std::string_view stored) {
    PlayerData player = ReadPlayerData(ParseStoredValue(stored), Lenient);
    // Each preset needs a name at its own position. Five presets with three names get two default
    // names at the end; surplus names are kept.
    if (player.sortiePresetNames.size() < player.sortiePreset.size()) {
        player.sortiePresetNames.resize(player.sortiePreset.size(), Localize::Get("프리셋"));
    }
    return player;
}

std::vector<CharacterPtr> GetServerData::GetAllCharacter(std::string_view stored) {
    std::vector<CharacterPtr> characters = ReadCharacters(ParseStoredValue(stored), Game::tables, Lenient);
    for (const CharacterPtr& character : characters) {
        if (character->id.empty()) {
            // A character without an id is reported but stays in the list.
            Calculator::RenderErrorCode("6686");
        }
        Calculator::ApplyIntegrityResets(*character);
    }
    return characters;
}

void GetServerData::GetItemInventory(std::string_view stored) {
    // The list is about to change, so what was rendered from it no longer counts as up to date.
    RenderItemInventory::alreadyRender = false;
    Game::player->itemList = ReadItemList(ParseStoredValue(stored), Lenient);
}

LoadedRecords ReplacePlayerRecords(const KeyedTexts& userData) {
    const std::string* const record = Lookup(userData, UserDataKey::PlayerData);
    const std::string* const roster = Lookup(userData, UserDataKey::Characters);
    const std::string* const mailbox = Lookup(userData, UserDataKey::MailBox);

    // Without a stored record the new player starts as a copy of the current one, never as the
    // same object, so that the steps below cannot alter the live player.
    auto player =
        std::make_shared<PlayerData>(record != nullptr ? GetServerData::GetPlayerData(*record) : *Game::player);
    // Must follow the reading of the record, whose own values for these fields it overwrites.
    CarryOver(*Game::player, *player);
    ReadBelongings(userData, *player);
    std::vector<CharacterPtr> characters = GetServerData::GetAllCharacter(roster != nullptr ? *roster : "");
    std::vector<Mail> mails = mailbox != nullptr ? GetMailbox(*mailbox) : MailBox::Mails();

    const LoadedRecords loaded{.hasRecord = record != nullptr, .hasCharacters = !characters.empty()};
    player->SetClearedStage(player->clearedStage);
    // An empty result never replaces characters; the caller learns of it from hasCharacters.
    if (loaded.hasCharacters) {
        player->SetCharacters(std::move(characters));
    }
    // The reading is done by now. A reference taken from *Game::player earlier still means the old
    // object, so it has to be fetched again after this.
    Game::player = std::move(player);
    RenderItemInventory::alreadyRender = false;
    MailBox::SetMails(std::move(mails));
    return loaded;
}

// Currencies absent from the map keep their present values.
void StoreCurrencies(const Currencies& currencies) {
    PlayerData& player = *Game::player;
    if (const CurrencyBalance* crystals = Lookup(currencies, CrystalCurrency)) {
        player.crystal = crystals->amount;
    }
    if (const CurrencyBalance* keys = Lookup(currencies, LabyrinthKeyCurrency)) {
        player.labyrinthKey = keys->amount;
        // Without a next recharge the time is reset to the default value, so an old one does not
        // linger. The maximum comes from the tunable values, not from the balance.
        player.labyrinthKeyRechargeTime = keys->nextRecharge.value_or(UtcTime{});
        player.labyrinthKeyMax = Calculator::GetIntVariousData("labyKeyMax");
    }
    if (const CurrencyBalance* keys = Lookup(currencies, ArenaKeyCurrency)) {
        player.arenaKey = keys->amount;
        player.arenaKeyRechargeTime = keys->nextRecharge.value_or(UtcTime{});
        player.arenaKeyMax = Calculator::GetIntVariousData("arenaMax");
    }
}

}  // namespace quorvane
