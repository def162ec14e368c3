/*
 * Turns the game's stored records into JSON and back. Reading goes through Reader and writing
 * through Writer, two visitors that the Visit functions hand each field together with its key.
 * What a plain visit cannot do, such as the defense deck, talents, equipment slots and jewel
 * bonuses, is done beside it, so a change to a reader there needs the same change in its Write
 * template. Those templates run on either a JSON tree or a text buffer, and ToJson and ToJsonText
 * pick which.
 */
#include "data/json_mapping.hpp"

#include <algorithm>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/data_error.hpp"
#include "data/equipment_rules.hpp"
#include "data/item_tables.hpp"
#include "data/json_text.hpp"
#include "data/mail.hpp"
#include "data/player_data.hpp"
#include "data/stored_fields.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

using Json = nlohmann::json;

// Overloads constrained by this win over the general templates, which would leave an enumeration
// to the JSON library and so store it as a number.
template <class Enum>
concept Enumeration = std::is_enum_v<Enum>;

/// Sets each visited field from the key of its name, if the object has it.
class Reader {
public:
    explicit Reader(const Json& stored, OnWrongType onWrongType = OnWrongType::Throw)
        : stored_{stored}, onWrongType_{onWrongType} {
        // Null passes as an empty record, so its fields keep their defaults. Another non-object,
        // such as a list, throws in both modes, because `onWrongType` covers single fields only.
        if (!stored.is_object() && !stored.is_null()) {
            throw DataError{fmt::format("a stored record is a JSON {}, not an object", stored.type_name())};
        }
    }

    template <class Field>
    void operator()(std::string_view key, Field&& field) const {
        // On a null record `find` gives `end()` instead of throwing, so the next test also serves
        // a record that is null as a whole.
        const auto found = stored_.find(key);
        if (found == stored_.end() || found->is_null()) {
            return;
        }
        // Standard exceptions from the JSON library or from a Read below leave here as a DataError
        // that names the key. ReadEquipment relies on this, as it catches DataError alone.
        try {
            Read(*found, field);
        } catch (const std::exception& error) {
            const std::string problem = fmt::format("the stored field '{}' is malformed: {}", key, error.what());
            if (onWrongType_ == OnWrongType::Throw) {
                throw DataError{problem};
            }
            Log::Warning("{}", problem);
        }
    }

    // For values that need more work before they fit a field. A missing or null key gives
    // `Field{}`, which is 0 for a number and the empty text for a string.
    template <class Field>
    Field Get(std::string_view key) const {
        Field field{};
        (*this)(key, field);
        return field;
    }

private:
    template <class Field>
    static void Read(const Json& value, Field& field) {
        value.get_to(field);
    }

    static void Read(const Json& value, int& field) {
        // Going through double makes the range check possible before narrowing: 3000000000 is
        // above 2147483647 and throws instead of wrapping. A double holds every 32-bit int
        // exactly, and a fraction is cut toward zero, so 3.7 reads as 3.
        const auto number = value.get<double>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            throw DataError{"out of range"};
        }
        field = static_cast<int>(number);
    }

    /// An unknown name gives member 0.
    template <Enumeration Enum>
    static void Read(const Json& value, Enum& field) {
        field = ParseEnum<Enum>(value.get<std::string>()).value_or(Enum{});
    }

    /// By number or by name; anything unknown is an error.
    template <class Enum>
    static void Read(const Json& value, Numbered<Enum>& field) {
        int number = -1;
        // A number takes the int overload, with its range check, before it is matched to a member.
        // For a name, `number` stays at -1 and is not used.
        if (!value.is_string()) {
            Read(value, number);
        }
        const auto member =
            value.is_string() ? ParseEnum<Enum>(value.get<std::string>()) : EnumFromNumber<Enum>(number);
        if (!member) {
            throw DataError{"no such member"};
        }
        field.value = *member;
    }

    static void Read(const Json& value, UtcTime& field) {
        const std::optional<UtcTime> time = ParseIsoTime(value.get<std::string>());
        if (!time) {
            throw DataError{"not a date and time"};
        }
        field = *time;
    }

    // A null value never gets here, because the caller returns first, so it leaves the optional as
    // it was.
    static void Read(const Json& value, std::optional<std::string>& field) { field = value.get<std::string>(); }

    // Held by reference, so the JSON value must outlive the reader.
    const Json& stored_;
    OnWrongType onWrongType_;
};

/// A field as it is stored: enumerations by name unless `Numbered`, times as ISO text.
template <class Field>
const Field& StoredForm(const Field& field) {
    return field;
}

template <Enumeration Enum>
std::string_view StoredForm(const Enum& field) {
    return EnumName(field);
}

template <class Enum>
int StoredForm(const Numbered<Enum>& field) {
    return static_cast<int>(field.value);
}

std::string StoredForm(const UtcTime& field) {
    return FormatIsoTime(field);
}

/// Writes each visited field under the key of its name, into the JSON tree or straight into its text. Each record is
/// written by one template for both, so that the two cannot differ.
template <class Object>
class Writer {
public:
    template <class Field>
    void operator()(std::string_view key, const Field& field) {
        // The overload of StoredForm is picked by the field's type, so a record chooses between
        // name and number just by wrapping the field in `Numbered`.
        Put(key, StoredForm(field));
    }

    /// An absent text is no key at all.
    void operator()(std::string_view key, const std::optional<std::string>& field) {
        if (field) {
            Put(key, *field);
        }
    }

    template <class Record>
    void Nested(std::string_view key, const Record& record);

    // Moves the object out, so a writer can be finished only once and callers must write
    // `std::move(writer).Finish()`.
    auto Finish() && {
        if constexpr (std::is_same_v<Object, Json>) {
            return std::move(object_);
        } else {
            return std::move(object_).Text();
        }
    }

private:
    // A key written twice keeps its last value in both forms: the tree overwrites it here, and the
    // text object drops the earlier one in `Text()`.
    template <class Value>
    void Put(std::string_view key, const Value& value) {
        if constexpr (std::is_same_v<Object, Json>) {
            object_[key] = value;
        } else {
            object_.Add(key, value);
        }
    }

    Object object_ = Object();
};

// Null gives an empty list. An exception from `read` ends the whole list, so a reader that should
// lose just one entry has to catch its own errors, as ReadEquipment does.
template <class Read>
auto ReadList(const Json& stored, Read read) {
    if (!stored.is_array() && !stored.is_null()) {
        throw DataError{fmt::format("a stored list is a JSON {}, not an array", stored.type_name())};
    }
    // `decltype` only names the type that `read` returns; nothing is read here.
    std::vector<decltype(read(stored))> list;
    for (const Json& entry : stored) {
        list.push_back(read(entry));
    }
    return list;
}

template <class Record>
Json WriteList(std::span<const std::shared_ptr<Record>> records) {
    Json list = Json::array();
    for (const auto& record : records) {
        // An empty pointer becomes a JSON null and not a gap, so later entries keep their index.
        list.push_back(record ? ToJson(*record) : Json{});
    }
    return list;
}

/// The text of a JSON array, from the text of each entry.
template <class Entries, class Text>
std::string ListText(const Entries& entries, const Text& text) {
    std::string list = "[";
    for (const auto& entry : entries) {
        // The text holds only the bracket before the first entry, so a size above 1 means that a
        // comma is due.
        list += list.size() > 1 ? "," : "";
        list += text(entry);
    }
    return list + ']';
}

template <class Record>
std::string WriteListText(std::span<const std::shared_ptr<Record>> records) {
    return ListText(records, [](const std::shared_ptr<Record>& record) {
        return record ? ToJsonText(*record) : std::string("null");
    });
}

// Goes through the nested record's own ToJson or ToJsonText, so a worn jewel loses its prefix
// bonus just as one in an inventory does.
template <class Object>
template <class Record>
void Writer<Object>::Nested(std::string_view key, const Record& record) {
    if constexpr (std::is_same_v<Object, Json>) {
        object_[key] = ToJson(record);
    } else {
        // The piece is JSON text already; `Add` would quote and escape it as a string.
        object_.AddText(key, ToJsonText(record));
    }
}

/// The keys of an equipment record match its fields without regard to case.
Equipment ReadEquipmentFields(const Json& stored) {
    const Reader reader{stored};
    Equipment piece;
    for (const auto& entry : stored.items()) {
        VisitEquipment(piece, [&](std::string_view key, auto&& field) {
            if (key.size() == entry.key().size() && ToLowerAscii(key) == ToLowerAscii(entry.key())) {
                // The lookup in the reader minds case, so it gets the key as stored and not the
                // field's name. The tree sorts capitals first, so of "ItemCode" and "itemCode" in
                // one record the latter is read last and wins.
                reader(entry.key(), field);
            }
        });
    }
    return piece;
}

/// A face's rewards are stored beside its count, under its code with this ending.
constexpr char RewardSuffix = '_';

}  // namespace

Json ParseStoredValue(std::string_view text) {
    // Each leading quote removed also takes all the quotes at the end. The text "" made of two
    // quotes thus becomes empty and gives null, while a text that does not start with a quote is
    // left alone.
    while (text.starts_with('"')) {
        text.remove_prefix(1);
        while (text.ends_with('"')) {
            text.remove_suffix(1);
        }
    }
    if (IsBlank(text)) {
        return nullptr;
    }
    // With exceptions turned off, a bad text comes back as a discarded value, so callers get a
    // DataError and not the library's own parse error.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        throw DataError{"a stored value is not JSON"};
    }
    return value;
}

PlayerData ReadPlayerData(const Json& stored, OnWrongType onWrongType) {
    const Reader reader{stored, onWrongType};
    PlayerData player;
    VisitPlayer(player, reader);
    std::vector<std::string> deck = Split(reader.Get<std::string>("arenaDefenseDeck"), ",");
    // Pads a short deck with empty codes and cuts a long one, so that the move below writes
    // exactly DefenseDeckSize entries, also when the key is missing.
    deck.resize(PlayerData::DefenseDeckSize);
    std::ranges::move(deck, player.arenaDefenseDeck.begin());
    return player;
}

namespace {

template <class Object>
auto Write(const PlayerData& player) {
    Writer<Object> writer;
    VisitPlayer(player, writer);
    // The deck is one text split at commas on reading, so a code must not contain a comma.
    writer("arenaDefenseDeck", Join(player.arenaDefenseDeck, ","));
    return std::move(writer).Finish();
}

}  // namespace

Json ToJson(const PlayerData& player) {
    return Write<Json>(player);
}

std::string ToJsonText(const PlayerData& player) {
    return Write<JsonTextObject>(player);
}

CharacterPtr ReadCharacter(const Json& stored, const Tables& tables, OnWrongType onWrongType) {
    const Reader reader{stored, onWrongType};
    auto character = std::make_shared<Character>();
    VisitCharacter(*character, reader);
    // Has to follow the visit, since it is worked out from the level just read. The same holds for
    // the targeting copied below.
    character->maxExp = Character::GetMaxExp(character->level);
    character->temporaryTargeting = character->targeting;
    character->talentList = ParseTalents(reader.Get<std::string>("talents"));
    // These two members are for monsters only.
    if (character->basicAttack == Character::BasicAttackType::NotAttack) {
        character->basicAttack = Character::BasicAttackType::NormalHit;
    }
    if (character->mainClass == Skill::Class::ForMonster) {
        character->mainClass = Skill::Class::None;
    }
    // A slot without a key stays as the new character has it. `onWrongType` does not reach the
    // pieces: one that cannot be read is logged and leaves its slot null, even in Throw mode.
    for (const Equipment::EquipType slot : AllSlots) {
        if (const auto piece = stored.find(EnumName(slot)); piece != stored.end()) {
            character->Slot(slot) = ReadEquipment(*piece, tables);
        }
    }
    return character;
}

std::vector<CharacterPtr> ReadCharacters(const Json& stored, const Tables& tables, OnWrongType onWrongType) {
    return ReadList(stored, [&](const Json& entry) { return ReadCharacter(entry, tables, onWrongType); });
}

namespace {

template <class Object>
auto Write(const Character& character) {
    Writer<Object> writer;
    VisitCharacter(character, writer);
    writer("talents", JoinTalents(character.talentList));
    for (const Equipment::EquipType slot : AllSlots) {
        // An empty slot writes no key.
        if (const EquipmentPtr& piece = character.Slot(slot)) {
            writer.Nested(EnumName(slot), *piece);
        }
    }
    return std::move(writer).Finish();
}

}  // namespace

Json ToJson(const Character& character) {
    return Write<Json>(character);
}

std::string ToJsonText(const Character& character) {
    return Write<JsonTextObject>(character);
}

Json ToJson(std::span<const CharacterPtr> characters) {
    return WriteList(characters);
}

std::string ToJsonText(std::span<const CharacterPtr> characters) {
    return WriteListText(characters);
}

EquipmentPtr ReadEquipment(const Json& stored, const Tables& tables) {
    // Null entries are normal in an inventory, so they return here without a log line.
    if (!stored.is_object()) {
        return nullptr;
    }
    try {
        Equipment piece = ReadEquipmentFields(stored);
        // Jewels must be told apart first: they have no table rows, so the lookup below would
        // throw for their codes.
        if (Calculator::CheckJewel(piece)) {
            return Calculator::AddJewelSpecialStat(piece).Copy();
        }
        // Only code, upgrade and locker count here. Stats stored with the piece are ignored, so a
        // change to the tables reaches pieces saved earlier.
        return EquipmentData::GetEquipmentData(piece.itemCode, piece.upgrade, piece.locker, tables);
    } catch (const DataError& error) {
        Log::Failure("reading a stored piece", error);
        return nullptr;
    }
}

std::vector<EquipmentPtr> ReadInventory(const Json& stored, const Tables& tables) {
    return ReadList(stored, [&](const Json& entry) { return ReadEquipment(entry, tables); });
}

namespace {

template <class Object>
auto Write(const Equipment& piece) {
    Writer<Object> writer;
    // These pieces are rebuilt from the table, so their stats are not stored.
    if (!Calculator::CheckJewel(piece)) {
        writer("itemCode", piece.itemCode);
        writer("type", Numbered{piece.type});
        writer("upgrade", piece.upgrade);
        writer("locker", piece.locker);
        return std::move(writer).Finish();
    }
    // A copy, because the bonus comes off for storage only and the caller's piece must keep it.
    Equipment jewel = piece;
    if (const auto prefix = Calculator::GetJewelPrefix(jewel.specialJewelStat)) {
        jewel.*prefix->stat.value -= prefix->bonus;
    }
    VisitEquipment(jewel, [&]<class Field>(std::string_view key, const Field& field) {
        // Most stats of a jewel are 0, which is what a missing key reads as.
        if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
            // A bool is arithmetic in C++ too, but the condition above exempts it, so a false flag
            // is still written.
            if (field == 0) {
                return;
            }
        }
        writer(key, field);
    });
    return std::move(writer).Finish();
}

}  // namespace

Json ToJson(const Equipment& piece) {
    return Write<Json>(piece);
}

std::string ToJsonText(const Equipment& piece) {
    return Write<JsonTextObject>(piece);
}

Json ToJson(std::span<const EquipmentPtr> inventory) {
    return WriteList(inventory);
}

std::string ToJsonText(std::span<const EquipmentPtr> inventory) {
    return WriteListText(inventory);
}

ItemList ReadItemList(const Json& stored, OnWrongType onWrongType) {
    const Reader reader{stored, onWrongType};
    ItemList items;
    // Only the known codes are looked up, so other keys in the stored object are ignored. Each
    // code from `Codes()` must have a count that `Find` can return, as the result is dereferenced
    // unchecked.
    for (const std::string_view code : ItemList::Codes()) {
        reader(code, *items.Find(code));
    }
    return items;
}

namespace {

template <class Object>
auto Write(const ItemList& items) {
    Writer<Object> writer;
    // Counts of 0 are written too, unlike those of the faces below.
    for (const std::string_view code : ItemList::Codes()) {
        writer(code, items.GetItemCount(code));
    }
    return std::move(writer).Finish();
}

}  // namespace

Json ToJson(const ItemList& items) {
    return Write<Json>(items);
}

std::string ToJsonText(const ItemList& items) {
    return Write<JsonTextObject>(items);
}

FaceInven ReadFaceInven(const Json& stored, OnWrongType onWrongType) {
    const Reader reader{stored, onWrongType};
    FaceInven faces;
    // A face with the code "abc" has its count under "abc" and its rewards under "abc_"; either
    // key may be missing and then reads as 0.
    for (const std::string& code : FaceInven::GetFaceList()) {
        *faces.Find(code) = {reader.Get<int>(code), reader.Get<int>(code + RewardSuffix)};
    }
    return faces;
}

namespace {

template <class Object>
auto Write(const FaceInven& faces) {
    Writer<Object> writer;
    for (const std::string& code : FaceInven::GetFaceList()) {
        // A face with both counts at 0 is left out, which reads back the same. If either is set,
        // both keys are written.
        if (faces.GetCount(code) != 0 || faces.GetRewardCount(code) != 0) {
            writer(code, faces.GetCount(code));
            writer(code + RewardSuffix, faces.GetRewardCount(code));
        }
    }
    return std::move(writer).Finish();
}

}  // namespace

Json ToJson(const FaceInven& faces) {
    return Write<Json>(faces);
}

std::string ToJsonText(const FaceInven& faces) {
    return Write<JsonTextObject>(faces);
}

std::vector<Mail> ReadMails(const Json& stored, OnWrongType onWrongType) {
    return ReadList(stored, [&](const Json& entry) {
        Mail mail;
        // Each mail gets a reader of its own, so in KeepDefault mode a malformed field costs that
        // field alone, but an entry that is neither object nor null still throws.
        VisitMail(mail, Reader{entry, onWrongType});
        return mail;
    });
}

namespace {

template <class Object>
auto Write(const Mail& mail) {
    Writer<Object> writer;
    VisitMail(mail, writer);
    return std::move(writer).Finish();
}

}  // namespace

std::string ToJsonText(const std::map<std::string, std::string, std::less<>>& texts) {
    std::string text;
    // No Writer is needed, as the map already holds its keys once each and in the order that the
    // tree would use.
    json_text::Append(text, texts);
    return text;
}

Json ToJson(const Mail& mail) {
    return Write<Json>(mail);
}

std::string ToJsonText(const Mail& mail) {
    return Write<JsonTextObject>(mail);
}

Json ToJson(std::span<const Mail> mails) {
    Json list = Json::array();
    for (const Mail& mail : mails) {
        list.push_back(ToJson(mail));
    }
    return list;
}

std::string ToJsonText(std::span<const Mail> mails) {
    // Mails are held by value, so unlike the lists of pointers this one has no null entries.
    return ListText(mails, [](const Mail& mail) { return ToJsonText(mail); });
}

}  // namespace quorvane
