/*
 * Plays the arena from its panel: the ladder of rivals, the shop, the defence team, and fights
 * against other players' teams. Most tests set up a stored account, act through the buttons, and
 * compare the shown rows with the client's state and the server's record. The list of opponents is
 * fetched in several requests and kept on the device, so tests wait for it before reading rows,
 * and delay or lose answers to check that an old set does not mix with a new one. The last test
 * moves one game between two device folders to see a fight from both sides.
 */
#include <gmock/gmock.h>

#include "backend/account/mail_box.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "journeys/mode_journey.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "platform/device.hpp"
#include "platform/profile.hpp"
#include "platform/save_file.hpp"
#include "protocol/http_endpoint.hpp"
#include "support/game/hosted_server.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Leaves out hidden children and those already marked for destruction, which can still hang on the
// parent after a list is rebuilt. Counting them would shift every index taken from the result.
std::vector<Node> ShownChildren(Node parent) {
    std::vector<Node> children = parent.Children();
    std::erase_if(children, [](Node child) { return !child.IsShown() || child.IsBeingDestroyed(); });
    return children;
}

class ArenaJourney : public ModeJourney {
protected:
    void Open() {
        Visit(5, "ArenaButton");
        WaitFor("ArenaPanel");
    }

    void OpenPlayerFights() {
        Open();
        Tap("LoadArenaUserButton");
        WaitForOpponents();
    }

    // An empty list is a valid end too, so either rows or the sign for none will do, once loading
    // is over. Old rows satisfy this as well: after a refresh, let the game settle first if they
    // could still be standing.
    void WaitForOpponents() {
        WaitUntil([] { return (!Opponents().empty() || Sees("UserScrollView/Empty")) && !IsLoading(); });
    }

    // Counts all children from 0, hidden ones included, unlike the opponents and roster cards,
    // which are counted among the shown.
    static Node Floor(int floor) { return Objects::arenaPanel.Descendant("ButtonBox").ChildAt(floor); }
    static std::vector<Node> Opponents() { return ShownChildren(Named("UserScrollView/Viewport/ButtonBox")); }

    static std::vector<std::string> OpponentNames() {
        std::vector<std::string> names;
        for (const Node row : Opponents()) {
            names.push_back(row.Child("userNameText").GetText());
        }
        return names;
    }

    // Fails with an exception if fewer cards are shown, rather than tapping a wrong one.
    static Node RosterCard(std::size_t index) {
        return ShownChildren(Objects::setDefensePanel.Descendant("CharacterViewForSortieContents")).at(index);
    }
};

TEST_F(ArenaJourney, TheLadderIsClimbedClaimedAndReplayed) {
    StartAs(saves::Level50, [](server::Player& player) {
        player.Data().clearedArenaRival = 5;
        player.Data().getFirstClearRewardArenaRival = 0;
    });
    Open();
    EXPECT_EQ(ShownChildren(Floor(0).Parent()).size(), 4);
    // A floor has three rivals. With 5 beaten, floor 1 has two behind it and its third is next,
    // which is number 5 counted from 0.
    EXPECT_EQ(Floor(1).Child("ProgressText").GetText(), "3 / 3");
    const std::vector<int> seeds = Game::rivalSeed;
    Tap(Floor(3));
    EXPECT_EQ(EnterBattle::arenaNumber, 5) << "a locked floor leads to the next rival";
    Fight();
    WaitFor("ArenaPanel");
    // Beating a new rival leaves the seeds alone; only the replay of a cleared floor, further
    // down, draws a new one for that floor.
    EXPECT_EQ(Game::rivalSeed, seeds);
    EXPECT_EQ(Floor(1).Child("ProgressText").GetText(), Localize::Get("클리어"));
    EXPECT_EQ(TextOf("ArenaPanel/coinCount"), "3");
    EXPECT_EQ(TextOf("ArenaPanel/keyCount/text"), "9 / 10");

    // Rewards are claimed from the bottom up: floor 1 is cleared, but floor 0 has not been claimed
    // yet.
    Tap(Floor(1).Child("GetRewardButton"));
    ExpectNotice("이전보상먼저");
    const int gold = Stored().money;
    // A refused claim must leave the button usable, since the next tap on it succeeds.
    Network().Inject("GetArenaRivalReward", Fault::AnswerFalse);
    Tap(Floor(0).Child("GetRewardButton"));
    Settle();
    // The reload after the claim takes 4 seconds and the check looks after 3, so the button is
    // tested while the old data still shows. A second claim could be sent in that gap.
    Network().Inject("GetUserData", {.delay = 4s});
    Tap(Floor(0).Child("GetRewardButton"));
    Advance(3);
    EXPECT_FALSE(CanTap(Floor(0).Child("GetRewardButton"))) << "while the reload is under way";
    WaitFor(Floor(0).Child("RewardIcon/check"));
    EXPECT_EQ(Stored().money, gold + 500);
    Shot("arena-ladder");

    Tap(Floor(0));
    // On a cleared floor the rival's number comes from the floor's seed, not from the player's
    // progress.
    EXPECT_EQ(EnterBattle::arenaNumber, seeds[0]);
    Fight();
    EXPECT_NE(Game::rivalSeed[0], seeds[0]);
    // The replay does not count as progress: it stays at the 6 reached by the first fight.
    EXPECT_EQ(Stored().clearedArenaRival, 6);
}

TEST_F(ArenaJourney, CoinsBuyItemsAndKeysComeBackWithTime) {
    StartAs(saves::Level30, [](server::Player& player) {
        player.Data().clearedArenaRival = 58;
        player.Data().getFirstClearRewardArenaRival = 19;
        player.Data().arenaCoin = 68;
        // Spends whatever keys there are, so the timer starts from an empty stock.
        player.Spend("arenaKey", player.Count("arenaKey"));
    });
    Open();
    Shot("arena-ladder-top");
    Tap(Floor(19));
    ExpectNotice("투열없음");
    // A key comes back every 30 minutes, so the timer has just fallen below 30:00. Ten such waits
    // fill the stock.
    EXPECT_THAT(TextOf("ArenaPanel/keyCount/timer"), testing::StartsWith("29:"));
    for (int key = 1; key <= 10; ++key) {
        PassTime(30min);
        EXPECT_EQ(TextOf("ArenaPanel/keyCount/text"), std::to_string(key) + " / 10");
    }
    // The timer text changes with the next frame, not with the passing of time itself.
    Frames(1);
    EXPECT_EQ(TextOf("ArenaPanel/keyCount/timer"), "MAX");
    EXPECT_EQ(Stored().arenaKey, 10);

    Tap("ArenaShopButton");
    WaitFor("ArenaShopPanel");
    Shot("arena-shop");
    ItemList expected = Stored().itemList;
    // The 68 coins pay for exactly one of each. The fourth tap, on the first item again, is
    // refused and must add nothing.
    for (const char* const button : {"item/Buy", "item (1)/Buy", "item (2)/Buy", "item/Buy"}) {
        Tap(button);
        Settle();
    }
    ExpectNotice("아코부족");
    ++expected.ironOre;
    ++expected.exs1;
    ++expected.mythril;
    EXPECT_EQ(Stored().itemList, expected);
    EXPECT_EQ(TextOf("ArenaShopPanel/coinCount"), "0");
}

TEST_F(ArenaJourney, TheDefenceTeamIsEditedInPlaceAndSaved) {
    // Neither entry names a hero of the account. The panel then starts with the first hero in the
    // first of five places.
    StartAs(saves::Level50, [](server::Player& player) { player.Data().arenaDefenseDeck = {"", "deleted"}; });
    Open();
    Tap("SetDefenseButton");
    const auto deck = [] { return Game::player->arenaDefenseDeck; };
    EXPECT_THAT(deck(), ElementsAre(Hero(0).id, "", "", "", ""));
    // Tapping a placed hero takes it out. The team is now empty, and an empty team cannot be
    // saved.
    Tap(RosterCard(0));
    Tap("SaveDefenseButton");
    ExpectNotice("배치하세요");

    // Cards 0 to 4 fill the five places and 5 finds none free. Then 1 leaves, 6 takes its place,
    // the first free one, and 0 and 3 leave. That gives empty, 6, 2, empty, 4.
    for (const std::size_t card : {0U, 1U, 2U, 3U, 4U, 5U, 1U, 6U, 0U, 3U}) {
        Tap(RosterCard(card));
    }
    EXPECT_THAT(deck(), ElementsAre("", Hero(6).id, Hero(2).id, "", Hero(4).id));
    EXPECT_TRUE(RosterCard(6).Child("SelectEffectFrame").IsShown());
    EXPECT_FALSE(RosterCard(5).Child("SelectEffectFrame").IsShown());
    // The first request is lost, but the team must still reach the server.
    Network().Inject("SaveDefenseDeck", Fault::LoseRequest);
    Tap("SaveDefenseButton");
    ExpectNotice("방배완");
    Shot("arena-defence");
    // Saving moves hero 4 from the fifth place to the empty fourth, while the empty first place
    // stays. The stored team therefore differs from the one edited.
    EXPECT_THAT(Stored().arenaDefenseDeck, ElementsAre("", Hero(6).id, Hero(2).id, Hero(4).id, ""));
}

TEST_F(ArenaJourney, OpponentsOutlastARestartUntilTheyAreRefreshed) {
    // Gives the server enough other accounts to draw a full set of five from, and a different one
    // after the refresh.
    UseComputerAccounts(30);
    StartAs(saves::Level50);
    OpenPlayerFights();
    const std::vector<std::string> first = OpponentNames();
    ASSERT_EQ(first.size(), 5);

    Restart();
    OpenPlayerFights();
    EXPECT_EQ(OpponentNames(), first);
    Tap(Opponents().front());
    Fight();
    // Back in the list, the beaten opponent keeps its row, marked as a victory and closed to
    // another fight.
    Tap("LoadArenaUserButton");
    EXPECT_GT(Stored().arenaScore, PlayerData::DefaultArenaScore);
    EXPECT_TRUE(Opponents().front().Child("victory").IsShown());
    EXPECT_FALSE(CanTap(Opponents().front()));
    Shot("arena-players");

    const int crystals = Stored().crystal;
    Tap("RefreshButton");
    WaitFor("ButtonCrystal");
    Shot("arena-refresh");
    Tap("ButtonCrystal");
    // The old rows are still there right after the tap and would end the wait at once.
    Settle();
    WaitForOpponents();
    EXPECT_NE(OpponentNames(), first);
    EXPECT_FALSE(Opponents().front().Child("victory").IsShown());
    EXPECT_EQ(Game::player->crystal, crystals - 10);

    Tap("RefreshButton");
    WaitFor("ButtonCrystal");
    // Passes with the choice already open: the free button must become usable in place, and it
    // costs no crystals.
    PassTime(31min);
    EXPECT_EQ(TextOf("RefreshTime"), "0:00");
    // The new set cannot be fetched. The list must end up empty instead of showing opponents of
    // the old set.
    Network().Inject("GetLeaderboardAroundPlayer", Fault::LoseRequest);
    Tap("ButtonFree");
    WaitForOpponents();
    EXPECT_TRUE(Opponents().empty()) << "the old rows go with their set";
    EXPECT_EQ(Stored().crystal, crystals - 10);
}

TEST_F(ArenaJourney, AnOpponentWhomTheServerNoLongerOffersIsToldAndTheListFetchedAgain) {
    UseComputerAccounts(30);
    StartAs(saves::Level50);
    OpenPlayerFights();
    const int keys = Stored().arenaKey;
    const int fetched = Network().CountSent("GetLeaderboardAroundPlayer");
    // As a list that an older server kept, which this one reads as none.
    Server().WithPlayer(AccountId(), [](server::Player& player) { player.SetState("arenaOffers", "someone,else"); });
    // The client still shows its rows, but the server no longer knows them as offered. The battle
    // button is pressed directly, without Fight, because no battle is to begin.
    Tap(Opponents().front());
    Quiz::corrected = true;
    Tap(Objects::enterBattleButton);
    ExpectNotice("상대목록변경");
    WaitForOpponents();
    EXPECT_EQ(Network().CountSent("GetLeaderboardAroundPlayer"), fetched + 1);
    EXPECT_EQ(Stored().arenaKey, keys) << "no key is spent on a fight that did not begin";
    Shot("arena-list-fetched-again");

    Tap(Opponents().front());
    Fight();
    EXPECT_GT(Stored().arenaScore, PlayerData::DefaultArenaScore) << "an opponent of the list fetched again is fought";
}

TEST_F(ArenaJourney, UnsoundOpponentsAndCachesAreKeptOut) {
    const auto addOpponent = [this](const std::string& name, const Change& change) {
        server::CreatePlayer(Server(), "device-of-" + name, name, [&](server::Player& player) {
            player.Data().arenaScore = 810;
            change(player);
        });
    };
    // An account without characters has nobody to fight and is left out. One whose team names only
    // deleted heroes is listed at level 0, but tapping it opens no battle.
    addOpponent("Nobody", [](server::Player& player) { player.Data().characters.clear(); });
    addOpponent("Ghosts", [](server::Player& player) { player.Data().arenaDefenseDeck = {"deleted"}; });
    StartAs(saves::Level30);
    OpenPlayerFights();
    ASSERT_THAT(OpponentNames(), ElementsAre("Ghosts"));
    EXPECT_EQ(Opponents().front().Child("averageLevelText").GetText(), "Lv 0");
    Tap(Opponents().front());
    Frames(2);
    EXPECT_FALSE(Objects::selectSortiePanel.IsShown());

    // The kept list has no scores and so cannot be used; the next visit has to draw a new set.
    SaveFile{}.Save("arenaPvPEnemyScore", std::vector<int>{});
    Restart();
    Open();
    // Holds back two answers of that draw, so that the refresh below starts another one before
    // they arrive.
    Network().Inject("GetUserData", {.delay = 5s}, 2);
    Tap("LoadArenaUserButton");
    WaitForOpponents();
    EXPECT_TRUE(Opponents().empty()) << "a new set was drawn, and its answers are late";
    Tap("RefreshButton");
    Settle();
    // Exactly one score: had a late answer been added to the newer set, there would be more.
    EXPECT_THAT(ArenaPanel::arenaPvPEnemyScore, ElementsAre(810)) << "they do not join the set after it";
}

TEST_F(ArenaJourney, ASavedTeamDefendsAgainstASecondAccountOnAHostedServer) {
    const TemporaryFolder data;
    const TemporaryFolder attackersDevice;
    // Closes the game before the profile changes, so that nothing of one device is written into
    // the other's folder.
    const auto switchTo = [this](const TemporaryFolder& device) {
        Shutdown();
        Profile::Open(device.Path());
    };
    // Takes the device from the open profile, so switchTo must come first. The database is closed
    // again on return, before the hosted server opens the same folder.
    const auto createAccount = [&](const std::string& name, const Save& save) {
        server::Backend database{{.folder = data.Path(), .content = server::SharedContent(), .computerAccounts = 1}};
        server::CreatePlayer(database, Device::UniqueId(), name, [&](server::Player& player) { Apply(save, player); });
    };
    switchTo(attackersDevice);
    createAccount("Attacker", saves::Level50);
    switchTo(profile);
    createAccount("Defender", saves::Level30);

    const HostedServer host{data.Path()};
    PlayOn(ConnectTo(host.Url()));

    Boot();
    Open();
    Tap("SetDefenseButton");
    // The first hero already stands in the team by default, so this one takes the second place.
    Tap(RosterCard(2));
    Tap("SaveDefenseButton");
    ExpectNotice("방배완");
    const std::string secondDefender = Hero(2).id;

    switchTo(attackersDevice);
    Boot();
    OpenPlayerFights();
    const std::vector<std::string> names = OpponentNames();
    // Names and teams share one order, so the row found by name also finds the team. If the
    // defender is missing, the index is past the end and `at` throws.
    const auto row = static_cast<std::size_t>(std::ranges::find(names, "Defender") - names.begin());
    const Wave& team = ArenaPanel::arenaPvPEnemies.at(row);
    // Two heroes defend and three of the five places are empty: the team as saved has reached the
    // other account.
    EXPECT_EQ(std::ranges::count(team, nullptr), 3);
    EXPECT_EQ(team.at(1)->id, secondDefender);
    Tap(Opponents().at(row));
    Fight();
    WaitFor("ArenaPanel");
    EXPECT_EQ(TextOf("ArenaPanel/myScore"), "814");
    EXPECT_EQ(TextOf("ArenaPanel/coinCount"), "6");

    switchTo(profile);
    Boot();
    // The fight was played on the other device alone; the defender learns of the lower score and
    // the single mail at the next start.
    EXPECT_EQ(Game::player->arenaScore, 793);
    Tap("MailBoxButton");
    WaitFor(Target::Showing(Localize::Pattern("LoseArenaAlert", "Attacker")));
    EXPECT_EQ(MailBox::Mails().size(), 1);
}

}  // namespace
}  // namespace quorvane
