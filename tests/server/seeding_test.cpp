
/*
 * Checks that a server with a single human player still offers full rankings and arena opponents,
 * and that these outlast a restart two weeks later. The back end is started once and closed, then
 * started again on the same folder, and a newcomer reads the leaderboards through a client. Each
 * account on the tower board is loaded from storage and its defence team checked.
 */
#include <gtest/gtest.h>

#include "data/game.hpp"
#include "data/growth.hpp"
#include "platform/random.hpp"
#include "protocol/blocking_client.hpp"
#include "support/log_watch.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane::server {
namespace {

void ExpectValidTeam(const PlayerData& player) {
    for (const std::string& id : player.arenaDefenseDeck) {
        const CharacterPtr member = player.FindCharacter(id);
        ASSERT_TRUE(member);
        // These checks return true when something is wrong, so one true result among them fails
        // the team.
        EXPECT_FALSE(Calculator::CheckStatIntegrity(*member) || Calculator::CheckSkillPointIntegrity(*member) ||
                     Calculator::CheckSkillCountIntegrity(*member) ||
                     Calculator::CheckUseSkillIntegrity(*member, SharedContent()->tables));
        EXPECT_GE(member->skills.size(), 3);
        EXPECT_TRUE(member->weapon && member->top);
    }
}

TEST(ComputerAccounts, GiveALonePlayerOpponentsAndRankingsForGood) {
    const LogWatch log;
    VirtualClock clock(std::chrono::sys_days{std::chrono::year{2026} / 3 / 11});
    // Fixes the random draws, so that the bounds further down meet the same accounts on each run.
    SeedRandom(7);
    const TemporaryFolder folder;
    const Backend::Options options{.folder = folder.Path(), .content = SharedContent()};
    // The first start must be over before the second, since a folder serves one back end at a
    // time.
    std::make_unique<Backend>(options).reset();
    clock.Advance(std::chrono::days{14});
    const auto backend = std::make_shared<Backend>(options);
    CreatePlayer(*backend, "a device", "Newcomer");
    BlockingClient client(backend);
    client.EnterAsGuest("a device", Game::VersionCode);

    const Leaderboard tower = client.Ask(request::GetLeaderboard{.name = "Tower", .count = 100});
    ASSERT_EQ(tower.size(), 100);
    // Places count from 0, so place 100 would be the 101st entry: the board holds exactly 100.
    EXPECT_TRUE(client.Ask(request::GetLeaderboard{.name = "Tower", .start = 100, .count = 1}).empty());
    EXPECT_GT(tower.front().value, 60'000);
    EXPECT_LT(tower.back().value, 10'000);
    for (const LeaderboardEntry& entry : tower) {
        const PlayerData player = StoredPlayer(*backend, entry.accountId);
        EXPECT_EQ(player.name, entry.displayName);
        ExpectValidTeam(player);
    }

    const Leaderboard near = client.Ask(request::GetLeaderboardAroundPlayer{.name = "ArenaScore", .count = 20});
    // Twenty are asked for, yet the arena board gives five.
    ASSERT_EQ(near.size(), 5) << "the arena's list of opponents";
    for (const LeaderboardEntry& entry : near) {
        EXPECT_NEAR(entry.value, 800, 100);
        EXPECT_LE(Calculator::GetCharactersHighestLevel(StoredPlayer(*backend, entry.accountId)), 22);
    }
}

}  // namespace
}  // namespace quorvane::server
