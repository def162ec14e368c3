
/*
 * Drives the item services with the text parameters that a client sends, then compares the answer
 * lines and the stored player. A test sets up its inventory and amounts, fixes the next roll where
 * chance decides, makes the call and reads the result back. Positions count from zero in the
 * inventory as it is at that moment, so a call that moves or consumes a piece shifts the numbers
 * used by the next one. Failures come in two kinds, Refuses and Rejects, and a test states which
 * one it expects.
 */
#include "data/usable_items.hpp"
#include "server/jewels.hpp"
#include "support/rolls.hpp"
#include "support/server/function_test.hpp"
#include "support/server/pieces.hpp"

namespace quorvane::server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum Equipment::EquipType;

// Pieces are compared in a short form such as sword2+5, where a piece at +0 has no suffix.
class ItemFunctions : public FunctionTest {
protected:
    // The defaults let a test write {"helm2"} for an unlocked piece at +0.
    struct Piece {
        std::string code;
        int upgrade = 0;
        bool locked = false;
    };

    /// Replaces the equipment inventory.
    void Own(const std::vector<Piece>& pieces) {
        // The order given becomes the positions 0, 1, 2 and so on. Pieces already worn stay on,
        // because only the inventory is cleared.
        Prepare([&](Player& player) {
            player.Data().equipInventory.clear();
            for (const Piece& piece : pieces) {
                player.AddEquipment(piece.code, piece.upgrade).locker = piece.locked;
            }
        });
    }

    void OwnJewel(int grade, Equipment::EquipType socket) {
        // Adds to the end. The grade and the socket are fixed, while the rest of the jewel is
        // rolled, so tests must not rely on its stats.
        Prepare([&](Player& player) {
            player.Data().jewelInventory.push_back(RollJewel(*SharedContent(), grade, socket));
        });
    }

    void RejectsAll(std::string_view name, std::initializer_list<std::string_view> parameters) {
        for (const std::string_view parameter : parameters) {
            SCOPED_TRACE(parameter);
            Rejects(name, parameter);
        }
    }

    Lines Pieces() { return Brief(Stored().equipInventory); }
    // Looks at the first character only, and gives null for an empty slot.
    EquipmentPtr Worn(Equipment::EquipType slot) { return Stored().characters[0]->Slot(slot); }
};

TEST_F(ItemFunctions, APieceGoesIntoAFreeSlotAndComesBackLastForGold) {
    Own({{"helm2"}, {"sword2", 5, true}, {"axe2"}});
    // The parameter is a position and a character. Position 3 is one past the three pieces, and
    // there is no character 1.
    RejectsAll("Equip", {"3,0", "-1,0", "0,1", "0", ""});
    Succeeds("Equip", "1,0");
    EXPECT_TRUE(Worn(Weapon)->locker);
    // Position 1 is now the axe, since the sword has left the inventory. It is refused because the
    // weapon slot is taken.
    Refuses("Equip", "1,0");

    RejectsAll("Unequip", {"Head,0", "Jewel1,0", "Null,0", "Sword,0", "Weapon,1"});
    // The price is ten gold: nine is refused, and ten leaves nothing.
    Hold("gold", 9);
    Refuses("Unequip", "Weapon,0");
    Hold("gold", 10);
    Succeeds("Unequip", "Weapon,0");
    EXPECT_THAT(Pieces(), ElementsAre("helm2", "axe2", "sword2+5"));
    EXPECT_EQ(Stored().money, 0);
}

TEST_F(ItemFunctions, JewelsHaveTheirOwnSocketsPricesAndInventory) {
    OwnJewel(6, Jewel4);
    OwnJewel(1, Jewel4);
    Succeeds("JewelEquip", "0,0");
    Refuses("JewelEquip", "0,0");
    Rejects("Unequip", "Jewel4,0");
    Refuses("AllUnequip", "0");
    // Taking the jewel off costs 729, which leaves one gold.
    Hold("gold", 730);
    Succeeds("JewelUnequip", "Jewel4,0");
    EXPECT_EQ(Stored().money, 1);

    // The grade 6 jewel came back last, at position 1. Once the jewel before it is dumped, it
    // moves to 0.
    Succeeds("JewelLock", "1");
    Refuses("DumpJewel", "1");
    Succeeds("DumpJewel", "0");
    EXPECT_EQ(Stored().jewelInventory.at(0)->grade, 6);
}

TEST_F(ItemFunctions, AutoEquipPicksWhatSuitsAndAllUnequipPricesTheBeltAsArmour) {
    // With this intelligence the staff suits the character better than the sword of a higher
    // number.
    Prepare([](Player& player) { player.CharacterAt(0).intelligence = 40; });
    Own({{"helm1"}, {"sword5"}, {"staff2"}, {"helm3"}, {"belt2", 3}, {"ring2", 4}, {"helm3", 5}});
    Succeeds("AutoEquip", "0");
    EXPECT_THAT(Pieces(), ElementsAre("helm1", "sword5", "helm3"));
    Refuses("AutoEquip", "0");

    Hold("gold", 2 + 10 + 2 + 25 - 1);
    Refuses("AllUnequip", "0");
    // The four pieces cost 39 gold together, and one less takes none of them off. They come back
    // after the rest in the order of their slots, not in their old order.
    Hold("gold", 2 + 10 + 2 + 25);
    Succeeds("AllUnequip", "0");
    EXPECT_THAT(Pieces(), ElementsAre("helm1", "sword5", "helm3", "staff2", "helm3+5", "belt2+3", "ring2+4"));
}

TEST_F(ItemFunctions, ADiscardTakesExactlyThePositionsNamedOrNothing) {
    Own({{"sword1"}, {"sword2"}, {"sword3"}, {"sword4"}, {"sword5"}});
    EXPECT_THAT(Succeeds("EquipLock", "2"), IsEmpty());
    // Position 2 is locked, so the whole request fails. The list left at the end shows that
    // positions 0 and 4 were not taken.
    Refuses("DumpEquip", "0/2/4");
    RejectsAll("DumpEquip", {"", "1/1", "1/5", "1/", "-1"});
    // Both numbers refer to the inventory before the discard, so sword4 and sword1 go.
    EXPECT_THAT(Succeeds("DumpEquip", "3/0"), ElementsAre("reload"));
    EXPECT_THAT(Pieces(), ElementsAre("sword2", "sword3", "sword5"));
}

TEST_F(ItemFunctions, ChanceStonesCountOnlyWhenHeldAndOfUse) {
    struct Case {
        int level;
        std::string_view flags;
        int stonesHeld;
        int roll;
        std::string outcome;
        int stonesSpent;
    };
    // Pairs of rolls mark the edge of each chance at +12: below 65 without a stone, below 70 with
    // the first and below 80 with the second. With both flags set the better stone counts and only
    // one is spent. A flag without a stone changes nothing, and at +9 and +20 no stone is used up.
    const Case cases[] = {
        {12, "False/False", 1, 64, "sword2+13", 0}, {12, "False/False", 1, 65, "sword2+11", 0},
        {12, "True/False", 1, 69, "sword2+13", 1},  {12, "True/False", 1, 70, "sword2+11", 1},
        {12, "False/True", 1, 79, "sword2+13", 1},  {12, "False/True", 1, 80, "sword2+11", 1},
        {12, "True/True", 1, 79, "sword2+13", 1},   {12, "False/True", 0, 70, "sword2+11", 0},
        {9, "True/False", 1, 0, "sword2+10", 0},    {20, "False/True", 1, 70, "sword2+19", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("+{} {} roll {}", test.level, test.flags, test.roll));
        Own({{"sword2", test.level}});
        Hold("upgradeStone", 3);
        Hold("exs1", 1);
        Hold("ipSt", test.stonesHeld);
        Hold("ipSt2", test.stonesHeld);
        NextRollIs(test.roll);
        const Lines lines = Succeeds("WeaponUpgrade", fmt::format("0/{}/-1/Null", test.flags));

        const PlayerData player = Stored();
        EXPECT_THAT(Brief(player.equipInventory), ElementsAre(test.outcome));
        EXPECT_EQ(lines.front() == "failed", player.equipInventory[0]->upgrade < test.level);
        // Both kinds start with the same amount, so the sum shows how many were spent in all.
        EXPECT_EQ(player.itemList.ipSt + player.itemList.ipSt2, (2 * test.stonesHeld) - test.stonesSpent);
        EXPECT_EQ(player.itemList.upgradeStone, 0);
        // The extra item is consumed only from +20 on.
        EXPECT_EQ(player.itemList.exs1, test.level >= 20 ? 0 : 1);
    }
}

TEST_F(ItemFunctions, AnUpgradeThatCannotBeMadeNeverReadsAsAMiss) {
    Own({{"sword2", 20}, {"sword2", 30}, {"sword2", 0, true}, {"ring2"}, {"helm2"}});
    Hold("upgradeStone", 50);
    Hold("upArmorStone", 2);
    // The one line expected here is the shortage. A "failed" line would tell the player that a try
    // was made and lost.
    EXPECT_THAT(Refuses("WeaponUpgrade", "0/False/False/-1/Null"), ElementsAre("notEnoughItem"));
    EXPECT_THAT(Refuses("WeaponUpgrade10", "4/False/False/-1/Null"), ElementsAre("notEnoughItem"));
    EXPECT_THAT(Refuses("AccessoryUpgradeStone", "3,-1,-1,Null"), ElementsAre("notEnoughItem"));
    // Among these are a piece at +30, a locked one, an accessory, a position past the end, an
    // empty worn slot and a request that names both a position and a slot.
    RejectsAll("WeaponUpgrade",
               {"1/False/False/-1/Null", "2/False/False/-1/Null", "3/False/False/-1/Null", "5/False/False/-1/Null",
                "-1/False/False/0/Weapon", "-1/False/False/0/Null", "0/False/False/0/Weapon", "0/Maybe/False/-1/Null"});
    Rejects("WeaponUpgrade20", "0/False/False/-1/Null");
}

TEST_F(ItemFunctions, ARunReportsEachStepAndEndsWithItsStonesOrAtItsGoal) {
    Own({{"sword2"}, {"helm4", 19}});
    // Seven stones pay for two steps but not for a third, which ends the run without an error.
    Hold("upgradeStone", 7);
    EXPECT_THAT(Succeeds("WeaponUpgrade10", "0/False/False/-1/Null"),
                ElementsAre("success : 1", "success : 2", "notEnoughItem", "reload"));

    Hold("upArmorStone2", 50);
    Hold("exs1", 50);
    NextRollIs(BestRoll);
    EXPECT_THAT(Succeeds("WeaponUpgrade20", "1/False/False/-1/Null"), ElementsAre("success : 20", "reload"));
    // The last line is "reload", so one is taken off to count the steps. The rolls are left open
    // here, so only the upper bound of 30 steps is certain.
    const auto steps = std::ssize(Succeeds("WeaponUpgrade30", "1/False/False/-1/Null")) - 1;
    EXPECT_LE(steps, 30);
    EXPECT_LT(Stored().itemList.exs1, 50);
}

TEST_F(ItemFunctions, AnAccessoryUpgradeConsumesItsTwinAndAMissTheAccessoryToo) {
    Own({{"ring2"}, {"sword1"}, {"ring2", 5}, {"ring2", 1}, {"ring3"}, {"ring2"}, {"ring2"}});
    // The ingredient may not be the piece itself, an upgraded twin or an accessory with another
    // code.
    for (const char* wrongIngredient : {"0,0,-1,Null", "2,3,-1,Null", "2,4,-1,Null"}) {
        EXPECT_THAT(Refuses("AccessoryUpgrade", wrongIngredient), ElementsAre("notEnoughItem"));
    }
    NextRollIs(BestRoll);
    EXPECT_THAT(Succeeds("AccessoryUpgrade", "2,0,-1,Null"), ElementsAre("reload"));
    EXPECT_THAT(Pieces(), ElementsAre("sword1", "ring2+6", "ring2+1", "ring3", "ring2", "ring2"));
    NextRollIs(WorstRoll);
    // The earlier success removed position 0, so the ring at +6 is now at 1. The miss takes it
    // along with its twin at 4.
    EXPECT_THAT(Succeeds("AccessoryUpgrade", "1,4,-1,Null"), ElementsAre("failed", "reload"));
    EXPECT_THAT(Pieces(), ElementsAre("sword1", "ring2+1", "ring3", "ring2"));

    Own({{"belt2", 8}, {"belt2"}});
    Succeeds("Equip", "0,0");
    Hold("accessoryStone", 1);
    NextRollIs(WorstRoll);
    // Position -1 means a worn piece, named by character and slot. The stone replaces the twin, so
    // the spare belt must survive.
    EXPECT_THAT(Succeeds("AccessoryUpgradeStone", "-1,-1,0,Belt"), Contains("failed"));
    EXPECT_EQ(Worn(Belt), nullptr);
    EXPECT_THAT(Pieces(), ElementsAre("belt2"));
}

TEST_F(ItemFunctions, AJewelGainsOptionsAndOnlyItsLastUpgradeCanBeDouble) {
    OwnJewel(6, Jewel2);
    // The exact cost of all five levels, so the zero at the end shows that each was charged once.
    Hold("jewelUpgrade", 2 + 6 + 12 + 18 + 30);
    const Equipment first = *Stored().jewelInventory[0];
    for (int level = 1; level <= 5; ++level) {
        NextRollIs(BestRoll);
        const Lines lines = Succeeds("UpgradeJewel", "0/-1/Null");
        EXPECT_THAT(lines, Contains(StartsWith("RuneData:")));
        // The best roll is set at every level, yet only the fifth may answer "double".
        EXPECT_EQ(lines.front() == "double", level == 5);
        EXPECT_EQ(Stored().jewelInventory[0]->GetOptionCount(), std::min(first.GetOptionCount() + level, Value("mOC")));
    }
    // Compares just the BaseStats part, which upgrades must leave alone while options are added.
    EXPECT_EQ(static_cast<const BaseStats&>(*Stored().jewelInventory[0]), static_cast<const BaseStats&>(first));
    EXPECT_EQ(Stored().itemList.jewelUpgrade, 0);
    Rejects("UpgradeJewel", "0/-1/Null");
}

TEST_F(ItemFunctions, BoxesHoldTheGradesOfTheirNamesAndNeedOneFreePlace) {
    for (const JewelBox& box : JewelBoxes) {
        Prepare([](Player& player) { player.Data().jewelInventory.clear(); });
        Hold(box.itemCode, 21);
        EXPECT_THAT(Succeeds(box.function, "20"), Contains(StartsWith("RuneData:")).Times(20));
        Refuses(box.function, "5");
        Rejects(box.function, "0");
        for (const EquipmentPtr& jewel : Stored().jewelInventory) {
            // The digits in an item code name its grades: a jewel from jewel12 must be of grade 1
            // or 2.
            EXPECT_THAT(std::string(box.itemCode), testing::HasSubstr(std::to_string(jewel->grade)));
        }
    }
    Hold("jewel12", 6);
    Prepare([](Player& player) {
        auto& jewels = player.Data().jewelInventory;
        // Fills the inventory to one below its limit. One free place is enough to open five boxes,
        // and after that even one is refused, although a box is left.
        jewels.resize(static_cast<std::size_t>(Value("initE") - 1), jewels.front());
    });
    Succeeds("UseJewel12", "5");
    Refuses("UseJewel12", "1");
}

TEST_F(ItemFunctions, UsedItemsBecomeGoldKeysAndTickets) {
    for (const char* code : {"randg2", "labyKey", "bountyGet", "ironOre"}) {
        Hold(code, 5);
    }
    const PlayerData before = Stored();
    const Lines lines = Succeeds("GoldPocket", "randg2/2");
    Succeeds("UseLabyrinthKey", "5");
    Succeeds("BountyGet", "1");
    ASSERT_THAT(lines, ElementsAre("val-goldP", StartsWith("gGold:"), StartsWith("gGold:")));
    // Skips the six characters of "gGold:" to read the amounts, whose sum must equal the gold
    // gained.
    EXPECT_EQ(Stored().money - before.money, ParseInt(lines[1].substr(6)) + ParseInt(lines[2].substr(6)));
    EXPECT_EQ(Stored().labyrinthKey, before.labyrinthKey + 5);
    EXPECT_EQ(Stored().bountyTicket, before.bountyTicket + 1);

    Refuses("GoldPocket", "randg2/5");
    Refuses("UseLabyrinthKey", "1");
    RejectsAll("GoldPocket", {"ironOre/1", "randg2/0", "randg2/-1", "randg2"});
}

TEST_F(ItemFunctions, CraftingTakesAllOrNothing) {
    Hold("ironOre", 9999);
    Hold("upgradeStone", 0);
    Hold("gold", 99);
    // Ten packs of five cost 100 gold and ten ore. One gold short takes nothing, as the ore count
    // after the success shows.
    Refuses("CraftingMulti", "upgradeStone-5/10");
    Hold("gold", 100);
    Succeeds("CraftingMulti", "upgradeStone-5/10");
    EXPECT_EQ(Stored().itemList.upgradeStone, 50);
    EXPECT_EQ(Stored().itemList.ironOre, 9989);
    EXPECT_EQ(Stored().money, 0);
    // Counts requests and not packs, so ten packs add one.
    EXPECT_EQ(Stored().craftingCount, 1);

    // Ten thousand would not fit under the holding cap.
    Hold("gold", 1'000'000);
    Refuses("CraftingMulti", "upArmorStone-10/1000");
    RejectsAll("CraftingMulti",
               {"upgradeStone-5/4", "upgradeStone-5/0", "upgradeStone-500/1", "sword2-1/2", "-무기-/1"});
}

}  // namespace
}  // namespace quorvane::server
