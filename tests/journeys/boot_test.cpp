/*
 * Loads accounts from the test server, complete, broken or cut off on the way, and checks what
 * arrives in Game::player and what the player sees meanwhile. Most tests start a prepared account
 * and compare it with the server's copy or load it once more. The failing boots go through the
 * steps singly, because a fault must be in place before the request that it is to hit.
 */
#include <gmock/gmock.h>

#include "backend/account/mail_box.hpp"
#include "backend/get_server_data.hpp"
#include "backend/player_records.hpp"
#include "characters/set_character_data.hpp"
#include "engine/scene/scene.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using Loading = Journey;

TEST_F(Loading, PreparedAccountArrivesWhole) {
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

TEST_F(Loading, WithoutItsTablesTheGameStaysBehindTheCover) {
    // Three faults damage the tables on the server and the last loses the request for them. All
    // must end in the same notice.
    const std::vector<std::function<void(TitleData&)>> faults{
        [](TitleData& tables) { tables.erase("Shop"); },
        [](TitleData& tables) { tables.erase("Raid"); },
        [](TitleData& tables) { tables["VariousData"] = "Key\tValue\t"; },
        [this](TitleData&) { Network().Inject("GetTitleData", Fault::LoseRequest); },
    };
    for (const auto& fault : faults) {
        // Works on a copy, since the tables are shared and a table erased here would be missing in
        // later tests.
        const auto content = std::make_shared<server::Content>(*server::SharedContent());
        PlayOn(std::make_shared<server::Backend>(server::Backend::Options{.content = content, .computerAccounts = 0}));
        Launch();
        // The backend holds the same content object, so a change made after the launch still
        // reaches it. It has to come before the sign-in below.
        fault(content->titleData);
        Tap("GuestLogin");
        ExpectNoticeText("There is currently a problem with the server");
        // The cover must stay even when time goes on; a late start behind the notice would show
        // here.
        Advance(5);
        EXPECT_TRUE(Sees("FirstBlackPanel") && Sees("Notification"));
        EXPECT_FALSE(Objects::isInitialized);
        log.Take("The boot");
    }
    Shot("boot-failed");
}

TEST_F(Loading, MainSceneWithoutASignInLeadsBackToTheTitle) {
    Launch();
    Scene::Load("Quorvane");
    Frames(1);
    // Makes sure that the main scene was really entered, as the title that follows would prove
    // nothing otherwise.
    ASSERT_EQ(Scene::Name(), "Quorvane");
    WaitFor("GuestLogin");
}

TEST_F(Loading, AFirstLoadThatNeverArrivesOffersToQuit) {
    Prepare(saves::Level12);
    // Six lost requests outlast the patience of the first load, whereas the two lost answers in
    // the next test are made good by trying again.
    Network().Inject("GetUserData", Fault::LoseRequest, 6);
    Boot();
    WaitFor(Objects::forceQuitPanel, 20);
    ExpectNotice("서버연결에러");
    EXPECT_FALSE(IsLoading());
}

TEST_F(Loading, AReloadIsRetriedAndKeepsTheCurrenciesAndTheShownCharacter) {
    StartAs(saves::Level12);
    // The second character is chosen so that a reload which falls back to the first would be
    // noticed.
    SetCharacterData::nowRenderCharacter = Game::player->characters.at(1);
    SetCharacterData::nowRenderIndex = 1;
    // Changed on the server only, so 77 can reach the player through the reload alone.
    Server().WithPlayer(AccountId(), [](server::Player& player) { player.Data().money = 77; });
    Network().Inject("GetUserData", Fault::LoseAnswer, 2);
    Network().Inject("GetCurrencies", Fault::LoseRequest);

    std::optional<int> moneyThen;
    // The money is read inside the callback, which shows that the new data is in place when the
    // callback runs and not only some time later.
    GetServerData::GetAllData({.andThen = [&] { moneyThen = Game::player->money; }});
    WaitUntil([&] { return moneyThen.has_value(); });
    Settle();
    EXPECT_EQ(moneyThen, 77);
    EXPECT_EQ(Game::player->crystal, Stored().crystal);
    EXPECT_EQ(Game::player->backendID, AccountId());
    // Compared with the list as it is after the reload, so the shown character must belong to the
    // current list.
    EXPECT_EQ(SetCharacterData::nowRenderCharacter, Game::player->characters.at(1));
    EXPECT_FALSE(IsLoading());
}

TEST_F(Loading, OddRecordsAreReadAsFarAsTheyMakeSense) {
    StartAs(saves::Fresh);
    const auto ago = [](auto time) { return FormatIsoTime(Clock::UtcNow() - time); };
    const LoadedRecords loaded = ReplacePlayerRecords({
        {"PlayerData", R"("{"name":"a},{b","money":"much","arenaCoin":4,"sortiePreset":[[],[],[]],
                            "sortiePresetNames":["Mine"],"arenaDefenseDeck":"a,,c,d,e,f"}")"},
        {"Characters", R"([{"name":"Nameless","level":3,"str":900,"basicAttack":"Heal"}])"},
        {"EquipInventory", R"([{"itemCode":"noSuchThing","type":1},{"itemCode":"sword2","type":1}])"},
        {"ArenaScore", "812.9"},
        {"MailBox", fmt::format(R"([{{"arenaWin":"new","time":"{}"}},{{"arenaWin":"old","time":"{}"}},
                                    {{"gold":5,"expireTime":"{}"}}])",
                                ago(10min), ago(20min), ago(1s))},
    });
    const PlayerData& player = *Game::player;
    EXPECT_TRUE(loaded.hasRecord && loaded.hasCharacters);
    EXPECT_EQ(player.name, "a},{b");
    // Text where a number belongs counts as 0 and does not spoil the fields beside it.
    EXPECT_EQ(player.money, 0);
    EXPECT_EQ(player.arenaCoin, 4);
    // The fraction is cut off, not rounded: 812.9 becomes 812.
    EXPECT_EQ(player.arenaScore, 812);
    // One name was stored for three presets; the other two get the default name.
    EXPECT_THAT(player.sortiePresetNames,
                testing::ElementsAre("Mine", Localize::Get("프리셋"), Localize::Get("프리셋")));
    // The empty place stays, so the later members keep their positions, and the sixth entry is
    // dropped.
    EXPECT_THAT(player.arenaDefenseDeck, testing::ElementsAre("a", "", "c", "d", "e"));
    // The stored 900 is not accepted for this character and falls back to 1, just as its basic
    // attack falls back to the normal hit.
    EXPECT_EQ(Hero().strength, 1);
    EXPECT_EQ(Hero().basicAttack, Character::BasicAttackType::NormalHit);
    EXPECT_THAT(Objects::notificationRecordText.GetText(), testing::HasSubstr("ErrorCode : 6686"));
    // The unknown item leaves an empty piece in its place, so the sword behind it keeps index 1.
    EXPECT_EQ(player.equipInventory.at(0)->type, Equipment::EquipType::Null);
    EXPECT_EQ(player.equipInventory.at(1)->itemCode, "sword2");
    EXPECT_TRUE(log.Take("noSuchThing"));
    // The expired gift is dropped, and of the two arena wins only the older one remains.
    ASSERT_EQ(MailBox::Mails().size(), 1U);
    EXPECT_EQ(MailBox::Mails().front().arenaWin, "old");

    // The empty player record is readable and would wipe the name, but the mail is broken. All
    // records must therefore be read before any of them takes effect.
    EXPECT_ANY_THROW(ReplacePlayerRecords({{"PlayerData", "{}"}, {"MailBox", "[{"}}));
    EXPECT_EQ(Game::player->name, "a},{b") << "a load that fails changes nothing";
}

}  // namespace
}  // namespace quorvane
