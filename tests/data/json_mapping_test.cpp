/*
 * Checks that saved records can be read, written and read again without loss, and that damaged
 * input is repaired, skipped or refused. Records go from JSON through the Read functions into the
 * data types, and back through ToJson. Values derived from the tables are rebuilt on reading, so
 * they must not pile up over repeated saves. A second way out, ToJsonText, writes text directly
 * and is held to the exact output of dumping the tree.
 */
#include "data/json_mapping.hpp"

#include <nlohmann/json.hpp>

#include "data/json_text.hpp"
#include "data/mail.hpp"
#include "small_tables.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::NotNull;
using Json = nlohmann::json;
using Stored = SmallTables;

/// Every key of `stored` must come back as it was read.
void ExpectKept(const Json& stored, const Json& written) {
    // The comparison goes one way: extra keys in `written` are ignored. A missing key reads as
    // null and so differs from a stored value that isn't null.
    for (const auto& [key, value] : stored.items()) {
        EXPECT_EQ(written.value(key, Json{}), value) << key;
    }
}

TEST_F(Stored, PlayerRecordSurvivesARoundTrip) {
    // The object is wrapped in bare quotes, which is not valid JSON by itself, so ParseStoredValue
    // has to unwrap it. The payment is the largest unsigned 64-bit number, which a signed integer
    // or a double could not hold.
    const Json stored = ParseStoredValue(R"("{"name":"Ada","money":5,"accumulatedPayment":18446744073709551615,
        "dailyQuest2":true,"sortiePreset":[["a","b"],[]],"labyState":"FlipXRotate90","arenaDefenseDeck":"a,,b,,"}")");
    const PlayerData player = ReadPlayerData(stored);
    EXPECT_EQ(player.labyState, PlayerData::LabyState::FlipXRotate90);
    // Four commas make five places, and the empty ones count, also at the end.
    EXPECT_THAT(player.arenaDefenseDeck, ElementsAre("a", "", "b", "", ""));
    ExpectKept(stored, ToJson(player));

    // The deck has five places, so a sixth entry is cut off.
    EXPECT_EQ(ReadPlayerData({{"arenaDefenseDeck", "1,2,3,4,5,6"}}).arenaDefenseDeck.back(), "5");
    EXPECT_THROW(ReadPlayerData({{"money", "much"}}), DataError);
    // A number too large for a 32-bit integer is refused, not clamped.
    EXPECT_THROW(ReadPlayerData({{"money", 1e12}}), DataError);
    EXPECT_THROW(ParseStoredValue("{"), DataError);
}

TEST_F(Stored, CharacterSurvivesARoundTrip) {
    // The name contains "},{" to show that characters are not split at that text.
    const Json stored = Json::parse(R"({"id":"h1","name":"a},{b","level":10,"str":1,"dex":2,"int":3,"con":4,"wis":5,
        "luc":6,"race":"DarkElf","targetting":"Back","method":"InOrder","efficient":"Careless","mainClass":"Holy",
        "holy":2,"usableSkill":["slash"],"talents":"Exp5/Rage",
        "Weapon":{"itemCode":"sword","type":1,"upgrade":5,"locker":true}})");
    const CharacterPtr hero = ReadCharacters(Json::array({stored})).at(0);
    // The cast copies just the base part, which compares the six stats at once in the order
    // strength, dexterity, intelligence, constitution, wisdom, luck.
    EXPECT_EQ(static_cast<BaseStats>(*hero), (BaseStats{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(hero->maxExp, 95);
    EXPECT_EQ(hero->temporaryTargeting, Character::Targeting::Back);
    EXPECT_THAT(hero->talentList, ElementsAre(Talent::Exp5, Talent::Rage));
    // The stored weapon has no attack value; the 10 is derived from its upgrade of 5.
    EXPECT_EQ(hero->weapon->addAtk, 10);
    ExpectKept(stored, ToJson(*hero));

    // Values that are unknown or don't suit a hero fall back to a default and don't throw.
    const CharacterPtr odd =
        ReadCharacter({{"race", "Cat"}, {"basicAttack", "NotAttack"}, {"mainClass", "ForMonster"}});
    EXPECT_EQ(odd->race, Character::Race::None);
    EXPECT_EQ(odd->basicAttack, Character::BasicAttackType::NormalHit);
    EXPECT_EQ(odd->mainClass, Skill::Class::None);
    EXPECT_THAT(ReadCharacters(ParseStoredValue("")), IsEmpty());
}

TEST_F(Stored, EquipmentIsRebuiltFromTheTablesPassed) {
    // The copy is taken before the reset, so the sword can only be rebuilt from the tables passed
    // as an argument.
    Tables own = Game::tables;
    own.language = GameLanguage::Korean;
    Game::Reset();

    // Keys are matched regardless of case. The stored type and attack lose to the table: 20 from
    // the sword and 10 from its upgrade give 30, not 999.
    const EquipmentPtr sword =
        ReadEquipment({{"ItemCode", "sword"}, {"UPGRADE", 5}, {"type", "Head"}, {"atk", 999}}, own);
    EXPECT_EQ(sword->name, "검");
    EXPECT_EQ(sword->type, Equipment::EquipType::Weapon);
    EXPECT_EQ(sword->atk + sword->addAtk, 30);
}

TEST_F(Stored, JewelGainsItsPrefixBonusOnceHoweverOftenItIsSaved) {
    const Json stored{{"type", 12},     {"itemCode", "sword"}, {"grade", 2}, {"specialJewelStat", 8},
                      {"dexterity", 2}, {"evade", 1.5}};
    const EquipmentPtr jewel = ReadEquipment(stored);
    // Reading adds 10 to the stored 2. Saving must take it off again, or the next reading would
    // give 22.
    EXPECT_EQ(jewel->dexterity, 12);
    // A jewel does not take over the attack of the item its code names.
    EXPECT_EQ(jewel->atk, 0);
    ExpectKept(stored, ToJson(*jewel));
    EXPECT_EQ(*ReadEquipment(ToJson(*jewel)), *jewel);
}

TEST_F(Stored, UnreadablePiecesKeepTheirPlace) {
    const auto inventory = ReadInventory(Json::parse(
        R"([null, {"itemCode":""}, {"type":10,"specialJewelStat":25}, {"itemCode":"gone"}, {"itemCode":"helm"}])"));
    // The four unreadable entries become null instead of vanishing, so the helm stays at index 4,
    // also when written.
    EXPECT_THAT(inventory, ElementsAre(IsNull(), IsNull(), IsNull(), IsNull(), NotNull()));
    EXPECT_EQ(ToJson(inventory).at(4).at("itemCode"), "helm");
    EXPECT_TRUE(log.Take("specialJewelStat"));
    EXPECT_TRUE(log.Take("gone"));
}

TEST_F(Stored, CountersAreReadByName) {
    const ItemList items = ReadItemList({{"labyKey", 3}, {"awkSton4", 9}, {"unknown", 1}});
    EXPECT_EQ(items.labyKey, 3);
    // This lookup minds case, so "LabyKey" is not the labyKey counter.
    EXPECT_EQ(items.GetItemCount("LabyKey"), 0);
    EXPECT_EQ(ReadItemList(ToJson(items)), items);

    // The trailing underscore marks the reward count, stored beside the face's own count. The code
    // "a1" is not kept.
    const FaceInven faces = ReadFaceInven({{"b1", 5}, {"b1_", 2}, {"e39", 1}, {"a1", 4}});
    EXPECT_EQ(faces.GetRewardCount("b1"), 2);
    EXPECT_EQ(faces.GetCount("a1"), 0);
    EXPECT_EQ(faces.GetFifthGradeHavingCount(), 1);
    EXPECT_EQ(ReadFaceInven(ToJson(faces)), faces);
}

TEST_F(Stored, MailsHideWhenExpiredAndFreshVictoriesWait) {
    const auto mails = ReadMails(Json::parse(R"([{"time":"2026-01-01T12:00:00Z","arenaWin":"+9"},
        {"expireTime":"2026-01-01T12:15:00Z","gold":50,"description":"Gift"}])"));
    const UtcTime noon = mails[0].time;
    // An arena victory stays hidden until 15 minutes have passed and shows at exactly that moment.
    // An expiring mail is still visible at its expiry time.
    EXPECT_FALSE(mails[0].IsVisible(noon + 14min));
    EXPECT_TRUE(mails[0].IsVisible(noon + 15min));
    EXPECT_TRUE(mails[1].IsVisible(noon + 15min));
    EXPECT_FALSE(mails[1].IsVisible(noon + 16min));
    EXPECT_EQ(ReadMails(ToJson(mails)), mails);
}

// The tree sorts its keys by bytes and keeps the last value of a repeated key, so the text object
// must do the same whatever the order of Add. For "k" that leaves 4.
TEST(JsonTextObject, KeepsTheTreesOrderForEveryShapeMetAgain) {
    using Members = std::vector<std::pair<std::string, std::string>>;
    const std::vector<Members> shapes{
        {{"b", "1"}, {"a", "2"}},
        {{"a", "1"}, {"b", "2"}},
        // The same letters in keys of other lengths: "ac" comes before "b", and "ba" before "c".
        {{"b", "1"}, {"ac", "2"}},
        {{"ba", "1"}, {"c", "2"}},
        {{"k", "1"}, {"k", "2"}, {"j", "3"}, {"k", "4"}},
        {{"z\x7f", "d\x7f"}, {"q\"", "x\\y"}, {"tab\t", "\x01"}, {"", "empty"}},
        {{"\xc3\xa9", "\xc3\xa9t\xc3\xa9"}, {"e", "plain"}},
        {},
    };
    // The second round meets shapes that were already written once, so a remembered order has to
    // be as right as a fresh one.
    for (int round = 0; round < 2; ++round) {
        for (const Members& members : shapes) {
            JsonTextObject text;
            Json tree = Json::object();
            for (const auto& [key, value] : members) {
                text.Add(key, value);
                tree[key] = value;
            }
            EXPECT_EQ(std::move(text).Text(), tree.dump()) << round;
        }
    }
    // More shapes than a thread keeps: the orders start again and stay right.
    for (int shape = 0; shape < 1200; ++shape) {
        // Keys sort as text, so "10" comes before "5". At shape 5 both keys are equal and the
        // later "five" wins.
        JsonTextObject text;
        text.Add(std::to_string(shape), shape);
        text.Add("5", "five");
        Json tree = Json::object();
        tree[std::to_string(shape)] = shape;
        tree["5"] = "five";
        ASSERT_EQ(std::move(text).Text(), tree.dump()) << shape;
    }
}

TEST_F(Stored, EachRecordsTextIsTheDumpOfItsTree) {
    PlayerData player = ReadPlayerData(Json::parse(R"({"name":"A \"quoted\" Ünïcode\tname","money":-5,
        "accumulatedPayment":18446744073709551615,"dailyQuest2":true,"sortiePreset":[["a","b"],[]],
        "labyState":"FlipXRotate90","clearedRaid":["r1","r\\2"],"arenaDefenseDeck":"a,,b,,"})"));
    EXPECT_EQ(ToJsonText(player), ToJson(player).dump());
    // Dumping throws on invalid UTF-8, and the direct writer must refuse it too instead of saving
    // broken text.
    player.name = "\xff not UTF-8";
    EXPECT_THROW((void)ToJson(player).dump(), std::exception);
    EXPECT_THROW((void)ToJsonText(player), std::exception);

    const CharacterPtr hero = ReadCharacter(Json::parse(R"({"id":"h1","name":"a},{b","level":10,"talents":"Exp5/Rage",
        "usableSkill":["slash"],"Weapon":{"itemCode":"sword","type":1,"upgrade":5,"locker":true}})"));
    // Of the same kind, as many keys but one other: each is written in the order of its own keys.
    const CharacterPtr helmed = ReadCharacter(Json::parse(R"({"id":"h2","name":"b","level":10,"talents":"Exp5/Rage",
        "usableSkill":["slash"],"Head":{"itemCode":"helm","type":2}})"));
    // Repeating both heroes after an empty character makes the writer switch between key sets and
    // return to earlier ones.
    const std::vector<CharacterPtr> roster{hero, helmed, ReadCharacter(Json::object()), hero, helmed};
    EXPECT_EQ(ToJsonText(roster), ToJson(roster).dump());

    const EquipmentPtr jewel = ReadEquipment({{"type", 12},
                                              {"itemCode", "sword"},
                                              {"grade", 2},
                                              {"specialJewelStat", 8},
                                              {"evade", 1.5},
                                              {"dealAmplification", 0.1}});
    // A null piece is written as null, so it keeps its place in the text as well.
    const std::vector<EquipmentPtr> inventory{jewel, nullptr, ReadEquipment({{"itemCode", "helm"}})};
    EXPECT_EQ(ToJsonText(inventory), ToJson(inventory).dump());
    EXPECT_EQ(ToJsonText(std::span<const EquipmentPtr>{}), "[]");

    const ItemList items = ReadItemList({{"labyKey", 3}, {"awkSton4", 9}});
    EXPECT_EQ(ToJsonText(items), ToJson(items).dump());
    const FaceInven faces = ReadFaceInven({{"b1", 5}, {"b1_", 2}, {"e39", 1}});
    EXPECT_EQ(ToJsonText(faces), ToJson(faces).dump());
    const auto mails = ReadMails(Json::parse(R"([{"time":"2026-01-01T12:00:00Z","arenaWin":"+9"},
        {"expireTime":"2026-01-01T12:15:00Z","gold":50,"description":"Gift\n\u0001"}])"));
    EXPECT_EQ(ToJsonText(mails), ToJson(mails).dump());
    const std::map<std::string, std::string, std::less<>> texts{
        {"b", R"({"kept":"a \"quote\"\n"})"}, {"a", "\x7f\x1f"}, {"c", "Ünï"}};
    EXPECT_EQ(ToJsonText(texts), Json(texts).dump());
    EXPECT_EQ(ToJsonText(std::map<std::string, std::string, std::less<>>{}), "{}");
}

}  // namespace
}  // namespace quorvane
