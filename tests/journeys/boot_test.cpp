#include "data/growth.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/scene.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

TEST_F(Journey, PreparedAccountArrivesWhole) {
    StartAs(saves::Level50);
    const PlayerData stored = Stored();
    const PlayerData& player = *Game::player;
    EXPECT_EQ(player.name, saves::PlayerName);
    EXPECT_EQ(player.backendID, AccountId());
    EXPECT_EQ(player.money, stored.money);
    EXPECT_EQ(player.crystal, stored.crystal);
    EXPECT_EQ(player.itemList, stored.itemList);
    EXPECT_EQ(player.faceInven, stored.faceInven);
    EXPECT_EQ(player.equipInventory.size(), 90U);
    EXPECT_EQ(player.jewelInventory.size(), 48U);
    EXPECT_EQ(player.arenaKeyMax, Calculator::GetIntVariousData("arenaMax"));
    ASSERT_EQ(player.characters.size(), 8U);
    for (std::size_t index = 0; index < player.characters.size(); ++index) {
        EXPECT_FALSE(Hero(index).skills.empty()) << "an integrity reset has struck character " << index;
        EXPECT_EQ(Hero(index).constitution, stored.characters[index]->constitution);
    }
    EXPECT_TRUE(GameEvent::cashShopAvailable && GameEvent::arenaRange > 0);
    EXPECT_TRUE(Sees(Objects::mainPanel));
    EXPECT_FALSE(Objects::setNamePanel.IsShown() || IsLoading());
}

}  // namespace
}  // namespace quorvane
