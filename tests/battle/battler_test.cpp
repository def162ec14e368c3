/*
 * Checks the figures that MakeBattler and SetStatus derive from a Character, and the getters and
 * setters that read or change a Battler afterwards. Sheet tests build a Character, vary it, turn
 * it into a Battler and compare seven figures at once through SheetOf. The later tests take a
 * ready dummy from Field instead, whose round numbers let an expected value be worked out by hand.
 * Battlers made by Field live in the shared `state`, so Field has to run before Ally() is used.
 */
#include <limits>

#include <gmock/gmock.h>

#include "arena.hpp"
#include "data/data_error.hpp"

namespace quorvane::Battle {
namespace {

using BattlerTest = Arena;
using Race = Character::Race;
using Grade = Character::MonsterGrade;
using ::testing::ElementsAre;

/// maxHp, maxMp, atk, matk, speed, criticalHit, criticalResist
using Sheet = std::array<double, 7>;

// The factor 1.0 turns the integer fields into doubles, because braces refuse a narrowing
// conversion from a non-constant int. Tests compare the result exactly, so the expected figures
// must already be rounded as the battler rounds them.
Sheet SheetOf(const Battler& b) {
    return {1.0 * b.maxHp, 1.0 * b.maxMp, 1.0 * b.atk, 1.0 * b.matk, 1.0 * b.speed, b.criticalHit, b.criticalResist};
}

/// Level 20, with STR 31, DEX 22, INT 13, CON 40, WIS 15, LUK 17.
Character Veteran() {
    // Copies the character, so a test may change its veteran without touching another one.
    Character character = *Plain();
    character.level = 20;
    // Assigning through the base class replaces the six base stats and leaves the level and all
    // other fields alone. The values go in by declaration order, in which DEX and INT follow STR.
    static_cast<BaseStats&>(character) = {31, 22, 13, 40, 15, 17};
    return character;
}

TEST_F(BattlerTest, ABlankCharacterHasTheBaseValues) {
    // No SetStatus call is needed here: MakeBattler already computes the sheet.
    const BattlerPtr b = MakeBattler(*Plain());
    EXPECT_EQ(SheetOf(*b), (Sheet{100, 10, 80, 80, 250, 5, 0}));
    EXPECT_THAT((std::array{b->defPercent, b->mdefPercent, b->def, b->mdef}), ElementsAre(50, 45, 0, 0));
    EXPECT_THAT((std::array{b->evade, b->accuracy, b->criticalDamage, b->healCriticalDamage}),
                ElementsAre(1, 98, 150, 150));
}

// The "plain" row is the yardstick, and the other rows differ from it by one trait. The monster
// grades scale its 2207 HP and drop the fraction: normal is half (1103), elite 1.2 times (2648),
// named 2.5 times (5517) and boss 4 times (8828).
TEST_F(BattlerTest, EachTraitChangesTheSheetOnceHoweverOftenItIsComputed) {
    struct Case {
        const char* name;
        void (*change)(Character&);
        Sheet expected;
    };
    const std::vector<Case> cases{
        {"plain", [](Character&) {}, {2207, 539, 356, 267, 428, 23, 18}},
        {"human", [](Character& c) { c.race = Race::Human; }, {2251, 539, 359, 269, 438, 23, 18}},
        {"elf", [](Character& c) { c.race = Race::Elf; }, {2207, 539, 356, 267, 458, 23, 18}},
        {"orc", [](Character& c) { c.race = Race::Orc; }, {2295, 539, 359, 269, 428, 23, 18}},
        {"dark elf", [](Character& c) { c.race = Race::DarkElf; }, {2207, 539, 359, 269, 428, 27, 18}},
        {"devil", [](Character& c) { c.race = Race::Devil; }, {2207, 539, 366, 275, 428, 23, 18}},
        {"haste", [](Character& c) { c.tendency = Character::Tendency::Haste; }, {2207, 539, 348, 261, 470, 23, 17}},
        {"calm", [](Character& c) { c.tendency = Character::Tendency::Composure; }, {2207, 539, 366, 275, 402, 33, 18}},
        {"slowed",
         [](Character& c) { c.lowSpeeding = Character::LowSpeeding::Ninth; },
         {2207, 539, 356, 267, 350, 23, 18}},
        {"weak", [](Character& c) { c.monsterGrade = Grade::Weak; }, {735, 539, 178, 133, 408, 23, 18}},
        {"normal", [](Character& c) { c.monsterGrade = Grade::NormalMonster; }, {1103, 539, 356, 267, 428, 23, 18}},
        {"elite", [](Character& c) { c.monsterGrade = Grade::Elite; }, {2648, 539, 356, 267, 428, 23, 18}},
        {"named", [](Character& c) { c.monsterGrade = Grade::Named; }, {5517, 539, 356, 267, 428, 23, 18}},
        {"boss", [](Character& c) { c.monsterGrade = Grade::Boss; }, {8828, 539, 356, 267, 428, 23, 18}},
        {"portrait", [](Character& c) { c.faceReal = "5 (2)"; }, {3017, 1469, 557, 465, 548, 42, 35}},
        {"awakened warrior",
         [](Character& c) {
             c.awaken = 4;
             c.mainClass = Skill::Class::Warrior;
         },
         {7002, 1624, 590, 498, 568, 45, 38}},
    };
    for (const Case& test : cases) {
        // Each case starts from a fresh veteran, since `change` writes to the character and traits
        // would otherwise pile up.
        Character character = Veteran();
        test.change(character);
        const BattlerPtr battler = MakeBattler(character);
        // This is the second computation, after the one in MakeBattler. A bonus added onto the
        // previous result instead of the base would show up twice here.
        battler->SetStatus();
        EXPECT_EQ(SheetOf(*battler), test.expected) << test.name;
    }
}

TEST_F(BattlerTest, GearAndJewelsAddUp) {
    const auto jewel = [](int grade, int upgrade) {
        auto piece = std::make_shared<Equipment>();
        piece->grade = grade;
        piece->upgrade = upgrade;
        return piece;
    };
    const CharacterPtr c = Plain();
    c->weapon = std::make_shared<Equipment>();
    c->weapon->atk = 30;
    c->weapon->addAtk = 7;
    c->weapon->constitution = 2;
    c->weapon->dealAmplification = 2.5F;
    // Weapon and ring are the same object, so its figures count twice: attack 2 * (30 + 7) = 74
    // and deal amplification 2 * 2.5 = 5. The remaining 50 in attack and magic attack comes from
    // the jewels.
    c->ring = c->weapon;
    c->jewel1 = jewel(6, 5);
    c->jewel3 = jewel(2, 4);
    c->jewel4 = jewel(1, 0);
    c->jewel5 = jewel(6, 5);
    const BattlerPtr b = MakeBattler(*c);
    EXPECT_EQ(SheetOf(*b), (Sheet{200, 10, 80 + 74 + 50, 80 + 50, 250, 25, 0}));
    EXPECT_THAT((std::array{b->ccHit, b->ccResist, 1.0 * b->dealAmplification}), ElementsAre(7, 1, 5));
}

TEST_F(BattlerTest, SpecialDataGivesStatsToBossesAndTalentsToAll) {
    const CharacterPtr c = Plain();
    // Entries are split by commas, and a colon introduces a number. Magic defence rises from 45 to
    // 65, while ordinary defence stays at 50. Unknown words such as "nonsense" are passed over
    // without an error.
    c->monsterSpecialData = "마법방어:20,효저:7,스턴면역,DoubleAttack15,Exp25,nonsense";
    c->monsterGrade = Grade::Boss;
    const BattlerPtr boss = MakeBattler(*c);
    EXPECT_THAT((std::array{boss->mdefPercent, boss->defPercent, boss->immuneStun}), ElementsAre(65, 50, 9999));
    EXPECT_EQ(boss->ccResist, 7);

    // The same text on an elite leaves magic defence at 45 and stun immunity at 0, yet the talent
    // still arrives. Exp25 does not appear in the talent list.
    c->monsterGrade = Grade::Elite;
    const BattlerPtr elite = MakeBattler(*c);
    EXPECT_THAT((std::array{elite->mdefPercent, elite->immuneStun}), ElementsAre(45, 0));
    EXPECT_THAT(elite->talentList, ElementsAre(Talent::DoubleAttack15));

    c->monsterGrade = Grade::Boss;
    // A stat word without its number throws on a boss, unlike an unknown word, which is ignored.
    c->monsterSpecialData = "방어";
    EXPECT_THROW(MakeBattler(*c), DataError);
}

TEST_F(BattlerTest, ChestsAreSizedByThePartyAndExhaustionWearsItDown) {
    // The chest's HP is taken from the party on the field, so an ally has to stand there first:
    // 2000 magic attack * 25 = 50,000, whatever the chest's own stats of 9 would give.
    Field(1, 0);
    EXPECT_EQ(MakeBattler(*Plain(9, "빛나는 궤짝"))->maxHp, DummyMatk * 25);

    const BattlerPtr tired = MakeBattler(Veteran());
    // Exhaustion is set after the sheet was computed, so SetStatus must run again for it to count.
    // Compared with the plain veteran, HP, both attacks and speed fall, while MP and the critical
    // figures stay.
    tired->exploreExhaust = 4;
    tired->SetStatus();
    EXPECT_EQ(SheetOf(*tired), (Sheet{2162, 539, 348, 261, 423, 23, 18}));
}

TEST_F(BattlerTest, OppositeEffectsCancelAndBerserkGrowsWithLostHp) {
    Field(1, 0);
    Battler& b = Ally();
    // Defence up and down cancel to 0, and the two evade effects add to the base of 1: 1 - 35 + 90
    // = 56. Attack gains 30 percent and speed loses 30.
    b.attackUp = b.speedDown = b.defenseUp = b.defenseDown = b.evadeDown = b.evadeHyperUp = b.resistUp = 1;
    EXPECT_THAT((std::array{b.GetAtk(), b.GetSpeed(), b.GetDefensePercent()}), ElementsAre(1300, 700, 0));
    EXPECT_THAT((std::array{b.GetEvade(), b.GetCcResist()}), ElementsAre(1 - 35 + 90, 40));
    // A dummy stands at half HP, where Berserk gives 30 percent: 1300 becomes 1690 on top of the
    // attack buff. Magic attack goes from 2000 to 2600, so attackUp does not touch it.
    b.talentList = {Talent::Berserk};
    EXPECT_THAT((std::array{b.GetAtk(), b.GetMatk()}), ElementsAre(1690, 2600));
}

TEST_F(BattlerTest, EndureSavesOnceAndOnlyFromBelowZero) {
    Field(1, 0);
    Battler& b = Ally();
    b.talentList = {Talent::Endure};
    std::vector<int> left;
    // Exactly 0 does not trigger Endure, the first -5 is turned into 1, and the second ends at 0
    // because the talent is spent. The largest int is cut down to the maximum HP.
    for (const int value : {0, -5, -5, std::numeric_limits<int>::max()}) {
        b.SetHp(value);
        left.push_back(b.hp);
    }
    EXPECT_THAT(left, ElementsAre(0, 1, 0, DummyMaxHp));
}

TEST_F(BattlerTest, OnlyTheGreaterManaTalentCountsAndMpMayGoNegative) {
    Field(1, 0);
    Ally().talentList = {Talent::ConsumeManaReduce10, Talent::ConsumeManaReduce25};
    // Only the 25 percent reduction applies: 2001 * 0.75 = 1500.75, which is cut to 1500. That
    // exceeds the 1200 MP at hand, so the battler ends at -300.
    Ally().ReductionMp(2001);
    EXPECT_EQ(Ally().mp, DummyMp - 1500);
}

TEST_F(BattlerTest, NamesAreResolvedOnceAndShownWithoutTheirTag) {
    const CharacterPtr nameless = Plain(1, "rn:1");
    const std::string drawn = MakeBattler(*nameless)->name;
    EXPECT_NE(drawn, "rn:1");
    // The drawn name is written back to the character, so a later battler made from it keeps the
    // name instead of drawing another.
    EXPECT_EQ(nameless->name, drawn);
    // With false as the second argument a name is looked up or loses everything from the bracket
    // on; with true it comes back as it is.
    EXPECT_EQ(Battler::GetName("궁병", false), "Minion");
    EXPECT_EQ(Battler::GetName("Stranger[7", false), "Stranger");
    EXPECT_EQ(Battler::GetName("Hero[7", true), "Hero[7");
}

}  // namespace
}  // namespace quorvane::Battle
