/*
 * Plays the tutorial battle from its first line to the home screen, choosing answers from a
 * prepared list. PlayThrough is the engine: it waits for a dialog, turns its text back into a key
 * of Script, calls the test's callback while the line is shown, and then taps or answers. The
 * callbacks check the battle at known lines or force a defeat. The keys it returns tell which road
 * the story took, and the stored characters show what came of it.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battle/endings.hpp"
#include "battle/state.hpp"
#include "battleflow/view/battler_card.hpp"
#include "data/growth.hpp"
#include "data/strings.hpp"
#include "engine/widgets/text.hpp"
#include "platform/random.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using Battle::state;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using Words = std::vector<std::string>;

// PlayThrough compares each shown line with the localized text of these keys, so a line missing
// here comes back as its plain text instead of a key.
const Words Script = Split(
    "튜토1 튜토1-1 튜토1-1-1 튜토1-1-2 튜토1-2 튜토-1 튜토-2 튜토-3 튜토-4 튜토-5 튜토-6 튜토-7 튜토-8 튜토리얼선택 "
    "튜선2이후 튜선3이후 튜선4이후 튜선결론1 튜선결론2 튜마지막 튜마선1 튜마선2 튜마선3 튜마선4 튜마전시작 "
    "튜마보스승리 튜마다시 튜마마무리 튜마무리",
    " ");

/// For another attempt at the wolf: a warrior, a hunter, a pyromancer and a cleric.
const std::vector SoundParty{1, 2, 3, 5};

/// A level's digits as they are drawn, in canvas units.
Rect DigitsOf(Node level) {
    const Rect box = level.CanvasRect();
    // The layout is measured in the node's own units, so it is scaled by the ratio of drawn width
    // to node width. The digits are taken to sit in the middle of the box.
    const Vec2 size = level.Get<Text>().CurrentLayout().Size() * (box.width / level.Size().x);
    return {box.Center().x - (size.x / 2), box.Center().y - (size.y / 2), size.x, size.y};
}

/// What the tutorial's rings and faces get wrong on the battle's cards: a ring that runs through a level's digits, and
/// a face that two heroes of the story wear. `faces` keeps whose each face was.
std::vector<std::string> CardFaults(std::map<std::string, std::string>& faces) {
    std::vector<std::string> faults;
    std::vector<Node> rings;
    for (const Node node : battlePanel.Subtree()) {
        // Matches by the start of the name, so that copies of the emphasis object count as rings
        // along with the object itself.
        if (node.IsVisible() && node.Name().starts_with(emphasisObject.Name())) {
            rings.push_back(node);
        }
    }
    for (const BattlerPtr& battler : state.battlers) {
        const Node level = Battle::CardOf(*battler).battlerObject.FindDescendant("LevelObject");
        if (!level || !level.IsVisible()) {
            continue;
        }
        const Rect digits = DigitsOf(level);
        for (const Node ring : rings) {
            const Rect drawn = ring.ChildAt(0).CanvasRect();
            // A ring may enclose the digits completely or stay clear of them. It is at fault when
            // it touches them while part of them lies outside its box.
            if (drawn.Overlaps(digits) && ring.CanvasRect().Intersection(digits) != digits) {
                faults.push_back(fmt::format("a ring runs through the level of {}", battler->name));
            }
        }
    }
    for (const BattlerPtr& ally : state.ally) {
        // An ally without a name is told apart by its class.
        const std::string who = ally->name.empty() ? Calculator::GetClassName(ally->mainClass) : ally->name;
        // The first wearer of a face stays in the map for all later calls. If Rowan wore a face
        // first and a cleric shows it ten lines later, the cleric is reported. Allies without any
        // face are passed over.
        const auto& [face, wearer] = *faces.try_emplace(ally->face, who).first;
        if (!face.empty() && wearer != who) {
            faults.push_back(fmt::format("{} wears the face of {}", who, wearer));
        }
    }
    return faults;
}

class FirstBattle : public Journey {
protected:
    void EnterAsNewGuest() {
        StartAsNewGuest();
        Type("SetNameInputField", "Rowan");
        Tap("SetNameButton");
        WaitFor(dialogPanel, 30);
    }

    void Replay() {
        Tap("PartButton7");
        Tap("TutorialButton");
        WaitFor(dialogPanel, 30);
    }

    /// Reads every line and gives the answers in turn, until the home screen is back. Returns the keys of what was
    /// said. `onLine` is called while each is on the screen.
    Words PlayThrough(std::vector<int> answers, const std::function<void(const std::string&)>& onLine = {}) {
        constexpr float LongestFight = 180;
        Words said;
        while (true) {
            // A fight may run between two lines, hence the long limit. The loop ends when the
            // battle panel is gone.
            WaitUntil([] { return IsOpen(dialogPanel) || IsOpen(selectDialogPanel) || !battlePanel.IsShown(); },
                      LongestFight);
            if (!battlePanel.IsShown()) {
                break;
            }
            const Node box = IsOpen(dialogPanel) ? dialogPanel : selectDialogPanel;
            const std::string line = box.Descendant("dialogText").GetText();
            const auto key = std::ranges::find(Script, line, Localize::Get);
            said.push_back(key != Script.end() ? *key : line);
            // While the next mark is empty, one tap goes ahead, so the callback gets the line with
            // that tap done. The tap after the callback moves on.
            if (box == dialogPanel && box.Child("dialogNextText").GetText().empty()) {
                Tap(box);
            }
            if (onLine) {
                onLine(said.back());
            }
            if (box == dialogPanel) {
                Tap(box);
            } else {
                // A lost boss fight asks for a new party. Once the given answers are used up, the
                // sound party answers, so that the story can reach its end.
                if (answers.empty()) {
                    answers = SoundParty;
                }
                // Answers are positions among the children of Select, and the lowest in use is 1.
                Tap(box.Child("Select").ChildAt(answers.at(0)));
                answers.erase(answers.begin());
            }
            Frames(2);
        }
        // An answer left over means that the story asked fewer questions than the test planned
        // for.
        EXPECT_THAT(answers, ElementsAre());
        Advance(3);
        EXPECT_TRUE(CanTap("PartButton4"));
        return said;
    }

    // A box that is still growing or shrinking does not count as open, so taps wait until it has
    // its full size.
    static bool IsOpen(Node box) { return box.IsShown() && box.Scale().x == 1; }

    static void Slay(const Battlers& side) {
        for (const BattlerPtr& battler : side) {
            battler->hp = 0;
        }
        // Comes after the loop, because taking the dead out of the list while it is being walked
        // would break the iteration.
        Battle::CheckDead();
    }
};

TEST_F(FirstBattle, ANewGuestPlaysItAllAndGetsAFirstCharacter) {
    EnterAsNewGuest();
    Back();
    EXPECT_FALSE(Sees("SurrenderButton") || Sees("PowerSavingModeButton") || Sees("NextTargetBack") ||
                 Sees(battleQuitWindow));
    // The server has created the character when the answer is lost, so the repeated call must not
    // create another. The single stored character below proves it.
    Network().Inject("NewUserData", Fault::LoseAnswer);

    int questions = 0;
    int shots = 0;
    std::map<std::string, std::string> faces;
    // Answer 1 leads back to the same question and 4 settles it. The other four choose the party:
    // warrior, hunter, pyromancer and cleric.
    const Words said = PlayThrough({1, 4, 1, 2, 3, 5}, [&](const std::string& key) {
        Advance(0.8F);
        Shot(fmt::format("tutorial_{:02}", ++shots));
        EXPECT_THAT(CardFaults(faces), testing::IsEmpty()) << key;
        if (key == "튜토리얼선택") {
            // The first option is offered only the first time, so its text must be gone when the
            // question returns.
            EXPECT_EQ(SeesText(Localize::Get("튜선1")), ++questions == 1);
            EXPECT_EQ(Battle::Enemy().size(), 5U);
        }
    });
    EXPECT_EQ(questions, 2);
    EXPECT_THAT(said, IsSupersetOf({"튜선4이후", "튜마보스승리", "튜마무리"}));

    ASSERT_EQ(Stored().characters.size(), 1U);
    // The server may hold the character before the game has heard of it.
    WaitUntil([] { return Game::player->characters.size() == 1; });
    EXPECT_EQ(Hero().name, "Rowan");
    EXPECT_EQ(Hero().mainClass, Skill::Class::Warrior);
    Shot("tutorial_home");
}

/// Between them the seeds take every road past the wall and put every hero in every place.
class FirstBattleSeed : public FirstBattle, public testing::WithParamInterface<int> {};

TEST_P(FirstBattleSeed, PlaysOutAsWritten) {
    const int seed = GetParam();
    // Seed 4 gives strategy 3, and since 4 / 3 is odd, the useless first option is tried before
    // it.
    const int strategy = 2 + (seed % 3);
    std::vector<int> answers = seed / 3 % 2 == 0 ? std::vector{strategy} : std::vector{1, strategy};
    for (int place = 0; place < 4; ++place) {
        // Seeds below 6 step forwards through the six heroes, the others backwards by adding 5.
        // Seed 4 picks 5, 6, 1, 2 and seed 7 picks 2, 1, 6, 5, so no hero is picked twice.
        answers.push_back(1 + ((seed + (place * (seed < 6 ? 1 : 5))) % 6));
    }
    EnterAsNewGuest();
    // Seeded after the way into the battle, so that random numbers drawn before it cannot shift
    // the fight.
    SeedRandom(seed);

    const Words said = PlayThrough(answers, [](const std::string& key) {
        if (key == "튜선2이후") {
            EXPECT_EQ(state.ally.front()->level, 50);
            // Heroes may already have fallen when this line comes, so the dead are counted too.
            EXPECT_EQ(state.ally.size() + state.deadAllies.size(), 4U);
            EXPECT_EQ(allyRoom.ChildCount(), 4);
        }
        if (key == "튜토-5" || key == "튜선결론1") {
            EXPECT_TRUE(Battle::Enemy().empty()) << key;
            EXPECT_EQ(state.battlers.size(), state.ally.size()) << key;
        }
    });
    EXPECT_THAT(said, Contains(fmt::format("튜선{}이후", strategy)));
    EXPECT_EQ(Game::player->characters.size(), 1U);
}

// The end is exclusive. Seeds 0 to 11 cover three strategies, with and without the detour, in both
// directions of picking.
INSTANTIATE_TEST_SUITE_P(Seeds, FirstBattleSeed, testing::Range(0, 12));

TEST_F(FirstBattle, AReplayGoesOnAfterAnyDefeatAndLeavesTheRosterAlone) {
    StartAs(saves::Level12);
    Replay();
    int attempts = 0;
    // Answer 1 would bring the question back, but the enemies are slain while it is shown, so it
    // is asked once. The four 5s make a party of clerics for the first attempt at the boss.
    const Words said = PlayThrough({1, 5, 5, 5, 5}, [&attempts](const std::string& key) {
        // The attempt is counted only at the boss line, since the right side of the condition is
        // skipped for the first key. Only the first attempt is lost, and the second is fought by
        // the sound party.
        if (key == "튜토-1" || (key == "튜마전시작" && ++attempts == 1)) {
            Slay(state.ally);
        } else if (key == "튜토리얼선택") {
            Slay(Battle::Enemy());
        }
    });
    EXPECT_THAT(said, IsSupersetOf({"튜토-8", "튜선결론1", "튜마다시", "튜마보스승리"}));
    EXPECT_EQ(std::ranges::count(said, "튜토리얼선택"), 1);
    EXPECT_EQ(Network().CountSent("NewUserData"), 0);
    // The save's three characters are still all there is: a replay earns no new one.
    EXPECT_EQ(Stored().characters.size(), 3U);
}

}  // namespace
}  // namespace quorvane
