// Battles that the back end fixes, replays and pays, played against the real server program.

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/get_server_data.hpp"
#include "battle/headless.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "data/arena_rules.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/labyrinth_map.hpp"
#include "engine/routines/game_time.hpp"
#include "journeys/mode_journey.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/profile.hpp"
#include "protocol/blocking_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "protocol/wire.hpp"
#include "support/game/battle_journey.hpp"
#include "support/game/hosted_server.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Passes the game's requests on, and keeps the last call of each server function as it went over the wire, so that
/// a test can send one again as any script could.
class Wiretap final : public Endpoint {
public:
    explicit Wiretap(std::shared_ptr<Endpoint> server) : server_(std::move(server)) {}

    std::string Exchange(const std::string& request) override {
        const wire::Json json = wire::Parse(request);
        if (json.at("service") == request::ExecuteFunction::Service) {
            calls_[json.at("body").at("name").get<std::string>()] = json;
        }
        return server_->Exchange(request);
    }

    void Interrupt() override { server_->Interrupt(); }

    /// The last call of the function carried a battle's proof.
    [[nodiscard]] bool Proved(const std::string& function) const {
        return calls_.contains(function) && calls_.at(function).at("body").contains("battle");
    }

    /// The last call of a function, under a request id of its own, and with `change` made to its body.
    FunctionResult SendAgain(const std::string& function, const std::function<void(wire::Json& body)>& change = {}) {
        wire::Json call = calls_.at(function);
        call["body"]["requestId"] = ++requestId_;
        if (change) {
            change(call["body"]);
        }
        return wire::DecodeAnswer<FunctionResult>(server_->Exchange(wire::Dump(call)));
    }

private:
    std::shared_ptr<Endpoint> server_;
    std::map<std::string, wire::Json> calls_;
    /// Far above the game's own, which count from 1.
    std::int64_t requestId_ = 1'000'000;
};

class VerifiedBattles : public ModeJourney {
protected:
    /// This device's account, and defenders that the arena can offer, on a server program of their own. `others`
    /// may add accounts of its own.
    void StartHosted(const Save& save, int computers = DefenderCount,
                     const std::function<void(server::Backend&, const std::string& me)>& others = {}) {
        {
            server::Backend database{
                {.folder = data_.Path(), .content = server::SharedContent(), .computerAccounts = computers}};
            const std::string me = server::CreatePlayer(database, Device::UniqueId(), std::string{saves::PlayerName},
                                                        [&](server::Player& player) { Apply(save, player); });
            if (others) {
                others(database, me);
            }
        }
        host_.emplace(data_.Path());
        wiretap_ = std::make_shared<Wiretap>(ConnectTo(host_->Url()));
        PlayOn(wiretap_);
        Boot();
    }

    Wiretap& Wire() { return *wiretap_; }

    /// Lines of server.conf beside the one that every journey here needs.
    void ConfigureServer(std::string_view lines) {
        WriteFileAtomically(data_.Path() / "server.conf", fmt::format("battlePace = false\n{}", lines));
    }

    /// Another device's player on the same server program, as its own game would sign in.
    BlockingClient SignInElsewhere(const std::string& deviceId) {
        BlockingClient other{ConnectTo(host_->Url())};
        other.EnterAsGuest(deviceId, Game::VersionCode);
        return other;
    }

    /// Stops the server program, and returns what it has logged.
    std::string ServerLog() {
        host_->Stop();
        return ReadFile(data_.Path() / "server.log").value_or("");
    }

    /// The records as the server has them now.
    void Reload() {
        GetServerData::GetAllData();
        Settle();
    }

    /// From the list, which opens on the group of the next stage, with the set-up window's aim button if one is named.
    void PlayNextStage(const char* aim = nullptr) {
        Visit(4, "StageButton");
        WaitFor("GroupName");
        std::vector<Node> open = Named("DungeonViewContents").Children();
        std::erase_if(open, [](Node entry) { return !entry.IsShown() || !entry.IsInteractable(); });
        Tap(open.back());
        if (aim != nullptr) {
            Tap(aim);
        }
        Fight();
        // A won stage opens the list again.
        Tap(WaitFor("StageView/CloseButton"));
        WaitUntilGone("StageView");
    }

    static Node ArenaFloor(int floor) { return Objects::arenaPanel.Descendant("ButtonBox").ChildAt(floor); }

    /// The rows of the arena's list of players, once it has them.
    std::vector<Node> OpenOpponents() {
        Tap("LoadArenaUserButton");
        std::vector<Node> opponents;
        WaitUntil([&opponents] {
            opponents = Named("UserScrollView/Viewport/ButtonBox").Children();
            std::erase_if(opponents, [](Node row) { return !row.IsShown() || row.IsBeingDestroyed(); });
            return !opponents.empty() && !IsLoading();
        });
        return opponents;
    }

    void FightFirstOpponent() {
        Tap(OpenOpponents().front());
        Fight();
    }

    /// Into the first cell beside the player's that is no wall.
    void FightBesideInTheLabyrinth() {
        constexpr std::array<std::tuple<const char*, int, int>, 4> Ways{
            {{"up", 0, -1}, {"down", 0, 1}, {"left", -1, 0}, {"right", 1, 0}}};
        const LabyrinthMap map;
        for (const auto& [square, x, y] : Ways) {
            const LabyrinthCell next{map.Position().x + x, map.Position().y + y};
            if (!map.IsWall(next)) {
                Tap(Named(std::string("LabyrinthPanel/map/") + square));
                Fight();
                Reload();
                EXPECT_EQ(LabyrinthMap{}.Position(), next);
                return;
            }
        }
        ADD_FAILURE() << "no way out of " << map.Position().Text();
    }

    static constexpr int DefenderCount = 5;

private:
    TemporaryFolder data_;
    std::optional<HostedServer> host_;
    std::shared_ptr<Wiretap> wiretap_;
};

/// Far enough from the end that the party wins every kind of battle by itself.
Save Seasoned() {
    Save save = saves::Level50;
    save.clearedStage = 100;
    save.clearedBoss = 10;
    save.clearedFloors = 1;
    return save;
}

/// A refusal that pays nothing, and says why in a line of its own.
void ExpectRefused(const FunctionResult& answer, std::string_view reason) {
    EXPECT_FALSE(answer.error.has_value());
    EXPECT_EQ(answer.result, "False");
    EXPECT_THAT(answer.logs, Contains(HasSubstr(reason)));
}

/// On the back end inside the game.
class FixedBattles : public BattleJourney {
protected:
    /// Until the curtain has opened again on the set-up window.
    void WaitForTheSetUp() {
        WaitUntil([] { return CanTap(Objects::enterBattleButton) && !Objects::transitionTop.IsShown(); });
    }

    static std::vector<SimulatedTransport::SentRequest> SentOf(const std::vector<SimulatedTransport::SentRequest>& sent,
                                                               std::string_view name) {
        std::vector<SimulatedTransport::SentRequest> found;
        std::ranges::copy_if(sent, std::back_inserter(found),
                             [name](const auto& request) { return request.name == name; });
        return found;
    }
};

TEST_F(FixedBattles, ARefusedOrLostFixLeavesTheSetUpAsItWas) {
    StartAs(saves::Level12);
    OpenBattleList("StageButton");
    SettingBattle::Stage("5");
    // Refused while the curtain closes, and once it has closed.
    for (const Seconds delay : {Seconds{0}, Seconds{3}}) {
        SCOPED_TRACE(delay.count());
        Network().Inject("BeginBattle", {.fault = Fault::AnswerFalse, .delay = delay});
        Tap("EnterBattleButton");
        ExpectNotice("전투거절");
        WaitForTheSetUp();
        Settle();
        EXPECT_TRUE(Objects::selectSortiePanel.IsShown());
        EXPECT_TRUE(Objects::stageViewPanel.IsShown() && Objects::mainPanel.IsShown()) << "the list is behind it";
        EXPECT_FALSE(Objects::battlePanel.IsShown() || Battle::state.battling);
    }
    Shot("set-up-refused");

    // An error that ends the battle's visit leaves the set-up window too.
    Network().Inject("BeginBattle", Fault::RequestError);
    Tap("EnterBattleButton");
    ExpectNotice("잠시후시도바람");
    WaitForTheSetUp();
    Settle();
    EXPECT_TRUE(Objects::selectSortiePanel.IsShown() && Objects::stageViewPanel.IsShown());
    EXPECT_FALSE(Objects::battlePanel.IsShown() || Battle::state.battling);

    Network().Inject("BeginBattle", Fault::LoseAnswer);
    Enter();
    EXPECT_EQ(Network().CountSent("BeginBattle"), 5) << "three refused, one lost and the one sent again";
    EXPECT_NE(EnterBattle::battleId, "");
    EXPECT_EQ(Battle::state.seed, EnterBattle::battleSeed);
}

TEST_F(FixedBattles, APartyThatTheBackEndHoldsOtherwiseIsToldBeforeTheFight) {
    StartAs(saves::Level12);
    SettingBattle::Stage("2");
    // Another device of the same player has fought with the hero since this one loaded its records.
    const int exp = Hero().exp;
    Server().WithPlayer(AccountId(), [](server::Player& player) { ++player.Data().characters.at(0)->exp; });

    Tap("EnterBattleButton");
    ExpectNotice("출전파티다름");
    WaitForTheSetUp();
    Settle();
    Shot("set-up-party-changed");
    EXPECT_TRUE(Objects::selectSortiePanel.IsShown());
    EXPECT_FALSE(Objects::battlePanel.IsShown() || Battle::state.battling);
    EXPECT_EQ(Hero().exp, exp + 1) << "the records were loaded again";

    Enter();
    WinQuickly();
    Settle();
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 1) << "the second press fights";
}

/// Game seconds from the press of Enter to `Process`, on a back end that answers "BeginBattle" after `delay`.
class EntryTimes : public FixedBattles {
protected:
    /// `first` is the call that goes out when Enter is pressed.
    double ProcessAfter(Seconds delay, const std::string& first = "BeginBattle") {
        const int sent = Network().CountSent(first);
        Network().Inject("BeginBattle", {.delay = delay});
        // The press is handled in the frame that the tap ends with.
        Tap("EnterBattleButton");
        const double pressed = GameTime::Now();
        EXPECT_EQ(Network().CountSent(first), sent + 1) << first << " goes out when Enter is pressed";
        WaitUntil([] { return EnterBattle::battleSeed && Battle::state.seed == *EnterBattle::battleSeed; }, 20);
        return GameTime::Now() - pressed;
    }

    /// The time between two frames, and that of the press.
    static double Slack() { return 3.0 / GameTime::FrameRate(); }
};

TEST_F(EntryTimes, TheCurtainClosesAtEnterAndTheFightWaitsOnlyForALateAnswer) {
    constexpr double ProcessDue = 2.4;
    StartAs(saves::Level12);
    const int gold = Game::player->money;
    SettingBattle::Stage("2");
    EXPECT_NEAR(ProcessAfter(Seconds{1}), ProcessDue, Slack());
    WaitUntilHome();

    SettingBattle::Stage("2");
    constexpr double Late = 3;
    EXPECT_NEAR(ProcessAfter(Seconds{Late}), Late, Slack());
    EXPECT_TRUE(Objects::battlePanel.IsShown() && !Objects::selectSortiePanel.IsShown());
    WaitUntilHome();
    Settle();
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 2);
    EXPECT_GT(Game::player->money, gold) << "the replays won too";
}

TEST_F(EntryTimes, AnArenaFightSpendsItsKeyFirstAndItsCurtainClosesOnTheAnswer) {
    constexpr double KeyAnswer = 1;
    constexpr double ProcessDue = 2.4;
    StartAs(saves::Level30);
    SettingBattle::GotoArenaRival(Game::player->clearedArenaRival);
    Network().Inject("ReduceArenaKey", {.delay = Seconds{KeyAnswer}});
    EXPECT_NEAR(ProcessAfter(Seconds{0}, "ReduceArenaKey"), KeyAnswer + ProcessDue, Slack());
    std::vector<std::string> calls;
    for (const SimulatedTransport::SentRequest& request : Network().Sent()) {
        if (request.name == "ReduceArenaKey" || request.name == "BeginBattle") {
            calls.push_back(request.name);
        }
    }
    EXPECT_THAT(calls, testing::ElementsAre("ReduceArenaKey", "BeginBattle"));
    WaitUntilHome();
}

TEST_F(FixedBattles, ARunEndsWhenItsNextBattleIsRefused) {
    StartAs(saves::Level12);
    SettingBattle::Stage("3");
    Tap("RepeatBattleButton");
    Enter();
    Network().Inject("BeginBattle", Fault::AnswerFalse);
    WinQuickly();
    WaitUntilHome();
    Settle();
    EXPECT_EQ(Network().CountSent("BeginBattle"), 2);
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 1);
    EXPECT_FALSE(Battle::state.battling);
}

TEST_F(FixedBattles, TheClaimCarriesTheInputsAndWhatWasShown) {
    StartAs(saves::Level12);
    const int gold = Game::player->money;
    SettingBattle::Stage("2");
    Enter();
    Tap("NextTargetBack");
    Tap("NextTargetSecond");
    EXPECT_EQ(Battle::state.ally.front()->nextTargeting, Character::Targeting::Second);
    WaitUntilHome();
    Settle();
    const auto claims = SentOf(Network().Sent(), "AfterBattleGetExp");
    ASSERT_EQ(claims.size(), 1U);
    ASSERT_TRUE(claims.front().battle);
    const request::BattleProof& proof = *claims.front().battle;
    EXPECT_EQ(proof.id, EnterBattle::battleId);
    EXPECT_THAT(proof.inputs, testing::MatchesRegex("[0-9]+:aim:3,[0-9]+:aim:2"));
    EXPECT_EQ(proof.shown, fmt::format("won/{:x}", Battle::Fingerprint()));
    EXPECT_GT(Game::player->money, gold) << "the replay won too";
    EXPECT_FALSE(SentOf(Network().Sent(), "BeginBattle").front().battle) << "only a claim carries a proof";
}

TEST_F(VerifiedBattles, EachPayingBattleIsFixedByTheServerAndPaidForItsReplay) {
    StartHosted(Seasoned());

    PlayNextStage();
    EXPECT_EQ(Game::player->clearedStage, 101);
    const int gold = Game::player->money;
    ExpectRefused(Wire().SendAgain("AfterBattleGetExp"), "battleUnknown");
    Reload();
    EXPECT_EQ(Game::player->money, gold) << "a battle is paid once";

    Visit(4, "BossStageButton");
    Tap(WaitFor("BossViewContents").ChildAt(11));
    Fight();
    EXPECT_EQ(Game::player->clearedBoss, 11);

    Visit(4, "RaidButton");
    Tap(WaitFor("RaidStageView/ViewContents").ChildAt(1));
    Fight();
    EXPECT_THAT(Game::player->clearedRaid, Contains("1"));

    for (const char* tile : {"JewelDungeonButton", "ExpDungeonButton", "TreasureDungeonButton", "WitchDungeonButton"}) {
        SCOPED_TRACE(tile);
        Visit(6, tile);
        Tap("DungeonSelectPanel/Floor2");
        // The floor picker of the gold dungeon has an enter button; the others enter on a second press.
        Tap(std::string_view(tile) == "TreasureDungeonButton" ? "DungeonEnterButton" : "DungeonSelectPanel/Floor2");
        Fight();
    }
    for (const Dungeon* dungeon : {&Dungeons::Jewel, &Dungeons::Exp, &Dungeons::Gold, &Dungeons::Witch}) {
        EXPECT_EQ((*Game::player).*dungeon->cleared, 2) << dungeon->ticket;
    }

    const int rival = Game::player->clearedArenaRival;
    Visit(5, "ArenaButton");
    WaitFor("ArenaPanel");
    // A floor not yet complete leads to the next rival.
    Tap(ArenaFloor(rival / Arena::RivalsPerFloor));
    Fight();
    EXPECT_EQ(Game::player->clearedArenaRival, rival + 1);

    // The arena opens again after each of its fights.
    const int score = Game::player->arenaScore;
    WaitFor("ArenaPanel");
    FightFirstOpponent();
    Reload();
    EXPECT_GT(Game::player->arenaScore, score);
    WaitFor("ArenaPanel");
    Back();
    WaitUntilGone("ArenaPanel");

    Visit(5, "LabyrinthButton");
    Tap(WaitFor("NorthStartButton"));
    WaitUntilGone("NorthStartButton");
    WaitFor("LabyrinthPanel/map");
    Settle();
    FightBesideInTheLabyrinth();
    WaitFor("LabyrinthPanel/map");
    Back();
    WaitUntilGone("LabyrinthPanel");

    Visit(5, "TowerButton");
    Tap("TowerEnterButton");
    Fight(400);
    EXPECT_GT(Game::player->getTowerReward, 1000);
    ExpectRefused(Wire().SendAgain("ResultTower"), "battleUnknown");
    for (const char* claim : {"AfterBattleGetExp", "AfterBossBattle", "ClearRaid", "RewardJewelDungeon",
                              "RewardTreasureDungeon", "RewardWitchDungeon", "RewardExpDungeon", "VictoryArenaRival",
                              "VictoryPvPArena", "MoveLabyrinth", "ResultTower"}) {
        EXPECT_TRUE(Wire().Proved(claim)) << claim;
    }
    EXPECT_THAT(ServerLog(), AllOf(HasSubstr("Listening"), Not(HasSubstr("The replay of battle"))))
        << "every replay ended as the screen showed";
}

TEST_F(VerifiedBattles, EachAimOfTheSetUpIsFoughtAsTheServerReplaysIt) {
    StartHosted(Seasoned());
    for (const char* aim : {"TargetBack", "TargetSecond", "TargetFront", "TargetOwn"}) {
        SCOPED_TRACE(aim);
        const int cleared = Game::player->clearedStage;
        PlayNextStage(aim);
        EXPECT_EQ(Game::player->clearedStage, cleared + 1) << "the stage was paid";
    }
    EXPECT_THAT(ServerLog(), AllOf(HasSubstr("Listening"), Not(HasSubstr("The replay of battle"))))
        << "every replay ended as the screen showed";
}

TEST_F(VerifiedBattles, ADefenderWhoChangesGearAfterTheListIsFoughtAsStored) {
    static constexpr std::string_view DefenderDevice = "the defender's device";
    static constexpr int Defenders = 2;
    // The defender and this player lead the board, far from the computers' scores, and the list offers every
    // neighbour of this player.
    static constexpr int Leading = 5000;
    ConfigureServer("arenaRange = 3\nshowingArenaPvP = 5\n");
    StartHosted(Seasoned(), 0, [](server::Backend& database, const std::string& me) {
        Save defence = saves::Level50;
        defence.characters = Defenders;
        server::CreatePlayer(database, DefenderDevice, "Warden", [&](server::Player& player) {
            Apply(defence, player);
            player.Data().arenaScore = Leading + 1;
            for (int slot = 0; slot < Defenders; ++slot) {
                player.Data().arenaDefenseDeck.at(slot) = player.Data().characters.at(slot)->id;
            }
        });
        database.WithPlayer(me, [](server::Player& player) { player.Data().arenaScore = Leading; });
    });
    Visit(5, "ArenaButton");
    WaitFor("ArenaPanel");
    const std::vector<Node> rows = OpenOpponents();
    const auto warden =
        std::ranges::find_if(rows, [](Node row) { return row.Descendant("userNameText").GetText() == "Warden"; });
    ASSERT_NE(warden, rows.end()) << "the list offers the defender";
    const Node row = *warden;
    // The list has the defence in its gear; then its player takes the gear off.
    BlockingClient defender = SignInElsewhere(std::string(DefenderDevice));
    for (int slot = 0; slot < Defenders; ++slot) {
        ASSERT_EQ(defender.Call("AllUnequip", std::to_string(slot)).result, "True");
    }

    const int score = Game::player->arenaScore;
    Tap(row);
    Fight();
    Reload();
    EXPECT_GT(Game::player->arenaScore, score) << "the win was paid";
    EXPECT_THAT(ServerLog(), AllOf(HasSubstr("Listening"), Not(HasSubstr("The replay of battle"))))
        << "the fight was the defence as stored";
}

TEST_F(VerifiedBattles, AClaimThatTheReplayLosesPaysNothing) {
    StartHosted(Seasoned());
    PlayNextStage();
    Reload();
    const int gold = Game::player->money;
    const int exp = Hero().exp;

    // A script fixes the next battle as the game would, and claims a win whose inputs give up at once.
    const FunctionResult begun = Wire().SendAgain("BeginBattle");
    ASSERT_EQ(begun.result, "True");
    const auto line =
        std::ranges::find_if(begun.logs, [](const std::string& log) { return log.starts_with("battle:"); });
    ASSERT_NE(line, begun.logs.end());
    ExpectRefused(Wire().SendAgain("AfterBattleGetExp",
                                   [&](wire::Json& body) {
                                       body["battle"]["id"] = line->substr(std::string_view("battle:").size());
                                       body["battle"]["inputs"] = "1:surrender";
                                   }),
                  "battleNotWon");
    Reload();
    EXPECT_EQ(Game::player->money, gold);
    EXPECT_EQ(Hero().exp, exp);
}

}  // namespace
}  // namespace quorvane
