/*
 * Checks the character rules by calling them on characters built in memory and comparing whole
 * results. Fresh supplies a character of a given level with its starting stats, and each test
 * changes only the members its rule looks at.
 */
#include "data/character_rules.hpp"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Attack = Character::BasicAttackType;

// The level is set before InitStat runs, so the stats are initialised for a character that already
// has it.
Character Fresh(int level) {
    Character character;
    character.level = level;
    character.InitStat();
    return character;
}

TEST(CharacterRules, AutomaticSpendingFollowsTheBasicAttackAndTheStep) {
    struct Case {
        Attack attack;
        bool stone;
        int step;
        BaseStats expected;
    };
    // With the stone 108 points are spent whatever the step, as the stats add up to 114 from a
    // start of 6; without it Shove spends 52. NotAttack spends nothing.
    for (const Case& test : std::initializer_list<Case>{
             {Attack::NormalHit, true, 1, {65, 10, 1, 30, 7, 1}},
             {Attack::Shove, false, 1, {53, 1, 1, 1, 1, 1}},
             {Attack::Heal, true, 1, {1, 10, 65, 27, 10, 1}},
             {Attack::NormalHit, true, 10, {71, 11, 1, 19, 11, 1}},
             {Attack::NotAttack, true, 1, {1, 1, 1, 1, 1, 1}},
         }) {
        Character character = Fresh(50);
        character.basicAttack = test.attack;
        character.isCreateStone = test.stone;
        CharacterRules::AutoInvest(character, test.step);
        EXPECT_EQ(static_cast<const BaseStats&>(character), test.expected) << EnumName(test.attack) << test.step;
    }
}

TEST(CharacterRules, ANameIsLimitedInLettersAndInBytes) {
    // Eight Korean letters take 24 bytes in UTF-8 and pass, nine take 27 and fail. Sixteen Latin
    // letters pass and seventeen fail, though 17 bytes are well below 24, so that limit counts
    // letters.
    for (const auto& [name, refusal] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"가나다라마바사아", ""},
             {"가나다라마바사아자", "이름길다"},
             {"Abcdefghijklmnop", ""},
             {"Abcdefghijklmnopq", "이름길다"},
             {"Two words", "특수문자공백사용불가"},
             {"", "특수문자공백사용불가"},
         }) {
        EXPECT_EQ(CharacterRules::NameRefusal(name), refusal) << name;
    }
}

TEST(CharacterRules, ALevelEndsOnlyWhenItsExperienceIsExceeded) {
    using CharacterRules::Progress;
    const Character character = Fresh(12);
    const int full = Character::GetMaxExp(12);
    EXPECT_EQ(CharacterRules::AfterGaining(character, full), (Progress{12, full}));
    EXPECT_EQ(CharacterRules::AfterGaining(character, full + 1), (Progress{13, 1}));
    // The gain does not fit into 32 bits. It must end at level 50 with no experience left over,
    // not wrap around.
    EXPECT_EQ(CharacterRules::AfterGaining(character, 5'000'000'000), (Progress{50, 0}));
}

TEST(CharacterRules, TheSaveListsItsFieldsInAFixedOrder) {
    Character character = Fresh(9);
    character.luck = 4;
    character.holy = 2;
    character.name = "Ada";
    character.face = "1 (3)";
    character.faceReal = "2 (7)";
    character.skills = {"a", "b"};
    // Position alone identifies a field, so adding or swapping one shifts the rest. The luck of 4
    // is sixth, and the argument 6 follows the holy value of 2; the level is not written.
    EXPECT_EQ(
        CharacterRules::ChangeStatParameter(character, 6),
        R"(1/1/1/1/1/4/Front/Normal/Zero/NormalHit/0/0/0/0/0/0/0/2/6/Ada/1 (3)/2 (7)/Priority/Efficient/["a","b"])");
}

}  // namespace
}  // namespace quorvane
