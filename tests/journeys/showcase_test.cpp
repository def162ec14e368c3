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
    EXPECT_EQ(Game::player->jewelInventory.size(), saves::Level50.jewels);
    Tap("JewelItem 0");
    WaitFor("Button_Equip");
    ShotInEveryShape("jewels-full");
}

}  // namespace
}  // namespace quorvane
