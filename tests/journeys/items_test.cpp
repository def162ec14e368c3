/*
 * Plays through the inventory windows: equipping, filtering, discarding, upgrading, opening boxes
 * and crafting. A test usually sets up a small, known inventory, works the windows by taps, and
 * compares the result with what the server has stored. Pieces are named by their position in the
 * inventory, and that position shifts whenever an earlier piece leaves; much of what is checked
 * here is that the windows keep up with such shifts. Faults and delays injected into single server
 * functions show what happens when an answer is late, lost or negative.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "characters/set_character_data.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "items/inventory.hpp"
#include "items/item_panel.hpp"
#include "server/jewels.hpp"
#include "support/game/journey.hpp"
#include "support/rolls.hpp"
#include "support/server/pieces.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using RenderEquipAndJewelInventory::ShownList;
using server::Player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Equipment::EquipType;

class Items : public Journey {
protected:
    /// A player with every feature open, a first character who wears nothing, and just these pieces: "sword2+5".
    void StartWith(const std::vector<std::string>& pieces, const Change& change = {}) {
        // A copy of the shared save is trimmed to one character and no generated pieces or jewels,
        // so the positions used in a test depend on its own list alone.
        Save save = saves::Level30;
        save.characters = 1;
        save.pieces = save.jewels = save.faces = 0;
        StartAs(save, [&](Player& player) {
            for (const Equipment::EquipType slot : AllSlots) {
                player.CharacterAt(0).Slot(slot) = nullptr;
            }
            for (const std::string& piece : pieces) {
                // "sword2+5" splits into "sword2" and "5"; "sword2" gives one part and means
                // upgrade 0. Pieces are added in the order of the list, so the first has position
                // 0.
                const std::vector<std::string> parts = Split(piece, "+");
                player.AddEquipment(parts[0], parts.size() > 1 ? ParseInt(parts[1]) : 0);
            }
            // Runs last, so a test can still replace what was set up before it. The default is
            // empty and must not be called.
            if (change) {
                change(player);
            }
        });
    }

    void OpenItems() {
        Tap("PartButton2");
        Tap("InventoryButton");
    }

    void OpenEquipment() {
        OpenItems();
        Tap("ItemPanel/CharacterEquipButton");
    }

    void OpenJewels() {
        OpenItems();
        Tap("ItemPanel/CharacterJewelButton");
    }

    /// Taps, and waits for what the server makes of it.
    void Submit(const Target& button) {
        Tap(button);
        Settle();
    }

    void Look(const Target& target, const std::string& shot) {
        WaitFor(target);
        // Gives an opening window time to settle, so that the picture does not catch it halfway.
        Advance(0.6F);
        Shot(shot);
    }

    void LookInEveryShape(const Target& target, const std::string& shot) {
        WaitFor(target);
        Advance(0.6F);
        ShotInEveryShape(shot);
    }

    /// Presses an upgrade button with that luck, and watches to the end.
    void Upgrade(int roll, const std::string& button = "Button_Upgrade") {
        WaitFor(button);
        // The luck is fixed once the button is there and right before the tap that uses it.
        NextRollIs(roll);
        Tap(button);
        WaitFor("UpgradeEffect/closeButton", 20);
    }

    void LeaveResult() {
        Tap("UpgradeEffect/closeButton");
        // The result and the dark screen behind it go separately. Waiting for both keeps the next
        // tap from landing on a cover.
        WaitUntil([] { return !Objects::upgradeEffectPanel.IsShown() && !Objects::fadeScreen.IsShown(); });
    }

    // Reads the server's copy, not the client's. A worn piece is not in this list: it leaves on
    // equipping and comes back at the end when taken off.
    std::vector<std::string> Pieces() { return Brief(Stored().equipInventory); }
    static std::string TextOf(Node window, std::string_view name) { return window.Descendant(name).GetText(); }
    static std::string ResultText() { return TextOf(Objects::upgradeEffectPanel, "ResultText"); }
};

// Builds a jewel without options and lets the caller fill it in. The shape runs after the basic
// fields are set, so it can override them, and it has to be callable.
EquipmentPtr Jewel(Equipment::EquipType socket, int grade, const std::function<void(Equipment&)>& shape) {
    auto jewel = std::make_shared<Equipment>();
    jewel->type = socket;
    jewel->itemCode = EnumName(socket);
    jewel->grade = grade;
    shape(*jewel);
    return jewel;
}

TEST_F(Items, FiveHundredPiecesScrollToTheirEndInSevenRows) {
    StartAs(saves::Level50, [](Player& player) {
        auto& pieces = player.Data().equipInventory;
        // Copies among the first 90 pieces until there are 500. As 37 and 90 share no factor, 90
        // steps visit each of them once, in mixed order: 0, 37, 74, 21 and so on. Upgrades run
        // from 0 to 6, and one in nine copies is locked.
        for (std::size_t index = 0; pieces.size() < 500; ++index) {
            player.AddEquipment(std::string(pieces[index * 37 % 90]->itemCode), static_cast<int>(index % 7)).locker =
                index % 9 == 1;
        }
        std::ranges::reverse(pieces);
    });
    OpenEquipment();
    // Buttons carry the inventory position in their name, so they can be found whatever row they
    // are drawn in.
    Tap("EquipItem 2");
    Look("Button_Equip", "equipment");

    // A short list first must not cramp the long one.
    Tap("EquipmentFilter 0");
    EXPECT_TRUE(Sees("EquipPanel/emptyText"));
    // Filter 0 has just switched the kinds off, so filter 9 brings back rings alone; tapping
    // filter 0 once more returns the full list.
    Tap("EquipmentFilter 9");
    for (const int position : ShownList()) {
        EXPECT_EQ(Game::player->equipInventory.at(position)->type, Ring);
    }
    Tap("EquipmentFilter 0");
    EXPECT_EQ(TextOf(Objects::characterEquipPanel, "equipItemCountText"), "500");

    // Scrolls until the last piece is within reach. The limit of 40 turns ends the loop if the
    // list stops short of it.
    for (int turns = 0; turns < 40 && !CanTap("EquipItem 499"); ++turns) {
        Wheel("InventoryView", -7);
    }
    Tap("EquipItem 499");
    EXPECT_EQ(ItemPanel::Piece().piece, Game::player->equipInventory.back());
    // The first child is not a row, hence the one taken off. At most seven rows serve 500 pieces,
    // so rows are reused while scrolling and must be bound to new positions.
    EXPECT_LE(Objects::equipInventoryViewContents.ChildCount() - 1, 7);
    Wheel("InventoryView", 1000);
    Tap("EquipItem 0");
    EXPECT_EQ(ItemPanel::Piece().index, 0);
}

TEST_F(Items, AWiderWindowPutsMorePiecesOnALine) {
    StartWith(std::vector<std::string>(30, "sword2"));
    OpenEquipment();
    WaitFor("EquipItem 0");
    const auto linesShown = [] {
        const std::vector<Node> rows = Objects::equipInventoryViewContents.Children();
        // Skips the first child, which is not a line, and leaves out lines that exist but are
        // hidden.
        return std::ranges::count_if(rows.begin() + 1, rows.end(), [](Node row) { return row.IsShown(); });
    };
    EXPECT_EQ(linesShown(), 5);

    // The window changes size while it is open. At the same height, 2100 instead of 1600 makes
    // five lines into three, and going back restores five without opening the window again.
    Canvas::SetScreenSize({2100, 900});
    Frames(3);
    EXPECT_EQ(linesShown(), 3);
    Tap("EquipItem 29");
    EXPECT_EQ(ItemPanel::Piece().index, 29);
    Canvas::SetScreenSize({1600, 900});
    Frames(3);
    EXPECT_EQ(linesShown(), 5);
}

TEST_F(Items, JewelsAreFilteredSortedAndSetIntoTheirSockets) {
    StartWith({}, [](Player& player) {
        // Positions 0 to 3 are what the lists below refer to. Jewel 2 is the one with three
        // options, and jewel 3 has a special stat in place of plain ones.
        player.Data().jewelInventory = {
            Jewel(Jewel1, 2, [](Equipment& jewel) { jewel.atk = 5, jewel.maxHp = 90; }),
            Jewel(Jewel3, 4, [](Equipment& jewel) { jewel.atk = 9; }),
            Jewel(Jewel3, 6, [](Equipment& jewel) { jewel.atk = 7, jewel.maxHp = 20, jewel.evade = 1.5; }),
            Jewel(Jewel5, 3, [](Equipment& jewel) { jewel.specialJewelStat = Equipment::SpecialJewelStat::DEX6; }),
        };
    });
    OpenJewels();
    Tap("JewelFilterButton");
    const auto press = [&](int number) {
        Tap(fmt::format("JewelFilterPanel/JewelFilter {}", number));
        return ShownList();
    };
    // Presses add up, each working on what the earlier ones left. 33 sorts by attack: 9, 7, 5
    // gives 1, 2, 0. 31 also asks for health, which drops jewel 1. A second 33 takes attack away
    // again, and health of 90 and 20 gives 0, 2.
    EXPECT_THAT(press(73), ElementsAre(0, 1, 2));  // no +6 dexterity
    EXPECT_THAT(press(33), ElementsAre(1, 2, 0));  // by attack
    EXPECT_THAT(press(31), ElementsAre(2, 0));     // with health too
    Look("JewelFilterPanel/Done", "jewel-filter");
    EXPECT_THAT(press(33), ElementsAre(0, 2));  // by health
    EXPECT_THAT(press(12), ElementsAre(2));     // no grade 2
    EXPECT_THAT(press(133), IsEmpty());         // none with three options
    Tap("JewelFilterPanel/ResetButton");
    // The reset brings back sorting and grades but leaves jewel 2 out, as the press of 133 still
    // holds. It takes 130 to show it again.
    EXPECT_THAT(ShownList(), ElementsAre(0, 1, 3));
    EXPECT_THAT(press(130), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(press(123), ElementsAre(0, 1, 2));  // no prefix of +6
    Tap("JewelFilterPanel/Done");

    Tap("JewelPanel/Jewel3");
    EXPECT_THAT(ShownList(), ElementsAre(1, 2));
    // The number is the inventory position, not the place in the filtered list, where this jewel
    // comes second.
    Tap("JewelItem 2");
    Submit("Button_Equip");
    EXPECT_EQ(Stored().characters[0]->jewel3->grade, 6);

    Tap("JewelFilter 0");
    Tap("JewelPanel/Jewel3");
    Look("Button_Unequip", "jewels");
    // Read after the jewel has been set in, so the difference below is the price of taking it out
    // and nothing else.
    const int gold = Stored().money;
    Tap("Button_Unequip");
    Submit("UnEquipConfirmButton");
    EXPECT_EQ(Stored().money, gold - 729);
    EXPECT_EQ(Stored().jewelInventory.back()->grade, 6);
}

TEST_F(Items, AnOccupiedSlotIsEmptiedForGoldBeforeItIsFilledAgain) {
    StartWith({"sword3+5", "helm2", "axe2", "belt2+3"});
    OpenEquipment();
    EXPECT_FALSE(Sees("NextWearer")) << "one character has nobody to pass to";
    // The sword is chosen over the axe for the one weapon slot. With the axe left over, a second
    // press finds nothing better and says so.
    Submit("AutoEquipButton");
    EXPECT_THAT(Pieces(), ElementsAre("axe2"));
    Tap("AutoEquipButton");
    ExpectNotice("장비없음");

    const int gold = Stored().money;
    Tap("EquipItem 0");
    // The weapon slot is taken, so this press asks to pay for emptying it. After that is confirmed
    // the same button has to be pressed again to put the axe on.
    Tap("Button_Equip");
    Look("UnEquipConfirmButton", "unequip");
    EXPECT_EQ(Objects::UnEquipCostText.GetText(), "10");
    Submit("UnEquipConfirmButton");
    Submit("Button_Equip");
    EXPECT_EQ(Stored().characters[0]->weapon->itemCode, "axe2");
    EXPECT_THAT(Pieces(), ElementsAre("sword3+5"));
    WaitUntilGone("ItemDetailPanel");

    Tap("AllUnequipButton");
    Look("AllUnEquipConfirmPanel/Yes", "unequip-all");
    Submit("AllUnEquipConfirmPanel/Yes");
    // Pieces taken off go to the end of the inventory, behind the sword that was already there.
    EXPECT_THAT(Pieces(), ElementsAre("sword3+5", "axe2", "helm2", "belt2+3"));
    EXPECT_EQ(Stored().money, gold - 10 - 6);

    Submit("AutoEquipButton");
    // One short of the price of 10 that the confirmation showed for the sword.
    ChangeStored([](Player& player) { player.Data().money = 9; });
    Tap("Character Weapon");
    Tap("Button_Unequip");
    Look("SomeMoneyAdsViewButton", "unequip-short");
    Submit("UnEquipConfirmButton");
    ExpectNotice("돈부족");
    // The one request is from the paid removal earlier: the client saw the shortage itself and
    // sent nothing.
    EXPECT_EQ(Network().CountSent("Unequip"), 1);

    // The server has the last word on the gold, and its refusal lets go of the piece as a success would.
    Game::player->money = gold;
    // Now the client believes it has enough and sends the request, while the store still holds 9
    // and the server refuses.
    Tap("Button_Unequip");
    Submit("UnEquipConfirmButton");
    EXPECT_EQ(Network().CountSent("Unequip"), 2);
    ExpectNotice("돈부족");
    WaitUntilGone("ItemDetailPanel");
    EXPECT_EQ(Stored().characters[0]->weapon->itemCode, "sword3");
}

TEST_F(Items, TheEquipmentWindowPassesRoundTheRoster) {
    StartWith({"axe2"},
              [](Player& player) { player.AddCharacter("Brindle", Character::Race::Orc, Skill::Class::Warrior); });
    OpenEquipment();
    Tap("NextWearer");
    EXPECT_EQ(Objects::characterEquipPanel.Descendant("WearerName").GetText(), "Brindle");
    Look("NextWearer", "equipment-second-wearer");
    // Equips while the second character is shown. The first one's empty weapon slot shows that the
    // piece did not go to the wrong wearer.
    Submit("AutoEquipButton");
    EXPECT_EQ(Stored().characters[1]->weapon->itemCode, "axe2") << "the window acts on the character that it shows";
    EXPECT_EQ(Stored().characters[0]->weapon, nullptr);
    Tap("NextWearer");
    EXPECT_EQ(SetCharacterData::nowRenderIndex, 0) << "the last is followed by the first";
}

TEST_F(Items, OnlyTickedAndUnlockedPiecesAreDiscardedAndOnlyOnce) {
    StartWith({"sword1", "sword2", "sword3", "sword4", "sword5", "helm1", "helm2", "helm3"});
    OpenEquipment();
    Tap("EquipItem 1");
    // The server answers no to the first attempt, so no lock may be drawn; the second attempt goes
    // through.
    Network().Inject("EquipLock", Fault::AnswerFalse);
    Submit("LockButton");
    EXPECT_FALSE(Sees("EquipItem 1/lock"));
    Submit("LockButton");
    EXPECT_TRUE(Sees("EquipItem 1/lock"));
    Tap("ItemDetailPanel/DumpButton");
    ExpectNotice("잠금장비");

    Tap("EquipPanel/CheckButton");
    // 3 and 0 stay ticked. 1 is locked and takes no tick, and 2 is ticked and unticked again. So
    // sword1 and sword4 go.
    for (const int position : {3, 1, 0, 2, 2}) {
        Tap(fmt::format("EquipItem {}", position));
    }
    Tap("EquipPanel/DumpButton");
    Look("DumpConfirmPanel/Yes", "discard");
    // The delay keeps the first request open while Yes is tapped again. A second discard of the
    // same positions would hit other pieces: position 3 has become helm1 by then.
    Network().Inject("DumpEquip", {.delay = std::chrono::seconds{1}});
    Tap("DumpConfirmPanel/Yes");
    Submit("DumpConfirmPanel/Yes");
    EXPECT_THAT(Pieces(), ElementsAre("sword2", "sword3", "sword5", "helm1", "helm2", "helm3"));

    // Select-all keeps to the filter and passes over locks.
    Tap("EquipmentFilter 2");
    Tap("EquipPanel/AllCheckButton");
    Tap("EquipPanel/DumpButton");
    Submit("DumpConfirmPanel/Yes");
    EXPECT_THAT(Pieces(), ElementsAre("sword2", "helm1", "helm2", "helm3"));
    // Within the filter just the locked sword is left, so selecting everything ticks nothing and
    // the discard button stays away.
    Tap("EquipPanel/AllCheckButton");
    EXPECT_FALSE(Sees("EquipPanel/DumpButton"));
}

TEST_F(Items, NothingIsDiscardedByAPositionThatHasShifted) {
    StartWith({"sword1", "helm2", "mail3", "boots4", "ring5"});
    OpenEquipment();

    // Equipping one piece moves the others, so their ticks go.
    Tap("EquipPanel/CheckButton");
    // Ticks mail3. Once sword1 at position 0 is worn, position 2 belongs to boots4, so a tick kept
    // by number would discard the wrong piece.
    Tap("EquipItem 2");
    Tap("EquipItem 0");
    Submit("Button_Equip");
    EXPECT_FALSE(Sees("EquipPanel/DumpButton"));
    WaitUntilGone("ItemDetailPanel");

    // A request that never arrived can be sent again.
    Tap("EquipItem 0");
    Tap("ItemDetailPanel/DumpButton");
    Network().Inject("DumpEquip", Fault::LoseRequest);
    Submit("DumpConfirmPanel/Yes");
    // The confirmation is still open after the lost request, and this second press removes helm2
    // just once.
    Submit("DumpConfirmPanel/Yes");
    EXPECT_THAT(Pieces(), ElementsAre("mail3", "boots4", "ring5"));
    WaitUntilGone("ItemDetailPanel");

    // One whose answer was lost has been carried out, and is not offered again.
    Tap("EquipItem 0");
    Tap("ItemDetailPanel/DumpButton");
    Network().Inject("DumpEquip", Fault::LoseAnswer);
    Submit("DumpConfirmPanel/Yes");
    WaitUntilGone("DumpConfirmPanel");
    WaitUntilGone("ItemDetailPanel");

    // While one is under way, the next cannot name a position.
    ChangeStored([](Player& player) { player.AddEquipment("sword7"); });
    Tap("EquipItem 0");
    Tap("ItemDetailPanel/DumpButton");
    // With boots4 at position 0 on its way out, position 1 is ring5 now but sword7 afterwards. The
    // second confirmation must therefore discard nothing, and both remain.
    Network().Inject("DumpEquip", {.delay = std::chrono::seconds{5}});
    Tap("DumpConfirmPanel/Yes");
    Tap("DumpConfirmPanel/No");
    Tap("EquipItem 1");
    Tap("ItemDetailPanel/DumpButton");
    Submit("DumpConfirmPanel/Yes");
    EXPECT_THAT(Pieces(), ElementsAre("ring5", "sword7"));
}

TEST_F(Items, AWeaponUpgradeIsWonWithACharmAndLostWithout) {
    StartWith({"helm1", "sword2+12"}, [](Player& player) { player.Data().itemList.ipSt2 = 1; });
    OpenEquipment();
    Tap("EquipItem 1");
    Tap("UpgradeButton");
    Tap("UpgradePanel/ipSt2");
    EXPECT_THAT(TextOf(Objects::upgradePanel, "Text_UpgradeDesciption3"), HasSubstr("80"));
    Look("Button_Upgrade", "upgrade-weapon");
    // The same roll of 75 serves both tries: it is within the 80 that the charm gives and beyond
    // the 65 without it. The weapon goes from 12 to 13 and back to 12.
    Upgrade(75);
    Look("UpgradeEffect/closeButton", "upgrade-won");
    EXPECT_THAT(ResultText(), HasSubstr("+13"));
    LeaveResult();
    EXPECT_EQ(ItemPanel::Piece()->upgrade, 13);

    // The last charm is spent, and its chance with it.
    Tap("UpgradeButton");
    EXPECT_THAT(TextOf(Objects::upgradePanel, "Text_UpgradeDesciption3"), HasSubstr("65"));
    Upgrade(75);
    Look("UpgradeEffect/closeButton", "upgrade-lost");
    EXPECT_EQ(ResultText(), Localize::Get("강화실패"));
    LeaveResult();
    EXPECT_THAT(Pieces(), ElementsAre("helm1", "sword2+12"));
    EXPECT_EQ(Stored().itemList.upgradeStone, saves::Level30.items - 6);
    Back();
    // The item list lies behind this window and must show the new count too: 40 stones less the 6
    // spent on two tries.
    WaitUntilGone("EquipPanel");
    EXPECT_EQ(Named("ItemScroll").Descendant("upgradeStone").Child("itemCountText").GetText(), "34");
}

TEST_F(Items, AnUpgradeThatIsRefusedOrLostShowsNoResultAndCanBeTriedAgain) {
    StartWith({"mail5+21"});
    OpenEquipment();
    Tap("EquipItem 0");
    Tap("UpgradeButton");
    Look("Button_Upgrade", "upgrade-armour");
    Network().Inject("WeaponUpgrade", Fault::LoseRequest);
    Submit("Button_Upgrade");
    WaitUntilGone("UpgradePanel");

    Tap("UpgradeButton");
    // Changes the server's record directly while the upgrade window is open, so that this press is
    // turned down and the next one meets a different notice.
    Server().WithPlayer(AccountId(), [](Player& player) { player.Data().itemList.exs1 = 1; });
    Submit("Button_Upgrade");
    ExpectNotice("강화재료부족");
    WaitUntilGone("UpgradePanel");
    Tap("UpgradeButton");
    Tap("Button_Upgrade");
    ExpectNotice("고급증폭석부족");
    EXPECT_FALSE(Objects::upgradeEffectPanel.IsShown());
    EXPECT_THAT(Pieces(), ElementsAre("mail5+21"));
}

TEST_F(Items, ARunOnAWornWeaponIsReplayedUntilItsStonesRunOut) {
    // Ten stones are too few for twenty tries. The run stops when the one stone left cannot pay
    // for another, with the sword down from 11 to 10.
    StartWith({"sword2+11"}, [](Player& player) { player.Data().itemList.upgradeStone = 10; });
    OpenEquipment();
    Submit("AutoEquipButton");
    Tap("Character Weapon");
    Tap("UpgradeButton");
    Tap("UpgradePanel/AddButton");
    const Node run = WaitFor("Button_Upgrade 20");
    NextRollIs(WorstRoll);
    Tap(run);
    // Clicks the kept button directly, straight after the tap. It must not start a second run,
    // which the count of requests confirms further down.
    run.Click();
    WaitUntil([] { return ResultText() == "+ 10"; });
    ExpectNotice("강화재료부족");
    Look("UpgradeEffect/closeButton", "upgrade-run");

    // The number the replay ends on must agree with the server's own, both in the result and on
    // the piece behind it.
    const int level = Stored().characters[0]->weapon->upgrade;
    EXPECT_EQ(ResultText(), fmt::format("+ {}", level));
    EXPECT_EQ(TextOf(Objects::upgradeEffectPanel, "StonesLeft"), "( 1 )");
    EXPECT_EQ(Stored().itemList.upgradeStone, 1);
    EXPECT_EQ(Network().CountSent("WeaponUpgrade20"), 1);
    LeaveResult();
    EXPECT_EQ(ItemPanel::Piece()->upgrade, level);
}

TEST_F(Items, AnAccessoryIsFollowedPastItsIngredientAndVanishesOnAMiss) {
    StartWith({"ring3", "ring3+1", "ring3+4", "sword7", "ring3"});
    OpenEquipment();
    Tap("EquipItem 2");
    Tap("UpgradeButton");
    Look("Ingredient 4", "upgrade-ingredient");
    // The ring at +1 is not offered as an ingredient for the one at +4; the plain rings at 0 and 4
    // are.
    EXPECT_FALSE(Sees("Ingredient 1"));
    Tap("Ingredient 0/useButton");
    Look("Button_Upgrade", "upgrade-accessory");
    Upgrade(BestRoll);
    LeaveResult();
    EXPECT_THAT(Pieces(), ElementsAre("ring3+1", "ring3+5", "sword7", "ring3"));
    // Using up the ring at 0 moves the upgraded one from 2 to 1, and the window has to follow it
    // there.
    EXPECT_EQ(ItemPanel::Piece().index, 1);

    Tap("UpgradeButton");
    Tap("UseAccessoryStoneButton");
    // Paid with a stone, so no ring is used up. The miss destroys the piece itself, and its detail
    // window has to close with it.
    Upgrade(WorstRoll);
    LeaveResult();
    EXPECT_THAT(Pieces(), ElementsAre("ring3+1", "sword7", "ring3"));
    EXPECT_FALSE(Sees("ItemDetailPanel"));
}

TEST_F(Items, AJewelIsUpgradedOnThePanelUpToItsLimit) {
    StartWith({}, [](Player& player) {
        player.Data().jewelInventory = {Jewel(Jewel1, 5, [](Equipment& jewel) {
            jewel.upgrade = 3, jewel.atk = 12, jewel.maxHp = 80, jewel.criticalDamage = 4.5;
        })};
    });
    OpenJewels();
    Tap("JewelItem 0");
    WaitFor(Objects::itemDetailPanel);
    Advance(1);
    // The text is looked up while running, so fmt::runtime is needed: a plain format string must
    // be known when compiling.
    EXPECT_EQ(Objects::itemDetailPanel.Descendant("KindText").GetText(),
              fmt::format(fmt::runtime(Localize::Get("소지품:등급수")), Stored().jewelInventory[0]->grade));
    Shot("jewel-panel");
    Tap("UpgradeButton");
    Network().Inject("UpgradeJewel", Fault::InternalError);
    // This attempt fails on the server, and the same button is pressed again without reopening the
    // window. The failed one costs nothing: 12 and 18 are the prices of the two upgrades that
    // follow.
    Submit("Button_Upgrade");
    Tap("Button_Upgrade");
    Tap("Button_Check");
    EXPECT_EQ(Stored().jewelInventory[0]->GetOptionCount(), 4);
    Look("Button_Upgrade", "upgrade-jewel");

    NextRollIs(BestRoll);
    Tap("Button_Upgrade");
    Look("Button_Check", "upgrade-jewel-double");
    EXPECT_TRUE(SeesText(Localize::Get("더블강화성공")));
    Tap("Button_Check");
    // The double success has taken the jewel to its limit, so this press brings a notice in place
    // of the upgrade window.
    Tap("UpgradeButton");
    ExpectNotice("강화최대치알림");
    EXPECT_EQ(Stored().itemList.jewelUpgrade, saves::Level30.items - 12 - 18);
}

TEST_F(Items, BoxesRevealTheirJewelsOneByOne) {
    StartWith({});
    OpenItems();
    ScrollTo("ItemScroll/jewel456");
    Tap("ItemScroll/jewel456");
    LookInEveryShape("Button_Use20", "inventory");
    // Two presses switch the amounts on offer until the button for 5 is there.
    Tap("Button_UseChange");
    Tap("Button_UseChange");
    Submit("Button_Use5");

    const std::vector<EquipmentPtr> jewels = Stored().jewelInventory;
    ASSERT_EQ(jewels.size(), 5U);
    // Lets the opening play out until the first jewel is shown.
    Advance(11);
    Shot("jewel-reveal");
    for (const EquipmentPtr& jewel : jewels) {
        // Two taps lie between one jewel and the next: the one that ends a pass and this one. The
        // first jewel is already in view and needs none, and after the last a single tap closes
        // the window.
        if (jewel != jewels.front()) {
            TapAt({});
        }
        EXPECT_TRUE(SeesText(jewel->GetNameAndUpgradeValue()));
        TapAt({});
    }
    EXPECT_FALSE(Find("GetEquipInformationPanel(Clone)"));
    EXPECT_EQ(Named("ItemScroll").Descendant("jewel456").Child("itemCountText").GetText(), "35");
}

TEST_F(Items, LostAnswersOfBoxesJewelsAndRunsAreTold) {
    StartWith({"sword2+3"}, [](Player& player) {
        player.Data().jewelInventory = {Jewel(Jewel1, 2, [](Equipment& jewel) { jewel.atk = 5; })};
    });
    // Lost on the way, or failed on a server that could not store it.
    const auto expectTold = [this](const char* function, const Target& button, bool alsoServerFault = true) {
        // Both faults go through the same button, so the second round also shows that the button
        // still works after the first failure.
        for (const auto& [fault, notice] :
             {std::pair{Fault::LoseRequest, "네트워크불안정"}, std::pair{Fault::ServerFault, "문제발생"}}) {
            if (fault == Fault::ServerFault && !alsoServerFault) {
                continue;
            }
            Network().Inject(function, fault);
            Submit(button);
            ExpectNotice(notice);
            // Without this, a notice left from the first fault could still be on screen when the
            // second is looked for.
            Objects::notificationObject.Hide();
        }
    };
    OpenItems();
    ScrollTo("ItemScroll/jewel456");
    Tap("ItemScroll/jewel456");
    expectTold("UseJewel456", "Button_Use20");
    EXPECT_FALSE(Find("GetEquipInformationPanel(Clone)"));
    Back();

    Tap("ItemPanel/CharacterJewelButton");
    Tap("JewelItem 0");
    Tap("UpgradeButton");
    expectTold("UpgradeJewel", "Button_Upgrade");
    EXPECT_TRUE(Named("Button_Upgrade").IsInteractable());
    // Several windows lie on top of each other here. Goes back one at a time, with a pause for
    // each to close, until the jewel window itself is gone.
    while (Sees("JewelPanel")) {
        Back();
        Advance(0.5F);
    }

    Tap("ItemPanel/CharacterEquipButton");
    Tap("EquipItem 0");
    Tap("UpgradeButton");
    Tap("UpgradePanel/AddButton");
    // After a failed run its button cannot be tapped again until the window opens anew, so a run is tried once.
    expectTold("WeaponUpgrade10", "Button_Upgrade 10", false);
    EXPECT_THAT(Pieces(), ElementsAre("sword2+3"));
}

TEST_F(Items, ABeginnersLockedInventoriesNameTheQuestThatOpensThem) {
    StartAs(saves::Fresh);
    OpenItems();
    for (const auto& [tab, quest] : {std::pair{"CharacterEquipButton", 10}, std::pair{"CharacterJewelButton", 26}}) {
        Tap(Target(std::string("ItemPanel/") + tab));
        ExpectNoticeText(fmt::format(fmt::runtime(Localize::Get("홈:퀘스트조건")), quest));
    }
    Shot("inventory-locked-notice");
    EXPECT_FALSE(Sees("CharacterEquipPanel") || Sees("CharacterJewelPanel"));
    Advance(5);
    Shot("inventory-locked");
}

TEST_F(Items, UsableItemsAreSpentAndScrollsLeadToTheCharacters) {
    StartWith({}, [](Player& player) {
        // The counts leave a remainder each time: 15 less 10, 7 less 5 and 3 less 1. A wrong
        // amount would show in the comparison below.
        player.Data().itemList = {.expScroll2 = 50, .bountyGet = 3, .randg = 15, .labyKey = 7};
    });
    const PlayerData before = Stored();
    OpenItems();
    Tap("ItemScroll/randg");
    Submit("Button_Use10");
    // Five are left, too few for another ten. Pressing the button anyway must bring a notice and
    // spend nothing.
    EXPECT_FALSE(CanTap("Button_Use10"));
    EXPECT_GE(Stored().money, before.money + 500);
    Tap("Button_Use10");
    ExpectNotice("아이템부족");

    Tap("ItemScroll/labyKey");
    Submit("Button_Use5");
    Tap("ItemScroll/bountyGet");
    Submit("Button_Use");
    ExpectNotice("사용완료");
    // Compares the whole list, so an item used or gained by mistake would show as well. The
    // scrolls are still at 50.
    EXPECT_EQ(Stored().itemList, (ItemList{.expScroll2 = 50, .bountyGet = 2, .randg = 5, .labyKey = 2}));
    EXPECT_EQ(Stored().labyrinthKey, before.labyrinthKey + 5);
    EXPECT_EQ(Stored().bountyTicket, before.bountyTicket + 1);

    // A scroll is not spent here: using it closes the inventory and opens the characters.
    Tap("ItemScroll/expScroll2");
    Tap("Button_Use");
    WaitUntilGone("ItemPanel");
    EXPECT_TRUE(Objects::charactersPanel.IsShown() && Objects::miniMenuPanel.IsShown());
}

TEST_F(Items, TheCreationStoneLeadsToANewCharacter) {
    StartWith({});
    OpenItems();
    Tap("ItemScroll/createStone");
    WaitUntilGone("ItemPanel");
    WaitFor("NewCharacterPanel");
    EXPECT_FALSE(TextOf(Objects::newCharacterPanel, "goldIcon").empty());
}

TEST_F(Items, ItemsAreCraftedInMultiplesAndEquipmentSingly) {
    StartWith({});
    Tap("PartButton3");
    Tap("CraftingButton");
    for (int step = 0; step < 4; ++step) {
        Tap("increaseButton");
    }
    Tap("craftingButton");
    ExpectNotice("재료부족");
    // One step back from the refused amount can be afforded, and the refusal itself has taken
    // nothing.
    Tap("decreaseButton");
    Submit("craftingButton");
    ExpectNotice("제작완료");
    EXPECT_EQ(Stored().itemList.upgradeStone, 40 + 50);
    EXPECT_EQ(Named("ingredientList").Child("ironOre/itemCount").GetText(), "30 / 10");

    Tap("CraftingPanel/Tab 1");
    ScrollTo("sword4-1");
    Tap("sword4-1");
    EXPECT_FALSE(Sees("increaseButton"));
    Look("craftingButton", "crafting");
    // A second tap on the entry already chosen opens its details over the crafting window. The tap
    // far to the side closes them, so that the craft button can be reached.
    Tap("sword4-1");
    Look("ItemDetailPanel/CloseButton", "item-over-crafting");
    TapAt({-1000, 0});
    Submit("craftingButton");
    EXPECT_THAT(Pieces(), ElementsAre("sword4"));
    // The refused attempt is not counted, and the batch counts once however many items it made;
    // the sword is the second.
    EXPECT_EQ(Stored().craftingCount, 2);
}

}  // namespace
}  // namespace quorvane
