/*
 * Moves the test clock across day, week and month boundaries and checks what the server renews,
 * pays out by mail or recharges. Each test first stores a used-up state directly in the player,
 * then changes the time, and finally reads the player back to see what the passing time did. The
 * order matters, because a state written after the clock has moved would already belong to the new
 * period.
 */
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;

class Calendar : public FunctionTest {
protected:
    void UseEverything() {
        Prepare([](Player& player) {
            PlayerData& data = player.Data();
            data.dailyTicket = data.dailyQuest1 = data.dailyQuest2 = data.dailyQuest3 = true;
            data.dailyReward = data.dailyGetFace = true;
            data.adGoldTicket = 2;
            data.bountyTicket = 0;
            data.getTowerReward = 5100;
            data.purchasedDaily = data.purchasedWeekly = data.purchasedMonthly = data.purchasedItems = {"offer"};
        });
    }

    /// The weekly gifts of a player whose description starts with `key`, as "description: crystals".
    std::vector<std::string> RankMails(const std::string& accountId, std::string_view key) {
        std::vector<std::string> mails;
        for (const StoredMail& mail : StoredMails(*backend, accountId)) {
            if (mail.kind == StoredMail::Kind::Crystal && mail.text.starts_with(key)) {
                mails.push_back(fmt::format("{}: {}", mail.text, mail.amount));
            }
        }
        return mails;
    }

    // Rolls the reward in the given row and column afresh, so it can stand as an expected value
    // only while that reward's crystals are a fixed amount.
    static int Crystals(int band, std::string_view board) {
        const Content& content = *SharedContent();
        return CountOf(Reward(content.Row("RankReward", band).Text(board), content.tables).Roll(), "crystal");
    }

    CurrencyBalance ArenaKeys() { return client.Ask(request::GetCurrencies{}).at("AR"); }
};

TEST_F(Calendar, EachPeriodIsResetAtItsOwnBoundary) {
    struct Step {
        Instant time;
        // Which periods must be renewed on moving from the previous step's time to this one. The
        // steps share one player, so they cannot be reordered.
        bool day, week, month;
    };
    for (const Step& step : {Step{sys_days{2026y / 3 / 12} - 1s, false, false, false},
                             {sys_days{2026y / 3 / 12}, true, false, false},
                             {sys_days{2026y / 3 / 11}, false, false, false},
                             {sys_days{2026y / 3 / 12} + 1h, false, false, false},
                             {sys_days{2026y / 3 / 16} - 1s, true, false, false},
                             {sys_days{2026y / 3 / 16}, true, true, false},
                             {sys_days{2026y / 3 / 31}, true, true, false},
                             {sys_days{2026y / 4 / 1}, true, false, true},
                             {sys_days{2027y / 4 / 1}, true, true, true}}) {
        SCOPED_TRACE(FormatIsoTime(step.time));
        UseEverything();
        clock.SetUtc(step.time);
        const PlayerData data = Stored();
        // These all read as true when used. The gold ticket counts up from 0, unlike the bounty
        // ticket, which counts down and is refilled to 3.
        for (const bool used :
             {data.dailyTicket, data.dailyQuest1, data.dailyQuest2, data.dailyQuest3, data.dailyReward,
              data.dailyGetFace, data.adGoldTicket > 0, !data.purchasedDaily.empty()}) {
            EXPECT_EQ(used, !step.day);
        }
        EXPECT_EQ(data.bountyTicket, step.day ? 3 : 0);
        EXPECT_EQ(data.purchasedWeekly.empty(), step.week);
        EXPECT_EQ(data.getTowerReward == 0, step.week);
        EXPECT_EQ(data.purchasedMonthly.empty(), step.month);
        // Purchases in this list belong to no period and outlast every step.
        EXPECT_EQ(data.purchasedItems.size(), 1);
    }
}

TEST_F(Calendar, AReadAfterMidnightSeesTheNewDayAndKeepsExtraTickets) {
    UseEverything();
    // Seven is above the daily refill of 3, so the new day must leave it alone and not lower it to
    // 3.
    Prepare([](Player& player) { player.Data().bountyTicket = 7; });
    clock.Advance(12h);
    const std::string record = client.Ask(request::GetUserData{}).at("PlayerData");
    EXPECT_THAT(record, ::testing::HasSubstr("\"dailyTicket\":false"));
    EXPECT_THAT(record, ::testing::HasSubstr("\"bountyTicket\":7"));
}

TEST_F(Calendar, TheWeeksRanksArePaidOnceByMailAlsoToTheAbsent) {
    UseEverything();
    // Only the id is kept and this player never calls again, so its mails must come without it.
    // Its 9000 beats the 5100 set by UseEverything, which gives ranks 1 and 2.
    const std::string best = AddPlayer("Best", [](Player& player) {
                                 player.Data().getTowerReward = 9000;
                                 player.Data().arenaScore = 1000;
                             }).AccountId();

    clock.Advance(std::chrono::days{5});
    // The new week has already emptied the tower board, so the mails checked a day later must rest
    // on the ranks from before the reset.
    EXPECT_TRUE(client.Ask(request::GetLeaderboard{.name = "Tower", .count = 100}).empty());
    clock.Advance(std::chrono::days{1});
    EXPECT_EQ(RankMails(best, "[RankMailTower]"), Lines{fmt::format("[RankMailTower] #1: {}", Crystals(4, "Tower"))});
    EXPECT_EQ(RankMails(client.AccountId(), ""), Lines{fmt::format("[RankMailTower] #2: {}", Crystals(11, "Tower"))});

    backend->ChangeSettings([](Settings& settings) { settings.advancedRanking = true; });
    clock.Advance(std::chrono::days{7});
    // No new tower score was made in the second week, so there is still one tower mail. The arena
    // score stays, and its second mail uses row 1 instead of row 4 under the changed setting.
    EXPECT_EQ(RankMails(best, "[RankMailTower]").size(), 1);
    EXPECT_EQ(RankMails(best, "[RankMailArena]"),
              (Lines{fmt::format("[RankMailArena] #1: {}", Crystals(4, "ArenaScore")),
                     fmt::format("[RankMailArena] #1: {}", Crystals(1, "ArenaScore"))}));
}

TEST_F(Calendar, KeysRechargeUpToTheirCapWithoutLosingPartialTime) {
    const int cap = Value("arenaMax");
    const std::chrono::minutes interval{Value("arenaRechargeInterval")};
    // Moves the spending off the starting time, so recharges must be counted from the moment of
    // spending.
    clock.Advance(7min);
    const Instant spent = Now();
    Prepare([&](Player& player) { player.Spend(Resource::ArenaKey, cap); });

    clock.Advance(2 * interval + 1min);
    Prepare([](Player& player) { player.Spend(Resource::ArenaKey, 1); });
    EXPECT_EQ(ArenaKeys().amount, 1);
    // Two intervals and a minute gave two keys, and one was spent. The next is due three intervals
    // after the first spending, so the second one did not restart the count or lose the extra
    // minute.
    EXPECT_EQ(ArenaKeys().nextRecharge, spent + 3 * interval);

    clock.Advance(100 * interval);
    EXPECT_EQ(ArenaKeys().amount, cap);
    Prepare([](Player& player) { player.Grant(Resource::ArenaKey, 5); });
    clock.Advance(3 * interval);
    // Granted keys may exceed the cap. Time then neither adds to them nor trims them.
    EXPECT_EQ(ArenaKeys().amount, cap + 5);
}

}  // namespace
}  // namespace quorvane::server
