/*
 * Checks the shared dialogs through taps and timing: a window that closes, a speech that types
 * itself out, and a question with numbered answers. The speech and the question report back
 * through static clicked members, which a test has to read, and for the speech clear, between
 * uses.
 */
#include "ui/dialogs.hpp"

#include <optional>
#include <string>
#include <vector>

#include "data/game.hpp"
#include "engine/widgets/text.hpp"
#include "journeys/shell_journey.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using Calculator::OffPanel;
using Calculator::OnPanel;

TEST_F(Shell, DialogClosesByItsButtonOrBesideItButNotOnIt) {
    Calculator::LoadBigPanel("Title", "Contents");
    WaitFor(bigPanel);
    Shot("big-panel");
    TapAt({0, 470});
    Advance(Settled);
    ASSERT_TRUE(bigPanel.IsShown());

    // One point beyond each edge or corner region of the window, which is reopened for every tap.
    for (const Vec2 beside : {Vec2{0, 650}, Vec2{0, -650}, Vec2{1150, 650}, Vec2{-1150, 0}}) {
        Open({bigPanel});
        TapAt(beside);
        WaitUntilGone(bigPanel);
    }
    Open({bigPanel});
    Tap("BigPanel/CloseButton");
    // Comes straight after the tap, while the window is still shrinking; a second later it must be
    // gone all the same.
    OnPanel(bigPanel);
    Advance(1);
    EXPECT_FALSE(bigPanel.IsShown()) << "opening a shrinking window is ignored";
}

TEST_F(Shell, FirstClickFinishesASpeechAndTheSecondAnswersIt) {
    Character speaker;
    speaker.name = "Haldor";
    speaker.face = speaker.faceReal = "3 (2)";
    Text& text = dialogPanel.Child("dialogText").Get<Text>();
    const std::vector<std::string> lines{"Twenty <color=yellow>letters</color> long.", " And then some more of them."};

    DialogPanel::ShowObject(&speaker, lines);
    Advance(1.4F);
    // "Twenty " has 7 letters, "letters" 7 and " long." 6, which makes 20: the colour tags are not
    // counted.
    EXPECT_EQ(text.Look().revealed, 20) << "the pause between the lines";
    TapAt({});
    Advance(Settled);
    // An empty value means there is no limit on the letters shown, so the whole text is visible.
    EXPECT_EQ(text.Look().revealed, std::nullopt);
    EXPECT_TRUE(SeesText(Localize::Get("진행클릭")));
    EXPECT_FALSE(DialogPanel::clicked);
    Shot("dialog");
    TapAt({});
    EXPECT_TRUE(DialogPanel::clicked);

    // The flag is static and still set by the last answer; left alone, it would make the check
    // below fail.
    DialogPanel::clicked = false;
    DialogPanel::ShowObject(nullptr, lines);
    // No frame passes between showing and clicking, so this click arrives before the first letter.
    dialogPanel.Click();
    Advance(Settled);
    EXPECT_EQ(text.Look().revealed, std::nullopt) << "a click before the typing has begun";
    EXPECT_FALSE(DialogPanel::clicked);
    EXPECT_FALSE(Sees("dialogFace"));
}

TEST_F(Shell, AnswersKeepTheirNumbers) {
    StartRoutine(SelectDialogPanel::ShowObject("Which of six?", {"One", "Two", "Three", "Four", "Five", "Six"}));
    Advance(1);
    Shot("question");
    Tap(Target::Showing("Six"));
    EXPECT_EQ(SelectDialogPanel::clicked, 6);
    OffPanel(selectDialogPanel);
    WaitUntilGone(selectDialogPanel);
    Advance(Settled);

    // The last argument hides the first answer. "Three" still reports 3, its place in the full
    // list, although it is the second one shown. "Five" must not linger from the question before.
    StartRoutine(SelectDialogPanel::ShowObject("Which of four?", {"One", "Two", "Three", "Four"}, 1));
    Tap(Target::Showing("Three"));
    EXPECT_EQ(SelectDialogPanel::clicked, 3);
    EXPECT_FALSE(SeesText("One") || SeesText("Five"));
}

}  // namespace
}  // namespace quorvane
