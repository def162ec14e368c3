/*
 * Opens the fullest lists of a level 50 save and hands each finished screen to ShotInEveryShape.
 * The tests start from the save that SetUp loads, tap their way to one panel and compare a count
 * or a level with what they expect. The shots come last, so that a wrong list shows up as a wrong
 * value too.
 */
#include <string>

#include "data/game.hpp"
#include "support/game/journey.hpp"

namespace quorvane {
namespace {

/// The screens of a well-travelled account, whose lists are full, at every shape of screen.
class Showcase : public Journey {
protected:
    void SetUp() override { StartAs(saves::Level50); }

    void OpenItems() {
        Tap("PartButton2");
        Tap("InventoryButton");
    }

    // Skips child 0 of the content, so CharacterEntry(2) is the child at position 3.
    static Node CharacterEntry(int index) { return Named("CharactersViewContent").ChildAt(index + 1); }

    std::string CountIn(const Target& window) { return WaitFor(window).Descendant("equipItemCountText").GetText(); }
};

TEST_F(Showcase, AFullEquipmentListKeepsItsCellsInsideEveryShape) {
    OpenItems();
    Tap("ItemPanel/CharacterEquipButton");
    EXPECT_EQ(CountIn("EquipPanel"), std::to_string(Game::player->equipInventory.size()));
    Tap("EquipItem 0");
    WaitFor("Button_Equip");
    ShotInEveryShape("equipment-full");
}

TEST_F(Showcase, AFullJewelCaseKeepsItsCellsInsideEveryShape) {
    OpenItems();
    Tap("ItemPanel/CharacterJewelButton");
    EXPECT_EQ(CountIn("JewelPanel"), std::to_string(Game::player->jewelInventory.size()));
    // The panel could agree with a player who had lost jewels on loading, so the count must match
    // the save's definition too.
    EXPECT_EQ(Game::player->jewelInventory.size(), saves::Level50.jewels);
    Tap("JewelItem 0");
    WaitFor("Button_Equip");
    ShotInEveryShape("jewels-full");
}

TEST_F(Showcase, AVeteransPageShowsItsWholeSheet) {
    Tap("PartButton2");
    Tap("CharactersButton");
    Tap(CharacterEntry(2));
    EXPECT_EQ(Named("CDataScroll").Descendant("레벨").Child("Value").GetText(), "50");
    Advance(1);
    ShotInEveryShape("characters-veteran");
}

}  // namespace
}  // namespace quorvane
