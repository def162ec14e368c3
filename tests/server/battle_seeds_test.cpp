// Seeds and arena opponents, asked for as a script would ask: beginning a battle again gives no other seed until the
// battle could have been fought, and the arena offers only the list that the game shows.

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/fixture.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Begin asks the server as a client would and may fix a new battle. PendingSeed only reads the
// record already stored. Tests compare the two to tell a kept seed from a fresh one.
class BattleSeeds : public FunctionTest {
protected:
    /// The seed that "BeginBattle" answers.
    std::uint64_t Begin(std::string_view parameter) {
        // The answer is a list of lines, and the seed is what follows the five characters of
        // "seed:". Without such a line the test is marked failed but goes on with 0, so later seed
        // comparisons in that test mean nothing.
        for (const std::string& line : Succeeds("BeginBattle", parameter)) {
            if (line.starts_with("seed:")) {
                return std::stoull(line.substr(5));
            }
        }
        ADD_FAILURE() << parameter << " answered no seed";
        return 0;
    }
    // Reads the seed out of the stored pendingBattle JSON without calling BeginBattle, so looking
    // at it cannot renew it or count towards the call rate.
    std::uint64_t PendingSeed() {
        std::uint64_t seed = 0;
        backend->WithPlayer(client.AccountId(), [&](Player& player) {
            seed = nlohmann::json::parse(player.State("pendingBattle")).at("seed").get<std::uint64_t>();
        });
        return seed;
    }
    // Parties such as "2,1,0" and "0,1,2" name characters by index, so two more are needed beside
    // the first.
    void Strengthen() {
        Prepare([](Player& player) {
            for (const char* name : {"Second", "Third"}) {
                player.AddCharacter(name, Character::Race::Elf, Skill::Class::Hunter);
            }
            Toughen(player);
        });
    }
};

TEST_F(BattleSeeds, AStageBegunAgainKeepsItsSeedUntilItsBattleCouldHaveEnded) {
    Strengthen();
    const Fought dropped = Fight(BattleType::Stage, "1", "0", {}, Watch::NotAtAll);
    const std::uint64_t seed = PendingSeed();
    // The end of the battle is counted from this reading, so the fight above must leave the clock
    // where the seed was fixed.
    const UtcTime begun = Clock::UtcNow();
    // Seconds can hold fractions, so the length is rounded to whole milliseconds before it is
    // added to a clock time.
    const auto lasting = std::chrono::round<std::chrono::milliseconds>(Seconds{dropped.result.seconds});
    ASSERT_GT(lasting, 3s) << "a battle long enough to tell";

    // Begun again at once, with another party, after a surrender and after a surrender claimed.
    EXPECT_EQ(Begin("Stage/1/0"), seed);
    EXPECT_EQ(Begin("Stage/1/2,1,0"), seed);
    // Fighting again under the same seed and giving up leaves the pending battle as it was. The
    // refused claim that follows does not use it up either.
    const Fought surrendered = Fight(BattleType::Stage, "1", "0", "0:surrender");
    EXPECT_EQ(PendingSeed(), seed);
    ClaimRefused("AfterBattleGetExp", "1/0/1/False", surrendered.proof, "battleNotWon");
    EXPECT_EQ(Begin("Stage/1/0"), seed);

    // The times are absolute, so any clock movement during the surrendered fight does not shift
    // the boundary. For a battle of 40 s, the seed still holds at 39 s and is replaced at exactly
    // 40 s.
    clock.SetUtc(begun + lasting - 1s);
    EXPECT_EQ(Begin("Stage/1/1"), seed) << "the first battle of the seed would still be going on";
    clock.SetUtc(begun + lasting);
    const std::uint64_t next = Begin("Stage/1/0");
    EXPECT_NE(next, seed) << "a battle fought to its end gives a new seed, and so does one dropped";

    // A claim that has waited out its battle ends the seed, won or not.
    const Fought won = Fight(BattleType::Stage, "1", "0");
    ASSERT_TRUE(won.result.Won());
    // The fight had to begin its own battle, and that begin was given the seed already pending.
    EXPECT_EQ(PendingSeed(), next);
    Claims("AfterBattleGetExp", "1/0/1/False", won.proof);
    EXPECT_NE(Begin("Stage/1/0"), next);
}

TEST_F(BattleSeeds, EveryFreeBattleKeepsItsSeedAndEveryKeyBuysANewOne) {
    Strengthen();
    Prepare([](Player& player) {
        player.Grant("jewelDTicket", 1);
        player.Data().clearedStage = 10;
    });
    for (const char* free : {"Stage/2/0", "Tower//0,1", "JewelDungeon/1/0", "Stage/1/0"}) {
        // A set drops repeats: twenty equal answers leave one element, and a single differing seed
        // would make it two.
        std::set<std::uint64_t> seeds;
        for (int begun = 0; begun < 20; ++begun) {
            seeds.insert(Begin(free));
        }
        EXPECT_EQ(seeds.size(), 1) << free;
    }
    // One key buys one battle, and so one seed.
    std::set<std::uint64_t> seeds;
    Hold("arenaKey", 5);
    for (int key = 0; key < 5; ++key) {
        // A key is spent before each begin. The clock stands still throughout, so the five
        // different seeds come from the keys and not from battles that ran out.
        Succeeds("ReduceArenaKey");
        seeds.insert(Begin("ArenaRival/0/0"));
    }
    EXPECT_EQ(seeds.size(), 5);
}

TEST_F(BattleSeeds, AClaimRefusedBeforeItsBattleEndedLeavesItsSeedToBeFought) {
    Strengthen();
    struct Case {
        const char* what;
        // Changes only the proof, after the battle has been fought, so each case claims the same
        // kind of battle in a different wrong way.
        void (*spoil)(request::BattleProof&);
    };
    for (const Case& spoilt : {Case{"too soon", [](request::BattleProof&) {}},
                               Case{"a surrender", [](request::BattleProof& proof) { proof.inputs = "0:surrender"; }},
                               Case{"bad inputs", [](request::BattleProof& proof) { proof.inputs = "x"; }}}) {
        // Outlasts the battle left pending by the previous case, so this one starts with a seed
        // and a start time of its own.
        clock.Advance(2h);
        Fought hurried = Fight(BattleType::Stage, "1", "0", {}, Watch::NotAtAll);
        const std::uint64_t seed = PendingSeed();
        spoilt.spoil(hurried.proof);
        ClaimRefused("AfterBattleGetExp", "1/0/1/False", hurried.proof, "");
        EXPECT_EQ(Begin("Stage/1/0"), seed) << spoilt.what;
        // The two steps straddle the end of the battle. With 30 s of fighting, the seed is kept at
        // 29 s and replaced at 31 s, so the refused claim neither ended the seed early nor
        // prolonged it.
        clock.Advance(Seconds{hurried.result.seconds} - 1s);
        EXPECT_EQ(Begin("Stage/1/0"), seed) << spoilt.what;
        clock.Advance(2s);
        EXPECT_NE(Begin("Stage/1/0"), seed) << spoilt.what;
    }
}

TEST_F(BattleSeeds, BeginBattleHasARateThatNoPlayerReaches) {
    constexpr int Most = 100;
    for (int begun = 0; begun < Most; ++begun) {
        // The begins fall at seconds 1 to 100 and must all succeed, since Begin expects success.
        // The next call, still at second 100, is the first one over the limit.
        clock.Advance(1s);
        Begin("Stage/1/0");
    }
    EXPECT_THAT(Refuses("BeginBattle", "Stage/1/0"), ElementsAre("battleTooOften"));
    clock.Advance(3min);
    // At second 280 a begin of another kind is still refused, so the limit belongs to the function
    // and not to one battle. At second 340 it has eased.
    Refuses("BeginBattle", "Tower//0");
    clock.Advance(1min);
    Begin("Stage/1/0");
}

class ArenaLists : public BattleSeeds {
protected:
    static constexpr int Others = 30;

    ArenaLists() {
        for (int other = 0; other < Others; ++other) {
            // The scores run from 790 to 819, one apart, so no two of these players tie.
            CreatePlayer(*backend, fmt::format("device {}", other), fmt::format("Other{}", other),
                         [other](Player& player) { player.Data().arenaScore = 790 + other; });
        }
    }

    // The opponents offered to this client, in the order given. Neighbours instead reads the whole
    // board, which holds fewer than its limit of 100 entries, and leaves out the client itself.
    std::vector<std::string> Listed(int count = 20) {
        std::vector<std::string> ids;
        const Leaderboard list =
            client.Ask(request::GetLeaderboardAroundPlayer{.name = std::string(ArenaLeaderboard), .count = count});
        for (const LeaderboardEntry& entry : list) {
            ids.push_back(entry.accountId);
        }
        return ids;
    }
    std::vector<std::string> Neighbours() {
        std::vector<std::string> ids;
        for (const LeaderboardEntry& entry :
             client.Ask(request::GetLeaderboard{.name = std::string(ArenaLeaderboard), .start = 0, .count = 100})) {
            if (entry.accountId != client.AccountId()) {
                ids.push_back(entry.accountId);
            }
        }
        return ids;
    }
};

TEST_F(ArenaLists, TheListIsTheGamesFiveAndStaysTheSameUntilItsRefresh) {
    const std::vector<std::string> list = Listed();
    ASSERT_EQ(list.size(), 5);
    EXPECT_THAT(list, Not(testing::Contains(client.AccountId())));
    // Asking for more than five does not widen the list, and asking for fewer, as below, cuts it
    // from the end without a new draw.
    for (const int count : {20, 100, 5, 20}) {
        EXPECT_EQ(Listed(count), list) << count;
    }
    EXPECT_THAT(Listed(3), ElementsAre(list[0], list[1], list[2]));
    // A key is in hand, so the refusals below are about the opponent and not about a missing key.
    Hold("arenaKey", 1);
    for (const std::string& other : Neighbours()) {
        if (std::ranges::find(list, other) == list.end()) {
            Refuses("ReduceArenaPvPKey", other);
        }
    }
    // Stops 60 s short of the refresh. The two minutes added further down then land 60 s past it.
    clock.Advance(Seconds{Value("arenaRefreshInterval") - 60});
    EXPECT_EQ(Listed(), list) << "within the refresh time";

    // Drawn anew once the refresh is free, or paid for.
    std::set<std::string> seen(list.begin(), list.end());
    clock.Advance(2min);
    for (const std::string& id : Listed()) {
        seen.insert(id);
    }
    Hold("crystal", 1000);
    for (int paid = 0; paid < 3; ++paid) {
        Succeeds("RightNowRefresh");
        for (const std::string& id : Listed()) {
            seen.insert(id);
        }
    }
    EXPECT_GT(seen.size(), list.size());
}

TEST_F(ArenaLists, ABeatenOpponentIsOfferedAgainOnlyInANewList) {
    Strengthen();
    Hold("arenaKey", 10);
    const std::vector<std::string> list = Listed();
    ASSERT_FALSE(list.empty());
    const std::string& victim = list.front();
    // The key is spent on this opponent before the battle begins, and the claim comes last.
    Succeeds("ReduceArenaPvPKey", victim);
    const Fought won = Fight(BattleType::ArenaPvP, victim, "0,1,2");
    ASSERT_TRUE(won.result.Won());
    Claims("VictoryPvPArena", victim, won.proof);

    for (const int count : {20, 100}) {
        // The beaten opponent leaves a gap that is not filled: a list of five becomes four, even
        // when more are asked for.
        EXPECT_THAT(Listed(count), AllOf(SizeIs(list.size() - 1), Not(testing::Contains(victim))));
    }
    Refuses("ReduceArenaPvPKey", victim);
    Refuses("BeginBattle", fmt::format("ArenaPvP/{}/0", victim));
    // Ten keys less the one spent before the fight. The refused attempt took none.
    EXPECT_EQ(Stored().arenaKey, 9);
}

}  // namespace
}  // namespace quorvane::server
