// Fixed steps, the player's inputs, the battle's own random source and tables, and replays beside other battles.
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/headless.hpp"
#include "battle/inputs.hpp"
#include "battle/pacing.hpp"
#include "data/game.hpp"
#include "platform/random.hpp"

namespace quorvane::Battle {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Pointee;

using ReplayTest = Arena;

/// Four fighters a side who need a while to finish each other.
Match Skirmish(std::uint64_t seed, BattleType type = BattleType::Stage) {
    Match match{.party = {}, .waves = {}, .type = type, .timeLimit = 600, .seed = seed, .tables = &Game::tables};
    Wave foes;
    for (int member = 0; member < 4; ++member) {
        // The allies are made with 30 to 33 and the foes with 28 to 31, so the sides are close but
        // not equal.
        const CharacterPtr ally = Plain(30 + member);
        ally->skills = {"치유의 기도", "자가 치유"};
        match.party.push_back({ally});
        foes.push_back(Plain(28 + member));
    }
    if (type != BattleType::Tower) {
        // Both waves hold pointers to the same four characters. A test that changes
        // `waves.front().front()` therefore changes the first foe of the second wave as well.
        match.waves = {foes, foes};
    }
    return match;
}

TEST_F(ReplayTest, InputsReadBackAsTheyWereWritten) {
    // Two inputs may share a step, and they keep their order. A command without a value is written
    // without the last colon.
    const Inputs inputs{{.step = 0, .command = Command::Aim, .value = 3},
                        {.step = 0, .command = Command::Retreat},
                        {.step = 4213, .command = Command::Surrender}};
    EXPECT_EQ(FormatInputs(inputs), "0:aim:3,0:retreat,4213:surrender");
    EXPECT_EQ(ParseInputs(FormatInputs(inputs)), inputs);
    EXPECT_TRUE(ParseInputs("").empty());

    std::string most;
    // Builds "0:aim:1,1:aim:1," and so on, exactly as many inputs as are allowed, with rising
    // steps.
    for (std::size_t input = 0; input < MaxInputs; ++input) {
        most += (most.empty() ? "" : ",") + std::to_string(input) + ":aim:1";
    }
    EXPECT_EQ(ParseInputs(most).size(), MaxInputs);

    // Among these, an explicit 0 is refused for a command that takes no value, and steps may not
    // go back, as from 9 to 8. 4294967296 is 2^32, one more than a 32-bit step holds. The last
    // entry has one input too many; for it to test the count alone, 600 must not be lower than the
    // last step in `most`.
    for (const std::string& malformed : std::vector<std::string>{"5",
                                                                 "5:",
                                                                 ":aim:1",
                                                                 "x:aim:1",
                                                                 "-1:aim:1",
                                                                 "+1:aim:1",
                                                                 " 1:aim:1",
                                                                 "1:aim",
                                                                 "1:aim:0",
                                                                 "1:aim:4",
                                                                 "1:aim:",
                                                                 "1:aim:1:2",
                                                                 "1:surrender:1",
                                                                 "1:retreat:0",
                                                                 "1:fire",
                                                                 "1:Aim:1",
                                                                 "1:aim:1,",
                                                                 ",1:aim:1",
                                                                 "1:aim:1,,2:retreat",
                                                                 "9:aim:1,8:aim:2",
                                                                 "4294967296:surrender",
                                                                 most + ",600:retreat"}) {
        EXPECT_THROW(ParseInputs(malformed), std::invalid_argument) << malformed;
    }
}

TEST_F(ReplayTest, OrdersActAtOnceAndAreRecordedUntilTheOutcome) {
    Begin(BattleType::Stage, {Plain(10), Plain(10)}, {{Plain(10)}}, 5);
    // One second is 60 steps, which is why the order below is recorded at step 60.
    Wait(1);
    Order(Command::Aim, 3);
    EXPECT_THAT(state.ally, Each(Pointee(::testing::Field(&Battler::nextTargeting, Character::Targeting::Back))));
    // The refused orders must leave no trace: the recorded list below holds just the two valid
    // ones.
    EXPECT_THROW(Order(Command::Aim, 4), std::invalid_argument);
    EXPECT_THROW(Order(Command::Surrender, 1), std::invalid_argument);
    Wait(2);
    Order(Command::Surrender);
    // The surrender is recorded at step 180 but takes effect when the next step runs, so there is
    // no outcome before the Update().
    EXPECT_TRUE(outcomes.empty());
    Update(Frame);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Surrendered));
    Order(Command::Aim, 1);
    EXPECT_EQ(FormatInputs(state.inputs), "60:aim:3,180:surrender") << "nothing after the outcome";
    // Counts the steps played: step 180 is the last one, and with step 0 that makes 181.
    EXPECT_EQ(state.endStep, 181U);

    Begin(BattleType::Stage, {Plain(10)}, {{Plain(10)}}, 5);
    EXPECT_TRUE(state.inputs.empty());
    EXPECT_FALSE(state.surrender);
    // Gives one order more than MaxInputs. The surplus one must not throw, and the record must
    // stay short enough for ParseInputs() to accept.
    for (std::size_t order = 0; order <= MaxInputs; ++order) {
        Order(Command::Aim, 2);
    }
    EXPECT_EQ(state.inputs.size(), MaxInputs) << "a replay can take no more";
}

TEST_F(ReplayTest, FramesOfAnyLengthRunWholeSteps) {
    Begin(BattleType::Stage, {Plain(10)}, {{Plain(10)}}, 5);
    // Measures by the change in `state.step`, so each call depends on the time left over from the
    // calls before it.
    const auto stepsOf = [](float seconds) {
        const std::uint32_t before = state.step;
        Update(seconds);
        return state.step - before;
    };
    // Ten seconds of equal frames, long enough for a small rounding error in each frame to add up
    // to a missing or doubled step.
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_EQ(stepsOf(Frame), 1U) << "60 frames a second make one step each";
    }
    EXPECT_EQ(stepsOf(1.0F / 15), 4U);
    EXPECT_EQ(stepsOf(1.0F / 30), 2U);
    EXPECT_EQ(stepsOf(0.99F * Frame), 1U) << "a frame a little short";
    // Only the sum is fixed; which of the two halves runs the step is left open.
    EXPECT_EQ(stepsOf(0.5F * Frame) + stepsOf(0.5F * Frame), 1U);
    EXPECT_EQ(stepsOf(0.7F), 42U);
    // 60 s would be 3600 steps. The single step of the next frame shows that the surplus was not
    // saved up for later.
    EXPECT_EQ(stepsOf(60), static_cast<std::uint32_t>(MaxStepsAFrame)) << "the rest of a long pause is dropped";
    EXPECT_EQ(stepsOf(Frame), 1U);
    EXPECT_EQ(stepsOf(-1), 0U);
}

TEST_F(ReplayTest, TheSeedAloneDecides) {
    const MatchResult first = PlayBattle(Skirmish(11));
    ASSERT_TRUE(first.outcome.has_value());
    // Changes the global random source between the two runs; a battle that drew from it would get
    // another fingerprint.
    SeedRandom(99);
    const MatchResult again = PlayBattle(Skirmish(11));
    EXPECT_EQ(again.fingerprint, first.fingerprint);
    EXPECT_EQ(again.steps, first.steps);
    EXPECT_NE(PlayBattle(Skirmish(12)).fingerprint, first.fingerprint);

    // Without a seed, one is drawn from GameRandom() and kept.
    SeedRandom(3);
    Begin(BattleType::Stage, {Plain(10)}, {{Plain(10)}});
    const std::uint64_t drawn = state.seed;
    // Going back to the same seed makes the next draw repeat the first one, so Begin() must have
    // taken exactly that number as its seed.
    SeedRandom(3);
    EXPECT_EQ(GameRandom().Next(), drawn);
    // Needed again, since the check above has used up the first number.
    SeedRandom(3);
    Match unseeded = Skirmish(0);
    // The 0 given to Skirmish() is a real seed; an empty optional is what makes PlayBattle() draw
    // one.
    unseeded.seed.reset();
    Match seeded = Skirmish(drawn);
    EXPECT_EQ(PlayBattle(unseeded).fingerprint, PlayBattle(seeded).fingerprint);
}

TEST_F(ReplayTest, AReplayTellsWhereItEndedAndWhatCameTooLate) {
    const MatchResult won = PlayBattle(Skirmish(4));
    ASSERT_TRUE(won.outcome.has_value());
    EXPECT_EQ(won.seconds, static_cast<float>(won.steps) / 60);
    EXPECT_FALSE(won.inputsPastEnd);
    // Steps count from 0, so `won.steps - 1` is the last step played and `won.steps` the first
    // that is too late. The aim on the last step still counts as in time.
    const Inputs late{{.step = won.steps - 1, .command = Command::Aim, .value = 2},
                      {.step = won.steps, .command = Command::Surrender}};
    EXPECT_FALSE(Replay(Skirmish(4), {late.front()}).inputsPastEnd);
    EXPECT_TRUE(Replay(Skirmish(4), late).inputsPastEnd);

    const MatchResult surrendered = Replay(Skirmish(4), {{.step = 200, .command = Command::Surrender}});
    EXPECT_EQ(surrendered.outcome, Outcome::Surrendered);
    // The surrender at step 200 is carried out in that step, the 201st.
    EXPECT_EQ(surrendered.steps, 201U);

    Match limited = Skirmish(4);
    // 10 s are 600 steps, so the surrender at step 700 is not reached and the fight stops without
    // an outcome. That input is reported as past the end although nobody won or lost.
    limited.timeLimit = 10;
    const MatchResult unfinished = Replay(limited, {{.step = 700, .command = Command::Surrender}});
    EXPECT_FALSE(unfinished.outcome.has_value());
    EXPECT_EQ(unfinished.steps, 600U);
    EXPECT_TRUE(unfinished.inputsPastEnd);

    const MatchResult tower = PlayBattle(Skirmish(4, BattleType::Tower));
    EXPECT_EQ(tower.outcome, Outcome::TowerEnded);
    EXPECT_GT(tower.towerLevel, 1);
    // Integer division drops the last three digits: at tower level 3, any record from 2000 to 2999
    // fits.
    EXPECT_EQ(tower.towerRecord / 1000, tower.towerLevel - 1);
}

TEST_F(ReplayTest, AReplayLeavesTheBattleOnScreenAsItWas) {
    // Plays the same seeded fight with the same order, with or without a whole replay in the
    // middle. Clearing `outcomes` first matters, as the second run would otherwise find the
    // outcome of the first.
    const auto playOnScreen = [this](bool interrupted) {
        outcomes.clear();
        Begin(BattleType::Stage, {Plain(30), Plain(31)}, {{Plain(29), Plain(30)}}, 21);
        Wait(3);
        Order(Command::Aim, 2);
        Wait(2);
        EXPECT_TRUE(outcomes.empty());
        if (interrupted) {
            // Noted before the replay, because the checks after it compare the on-screen battle
            // with these values.
            const std::uint32_t step = state.step;
            const std::size_t fighters = state.battlers.size();
            EXPECT_TRUE(PlayBattle(Skirmish(8)).outcome.has_value());
            EXPECT_EQ(state.step, step);
            EXPECT_EQ(state.battlers.size(), fighters);
            EXPECT_EQ(&View(), &seen);
        }
        WaitFor([this] { return !outcomes.empty(); });
        return std::pair{Fingerprint(), state.inputs};
    };
    EXPECT_EQ(playOnScreen(true), playOnScreen(false));
}

/// What a back end replays, on tables of its own: each kind of battle that ends its own way.
std::vector<Match> ServerMatches(const Tables& tables) {
    std::vector<Match> matches;
    for (const BattleType type :
         {BattleType::Stage, BattleType::GoldDungeon, BattleType::ExpDungeon, BattleType::Tower}) {
        Match match = Skirmish(30, type);
        match.tables = &tables;
        if (type == BattleType::GoldDungeon || type == BattleType::ExpDungeon) {
            // One wave of three foes made with lower numbers than in Skirmish(), which the caller
            // relies on: it demands that both dungeons are won.
            match.waves = {{Plain(26), Plain(27), Plain(28)}};
        } else if (type == BattleType::Stage) {
            // Whose summons and name are looked up in the tables.
            const CharacterPtr summoner = match.waves.front().front();
            // The first foe is the same object in both waves, so the second wave brings these
            // summons too.
            summoner->skills = {"골렘 소환", "임프 소환", "자가 치유"};
            summoner->name = "소환술사[3";
        }
        matches.push_back(std::move(match));
    }
    return matches;
}

std::vector<std::uint64_t> FingerprintsOf(const std::vector<Match>& matches) {
    std::vector<std::uint64_t> fingerprints;
    for (const Match& match : matches) {
        fingerprints.push_back(PlayBattle(match).fingerprint);
    }
    return fingerprints;
}

// Under ThreadSanitizer this fails for any state that a replay shares with another thread or with the client.
TEST_F(ReplayTest, ReplaysOnSeveralThreadsAtOnceGiveWhatOneGives) {
    // A copy that the matches point to, so that the writes to Game::tables further down do not
    // touch what the replays read.
    const Tables tables = Game::tables;
    const std::vector<Match> matches = ServerMatches(tables);
    const std::vector<std::uint64_t> alone = FingerprintsOf(matches);
    // Indexes 1 and 2 are the gold and experience dungeons, by the order in ServerMatches(). The
    // ASSERT stands before the threads start: leaving the test later with unjoined threads would
    // terminate the program.
    ASSERT_TRUE(PlayBattle(matches[1]).Won() && PlayBattle(matches[2]).Won()) << "both dungeons are won";

    constexpr int Threads = 4;
    // Sized before the threads start, so the references to its elements stay valid. Each thread
    // writes to its own element, and the test reads them after the joins.
    std::vector<std::vector<std::uint64_t>> seen(Threads);
    std::atomic<int> running = Threads;
    std::vector<std::thread> threads;
    for (std::vector<std::uint64_t>& fingerprints : seen) {
        threads.emplace_back([&fingerprints, &matches, &running] {
            // The repeats lengthen the overlap with the client's work; each round overwrites the
            // last, so the third is the one compared.
            for (int round = 0; round < 3; ++round) {
                fingerprints = FingerprintsOf(matches);
            }
            // Lets the loop below go on writing until every thread has finished its replays.
            --running;
        });
    }
    // Meanwhile the client fights on screen and changes its own state, which no replay may read or write.
    Begin(BattleType::GoldDungeon, {Plain(30)}, {{Plain(1)}}, 1);
    WaitFor([this] { return !outcomes.empty(); });
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Won));
    EXPECT_FALSE(PlayRecords::isGoldDungeonClear) << "the client's end handler records a dungeon won, not the battle";
    const Tables clientTables = Game::tables;
    while (running > 0) {
        PlayRecords::isGoldDungeonClear = PlayRecords::isExpDungeonClear = false;
        Game::player = std::make_shared<PlayerData>();
        Game::tables = Tables{};
        // Each pass ends with the full tables back in place, so the loop cannot leave empty ones
        // behind.
        Game::tables = clientTables;
    }
    // Joining also makes the threads' results visible here, which the comparison below needs.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_THAT(seen, Each(alone));
}

TEST_F(ReplayTest, ABattleReadsOnlyTheTablesThatItIsGiven) {
    Match match = Skirmish(6);
    const CharacterPtr summoner = match.waves.front().front();
    summoner->skills = {"골렘 소환", "임프 소환", "자가 치유"};
    summoner->name = "소환술사[3";
    summoner->level = 30;
    // Played on Game::tables while they are still full, as the reference for the runs below.
    const MatchResult own = PlayBattle(match);
    // Begin() takes plain characters, so they are unwrapped from the match's party members.
    Wave party;
    for (const PartyMember& member : match.party) {
        party.push_back(member.character);
    }
    Begin(match.type, party, match.waves, 6);
    WaitFor([this] { return !outcomes.empty(); });
    EXPECT_EQ(Fingerprint(), own.fingerprint);
    // Shows that a summon took place. Without one, the equal fingerprints below would say little
    // about the tables.
    EXPECT_THAT(seen.sounds, ::testing::Contains("summon"));
    const MatchResult ownTower = PlayBattle(Skirmish(6, BattleType::Tower));

    Match bare = Skirmish(6);
    bare.tables = nullptr;
    EXPECT_THROW(PlayBattle(bare), std::invalid_argument) << "a match never falls back to the client's tables";

    const Tables tables = Game::tables;
    // With the client's tables emptied, a lookup that went there instead of to `match.tables`
    // would find nothing and could change the fight.
    Game::tables = Tables{};
    match.tables = &tables;
    EXPECT_EQ(PlayBattle(match).fingerprint, own.fingerprint);
    Match tower = Skirmish(6, BattleType::Tower);
    tower.tables = &tables;
    EXPECT_EQ(PlayBattle(tower).fingerprint, ownTower.fingerprint);
    // The tower must get past its first level for the comparison to cover the making of later
    // ones.
    EXPECT_GT(ownTower.towerLevel, 1);
}

TEST_F(ReplayTest, ABattlerTakesItsSkillsAsTheTableHasThemNow) {
    // The second column becomes `needMana` and d-100 becomes `damagePercent`, the two values that
    // the later row changes to 25 and 300.
    SetSkillTable({"시험\t10\t2\t1\t타겟\t-\td-100"});
    const CharacterPtr caster = Plain(10);
    caster->skills = {"시험", "자가 치유", "없는 기술"};
    Begin(BattleType::Stage, {caster}, {{Plain(1)}}, 1);
    const SkillPtr first = Ally().skillsData.at(0);
    // Three names give two skills: the unknown 없는 기술 is left out, while 자가 치유 is still found
    // although the row above does not define it.
    ASSERT_EQ(Ally().skillsData.size(), 2U);
    // Changes the skill of the battler in the fight, to show that a battler made from the same
    // character does not share it.
    first->realCooldown = 2;
    EXPECT_EQ(MakeBattler(*caster)->skillsData.front()->realCooldown, 0) << "each battler has skills of its own";

    SetSkillTable({"시험\t25\t2\t1\t타겟\t-\td-300"});
    EXPECT_EQ(MakeBattler(*caster)->skillsData.front()->needMana, 25) << "also within a battle";
    Begin(BattleType::Stage, {caster}, {{Plain(1)}}, 1);
    EXPECT_EQ(Ally().skillsData.at(0)->needMana, 25);
    EXPECT_EQ(Ally().skillsData.at(0)->damagePercent, 300);
    // The skill taken from the first battle is held by `first` and keeps its old values; a new
    // table reaches battlers made after it.
    EXPECT_EQ(first->damagePercent, 100);
    log.Take("없는 기술");
}

}  // namespace
}  // namespace quorvane::Battle
