/*
 * Checks equipment from its upgrade bonuses through its descriptions to its costs and the tests on
 * worn slots. Piece builds from table rows, which suits bonuses and names, while Bare sets just
 * type, grade and upgrade where the rules need nothing else. Descriptions are compared as exact
 * text, so spacing, line ends and the highlight tags are part of what is checked.
 */
#include "data/equipment_rules.hpp"
#include "small_tables.hpp"

namespace quorvane {
namespace {

using Pieces = SmallTables;
using Type = Equipment::EquipType;

EquipmentPtr Piece(std::string_view code, int upgrade = 0) {
    return EquipmentData::GetEquipmentData(code, upgrade);
}

// Needs no tables, so plain tests without the fixture can use it. Stats keep their defaults and no
// upgrade bonus is added.
Equipment Bare(Type type, int grade, int upgrade) {
    Equipment piece;
    piece.type = type;
    piece.grade = grade;
    piece.upgrade = upgrade;
    return piece;
}

TEST_F(Pieces, WeaponAndArmorBonusesCompoundUpToTheCap) {
    const struct {
        int grade, upgrade, weapon, armor;
    } cases[] = {{1, -1, 0, 0},     {1, 10, 10, 10},   {1, 20, 40, 20},    {1, 21, 48, 22},
                 {1, 25, 99, 38},   {1, 30, 247, 74},  {7, 10, 110, 50},   {7, 20, 280, 150},
                 {7, 21, 336, 171}, {7, 25, 696, 288}, {7, 99, 1733, 556}, {8, 10, 0, 0}};
    // Above +20 the figures grow by 20 percent a level for weapons and 14 for armor, and the
    // fraction is dropped once at the end: 40 * 1.2^5 = 99.5 gives 99, while cutting at each level
    // would give 97. Levels past 30 count as 30; a negative level or grade 8 gives 0.
    for (const auto& [grade, upgrade, weapon, armor] : cases) {
        EXPECT_EQ(EquipmentData::GetWeaponUpgradeIncreaseValue(grade, upgrade), weapon) << grade << " +" << upgrade;
        EXPECT_EQ(EquipmentData::GetArmorUpgradeIncreaseValue(grade, upgrade), armor) << grade << " +" << upgrade;
    }
}

TEST_F(Pieces, GetTheBonusOfTheirType) {
    EXPECT_EQ(Piece("sword", 5)->addAtk, 10);
    EXPECT_EQ(Piece("sword", 5)->criticalHit, 5);
    EXPECT_EQ(Piece("staff", 5)->addMAtk, 10);
    // An odd bonus cannot be halved evenly, so the physical side takes the extra point: 7 becomes
    // 4 and 3. The helm splits its 5 the same way into 3 and 2.
    EXPECT_EQ(Piece("mace", 7)->addAtk, 4);
    EXPECT_EQ(Piece("mace", 7)->addMAtk, 3);
    EXPECT_EQ(Piece("helm", 5)->def, 3);
    EXPECT_EQ(Piece("helm", 5)->mdef, 2);
    EXPECT_EQ(Piece("belt", 9)->speed, 2 + 5 * 6);
    EXPECT_EQ(Piece("ring", 2)->dealAmplification, 8);
    EXPECT_EQ(static_cast<BaseStats>(*Piece("amulet", 3)), (BaseStats{33, 29, 29, 29, 29, 29}));
    // A type that is not recognised becomes Null, yet the stats of the row are still read.
    EXPECT_EQ(Piece("odd", 5)->type, Type::Null);
    EXPECT_EQ(Piece("odd", 5)->maxMp, 7);

    EXPECT_EQ(Piece(""), nullptr);
    // An unknown code and a row that cannot be read both throw, so neither can pass for an empty
    // slot.
    EXPECT_THROW(Piece("unknown"), DataError);
    EXPECT_THROW(Piece("broken"), DataError);
}

TEST_F(Pieces, AreFullAtTheCapOfTheirKind) {
    EXPECT_TRUE(Piece("ring", 5)->CheckFullUpgrade());
    EXPECT_FALSE(Piece("helm", 29)->CheckFullUpgrade());
    EXPECT_TRUE(Bare(Type::Jewel6, 1, 5).CheckFullUpgrade());
    // A piece of type Null has no cap, so it is not full at any level, even 99.
    EXPECT_FALSE(Piece("odd", 99)->CheckFullUpgrade());
}

TEST_F(Pieces, DescribeThemselvesAndHighlightChanges) {
    // The listed texts now render as their own keys in braces, which keeps the expected strings
    // free of translations.
    EchoTexts("Weapon atk criticalHit dealAmplification 공증 마증");
    const EquipmentPtr sword = Piece("sword", 5);
    EXPECT_EQ(sword->RenderEquipmentData(), "{Weapon}\n{atk}   30\n{criticalHit}   5\n");
    EXPECT_EQ(sword->GetOptionCount(), 2);

    // The sword without upgrades shows the same atk of 30, since the upgrade goes into addAtk, so
    // that line is never highlighted below.
    const EquipmentPtr before = Piece("sword");
    // A difference of 0.005 counts as no change and 0.02 as one, so rounding noise does not colour
    // a line.
    before->criticalHit = 5.005;
    EXPECT_EQ(sword->GetOptions(before.get()), "{atk}   30\n{criticalHit}   5\n");
    before->criticalHit = 5.02;
    EXPECT_EQ(sword->GetOptions(before.get()), "{atk}   30\n<color=yellow>{criticalHit}   5\n</color>");

    Equipment ring;
    ring.dealAmplification = 0.1F;
    EXPECT_EQ(ring.GetOptions(), "{dealAmplification}   0.1\n");
    EXPECT_EQ(ring.GetJewelOptionCount(), 0);

    EXPECT_EQ(before->GetNameAndUpgradeValue(), "Sword");
    EXPECT_EQ(before->GetNameAndNextUpgradeValue(), "Sword +1");
    EXPECT_EQ(Piece("mace")->GetUpgradeOptionString(1, 5), "{공증}   3\n{마증}   2");
}

TEST_F(Pieces, JewelsShowTheirPrefixAndMainStat) {
    EchoTexts("Jewel4 jdex6 DEX ccResist");
    Equipment jewel = Bare(Type::Jewel4, 6, 3);
    jewel.specialJewelStat = Equipment::SpecialJewelStat::DEX6;
    // Turns the chosen special stat into real stats, so it has to run after the grade and the
    // special stat are set.
    Calculator::AddJewelSpecialStat(jewel);

    EXPECT_EQ(jewel.GetJewelPrefixStatInfo(), "{DEX} +6");
    EXPECT_EQ(jewel.RenderEquipmentDataOnlyOption(), "{DEX}   6\n{ccResist}   16\n\n");
    // The DEX line comes from the special stat and not from upgrading, so it is left out here.
    EXPECT_EQ(jewel.RenderJewelUpgradeOption(nullptr), "{ccResist}   16\n\n");

    // Real texts take over from the echoed ones, because the name pattern itself differs by
    // language: it has a space in English and none in Japanese.
    Load("Language",
         "key|Korean|English|Japanese|Chinese|Spanish\n"
         "보석:수식이름|{0} {1}|{0} {1}|{0}{1}\njdex6|날랜|Deft|俊敏な\nJewel4|페리도트|Peridot|ペリドット\n");
    EXPECT_EQ(jewel.GetNameAndUpgradeValue(), "Deft Peridot +3");
    Game::gameLanguage = GameLanguage::Japanese;
    EXPECT_EQ(jewel.GetNameAndUpgradeValue(), "俊敏なペリドット +3") << "Japanese sets the prefix against the name";
}

TEST(UpgradeCosts, FollowKindGradeAndLevel) {
    // Expand stones start at +20: the weapon needs none at +19 and two at +20. A ring has no stone
    // at all, while a jewel at its cap still names its stone but needs 0 of it.
    const struct {
        Equipment piece;
        std::string_view stone;
        int stones, expandStones;
    } cases[] = {{Bare(Type::Weapon, 4, 19), "upgradeStone2", 1, 0},
                 {Bare(Type::Weapon, 4, 20), "upgradeStone2", 1, 2},
                 {Bare(Type::Shoes, 7, 25), "upArmorStone3", 4, 3},
                 {Bare(Type::Head, 8, 25), "", 0, 0},
                 {Bare(Type::Ring, 3, 25), "", 0, 0},
                 {Bare(Type::Jewel1, 6, 4), "jewelUpgrade", 30, 0},
                 {Bare(Type::Jewel1, 6, 5), "jewelUpgrade", 0, 0},
                 {Bare(Type::Jewel1, 7, -1), "jewelUpgrade", 0, 0}};
    for (const auto& [piece, stone, stones, expandStones] : cases) {
        SCOPED_TRACE(fmt::format("{} of grade {} +{}", EnumName(piece.type), piece.grade, piece.upgrade));
        EXPECT_EQ(Calculator::GetUpgradeStoneCode(piece), stone);
        EXPECT_EQ(Calculator::GetRequireUpgradeStoneNumber(piece), stones);
        EXPECT_EQ(Calculator::GetRequireExpandStoneNumber(piece), expandStones);
    }
}

TEST(WearTests, LookAtTheRightSlots) {
    Character hero;
    EXPECT_FALSE(Calculator::CheckEquippedEquipment(hero));
    EXPECT_FALSE(Calculator::CheckLowUpgradeEquip(hero));

    for (const Type slot : {Type::Weapon, Type::Head, Type::Top, Type::Bottom, Type::Gloves, Type::Shoes}) {
        // Asked before each slot is filled, so the answer must stay true until the sixth and last
        // piece is on.
        EXPECT_TRUE(Calculator::CheckNotEquippedEquip(hero));
        hero.Slot(slot) = Bare(slot, 1, 10).Copy();
    }
    // A ring at +0 must not count as a low upgrade, which shows that the check looks only at
    // weapon and armor.
    hero.Slot(Type::Ring) = Bare(Type::Ring, 1, 0).Copy();
    EXPECT_NE(hero.ring, nullptr);
    EXPECT_FALSE(Calculator::CheckNotEquippedEquip(hero));
    EXPECT_FALSE(Calculator::CheckLowUpgradeEquip(hero));
    EXPECT_FALSE(Calculator::CheckEquippedOneJewel(hero));

    // One jewel at +2 satisfies all three checks at once: it is upgraded, still low, and leaves
    // other jewel slots empty.
    hero.jewel3 = Bare(Type::Jewel3, 1, 2).Copy();
    EXPECT_TRUE(Calculator::CheckEquippedUpgradedJewel(hero));
    EXPECT_TRUE(Calculator::CheckLowUpgradeJewel(hero));
    EXPECT_TRUE(Calculator::CheckNotEquippedJewel(hero));

    // The copy must own its jewel; if only the pointer were copied, the hero's jewel would change
    // to 5 as well.
    Calculator::DeepCopy(hero)->jewel3->upgrade = 5;
    EXPECT_EQ(hero.jewel3->upgrade, 2);
}

}  // namespace
}  // namespace quorvane
