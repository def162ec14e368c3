// A battle on the real panel plays as its replay does, whatever the frame rate, in power saving as well.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "battle/headless.hpp"
#include "battle/inputs.hpp"
#include "battle/lifecycle.hpp"
#include "battle/state.hpp"
#include "data/enemy_db.hpp"
#include "data/game.hpp"
#include "engine/routines/game_time.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using Battle::Command;
using Battle::Outcome;
using Battle::state;

// Shared by the shown fight and its replay; with different seeds the comparison would mean
// nothing.
constexpr std::uint64_t Seed = 0x5EED;
/// A multiple of the four steps of a frame in power saving, so that the player can give up at the same step.
constexpr std::uint32_t SurrenderStep = 1200;

// The result of one fight together with the inputs that led to it, in a form that the panel and
// the replay can both fill.
struct Shown {
    Outcome outcome = Outcome::NoEnemy;
    int towerRecord = 0;
    std::uint32_t steps = 0;
    std::uint64_t fingerprint = 0;
    Battle::Inputs inputs;

    // Defaulted, so a field added here joins every comparison at once and must be filled by both
    // Fight and Replayed.
    bool operator==(const Shown&) const = default;
};

// Each test fights the same battle on the panel at full rate and in power saving, replays the
// recorded inputs without a panel, and expects three equal results.
class BattlePace : public Journey {
protected:
    void SetUp() override { StartAs(saves::Level30); }

    static std::vector<Battle::PartyMember> Party() {
        std::vector<Battle::PartyMember> party;
        for (std::size_t index = 0; index < 5; ++index) {
            // Characters are reused when there are fewer than five: three give 0, 1, 2, 0, 1. The
            // save needs at least one, since the remainder by zero is undefined.
            party.push_back({Game::player->characters.at(index % Game::player->characters.size())});
        }
        return party;
    }

    /// Fights on the battle panel: aims at the back before the fight begins, and gives up after 20 s.
    Shown Fight(BattleType type, const std::vector<Wave>& waves, bool powerSaving) {
        Objects::mainPanel.Hide();
        Objects::battlePanel.Show();
        if (powerSaving) {
            Tap("PowerSavingModeButton");
            EXPECT_EQ(GameTime::FrameRate(), 15);
        }
        // The end handler writes into this local by reference, so Fight must not return before the
        // battle has ended.
        std::optional<Outcome> outcome;
        state.battleType = type;
        state.enemyCharacters = waves;
        Battle::Process({.party = Party(), .onEnd = [&outcome](Outcome end) { outcome = end; }, .seed = Seed});
        Battle::Order(Command::Aim, 3);
        // The condition is looked at between frames. At 15 frames a second a frame makes four
        // steps, so 1200 is met exactly after 300 frames, and both frame rates surrender at the
        // same step.
        WaitUntil([&outcome] { return outcome || state.step >= SurrenderStep; }, 30);
        if (!outcome) {
            Battle::Order(Command::Surrender);
        }
        WaitUntil([&outcome] { return outcome.has_value(); }, 400);
        // Taken before power saving is left, because leaving it lets further frames run.
        const Shown shown{*outcome, state.towerRecord, state.endStep, Battle::Fingerprint(), state.inputs};
        if (powerSaving) {
            Back();
            Advance(2);
            EXPECT_FALSE(Game::powerSavingMode);
        }
        return shown;
    }

    static Shown Replayed(BattleType type, const std::vector<Wave>& waves, const Battle::Inputs& inputs) {
        const Battle::MatchResult replay = Battle::Replay(
            {.party = Party(), .waves = waves, .type = type, .seed = Seed, .tables = &Game::tables}, inputs);
        // An input later than the replay's end would mean that the replay finished sooner than the
        // fight it repeats.
        EXPECT_FALSE(replay.inputsPastEnd);
        return {replay.outcome.value_or(Outcome::NoEnemy), replay.towerRecord, replay.steps, replay.fingerprint,
                inputs};
    }
};

TEST_F(BattlePace, AStageInPowerSavingIsTheStageAtSixtyFramesAndItsReplay) {
    // Drawn once and used for all three runs, as a second draw could give other enemies.
    const std::vector<Wave> waves{EnemyDB::RandomMonsterList(30, 32, Character::MonsterGrade::NamedAndElite, 5),
                                  EnemyDB::RandomMonsterList(30, 32, Character::MonsterGrade::NamedAndElite, 5)};
    const Shown steady = Fight(BattleType::Stage, waves, false);
    EXPECT_EQ(steady, Replayed(BattleType::Stage, waves, steady.inputs));
    EXPECT_EQ(Fight(BattleType::Stage, waves, true), steady);
}

TEST_F(BattlePace, TheTowerKeepsItsSecondsInPowerSaving) {
    const Shown steady = Fight(BattleType::Tower, {}, false);
    // Without this, two records of zero would pass as equal.
    EXPECT_GT(steady.towerRecord, 0);
    EXPECT_EQ(steady, Replayed(BattleType::Tower, {}, steady.inputs));
    EXPECT_EQ(Fight(BattleType::Tower, {}, true), steady);
}

}  // namespace
}  // namespace quorvane
