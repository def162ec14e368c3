/*
 * Changes one account's balances, inventories, characters and mail on behalf of a call. Balances
 * go through Counter, which turns a name into a reference to the number in the records; RoomFor
 * tells how much may still be added, and Grant and GrantWhole rely on it. Give passes resources
 * and items to Grant and the rest, unit by unit, to GiveUnit, which turns to SendGifts when
 * equipment finds no room. Records are changed in place through Data(), while mails go to the
 * database and not into those records.
 */
#include "server/player.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/character_rules.hpp"
#include "data/data_error.hpp"
#include "data/equipment_rules.hpp"
#include "data/strings.hpp"
#include "platform/random.hpp"
#include "server/answer.hpp"
#include "server/content.hpp"
#include "server/jewels.hpp"
#include "server/parameter.hpp"
#include "server/storage/mails.hpp"

namespace quorvane::server {
namespace {

/// Leaves the client room to add to a balance within 32 bits.
constexpr int MaxResource = 2'000'000'000;
constexpr std::chrono::days NoticeLife{7};
constexpr std::string_view FullInventoryMail = "[MailInventoryFull]";
constexpr std::string_view CharactersMadeKey = "charactersMade";

struct ResourceField {
    std::string_view name;
    int PlayerData::* field;
};

// Counter and IsResource both search this table, so a resource without a row here is looked up as
// an item code.
constexpr std::array<ResourceField, 6> ResourceFields{{
    {Resource::Gold, &PlayerData::money},
    {Resource::Crystal, &PlayerData::crystal},
    {Resource::ArenaCoin, &PlayerData::arenaCoin},
    {Resource::BountyTicket, &PlayerData::bountyTicket},
    {Resource::ArenaKey, &PlayerData::arenaKey},
    {Resource::LabyrinthKey, &PlayerData::labyrinthKey},
}};

bool IsResource(std::string_view what) {
    return std::ranges::count(ResourceFields, what, &ResourceField::name) != 0;
}

// The reference is to the shared record and not to the place in the list, so it stays valid when
// the list grows. An empty place is refused like one past the end.
template <class Record>
Record& At(const std::vector<std::shared_ptr<Record>>& list, int index) {
    // A negative index becomes a huge position, so the one comparison below refuses it too.
    const auto position = static_cast<std::size_t>(index);
    Validate(position < list.size() && list[position] != nullptr, "there is nothing at that position");
    return *list[position];
}

StoredMail::Kind MailKindOf(const Gain& gift) {
    // Gold and crystals are told by their code and must come first: the check of the kind below
    // refuses every other resource.
    if (gift.code == Resource::Gold) {
        return StoredMail::Kind::Gold;
    }
    if (gift.code == Resource::Crystal) {
        return StoredMail::Kind::Crystal;
    }
    if (gift.kind != Gain::Kind::Item && gift.kind != Gain::Kind::Equipment) {
        throw DataError(fmt::format("{} cannot be mailed", gift.code));
    }
    return gift.kind == Gain::Kind::Item ? StoredMail::Kind::Item : StoredMail::Kind::Equipment;
}

}  // namespace

Character& Player::CharacterAt(int index) {
    return At(Data().characters, index);
}

Equipment& Player::EquipmentAt(int index) {
    return At(Data().equipInventory, index);
}

Character& Player::AddCharacter(std::string name, Character::Race race, Skill::Class mainClass) {
    // The number comes from a counter of its own and not from the length of the roster, so an id
    // does not return if a character leaves. Without a stored count the first character gets 1.
    const int number = TryParseInt(State(CharactersMadeKey)).value_or(0) + 1;
    SetState(CharactersMadeKey, std::to_string(number));

    const auto character = std::make_shared<Character>();
    // Devices remember parties by these ids, so they must differ between accounts too.
    character->id = fmt::format("{}x{}", Id(), number);
    character->name = std::move(name);
    character->race = race;
    character->mainClass = mainClass;
    character->level = 1;
    character->maxExp = Character::GetMaxExp(1);
    const std::vector<std::string> faces = Split(world_.content.Row("FirstFace", EnumName(race)).Text("faces"), " ");
    character->face = fmt::format("1 ({})", GameRandom().Pick(faces));
    character->faceReal = character->face;
    character->InitStat();
    character->SetClassPoints(mainClass, 1);
    Data().characters.push_back(character);
    Data().IndexCharacters();
    return *character;
}

// Gives the balance itself, not a copy, so that Spend and Grant can change it in place. An unknown
// name throws DataError and not BadRequest.
int& Player::Counter(std::string_view what) {
    if (IsResource(what)) {
        return Data().*std::ranges::find(ResourceFields, what, &ResourceField::name)->field;
    }
    int* const item = Data().itemList.Find(what);
    if (item == nullptr) {
        throw DataError(fmt::format("\"{}\" is neither a resource nor an item", what));
    }
    return *item;
}

int Player::Count(std::string_view what) {
    return Counter(what);
}

int Player::RoomFor(std::string_view what) {
    const int cap = IsResource(what) ? MaxResource : world_.content.Int("mHC");
    // A balance already over its cap has room 0, not less, or Grant would take the surplus away:
    // with a cap of 99 and 120 held, the difference is -21.
    return std::max(0, cap - Counter(what));
}

void Player::Spend(std::string_view what, std::int64_t amount) {
    if (IsResource(what)) {
        Spend(what, amount, {});
    } else {
        Spend(what, amount, {Reason::NoItem});
    }
}

void Player::Spend(std::string_view what, std::int64_t amount, std::initializer_list<std::string_view> refusal) {
    // Subtracting a negative amount would add to the balance.
    Validate(amount >= 0, "an amount is negative");
    int& held = Counter(what);
    Require(held >= amount, refusal);
    // The amount is at most `held` here, so it fits an int and the balance cannot fall below 0.
    held -= static_cast<int>(amount);
}

int Player::Grant(std::string_view what, std::int64_t amount) {
    Validate(amount >= 0, "an amount is negative");
    // Compared in 64 bits before the cast; the result is no larger than the room, which is an int.
    // With room for 5, an amount of 8 adds 5 and returns 5.
    const auto added = static_cast<int>(std::min<std::int64_t>(amount, RoomFor(what)));
    Counter(what) += added;
    return added;
}

void Player::GrantWhole(std::string_view what, std::int64_t amount) {
    // Checked before anything is added, so Grant then cuts nothing off. A negative amount passes
    // here and is refused by Grant.
    Require(RoomFor(what) >= amount, Reason::CantUseMore);
    Grant(what, amount);
}

int Player::EquipmentRoom() {
    return Calculator::GetEquipInventoryMaxCount(Data(), world_.content.tables) -
           static_cast<int>(Data().equipInventory.size());
}

int Player::JewelRoom() {
    return Calculator::GetJewelInventoryMaxCount(Data(), world_.content.tables) -
           static_cast<int>(Data().jewelInventory.size());
}

Equipment& Player::AddEquipment(std::string_view code, int upgrade) {
    EquipmentPtr piece = EquipmentData::GetEquipmentData(code, upgrade, false, world_.content.tables);
    if (!piece) {
        throw DataError("An equipment code is empty");
    }
    return *Data().equipInventory.emplace_back(std::move(piece));
}

void Player::AddFace(std::string_view code) {
    FaceInven::Entry* const entry = Data().faceInven.Find(code);
    if (entry == nullptr) {
        throw DataError(fmt::format("\"{}\" is no collected face", code));
    }
    ++entry->count;
}

Gains Player::Give(std::string_view rewardText) {
    return Give(Reward(rewardText, world_.content.tables).Roll());
}

Gains Player::Give(const Gains& gains) {
    Gains given;
    for (const Gain& gain : gains) {
        // Resources and items are mere counts and are added in one step. Of the other kinds each
        // unit is given by itself, because one may land in the inventory and the next in the mail,
        // and each jewel is rolled anew.
        if (gain.kind != Gain::Kind::Resource && gain.kind != Gain::Kind::Item) {
            for (int unit = 0; unit < gain.count; ++unit) {
                // An entry that Grant could add nothing of is left out of the result.
                given.push_back(GiveUnit({.kind = gain.kind, .code = gain.code}));
            }
        } else if (const int added = Grant(gain.code, gain.count); added > 0) {
            given.push_back({.kind = gain.kind, .code = gain.code, .count = added});
        }
    }
    return given;
}

Gain Player::GiveUnit(Gain unit) {
    if (unit.kind == Gain::Kind::Face) {
        AddFace(unit.code);
    } else if (unit.kind == Gain::Kind::Jewel) {
        // The code of a jewel is its grade, written as a number.
        unit.jewel = Data().jewelInventory.emplace_back(RollJewel(world_.content, ParseInt(unit.code)));
    } else if (EquipmentRoom() > 0) {
        AddEquipment(unit.code);
    } else {
        SendGifts(FullInventoryMail, {unit}, world_.now + GiftLife);
    }
    return unit;
}

void Player::SendGifts(std::string_view description, const Gains& gifts, Instant expires) {
    if (account_.computer) {
        return;
    }
    for (const Gain& gift : gifts) {
        // This is also the step of the loop below. A resource of 500 goes out as one mail of 500,
        // while 3 of an item make three mails of 1. A count of 0 sends none.
        const int amount = gift.kind == Gain::Kind::Resource ? gift.count : 1;
        const StoredMail mail{.kind = MailKindOf(gift),
                              .text = std::string(description),
                              .code = gift.code,
                              .amount = amount,
                              .sent = world_.now,
                              .expires = expires};
        for (int left = gift.count; left > 0; left -= amount) {
            Mails::Add(world_.database, Id(), mail);
        }
    }
}

void Player::SendArenaNotice(bool won, std::string_view text) {
    if (!account_.computer) {
        Mails::Add(world_.database, Id(),
                   {.kind = won ? StoredMail::Kind::ArenaWin : StoredMail::Kind::ArenaLose,
                    .text = std::string(text),
                    .sent = world_.now,
                    .expires = world_.now + NoticeLife});
    }
}

int GainExp(Character& character, std::int64_t exp) {
    // Kept because the level is overwritten before the gain is returned: from 4 to 6 returns 2.
    const int before = character.level;
    const CharacterRules::Progress progress = CharacterRules::AfterGaining(character, exp);
    character.level = progress.level;
    character.exp = static_cast<int>(progress.exp);
    // Follows from the new level, so it must come after the level is set.
    character.maxExp = Character::GetMaxExp(character.level);
    return character.level - before;
}

}  // namespace quorvane::server
