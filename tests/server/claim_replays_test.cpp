// What the replays of claims cost the server, whatever a script sends: one replay for each pending battle, never
// longer than its kind or the wait since its start allows, and never while the commit queue waits for it.

#include "server/claim_replays.hpp"

#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include <fmt/format.h>

#include "server/account_turns.hpp"
#include "server/battles.hpp"
#include "server/recent_records.hpp"
#include "server/storage/records.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using namespace testing;

constexpr std::string_view StageOne = "1/0/1/False";
constexpr int Copies = 32;

/// What the replays cost from its making to `Spent()`.
class Meter {
public:
    [[nodiscard]] ReplayTally Spent() const {
        const ReplayTally now = ReplaysSoFar();
        return {.replays = now.replays - start_.replays,
                .steps = now.steps - start_.steps,
                .insideTheQueue = now.insideTheQueue - start_.insideTheQueue};
    }

private:
    ReplayTally start_ = ReplaysSoFar();
};

class ClaimReplaysTest : public FunctionTest {
protected:
    ClaimReplaysTest() { Prepare(Toughen); }

    /// The answers of claims sent all at once, each under a request id of its own, as a script on many connections.
    std::vector<FunctionResult> AllAtOnce(std::string_view name, std::string_view parameter,
                                          const std::vector<request::BattleProof>& proofs) {
        std::latch start(static_cast<std::ptrdiff_t>(proofs.size()));
        std::vector<std::future<FunctionResult>> answers;
        for (std::size_t copy = 0; copy < proofs.size(); ++copy) {
            answers.push_back(std::async(std::launch::async, [&, copy] {
                BlockingClient connection = client;
                start.arrive_and_wait();
                try {
                    return connection.Ask(request::ExecuteFunction{
                        .requestId = client.LastRequestId() + 1000 + static_cast<std::int64_t>(copy),
                        .name = std::string(name),
                        .parameter = std::string(parameter),
                        .battle = proofs[copy]});
                } catch (const BackendFailure& failure) {
                    // Past the few calls of one account that may wait at once, and carried out nowhere.
                    EXPECT_EQ(failure.Error().code, BackendError::Code::ServerFault);
                    return FunctionResult{};
                }
            }));
        }
        std::vector<FunctionResult> results;
        for (auto& answer : answers) {
            results.push_back(answer.get());
        }
        return results;
    }

    /// "BeginBattle" for the first stage, without a fight.
    std::string Begin() {
        const Lines lines = Succeeds("BeginBattle", "Stage/1/0");
        return lines.at(0).substr(std::string_view("battle:").size());
    }
};

int Paid(const std::vector<FunctionResult>& answers) {
    return static_cast<int>(std::ranges::count(answers, "True", &FunctionResult::result));
}

TEST_F(ClaimReplaysTest, CopiesOfAClaimSentAtOnceReplayItsBattleOnce) {
    const Fought won = Fight(BattleType::Stage, "1", "0");
    ASSERT_TRUE(won.result.Won());
    const int gold = Stored().money;
    const Meter meter;
    const std::vector<FunctionResult> answers =
        AllAtOnce("AfterBattleGetExp", StageOne, std::vector(Copies, won.proof));
    EXPECT_EQ(meter.Spent().replays, 1);
    EXPECT_EQ(Paid(answers), 1);
    EXPECT_GT(Stored().money, gold);
    EXPECT_EQ(Stored().clearedStage, 1);
}

TEST_F(ClaimReplaysTest, ClaimsOfOneBattleWithManyInputsReplayItTwiceAtMost) {
    const Fought won = Fight(BattleType::Stage, "1", "0");
    std::vector<request::BattleProof> proofs;
    for (int copy = 0; copy < Copies; ++copy) {
        proofs.push_back({.id = won.proof.id, .inputs = fmt::format("{}:aim:1", copy), .shown = won.proof.shown});
    }
    const Meter meter;
    const std::vector<FunctionResult> answers = AllAtOnce("AfterBattleGetExp", StageOne, proofs);
    EXPECT_LE(meter.Spent().replays, ClaimReplays::MostReplays);
    EXPECT_LE(Paid(answers), 1);
}

TEST_F(ClaimReplaysTest, ACallThatClaimsNothingIsNotReplayedWhateverItCarries) {
    const Fought won = Fight(BattleType::Stage, "1", "0");
    const Meter meter;
    for (const char* name : {"DailyTicket", "DailyGetFace", "ReduceArenaKey"}) {
        client.Call(name, "Stage/1/0", won.proof);
    }
    EXPECT_EQ(meter.Spent().replays, 0);
}

// A party of the highest level that only retreats neither wins nor dies: its replay is bounded by the wait since the
// battle was fixed, and by what any battle of its kind may last.
TEST_F(ClaimReplaysTest, ARetreatThatNeverEndsIsReplayedOnlyAsLongAsTheClaimWaitedAndItsKindAllows) {
    struct Case {
        Seconds wait;
        std::string_view reason;
        double mostSeconds;
    };
    const double stage = MostSeconds(BattleType::Stage);
    ASSERT_LT(stage, 3600);
    for (const Case& claim : {Case{.wait = Seconds{0.5}, .reason = "battleTooSoon", .mostSeconds = 0},
                              Case{.wait = Seconds{60}, .reason = "battleTooSoon", .mostSeconds = (60 + 0.5) / 0.9},
                              Case{.wait = Seconds{7200}, .reason = "battleNotWon", .mostSeconds = stage}}) {
        const request::BattleProof proof{.id = Begin(), .inputs = "0:retreat", .shown = "won/0"};
        clock.Advance(claim.wait);
        const Meter meter;
        ClaimRefused("AfterBattleGetExp", StageOne, proof, claim.reason);
        // The retreat goes on for as long as the replay is let run.
        EXPECT_NEAR(static_cast<double>(meter.Spent().steps), claim.mostSeconds * Battle::StepsASecond, 2)
            << claim.wait.count();
        EXPECT_EQ(meter.Spent().replays, claim.mostSeconds > 0 ? 1 : 0) << claim.wait.count();
    }
    log.Take("The replay of battle");
}

TEST_F(ClaimReplaysTest, AClaimWhoseRecordsWereNotedStaleIsReplayedOutsideTheQueueAndPaidOnce) {
    const Fought won = Fight(BattleType::Stage, "1", "0");
    const int gold = Stored().money;
    KeyedTexts fixed;
    backend->WithWorld([&](const World& world) { fixed = Records::All(world.database, client.AccountId()); });
    // The notes now hold another battle; the database is put back to the one that was won, as another write might.
    Begin();
    backend->WithWorld([&](const World& world) {
        std::vector<std::pair<std::string_view, std::string_view>> texts(fixed.begin(), fixed.end());
        static_cast<void>(Records::Put(world.database, client.AccountId(), texts));
    });
    const Meter meter;
    Claims("AfterBattleGetExp", StageOne, won.proof);
    EXPECT_EQ(meter.Spent().replays, 1);
    EXPECT_EQ(meter.Spent().insideTheQueue, 0);
    EXPECT_GT(Stored().money, gold);
    ClaimRefused("AfterBattleGetExp", StageOne, won.proof, "battleUnknown");
}

TEST_F(ClaimReplaysTest, ABattleDroppedByANewBeginBattleIsReplayedOutsideTheQueue) {
    Begin();
    const Meter meter;
    Begin();
    EXPECT_EQ(meter.Spent().insideTheQueue, 0);
    EXPECT_LE(meter.Spent().replays, 1);
}

TEST_F(ClaimReplaysTest, CallsThatWouldDropABattleReplayItOnceWhetherTheyAreRefusedOrNot) {
    Begin();
    const Meter meter;
    for (int call = 0; call < 50; ++call) {
        client.Call("BeginBattle", "Stage/1/0/9");
        client.Call("BeginBattle", "Stage/999/0");
    }
    EXPECT_LE(meter.Spent().replays, 1);
}

// A call that waits for its account's turn holds a request thread, so one account on many connections could hold all
// of them while its calls run one by one. Past a few at once, its calls are answered at once and not carried out.
TEST_F(ClaimReplaysTest, OneAccountHoldsOnlyAFewRequestThreadsWhileItsCallsWaitTheirTurn) {
    std::promise<void> release;
    std::latch holding(1);
    auto queue = std::async(std::launch::async, [&, released = release.get_future()] {
        backend->WithWorld([&](const World&) {
            holding.count_down();
            released.wait();
        });
    });
    holding.wait();
    std::vector<std::future<bool>> calls;
    for (int copy = 0; copy < Copies; ++copy) {
        calls.push_back(std::async(std::launch::async, [&, copy] {
            BlockingClient connection = client;
            try {
                connection.Ask(request::ExecuteFunction{
                    .requestId = client.LastRequestId() + 1000 + copy, .name = "DailyTicket", .parameter = "0"});
                return true;
            } catch (const BackendFailure& failure) {
                EXPECT_EQ(failure.Error().code, BackendError::Code::ServerFault);
                return false;
            }
        }));
    }
    const auto answered = [&] {
        return std::ranges::count_if(calls, [](const std::future<bool>& call) {
            return call.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{10};
    while (answered() < Copies - AccountTurns::MostAtOnce && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    // While the commit queue is held, only the account's few wait; the others have been answered.
    EXPECT_EQ(answered(), Copies - AccountTurns::MostAtOnce);
    release.set_value();
    queue.get();
    int carriedOut = 0;
    for (auto& call : calls) {
        carriedOut += call.get() ? 1 : 0;
    }
    EXPECT_EQ(carriedOut, AccountTurns::MostAtOnce);
}

// The replay of a claim is kept for its copies, so it keeps no more of the claim than the replay needs.
TEST_F(ClaimReplaysTest, AReplayKeepsNothingOfWhatTheClientShowed) {
    const std::string id = Begin();
    KeyedTexts records;
    backend->WithWorld([&](const World& world) { records = Records::All(world.database, client.AccountId()); });
    const std::string pending = PendingText(*Player::Decode(std::move(records), SharedContent()->tables));
    const std::shared_ptr<const ReplayedAhead> replayed =
        ReplayAhead(pending, {.id = id, .inputs = "", .shown = std::string(std::size_t{1} << 19U, 'w')},
                    SharedContent()->tables, Clock::UtcNow(), false);
    ASSERT_NE(replayed, nullptr);
    EXPECT_THAT(replayed->proof.shown, IsEmpty());
}

TEST(AccountTurnsTest, OneAccountsCallsTakeTurnsWhileAnotherAccountsGoOn) {
    AccountTurns turns(Copies + 1);
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::vector<std::future<void>> calls;
    for (int call = 0; call < Copies; ++call) {
        calls.push_back(std::async(std::launch::async, [&] {
            const AccountTurns::Turn turn(turns, "busy");
            if (++inside > 1) {
                overlapped = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            --inside;
        }));
    }
    {
        const AccountTurns::Turn busy(turns, "busy");
        auto other = std::async(std::launch::async, [&] { const AccountTurns::Turn turn(turns, "other"); });
        EXPECT_EQ(other.wait_for(std::chrono::seconds{10}), std::future_status::ready);
    }
    for (auto& call : calls) {
        call.get();
    }
    EXPECT_FALSE(overlapped);
}

TEST(RecentRecordsTest, TheBusyPlayerKeepsItsRecordsWhileManyOthersComeAndGo) {
    RecentRecords recent;
    const KeyedTexts busy{{"PlayerData", "busy"}};
    recent.NoteSession("busy token", "busy");
    recent.Note("busy", busy, 7);
    recent.NoteSession("idle token", "idle");
    recent.Note("idle", {{"PlayerData", "idle"}}, {});
    for (std::size_t other = 0; other < 2 * RecentRecords::MostPlayers; ++other) {
        const std::string account = fmt::format("account {}", other);
        recent.NoteSession(account, account);
        recent.Note(account, {{"PlayerData", account}}, {});
        ASSERT_EQ(recent.OfSession("busy token"), (RecentRecords::Noted{.texts = busy, .stamp = 7})) << other;
    }
    EXPECT_FALSE(recent.OfSession("idle token").has_value());
}

TEST(RecentRecordsTest, RecordsThatWeighMoreThanTheNotesHoldPushOutTheLeastRecentlyUsed) {
    RecentRecords recent;
    const std::string large(RecentRecords::MostBytes / 3, 'x');
    for (const char* account : {"first", "second", "third"}) {
        recent.NoteSession(account, account);
        recent.Note(account, {{"PlayerData", large}}, {});
    }
    EXPECT_FALSE(recent.OfSession("first").has_value());
    EXPECT_TRUE(recent.OfSession("second").has_value());
    EXPECT_TRUE(recent.OfSession("third").has_value());
}

}  // namespace
}  // namespace quorvane::server
