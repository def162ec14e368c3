#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/character.hpp"
#include "data/equipment.hpp"
#include "data/player_data.hpp"
#include "protocol/messages.hpp"
#include "server/reward.hpp"
#include "server/storage/accounts.hpp"
#include "server/storage/records.hpp"
#include "server/world.hpp"

namespace quorvane::server {

/// How long the gifts that the server sends by itself wait in the mailbox.
inline constexpr std::chrono::days GiftLife{60};

/// One account's records during one transaction: read on first use, changed in place, and written by `Save`.
class Player {
public:
    /// The decoded records. The currencies, which change with the time, and what the leaderboards follow are read
    /// in the transaction.
    struct Loaded {
        /// The pieces of an inventory by value, each empty where the inventory holds none.
        using Pieces = std::vector<std::optional<Equipment>>;
        /// Copies of records as decoded, of those whose stored texts are just what saving these copies writes. A record
        /// that still equals its copy is saved as its stored text, without being written out again.
        struct Copies {
            std::optional<Pieces> equipInventory;
            std::optional<Pieces> jewelInventory;
            std::optional<ItemList> itemList;
            std::optional<FaceInven> faceInven;
        };

        KeyedTexts stored;
        /// The stamp that `stored` was read or written with, if known.
        Records::Stamp stamp;
        PlayerData data;
        std::map<std::string, std::string, std::less<>> state;
        /// Stored pieces that the tables no longer know, by record key or character id, as JSON. They read as empty
        /// places and are written back as they were, so that a mistake in a table destroys nothing.
        std::map<std::string, std::string, std::less<>> unreadable;
        bool exists = false;
        /// `Data()` has been handed out, so any record may have changed.
        bool touched = false;
        // As they were read, to tell what the leaderboards must follow.
        int arenaScore = 0;
        int towerRecord = 0;
        decltype(PlayerData::arenaDefenseDeck) defenseDeck;
        Copies copies;
    };

    /// Decodes records outside any transaction. Throws for records that cannot be read.
    static std::unique_ptr<Loaded> Decode(KeyedTexts stored, const Tables& tables);
    /// The same, and keeps the copies that spare the queue writing out again what a call leaves unchanged.
    static std::unique_ptr<Loaded> DecodeWithCopies(KeyedTexts stored, const Tables& tables);

    /// `decodedAhead` is used in place of decoding if the stored records are still the texts that it was decoded from:
    /// if their stamp is still its stamp, or else if the texts read are its texts.
    Player(const World& world, Account account, std::unique_ptr<Loaded> decodedAhead = nullptr)
        : world_(world), account_(std::move(account)), ahead_(std::move(decodedAhead)) {}

    /// For the next Player of this account in the same transaction, once this one has saved what it changed: what it
    /// loaded, or else what it was given ahead. That one takes it if the stored records are still its texts.
    [[nodiscard]] std::unique_ptr<Loaded> HandOn() &&;

    [[nodiscard]] const std::string& Id() const { return account_.id; }
    [[nodiscard]] const Account& GetAccount() const { return account_; }

    /// False until the account has been given a name and a record.
    [[nodiscard]] bool Exists() const;
    /// Starts the record with the reward "account" of the table Start.
    void Create(std::string name);

    /// Everything that the client sees, roster, inventories, currencies and arena score included. The leaderboards
    /// follow it: "Tower" takes a new `getTowerReward`, "ArenaScore" a changed `arenaScore` or defence team.
    PlayerData& Data();
    /// The same to read only. A call that never asks for `Data()` writes back no more than the hidden texts.
    const PlayerData& ReadOnly();

    /// These throw `BadRequest` for a position that holds nothing.
    Character& CharacterAt(int index);
    Equipment& EquipmentAt(int index);

    /// Appends a valid level-1 character with a new id and a free portrait of its race (table FirstFace).
    Character& AddCharacter(std::string name, Character::Race race, Skill::Class mainClass);

    // `what` is a name in `Resource` or an item code; anything else throws.

    [[nodiscard]] int Count(std::string_view what);
    /// How many more fit under the cap ("mHC" for items).
    [[nodiscard]] int RoomFor(std::string_view what);
    /// Takes the amount or refuses the call: with "no item" for an item, and without a line for a resource.
    void Spend(std::string_view what, std::int64_t amount);
    /// The same with the refusal's lines given.
    void Spend(std::string_view what, std::int64_t amount, std::initializer_list<std::string_view> refusal);
    /// Adds as much as fits under the cap, and returns that.
    int Grant(std::string_view what, std::int64_t amount);
    /// Adds the whole amount, or refuses the call with "can't use more" when it does not fit under the cap, so that
    /// nobody pays for what a full stack would swallow.
    void GrantWhole(std::string_view what, std::int64_t amount);

    /// Free places in the two inventories; negative when overfilled.
    [[nodiscard]] int EquipmentRoom();
    [[nodiscard]] int JewelRoom();
    /// Appends a new piece without looking at the room.
    Equipment& AddEquipment(std::string_view code, int upgrade = 0);
    void AddFace(std::string_view code);

    /// Rolls a reward text (see `Reward`) and gives it. Returns what arrived: counts end at their caps, and equipment,
    /// jewels and faces come one to an entry. Equipment that finds no room is mailed; jewels may overfill.
    Gains Give(std::string_view rewardText);
    Gains Give(const Gains& gains);

    /// Mails a reward of gold, crystals, items and equipment: one mail for each amount and for each unit of the rest.
    /// The description may hold language tokens. Computer-run accounts get no mail.
    void SendGifts(std::string_view description, const Gains& gifts, Instant expires = Instant::max());
    /// Mails the notice that this player's defence team won or lost; `text` is inserted into it.
    void SendArenaNotice(bool won, std::string_view text);

    /// Texts that only the server sees, such as an open battle or a pending purchase. Empty stands for none.
    [[nodiscard]] std::string State(std::string_view key);
    void SetState(std::string_view key, std::string value);
    /// Reads and clears.
    std::string TakeState(std::string_view key);

    /// Writes the records that have changed.
    void Save();

private:
    Loaded& Load();
    void Note() const;
    /// Keeps the text to write if it differs from the stored one.
    void Put(const char* key, std::string text);
    /// Puts a record that may have a copy (see `Loaded::Copies`), and drops the copy once the record has changed.
    template <class Value, class Copy>
    void PutCopied(const char* key, const Value& value, std::optional<Copy>& copy);
    void WriteChanges();
    void SaveScores();
    int& Counter(std::string_view what);
    Gain GiveUnit(Gain unit);

    World world_;
    Account account_;
    std::unique_ptr<Loaded> ahead_;
    std::unique_ptr<Loaded> loaded_;
    /// The texts that `Save` writes, by key.
    std::vector<std::pair<const char*, std::string>> changes_;
};

/// Adds experience as it stands (apply talents and boosters first) and returns the levels gained. A level ends when
/// its experience is exceeded; the highest level keeps none.
int GainExp(Character& character, std::int64_t exp);

}  // namespace quorvane::server
