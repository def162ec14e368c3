/*
 * Checks the buying of skills and the paid reset of skill points. A purchase names a character by
 * index and a skill by code, as in "0/code", and SkillOf picks a fitting code from the tables so
 * that the tests name no skill themselves. Each test first sets gold, cleared stage and levels
 * through Prepare, then calls the server function and reads the stored player.
 */
#include <map>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "data/skill_rules.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using testing::IsEmpty;
using Class = Skill::Class;

// Returns the first player skill of the class and tier. If the tables have none it throws, which
// fails the test instead of trying an empty code.
std::string SkillOf(Class skillClass, int tier) {
    const Tables& tables = SharedContent()->tables;
    for (const std::string& code : SkillRules::PlayerSkills(tables)) {
        const SkillPtr skill = tables.skillListDB.GetSkta(code, tables.language);
        if (skill->skillClass == skillClass && skill->skillRequireClassLevel == tier) {
            return code;
        }
    }
    throw std::logic_error("no such skill");
}

using SkillFunctions = FunctionTest;

TEST_F(SkillFunctions, ASkillIsLearnedOnceForThePriceOfItsTierWhateverTheClassPoints) {
    Prepare([](Player& player) {
        // The skills are bought for character 0, but the level that opens the tiers belongs to
        // this second one: the level of another character is enough.
        player.AddCharacter("Elder", Character::Race::Elf, Class::Rogue).level = Value("Level5SkillUnlock");
        player.Data().clearedStage = Value("AnotherUnlock");
    });
    for (const auto& [tier, price] : std::map<int, int>{{1, 10}, {2, 40}, {3, 300}, {4, 2'400}, {5, 13'000}}) {
        const std::string code = SkillOf(Class::Holy, tier);
        Prepare([&](Player& player) { player.Data().money = price - 1; });
        Refuses("PurchaseSkill", "0/" + code);
        // Enough for two, so the second attempt fails because the skill is known and not for lack
        // of gold. For tier 2, 39 is refused and 80 leaves 40.
        Prepare([&](Player& player) { player.Data().money = 2 * price; });
        EXPECT_THAT(Succeeds("PurchaseSkill", "0/" + code), IsEmpty());
        Refuses("PurchaseSkill", "0/" + code);
        EXPECT_EQ(Stored().money, price);
        EXPECT_EQ(Stored().characters[0]->usableSkills.back(), code);
    }
    // A bought skill becomes usable but is not put among the character's chosen skills.
    EXPECT_THAT(Stored().characters[0]->skills, IsEmpty());
    EXPECT_THAT(Stored().characters[1]->usableSkills, IsEmpty());
}

TEST_F(SkillFunctions, LockedAndMonsterSkillsAreNotForSale) {
    Prepare([](Player& player) {
        // Plenty of gold, so that none of the refusals below can be about the price.
        player.Data().money = 100'000'000;
        player.Data().clearedStage = Value("HunterUnlock") - 1;
        player.CharacterAt(0).level = Value("Level2SkillUnlock") - 1;
    });
    for (const std::string& code :
         {SkillOf(Class::Hunter, 1), SkillOf(Class::Curse, 1), SkillOf(Class::Warrior, 2), std::string{"nothing"}}) {
        Refuses("PurchaseSkill", "0/" + code);
    }
    const SkillList& table = SharedContent()->tables.skillListDB;
    for (int row = 1; row < table.LineSize(); ++row) {
        if (table.IsMonsterOnly(row)) {
            Refuses("PurchaseSkill", "0/" + table.Cell(row, "code"));
        }
    }
    // The player has one character, so index 1 names nobody and the request is rejected rather
    // than refused.
    Rejects("PurchaseSkill", "1/" + SkillOf(Class::Rogue, 1));
    // Shows that the same player can buy an open skill, so the refusals above were due to the
    // skills.
    Succeeds("PurchaseSkill", "0/" + SkillOf(Class::Rogue, 1));
}

TEST_F(SkillFunctions, ThePaidResetOnlyTakesTheGold) {
    // Exactly the price: the first reset takes it all and the second finds nothing.
    Prepare([](Player& player) { player.Data().money = Value("AdGold"); });
    EXPECT_THAT(Succeeds("InitSkillPointsPurchaseMoney"), IsEmpty());
    EXPECT_EQ(Stored().money, 0);
    Refuses("InitSkillPointsPurchaseMoney");
}

}  // namespace
}  // namespace quorvane::server
