// How a player is read from the database and written back.

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/json_mapping.hpp"
#include "platform/clock.hpp"
#include "server/content.hpp"
#include "server/currencies.hpp"
#include "server/player.hpp"
#include "server/recent_records.hpp"
#include "server/storage/records.hpp"
#include "server/storage/scores.hpp"

namespace quorvane::server {

namespace {

using Json = nlohmann::json;
using Unreadable = std::map<std::string, std::string, std::less<>>;

// A place that ReadInventory left null has its stored JSON kept under the key, in order and as one
// array text. DumpInventory puts it back on saving, so a piece that could not be read survives a
// load and a save. This relies on the inventory having the same indices as the stored array.
std::vector<EquipmentPtr> LoadInventory(const Json& stored, const char* key, const Tables& tables,
                                        Unreadable& unreadable) {
    std::vector<EquipmentPtr> inventory = ReadInventory(stored, tables);
    Json kept;
    for (std::size_t index = 0; index < inventory.size(); ++index) {
        if (!inventory[index]) {
            kept.push_back(stored[index]);
        }
    }
    // A Json that nothing was pushed to is null and counts as empty, so a fully readable inventory
    // leaves no entry.
    if (!kept.empty()) {
        unreadable[key] = kept.dump();
    }
    return inventory;
}

// Kept pieces go into the null places from first to last. A stored [A, X, B] whose X was
// unreadable loads as [A, null, B], and X fills the gap at index 1 again.
std::string DumpInventory(const std::vector<EquipmentPtr>& inventory, const char* key, const Unreadable& unreadable) {
    const auto kept = unreadable.find(key);
    if (kept == unreadable.end()) {
        return ToJsonText(inventory);
    }
    Json stored = ToJson(inventory);
    for (const Json& piece : Json::parse(kept->second)) {
        if (const auto gap = std::find(stored.begin(), stored.end(), nullptr); gap != stored.end()) {
            *gap = piece;
        }
    }
    return stored.dump();
}

// Keeps the stored JSON of slots that are named in the text but empty after reading. It is filed
// under the character's id rather than the index, so the roster may change its order before it is
// saved.
std::vector<CharacterPtr> LoadRoster(const Json& stored, const Tables& tables, Unreadable& unreadable) {
    std::vector<CharacterPtr> roster = ReadCharacters(stored, tables);
    for (std::size_t index = 0; index < roster.size(); ++index) {
        Json kept;
        for (const Equipment::EquipType slot : AllSlots) {
            if (!roster[index]->Slot(slot) && stored[index].contains(EnumName(slot))) {
                kept[EnumName(slot)] = stored[index].at(EnumName(slot));
            }
        }
        if (!kept.empty()) {
            unreadable[roster[index]->id] = kept.dump();
        }
    }
    return roster;
}

std::string DumpRoster(const std::vector<CharacterPtr>& roster, const Unreadable& unreadable) {
    // Building the JSON tree to patch it is only needed when some character has kept slots.
    if (std::ranges::none_of(roster,
                             [&](const CharacterPtr& character) { return unreadable.contains(character->id); })) {
        return ToJsonText(roster);
    }
    Json stored = ToJson(roster);
    for (std::size_t index = 0; index < roster.size(); ++index) {
        if (const auto kept = unreadable.find(roster[index]->id); kept != unreadable.end()) {
            // A slot that has been filled since keeps its new piece.
            const Json slots = Json::parse(kept->second);
            // Inserting a range into a JSON object skips the keys that it already has, so only
            // missing slots are filled in.
            stored[index].insert(slots.begin(), slots.end());
        }
    }
    return stored.dump();
}

using Pieces = Player::Loaded::Pieces;

// What saving a record writes, its copy and whether it still equals that copy: for inventories by piece, else whole.

std::string TextOf(const std::vector<EquipmentPtr>& inventory, const char* key, const Unreadable& unreadable) {
    return DumpInventory(inventory, key, unreadable);
}

// Overload resolution prefers the plain function above for inventories. The unused parameters let
// generic callers treat all records alike.
template <class Value>
std::string TextOf(const Value& value, const char* /*key*/, const Unreadable& /*unreadable*/) {
    return ToJsonText(value);
}

// Copies the equipment itself, not the pointers: a copied pointer would show later changes to the
// piece and always compare equal. Null places stay, as empty optionals.
Pieces CopyOf(const std::vector<EquipmentPtr>& inventory) {
    Pieces pieces;
    pieces.reserve(inventory.size());
    for (const EquipmentPtr& piece : inventory) {
        pieces.push_back(piece ? std::optional(*piece) : std::nullopt);
    }
    return pieces;
}

template <class Value>
Value CopyOf(const Value& value) {
    return value;
}

// Length and position count as well, so adding, removing or reordering pieces makes the inventory
// differ from its copy.
bool Same(const std::vector<EquipmentPtr>& inventory, const Pieces& copy) {
    return std::ranges::equal(inventory, copy, [](const EquipmentPtr& piece, const std::optional<Equipment>& copied) {
        return piece ? copied == *piece : !copied;
    });
}

template <class Value>
bool Same(const Value& value, const Value& copy) {
    return value == copy;
}

/// Calls the action with the key, the value and the copy of each record that may have a copy.
template <class Action>
void ForEachCopied(Player::Loaded& loaded, const Action& action) {
    PlayerData& data = loaded.data;
    Player::Loaded::Copies& copies = loaded.copies;
    action(UserDataKey::EquipInventory, data.equipInventory, copies.equipInventory);
    action(UserDataKey::JewelInventory, data.jewelInventory, copies.jewelInventory);
    action(UserDataKey::ItemInventory, data.itemList, copies.itemList);
    action(UserDataKey::FaceInventory, data.faceInven, copies.faceInven);
}

}  // namespace

// Before a load this only asks the database whether the record is there. Afterwards the flag
// decides, which Create may have set before anything was written.
bool Player::Exists() const {
    return loaded_ ? loaded_->exists : Records::Has(world_.database, Id(), UserDataKey::PlayerData);
}

// The flag comes first because Save does nothing for a player who does not exist. Going through
// Data() marks the player as touched, so that Save writes every record and not just the state.
void Player::Create(std::string name) {
    Load().exists = true;
    Data().name = std::move(name);
    Data().firstPlay = FormatIsoTime(world_.now);
    Give(world_.content.Row("Start", "account").Text("reward"));
}

// Counts as a change even if the caller only reads, and makes Save go through all records. Callers
// that only read should use ReadOnly.
PlayerData& Player::Data() {
    Loaded& loaded = Load();
    loaded.touched = true;
    return loaded.data;
}

const PlayerData& Player::ReadOnly() {
    return Load().data;
}

std::string Player::State(std::string_view key) {
    const auto found = Load().state.find(key);
    return found == Load().state.end() ? std::string() : found->second;
}

// An empty value erases the key, which State reports as an empty string anyway. The player is not
// marked as touched, since both paths through Save write the state.
void Player::SetState(std::string_view key, std::string value) {
    if (value.empty()) {
        Load().state.erase(std::string(key));
    } else {
        Load().state.insert_or_assign(std::string(key), std::move(value));
    }
}

std::string Player::TakeState(std::string_view key) {
    std::string value = State(key);
    SetState(key, {});
    return value;
}

// Needs only the texts and the tables, no database, so it can run before the player's turn in the
// queue. Without a player record the data keeps its defaults and the default arena score.
std::unique_ptr<Player::Loaded> Player::Decode(KeyedTexts stored, const Tables& tables) {
    auto loaded = std::make_unique<Loaded>();
    loaded->stored = std::move(stored);
    loaded->exists = loaded->stored.contains(UserDataKey::PlayerData);
    PlayerData& data = loaded->data;
    data.arenaScore = PlayerData::DefaultArenaScore;
    if (loaded->exists) {
        // Once the player record exists the others read here must too: at() throws for a missing
        // key, and parse() for malformed text.
        const auto json = [&](const char* key) { return Json::parse(loaded->stored.at(key)); };
        const auto inventory = [&](const char* key) {
            return LoadInventory(json(key), key, tables, loaded->unreadable);
        };
        // Replaces the whole of the data, so it has to come before the fields that are filled from
        // other records.
        data = ReadPlayerData(json(UserDataKey::PlayerData));
        data.characters = LoadRoster(json(UserDataKey::Characters), tables, loaded->unreadable);
        data.IndexCharacters();
        data.equipInventory = inventory(UserDataKey::EquipInventory);
        data.jewelInventory = inventory(UserDataKey::JewelInventory);
        data.itemList = ReadItemList(json(UserDataKey::ItemInventory));
        data.faceInven = ReadFaceInven(json(UserDataKey::FaceInventory));
        data.arenaScore = json(UserDataKey::ArenaScore).get<int>();
        json(Records::StateKey).get_to(loaded->state);
    }
    return loaded;
}

std::unique_ptr<Player::Loaded> Player::DecodeWithCopies(KeyedTexts stored, const Tables& tables) {
    std::unique_ptr<Loaded> loaded = Decode(std::move(stored), tables);
    if (loaded->exists) {
        ForEachCopied(*loaded, [&](const char* key, const auto& value, auto& copy) {
            // A copy is made only if writing the value now would give exactly the stored text.
            // Only then does "equal to the copy" mean "nothing to write". A record that would be
            // written differently gets no copy, and Save compares its text instead.
            if (loaded->stored.at(key) == TextOf(value, key, loaded->unreadable)) {
                copy = CopyOf(value);
            }
        });
    }
    return loaded;
}

// Gives the decoded player away, so this object holds none afterwards. Changes must be saved
// before: with the touched flag cleared, the next Save would write the state alone. If nothing was
// loaded, what was decoded ahead passes through as it came.
std::unique_ptr<Player::Loaded> Player::HandOn() && {
    if (!loaded_) {
        return std::move(ahead_);
    }
    loaded_->touched = false;
    return std::move(loaded_);
}

Player::Loaded& Player::Load() {
    if (loaded_) {
        return *loaded_;
    }
    const Records::Stamp stamp = Records::StampOf(world_.database, Id());
    std::unique_ptr<Loaded> ahead = std::move(ahead_);
    // A matching stamp spares reading the texts at all. A missing stamp proves nothing, so then
    // the texts themselves are compared below.
    bool decodedAhead = ahead && stamp && ahead->stamp == stamp;
    std::unique_ptr<Loaded> loaded;
    if (decodedAhead) {
        loaded = std::move(ahead);
    } else {
        KeyedTexts stored = Records::All(world_.database, Id());
        // Equal texts make the decoded player usable even under another stamp. Otherwise it is
        // discarded and the fresh texts are decoded.
        decodedAhead = ahead && ahead->stored == stored;
        loaded = decodedAhead ? std::move(ahead) : Decode(std::move(stored), world_.content.tables);
    }
    loaded->stamp = stamp;

    PlayerData& data = loaded->data;
    data.backendID = Id();
    const auto currencies = loaded->stored.find(Records::CurrenciesKey);
    // Done on every load, even for a player decoded ahead, because it needs the world, which
    // Decode does not get.
    ReadCurrencies(currencies == loaded->stored.end() ? std::string_view() : currencies->second, world_, data);
    // The values as loaded, against which SaveScores decides whether a leaderboard needs writing.
    loaded->arenaScore = data.arenaScore;
    loaded->towerRecord = data.getTowerReward;
    loaded->defenseDeck = data.arenaDefenseDeck;
    loaded_ = std::move(loaded);
    if (!decodedAhead) {
        // The next call can decode ahead what was read here. Texts decoded ahead were noted already.
        Note();
    }
    return *loaded_;
}

void Player::Note() const {
    // Computer-run accounts never call.
    if (world_.recentRecords != nullptr && !account_.computer) {
        world_.recentRecords->Note(Id(), loaded_->stored, loaded_->stamp);
    }
}

// Does nothing for a player who was never loaded or does not exist. An untouched player can only
// have changed its state, so no other record is turned into text.
void Player::Save() {
    if (!loaded_ || !loaded_->exists) {
        return;
    }
    if (!loaded_->touched) {
        Put(Records::StateKey, ToJsonText(loaded_->state));
        WriteChanges();
        Note();
        return;
    }
    const PlayerData& data = loaded_->data;
    // Checked before the first Put, so a balance of -1 throws with none of this call's changes
    // queued or written.
    if (std::min({data.money, data.crystal, data.arenaKey, data.labyrinthKey, data.arenaCoin, data.arenaScore}) < 0) {
        throw std::logic_error("A balance has become negative");
    }
    Put(UserDataKey::PlayerData, ToJsonText(data));
    Put(UserDataKey::Characters, DumpRoster(data.characters, loaded_->unreadable));
    ForEachCopied(*loaded_, [&](const char* key, const auto& value, auto& copy) { PutCopied(key, value, copy); });
    Put(UserDataKey::ArenaScore, std::to_string(data.arenaScore));
    Put(Records::CurrenciesKey, WriteCurrencies(data));
    Put(Records::StateKey, ToJsonText(loaded_->state));
    WriteChanges();
    SaveScores();
    // Comes after WriteChanges, which brings the stored texts and the stamp up to date; noted
    // earlier, they would be stale.
    Note();
}

// Queues the text only if it differs from the stored one. An absent record counts as empty, so an
// empty text does not create it.
void Player::Put(const char* key, std::string text) {
    const auto stored = loaded_->stored.find(key);
    if (stored == loaded_->stored.end() ? !text.empty() : stored->second != text) {
        changes_.emplace_back(key, std::move(text));
    }
}

// While the value equals its copy, the text is not even built. Once it differs, the copy must go:
// it stands for the old stored text, and a value that later changed back to it would be skipped,
// leaving the newer text in the database.
template <class Value, class Copy>
void Player::PutCopied(const char* key, const Value& value, std::optional<Copy>& copy) {
    if (copy && Same(value, *copy)) {
        return;
    }
    copy.reset();
    Put(key, TextOf(value, key, loaded_->unreadable));
}

void Player::WriteChanges() {
    if (changes_.empty()) {
        return;
    }
    std::vector<std::pair<std::string_view, std::string_view>> texts;
    for (const auto& [key, text] : changes_) {
        texts.emplace_back(key, text);
    }
    // All changes go out in one call, which yields one new stamp. The views point into the queued
    // changes, so the texts may be moved into the stored ones only after it.
    loaded_->stamp = Records::Put(world_.database, Id(), texts);
    for (auto& [key, text] : changes_) {
        loaded_->stored[key] = std::move(text);
    }
    changes_.clear();
}

void Player::SaveScores() {
    const PlayerData& data = loaded_->data;
    // A changed defence deck sets the score again even when the score is the same.
    if (data.arenaScore != loaded_->arenaScore || data.arenaDefenseDeck != loaded_->defenseDeck) {
        Scores::Set(world_.database, ArenaLeaderboard, Id(), data.arenaScore);
    }
    // A record of zero is not written, so the weekly reset to zero leaves the board's entry alone.
    if (data.getTowerReward != loaded_->towerRecord && data.getTowerReward > 0) {
        Scores::Set(world_.database, TowerLeaderboard, Id(), data.getTowerReward);
    }
}

}  // namespace quorvane::server
