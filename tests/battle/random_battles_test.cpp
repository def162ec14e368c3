// Battles between random characters whose skills mix every effect, watched for broken invariants.
#include <algorithm>
#include <ostream>
#include <set>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/headless.hpp"
#include "battle/skills/special_effects.hpp"
#include "data/game.hpp"
#include "data/strings.hpp"
#include "platform/random.hpp"

namespace quorvane::Battle {
namespace {

// Random characters get skills from a generated table and fight under two parameterized tests. The
// fixture seeds the random source, builds the skill table from it and installs the Inspector as
// view, in that order, because the table's rows are drawn from that source. One test plays many
// battles through PlayOne() while the Inspector checks the shared `state` at each turn and gathers
// the special effects used. The other takes a headless replay as the reference, shows the same
// fight on screen at several paces, and compares outcome, length, fingerprint and recorded inputs.
const auto AmountKeys = Split("d md td tmd ad h sh shield2 shield3 ffffd atkup satkup matkup smatkup gup", " ");
const auto PercentKeys = Split("hper hperm mper shield npred gred sgup", " ");
const auto TurnKeys = Split(
    "tdd tmdd stun dobal dkai healred hide ared mared aup maup sup sdown rqt evaup evadown evauuuup acup acdown th hg "
    "erup erdown ehup ehdown critup critdown confuse defup mdefup defdown mdefdown sile invinc imm anj alcoolred fir "
    "setcool",
    " ");
const auto SummonCodes = Split("mg imp skel cover dl doom dugg ggok wagat wabomb waFF", " ");
// Repeated words weight the draw: 타겟 stands three times and 모든적 twice among 21 entries.
const auto TargetWords = Split(
    "타겟 타겟 타겟 모든적 모든적 자신 모든아군 타겟과자신 전체 체력비율낮은아군 맨앞아군 맨앞이아닌적 맨앞제외모든적 "
    "맨뒤적 "
    "디버프아군 체력가장많은아군 최대체력가장많은아군 공마가장높은아군 자신제외모든아군 두번째적 -",
    " ");

// SetRandomSkills() gives half of the rows a special effect, so 400 rows have room for 200 special
// codes. With more than that, some code would be in no skill and KeepTheInvariants would fail.
constexpr int SkillCount = 400;

int Between(int low, int high) {
    return GameRandom().Between(low, high);
}

// Relies on enumerators that run without gaps from 0 to `last`. One added after `last` is not
// drawn until the caller names it instead.
template <typename Enum>
Enum AnyUpTo(Enum last) {
    return static_cast<Enum>(Between(0, static_cast<int>(last)));
}

// Feeds both the generated skills and the final check of KeepTheInvariants, so a code added to one
// of the three tables is handed out and demanded without a change here.
std::vector<std::string> SpecialCodes() {
    std::vector<std::string> codes;
    const auto collect = [&codes](auto table) {
        for (const auto& entry : table) {
            codes.emplace_back(entry.code);
        }
    };
    collect(Volleys());
    collect(Instants());
    collect(Scripts());
    return codes;
}

/// Takes the keys in turn, so that every one of them is in several skills.
void SetRandomSkills() {
    const std::vector<std::string> specials = SpecialCodes();
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < SkillCount; ++row) {
        // Rows 2n and 2n+1 share the index n, so even and odd rows each walk through their lists
        // without skipping keys. Row 9 has index 4 and gets ad, dkai and, as an odd multiple of 9,
        // the summon dl; row 8 gets ad and dkai too, but with the fifth special code.
        const auto next = [row](const std::vector<std::string>& keys) { return keys[row / 2 % keys.size()]; };
        std::string effects =
            fmt::format("tdd-2/tmdd-3/{}-{}/{}-{}", next(AmountKeys), Between(20, 200), next(TurnKeys), Between(1, 3));
        if (row % 2 == 0) {
            // Odd multiples of 9 up to 399 make 22 rows, whose indexes 4, 13, 22 and so on step by
            // 9. As 9 and 11 have no common factor, each of the 11 summon codes comes up twice.
            effects += "/" + next(specials);
        } else if (row % 9 == 0) {
            effects += "/sum-" + next(SummonCodes);
        } else {
            effects += fmt::format("/{}-{}", next(PercentKeys), Between(1, 40));
        }
        rows.push_back(fmt::format("s{}\t{}\t{}\t{}\t{}\t{}\t{}", row, Between(0, 150), Between(0, 5), Between(1, 5),
                                   GameRandom().Pick(TargetWords), Between(0, 2) == 0 ? "-" : "flame", effects));
    }
    SetSkillTable(rows);
}

Wave RandomSide() {
    // Parentheses make this a side of one to five null pointers, which the loop then fills; braces
    // could be read as a list of members.
    Wave side(static_cast<std::size_t>(Between(1, 5)));
    for (CharacterPtr& member : side) {
        member = Plain(Between(1, 30), "소환술사[3");
        member->level = Between(1, 20);
        member->race = AnyUpTo(Character::Race::Undead);
        member->basicAttack = AnyUpTo(Character::BasicAttackType::NotAttack);
        member->temporaryTargeting = AnyUpTo(Character::Targeting::Back);
        member->monsterGrade = AnyUpTo(Character::MonsterGrade::Boss);
        member->useSkillMethod = AnyUpTo(Character::UseSkillMethod::InOrder);
        member->useSkillEfficient = AnyUpTo(Character::UseSkillEfficient::Careless);
        for (int slot = 0; slot < 4; ++slot) {
            member->talentList.push_back(AnyUpTo(Talent::ResistReductionGauge60));
            // The names match the rows s0 to s399 of SetRandomSkills(). A character may draw the
            // same skill or talent more than once.
            member->skills.push_back(fmt::format("s{}", Between(0, SkillCount - 1)));
        }
    }
    return side;
}

/// Checks the battle at every turn.
class Inspector : public BattleView {
public:
    // Grows over all battles of one test, since the fixture owns a single Inspector; no single
    // battle has to show every effect.
    std::set<std::string> specialsUsed;

    void SetActing(Battler& actor, bool acting) override {
        // std::exchange returns the previous flag, so calls have to alternate, starting with true.
        // Two calls with true in a row compare true with true and fail.
        EXPECT_NE(std::exchange(acting_, acting), acting) << "turns overlap";
        if (acting) {
            EXPECT_EQ(std::ranges::count(state.battlers, actor.shared_from_this()), 1);
            CheckLists();
        }
    }

    void SkillNameMessage(Battler& caster, const Skill& skill) override {
        EXPECT_GT(caster.hp, 0) << "the dead use a skill";
        specialsUsed.insert(skill.specialEffect);
    }

    void Trail(Battler& from, Battler& /*to*/, TrailEffect effect, TrailType /*path*/, float /*seconds*/) override {
        // A trail of another kind may still start from a battler whose hp has run out.
        EXPECT_TRUE(effect != TrailEffect::Base || from.hp > 0) << "the dead attack";
        VisualRandom().Next();
    }

private:
    static void CheckLists() {
        // A copy, because the enemies are appended to it and the battle's own list must stay as it
        // is.
        Battlers sides = state.ally;
        sides.insert(sides.end(), Enemy().begin(), Enemy().end());
        // Order does not matter here, but a battler missing from `battlers`, left over in it or
        // listed twice breaks the match.
        EXPECT_TRUE(std::ranges::is_permutation(sides, state.battlers));
        EXPECT_LE(std::max(state.ally.size(), Enemy().size()), MaxSideSize);
        for (const BattlerPtr& battler : sides) {
            EXPECT_EQ(std::ranges::count(OwnSide(*battler), battler), 1);
            EXPECT_EQ(std::ranges::count(DeadOfOwnSide(*battler), battler), 0);
            // Once a death has been shown, hp has to be 0 or less; before that it may reach maxHp.
            // With maxHp 100, an hp of 1 passes for the living and fails after deathShown.
            // Negative hp is accepted.
            EXPECT_TRUE(battler->hp <= (battler->deathShown ? 0 : battler->maxHp) && battler->mp <= battler->maxMp &&
                        battler->shield >= 0 && battler->gauge >= 0);
        }
    }

    // Kept from one battle to the next, so a turn left open at the end of a fight shows up as an
    // overlap in the next one.
    bool acting_ = false;
};

class RandomBattles : public Arena, public ::testing::WithParamInterface<int> {
protected:
    RandomBattles() {
        // Seeding comes before SetRandomSkills(), which draws from this source; the other way
        // round, the table would not depend on the test parameter.
        SeedRandom(static_cast<std::uint64_t>(GetParam()));
        SetRandomSkills();
        SetView(&inspector);
    }

    /// Plays at the slowest frame rate, and gives up a fight that drags on.
    void PlayOne() {
        constexpr float SlowFrame = 1.0F / 15;
        constexpr int FrameLimit = 15 * 120;
        // A leftover outcome would end the loop below before its first frame.
        outcomes.clear();
        state.surrender = false;
        Begin(Between(0, 9) == 0 ? BattleType::Tower : BattleType::Stage, RandomSide(), {RandomSide(), RandomSide()});
        // One special effect waits until a whole side is marked, which would hardly ever happen by itself.
        const bool marked = Between(0, 2) == 0;
        for (const BattlerPtr& ally : state.ally) {
            ally->marked = marked;
        }
        // An outcome alone does not stop the loop: a running action is played to its end. Frame
        // 1800, after 120 s, sets the surrender, and another 1800 frames are left for it to take
        // effect.
        for (int frame = 0; frame < 2 * FrameLimit && (outcomes.empty() || state.isAct); ++frame) {
            state.surrender = state.surrender || frame == FrameLimit;
            Update(SlowFrame);
        }
        // Zero means that even the surrender did not end the fight, two that its end was reported
        // twice.
        EXPECT_EQ(outcomes.size(), 1U);
        EXPECT_FALSE(state.isAct);
    }

    Inspector inspector;
};

TEST_P(RandomBattles, KeepTheInvariants) {
    // Stops after the first battle with a failure, whose number the trace prints.
    for (int battle = 0; battle < 500 && !HasFailure(); ++battle) {
        SCOPED_TRACE(battle);
        PlayOne();
    }
    EXPECT_THAT(inspector.specialsUsed, ::testing::IsSupersetOf(SpecialCodes()));
}

/// How a battle is shown: its frames, fast-forward, power saving and view.
struct Showing {
    std::string_view name;
    float frameSeconds = Frame;
    /// Game time runs this many times as fast as the frames.
    float timeScale = 1;
    /// Frames alternate between longer and shorter ones, and one frame takes 0.7 s.
    bool unsteady = false;
    bool powerSaving = false;
    bool view = true;
};

// clang-format off
const std::vector<Showing> Showings{
    {.name = "60 fps"},
    {.name = "30 fps, no view", .frameSeconds = 1.0F / 30, .view = false},
    {.name = "power saving", .frameSeconds = 1.0F / 15, .powerSaving = true},
    {.name = "unsteady 60 fps, no view", .unsteady = true, .view = false},
    {.name = "unsteady 15 fps", .frameSeconds = 1.0F / 15, .unsteady = true},
    {.name = "fast-forward", .timeScale = 3},
};
// clang-format on

/// The player aims at the back after 4 s, at the front after 8 s, and gives up after 30 s.
const Inputs Presses{{.step = 240, .command = Command::Aim, .value = 3},
                     {.step = 480, .command = Command::Aim, .value = 1},
                     {.step = 1800, .command = Command::Surrender}};

// Gives each fight new Character objects with the party's starting values, so that what a battle
// writes to its members does not carry over to the next showing.
Wave Copies(const Wave& side) {
    Wave copies;
    for (const CharacterPtr& member : side) {
        copies.push_back(std::make_shared<Character>(*member));
    }
    return copies;
}

struct Shown {
    Outcome outcome = Outcome::NoEnemy;
    int towerRecord = 0;
    std::uint32_t steps = 0;
    std::uint64_t fingerprint = 0;
    Inputs inputs;

    bool operator==(const Shown&) const = default;
};

/// Fights on screen as shown, pressing at the steps of `Presses` or at the first moment after them.
Shown ShowOnScreen(const Showing& showing, const std::vector<Outcome>& outcomes) {
    double elapsed = 0;
    std::size_t pressed = 0;
    for (int frame = 0; outcomes.empty() && elapsed < 60; ++frame) {
        // A press comes between two frames, and the frame before it ends when the press is due.
        const double due = pressed < Presses.size() ? Presses[pressed].step / 60.0 : 1e9;
        // `elapsed` is a sum of rounded frame lengths and may fall just short of the due time,
        // hence the small tolerance. The press takes a pass of its own without an Update(), so it
        // lands between two frames.
        if (pressed < Presses.size() && elapsed >= due - 1e-6) {
            Order(Presses[pressed].command, Presses[pressed].value);
            ++pressed;
            continue;
        }
        float seconds = showing.frameSeconds * showing.timeScale;
        if (showing.unsteady) {
            // The two factors average 1, so the pace stays the same over a pair of frames.
            seconds *= frame % 2 == 0 ? 1.4F : 0.6F;
            seconds = frame == 100 ? 0.7F : seconds;
        }
        // Cuts the frame off at the next press. At 15 fps a long frame could otherwise run past
        // step 240, and the order would be recorded at a later step than in the replay.
        seconds = static_cast<float>(std::min<double>(seconds, due - elapsed));
        Update(seconds);
        elapsed += seconds;
    }
    EXPECT_EQ(outcomes.size(), 1U);
    // NoEnemy merely fills the field when there is no outcome; the check above has failed by then.
    return {outcomes.empty() ? Outcome::NoEnemy : outcomes.front(), state.towerRecord, state.endStep, Fingerprint(),
            state.inputs};
}

// GoogleTest finds this by its name and prints both sides of a failed comparison with it.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << fmt::format("outcome {} tower {} steps {} fingerprint {:x} inputs \"{}\"", static_cast<int>(shown.outcome),
                        shown.towerRecord, shown.steps, shown.fingerprint, FormatInputs(shown.inputs));
}

TEST_P(RandomBattles, PlayTheSameAtAnyPaceAsTheirReplay) {
    // Seed 4 is the last of the range given to the suite, and the one seed that plays the tower
    // here, without waves. A changed range has to keep it.
    const bool tower = GetParam() == 4;
    const Wave party = RandomSide();
    const std::vector<Wave> waves = tower ? std::vector<Wave>{} : std::vector<Wave>{RandomSide(), RandomSide()};
    const BattleType type = tower ? BattleType::Tower : BattleType::Stage;
    const std::uint64_t seed = GameRandom().Next();

    Match match{.party = {}, .waves = waves, .type = type, .timeLimit = 60, .seed = seed, .tables = &Game::tables};
    for (const CharacterPtr& member : Copies(party)) {
        match.party.push_back({member});
    }
    const MatchResult replay = Replay(match, Presses);
    // Has to be an ASSERT, since the outcome is dereferenced below.
    ASSERT_TRUE(replay.outcome.has_value());
    Inputs applied = Presses;
    // A battle on screen records no input after its outcome. If the replay took 481 steps, the
    // presses at 240 and 480 stay and the one at 1800 goes.
    std::erase_if(applied, [&replay](const Input& input) { return input.step >= replay.steps; });
    const Shown expected{*replay.outcome, replay.towerRecord, replay.steps, replay.fingerprint, applied};
    EXPECT_EQ(replay.inputsPastEnd, applied.size() < Presses.size());

    for (const Showing& showing : Showings) {
        SCOPED_TRACE(showing.name);
        outcomes.clear();
        Game::powerSavingMode = showing.powerSaving;
        SetView(showing.view ? &seen : nullptr);
        Begin(type, Copies(party), waves, seed);
        EXPECT_EQ(ShowOnScreen(showing, outcomes), expected);
        // Feeds back the inputs recorded on screen, not `Presses`, which also checks that each was
        // recorded at the step where it acted.
        EXPECT_EQ(Replay(match, state.inputs).fingerprint, Fingerprint()) << "the replay of what was recorded";
    }
    // This is a global setting, which would otherwise reach beyond this test if the list of
    // showings ended with power saving.
    Game::powerSavingMode = false;
    SetView(&inspector);
}

// The range excludes its end, so the seeds are 1 to 4, and both tests run with each.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBattles, ::testing::Range(1, 5));

}  // namespace
}  // namespace quorvane::Battle
