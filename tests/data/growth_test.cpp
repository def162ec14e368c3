/*
 * Checks the character growth rules against the small tables that the shared fixture supplies:
 * points and slots per level, integrity resets, class choice, rendered names and talents. Most
 * tests build a hero through one helper, overwrite a few fields and call the calculator on the
 * result. The hero is plain data changed in place, so later expectations in a test depend on the
 * assignments and resets above them.
 */
#include "data/growth.hpp"

#include <map>

#include "small_tables.hpp"

namespace quorvane {
namespace {

using namespace Calculator;
using testing::ElementsAre;
using testing::IsEmpty;
using Growth = SmallTables;
using Class = Skill::Class;

// Level and main class are set before the Init calls. The tests count on a strength of 1 and one
// invested warrior point afterwards.
Character Warrior(int level) {
    Character character;
    character.level = level;
    character.mainClass = Class::Warrior;
    character.InitStat();
    character.InitSkillPoint();
    return character;
}

TEST_F(Growth, PointsAndSlotsRiseWithTheLevel) {
    // Rows sit at the levels where a value changes: level 6 has no free point and level 7 has one.
    // A nextSlotAt of 0 means that no further slot follows, as at 49 with 6 slots.
    const struct {
        int level, freeSkillPoints, slots, nextSlotAt;
    } cases[] = {{1, 0, 0, 2},   {2, 0, 1, 5},   {6, 0, 2, 10},  {7, 1, 2, 10}, {12, 2, 3, 16}, {16, 2, 4, 24},
                 {17, 3, 4, 24}, {22, 4, 4, 24}, {44, 4, 5, 45}, {49, 4, 6, 0}, {50, 5, 6, 0}};
    for (const auto& [level, freeSkillPoints, slots, nextSlotAt] : cases) {
        EXPECT_EQ(GetRemainSkillPoint(Warrior(level)), freeSkillPoints) << level;
        EXPECT_EQ(MaxSkillCount(Warrior(level)), slots) << level;
        EXPECT_EQ(NextIncreaseMaxSkillCountLevel(Warrior(level)), nextSlotAt) << level;
    }

    Character hero = Warrior(10);
    EXPECT_EQ(GetRemainStatPoint(hero), 12);
    hero.isCreateStone = true;
    hero.addStatPoint = 2;
    EXPECT_EQ(GetRemainStatPoint(hero), 30);

    // A level below the range gives 1 instead of failing.
    EXPECT_EQ(GetMaxExp(-3), 1);
    EXPECT_EQ(GetMaxExp(49), 982881);
    EXPECT_EQ(GetMaxExp(99), 500000000);
}

TEST_F(Growth, HugeValuesDoNotWrapIntoValidOnes) {
    Character cheat = Warrior(10);
    // True from the checks means the budget is broken. Summed in 32 bits, two INT_MAX values would
    // wrap to -2 and seem affordable.
    cheat.strength = cheat.luck = cheat.warrior = cheat.rogue = INT_MAX;
    EXPECT_TRUE(CheckStatIntegrity(cheat));
    EXPECT_TRUE(CheckSkillPointIntegrity(cheat));
}

TEST_F(Growth, ResetsTouchOnlyWhatIsInvalid) {
    Character hero = Warrior(10);
    // Strength starts at 1 and level 10 grants 12 points, so 13 spends exactly the budget and 14
    // is one too many.
    hero.strength = 13;
    hero.skills = {"slash", "rest"};
    hero.basicAttack = Character::BasicAttackType::Heal;
    ApplyIntegrityResets(hero);
    EXPECT_EQ(hero.basicAttack, Character::BasicAttackType::NormalHit);
    EXPECT_EQ(hero.strength, 13);
    EXPECT_THAT(hero.skills, ElementsAre("slash", "rest"));

    // The attack is checked before the points are taken back, so it stays.
    hero.strength = 14;
    // Level 10 has one free skill point, so two in holy overspend. The reset leaves only the one
    // invested point.
    hero.holy = 2;
    hero.basicAttack = Character::BasicAttackType::Heal;
    hero.usableSkills = {"slash"};
    ApplyIntegrityResets(hero);
    EXPECT_EQ(hero.basicAttack, Character::BasicAttackType::Heal);
    EXPECT_EQ(hero.strength, 1);
    EXPECT_EQ(GetInvestSkillPointCount(hero), 1);
    EXPECT_THAT(hero.skills, IsEmpty());
    EXPECT_THAT(hero.usableSkills, ElementsAre("slash"));
}

TEST_F(Growth, UnusableOrTooManySkillsAreUnequipped) {
    // Level 4 has one slot, so the last pair fails by its number. The single skills fail because
    // this hero can't use them.
    const std::vector<std::string> cases[] = {{"cleave"}, {"stab"}, {"bite"}, {"unknown"}, {"slash", "rest"}};
    for (const auto& skills : cases) {
        Character hero = Warrior(4);
        hero.skills = skills;
        ApplyIntegrityResets(hero);
        EXPECT_THAT(hero.skills, IsEmpty()) << skills.front();
    }
}

TEST_F(Growth, ClassesComeFromPointsWithTiesToTheEarlierClass) {
    EchoTexts("전사 도적");
    Character hero = Warrior(30);
    EXPECT_EQ(hero.RenderClass(), "{전사}");
    // One point each is a tie, which Warrior wins; the second rogue point swaps the main class and
    // the subclass.
    hero.rogue = 1;
    EXPECT_EQ(hero.RenderClass(), "{전사} / {도적}");
    hero.rogue = 2;
    EXPECT_EQ(GetHighestClass(hero), Class::Rogue);
    EXPECT_EQ(hero.GetSubClass(), Class::Warrior);
}

TEST_F(Growth, MonstersTakeTheirClassesFromTheirSkills) {
    const struct {
        std::vector<std::string> skills;
        Class first, second;
    } cases[] = {
        {{"slash", "cleave", "shot"}, Class::Warrior, Class::Hunter},
        {{"slash", "stab", "bite"}, Class::Rogue, Class::Warrior},
        {{"slash", "stab", "shot"}, Class::Rogue, Class::Hunter},
        {{"bite", "rest", "breath"}, Class::Pyromancer, Class::ForMonster},
        {{"bite"}, Class::None, Class::ForMonster},
        {{}, Class::None, Class::None},
    };
    Character monster;
    monster.isBattler = true;
    for (const auto& [skills, first, second] : cases) {
        monster.skills = skills;
        EXPECT_EQ(GetMonsterSkillClass(monster), std::pair(first, second)) << Join(skills, ",");
    }

    Character rival;
    // Without points the class is None. The name "rn:1" makes the skills decide, yet it does not
    // count as a random name.
    rival.skills = {"stab"};
    EXPECT_EQ(GetHighestClass(rival), Class::None);
    rival.name = "rn:1";
    EXPECT_EQ(GetHighestClass(rival), Class::Rogue);
    EXPECT_FALSE(rival.HasRandomName());
}

TEST_F(Growth, SettingsWithoutATextGiveNone) {
    EchoTexts("각0 각4 언데드");
    Character hero;
    hero.race = Character::Race::Undead;
    hero.awaken = 4;
    EXPECT_EQ(hero.RenderRace() + hero.RenderAwaken(), "{언데드}{각4}");

    hero.race = Character::Race::None;
    // Race None and NotAttack render as nothing, while awaken 5 falls back to the text for 0.
    hero.awaken = 5;
    hero.basicAttack = Character::BasicAttackType::NotAttack;
    EXPECT_EQ(hero.RenderRace() + hero.RenderAwaken() + hero.RenderBasicAttackType(), "{각0}");
    EXPECT_TRUE(log.Take("???"));
}

TEST_F(Growth, TalentsAreReadByNameOrNumber) {
    EchoTexts("Endure 재능없음");
    // Empty, unknown and out-of-range entries are dropped and the rest close up: 93 is the last
    // valid number, 94 is not.
    const std::vector<Talent> talents = ParseTalents("Endure//93/Bogus/94/Exp15/Exp8");
    EXPECT_EQ(JoinTalents(talents), "Endure/ResistReductionGauge60/Exp15/Exp8");
    // The result is 15, not the sum 23 of both Exp talents.
    EXPECT_EQ(TalentExpPercent(talents), 15);
    EXPECT_EQ(RenderTalentSlot(talents, 0), "{Endure}");
    EXPECT_EQ(RenderTalentSlot(talents, 4), "{재능없음}");
    EXPECT_EQ(RenderStringTalent(static_cast<Talent>(94)), "{재능없음}");
}

TEST_F(Growth, TalentRollsFollowTheirOdds) {
    constexpr double Rolls = 200'000;
    std::map<Talent, int> counts;
    for (int roll = 0; roll < Rolls; ++roll) {
        ++counts[RandomTalent()];
    }
    // The size is read before the loop below, because counts[talent] would insert a talent that
    // was never rolled.
    EXPECT_EQ(counts.size(), 89U);
    EXPECT_EQ(counts.begin()->first, Talent::WarriorSkillDamageUp10);
    for (const auto& [talent, oneIn] : {std::pair{Talent::Endure, 29},
                                        {Talent::HolySkillDamageUp25, 696},
                                        {Talent::RogueSkillDamageUp10, 348},
                                        {Talent::SpeedUp80LastPosition, 522},
                                        {Talent::DoubleAttack35, 87}}) {
        // The rarest talent here, one in 696, is expected about 287 times with a deviation near
        // 17, so a 20 percent margin rarely fails by chance.
        EXPECT_NEAR(counts[talent] * oneIn / Rolls, 1, 0.2) << EnumName(talent);
    }
}

}  // namespace
}  // namespace quorvane
