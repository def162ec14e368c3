// How a player is read from the database and written back.

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/json_mapping.hpp"
#include "platform/clock.hpp"
#include "server/content.hpp"
#include "server/currencies.hpp"
#include "server/player.hpp"
#include "server/storage/records.hpp"
#include "server/storage/scores.hpp"

namespace quorvane::server {

bool Player::Exists() const {
    return loaded_ ? loaded_->exists : Records::Has(world_.database, Id(), UserDataKey::PlayerData);
}

void Player::Create(std::string name) {
    Load().exists = true;
    Data().name = std::move(name);
    Data().firstPlay = FormatIsoTime(world_.now);
    Give(world_.content.Row("Start", "account").Text("reward"));
}

PlayerData& Player::Data() {
    return Load().data;
}

std::string Player::State(std::string_view key) {
    const auto found = Load().state.find(key);
    return found == Load().state.end() ? std::string() : found->second;
}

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

Player::Loaded& Player::Load() {
    if (loaded_) {
        return *loaded_;
    }
    auto loaded = std::make_unique<Loaded>();
    KeyedTexts& stored = loaded->stored;
    stored = Records::All(world_.database, Id());
    loaded->exists = stored.contains(UserDataKey::PlayerData);

    PlayerData& data = loaded->data;
    data.arenaScore = PlayerData::DefaultArenaScore;
    if (loaded->exists) {
        const auto json = [&](const char* key) { return nlohmann::json::parse(stored.at(key)); };
        const Tables& tables = world_.content.tables;
        data = ReadPlayerData(json(UserDataKey::PlayerData));
        data.characters = ReadCharacters(json(UserDataKey::Characters), tables);
        data.IndexCharacters();
        data.equipInventory = ReadInventory(json(UserDataKey::EquipInventory), tables);
        data.jewelInventory = ReadInventory(json(UserDataKey::JewelInventory), tables);
        data.itemList = ReadItemList(json(UserDataKey::ItemInventory));
        data.faceInven = ReadFaceInven(json(UserDataKey::FaceInventory));
        data.arenaScore = json(UserDataKey::ArenaScore).get<int>();
        json(Records::StateKey).get_to(loaded->state);
    }
    data.backendID = Id();
    ReadCurrencies(stored[Records::CurrenciesKey], world_, data);

    loaded->arenaScore = data.arenaScore;
    loaded->towerRecord = data.getTowerReward;
    loaded->defenseDeck = data.arenaDefenseDeck;
    loaded_ = std::move(loaded);
    return *loaded_;
}

void Player::Save() {
    if (!loaded_ || !loaded_->exists) {
        return;
    }
    const PlayerData& data = loaded_->data;
    if (std::min({data.money, data.crystal, data.arenaKey, data.labyrinthKey, data.arenaCoin, data.arenaScore}) < 0) {
        throw std::logic_error("A balance has become negative");
    }
    Put(UserDataKey::PlayerData, ToJson(data).dump());
    Put(UserDataKey::Characters, ToJson(data.characters).dump());
    Put(UserDataKey::EquipInventory, ToJson(data.equipInventory).dump());
    Put(UserDataKey::JewelInventory, ToJson(data.jewelInventory).dump());
    Put(UserDataKey::ItemInventory, ToJson(data.itemList).dump());
    Put(UserDataKey::FaceInventory, ToJson(data.faceInven).dump());
    Put(UserDataKey::ArenaScore, std::to_string(data.arenaScore));
    Put(Records::CurrenciesKey, WriteCurrencies(data));
    Put(Records::StateKey, nlohmann::json(loaded_->state).dump());
    SaveScores();
}

void Player::Put(const char* key, const std::string& text) {
    std::string& stored = loaded_->stored[key];
    if (stored != text) {
        Records::Put(world_.database, Id(), key, text);
        stored = text;
    }
}

void Player::SaveScores() {
    const PlayerData& data = loaded_->data;
    if (data.arenaScore != loaded_->arenaScore || data.arenaDefenseDeck != loaded_->defenseDeck) {
        Scores::Set(world_.database, ArenaLeaderboard, Id(), data.arenaScore);
    }
    if (data.getTowerReward != loaded_->towerRecord && data.getTowerReward > 0) {
        Scores::Set(world_.database, TowerLeaderboard, Id(), data.getTowerReward);
    }
}

}  // namespace quorvane::server
