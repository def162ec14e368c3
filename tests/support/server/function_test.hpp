#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/fixture.hpp"
#include "platform/clock.hpp"
#include "protocol/blocking_client.hpp"
#include "support/log_watch.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane::server {

/// The fixture for server functions: the real tables, a virtual clock, a fixed seed, and a signed-in player named
/// "Tester" who has the starting gold and one level-1 Human Warrior.
///
///     Prepare([](Player& player) { player.Grant("statFruit", 1); });
///     EXPECT_THAT(Succeeds("UseStatFruit", "0"), ElementsAre("reload"));
///     EXPECT_EQ(Stored().characters[0]->addStatPoint, 1);
///     EXPECT_THAT(Refuses("UseStatFruit", "0"), ElementsAre("no item"));
///     Rejects("UseStatFruit", "-1");
class FunctionTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    /// Noon of a Wednesday in the middle of a month.
    static constexpr std::chrono::sys_seconds Start =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 11} + std::chrono::hours{12};

    FunctionTest();

    /// Expects "True", and returns the lines.
    Lines Succeeds(std::string_view name, std::string_view parameter = {});
    /// Expects "False" and that nothing has changed, and returns the lines.
    Lines Refuses(std::string_view name, std::string_view parameter = {});
    /// Expects the script error of a malformed call, and that nothing has changed.
    void Rejects(std::string_view name, std::string_view parameter = {});

    /// A battle fixed by "BeginBattle" and played here as the game would play it.
    struct Fought {
        request::BattleProof proof;
        Battle::MatchResult result;
        Battle::Fixture fixture;
        /// The answer to "BeginBattle".
        Lines lines;
    };
    /// Raises every character of the roster to the highest level and awakening and dresses it in the best gear, so
    /// that it wins the early battles whatever the seed.
    static void Toughen(Player& player) { server::Toughen(player); }

    /// How long the claim waits after the battle was fixed.
    enum class Watch : std::uint8_t { ToTheEnd, NotAtAll };
    /// Expects "BeginBattle" to fix the battle. The party is written as the call writes it, and may be followed by
    /// "/" and the set-up window's aims, which the game then fights with. As on screen, the clock
    /// goes on by the battle's game time, unless it is not watched.
    Fought Fight(BattleType kind, std::string_view target, std::string_view party, std::string inputs = {},
                 Watch watch = Watch::ToTheEnd);
    /// Expects "True" for a claim that carries the proof, and returns the lines.
    Lines Claims(std::string_view name, std::string_view parameter, const request::BattleProof& proof);
    /// Fights the battle, expects the replay to win it, and claims it.
    Lines Wins(std::string_view name, std::string_view parameter, BattleType kind, std::string_view target,
               std::string_view party);
    /// Expects "False" with this line (any for an empty one), the pending battle used up, and nothing else changed.
    void ClaimRefused(std::string_view name, std::string_view parameter,
                      const std::optional<request::BattleProof>& proof, std::string_view line);

    void Prepare(const std::function<void(Player&)>& change) { backend->WithPlayer(client.AccountId(), change); }
    /// Leaves the player with exactly `count` of an item or a currency.
    void Hold(std::string_view what, int count) {
        Prepare([=](Player& player) {
            player.Spend(what, player.Count(what));
            player.Grant(what, count);
        });
    }
    PlayerData Stored() { return StoredPlayer(*backend, client.AccountId()); }

    /// A further player like the first, with a signed-in client of its own.
    BlockingClient AddPlayer(const std::string& name, const std::function<void(Player&)>& prepare = {});

    /// A tunable value.
    static int Value(std::string_view key) { return SharedContent()->Int(key); }

    LogWatch log;
    VirtualClock clock{Start};
    std::shared_ptr<Backend> backend = std::make_shared<Backend>(TestOptions());
    BlockingClient client{backend};

private:
    FunctionResult CallWithoutEffect(std::string_view name, std::string_view parameter);
    /// Reads, so that the resets that are due are made before a call whose effects are compared.
    void ApplyDueResets();
};

}  // namespace quorvane::server
