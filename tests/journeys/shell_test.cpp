/*
 * Checks the frame around the windows on the real scene: that registered names are unambiguous and
 * texts translated, in which order the back key closes windows, what holds it back, and how the
 * dungeon window and the curtains move. Windows are opened through the fixture's Open and closed
 * through PressBack, which both let the movement settle before anything is checked. Where timing
 * itself is the subject, the tests call the panel and transition functions directly and advance
 * the time by their own amounts.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/state.hpp"
#include "data/strings.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/text.hpp"
#include "journeys/shell_journey.hpp"
#include "platform/files.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"
#include "ui/selected_look.hpp"
#include "ui/transitions.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using Calculator::OffPanel;
using Calculator::OnPanel;

TEST_F(Shell, EveryRegisteredNameMeansOneObjectAndEveryTextIsTranslated) {
    const std::vector<Node> scene = Named("WindowPanel").Subtree();
    const auto expectUnique = [&](Node object, std::string_view path) {
        // A bare name must be unique in the whole window panel. A path such as "A/B" needs B to be
        // unique just inside the nearest A above the object, so the same name may occur elsewhere.
        const std::size_t slash = path.rfind('/');
        const Node scope = slash == std::string_view::npos ? scene.front() : object.Nearest(Split(path, "/").front());
        for (const Node other : scene) {
            EXPECT_FALSE(other != object && other.Name() == object.Name() && other.IsInside(scope))
                << other.Path() << " could be taken for " << object.Path();
        }
    };
// Turns the list of registered objects into one check per entry, so an object added to the list is
// covered without a change here.
#define OBJECT(field, name) expectUnique(field, name);
#include "ui/objects.inc"
#undef OBJECT

    for (const Node node : scene) {
        if (const Text* text = node.Find<Text>()) {
            EXPECT_FALSE(Contains(text->GetText(), "ErrorString") || text->GetText().starts_with("Lang-"))
                << node.Path();
        }
    }
}

TEST_F(Shell, StyleSheetDrawsEveryStyleAndItsWindowsCloseByDepth) {
    const std::string xml = ReadFile(QUORVANE_TESTS_FOLDER "/journeys/scenes/style_sheet.xml").value();
    const Node sheet = Scene::Build(xml, Named("WindowPanel"));
    // Takes over the big panel's place among its siblings, which puts the sheet between the
    // setting window and the big panel in depth. The closing order at the end depends on it.
    sheet.SetSiblingIndex(bigPanel.SiblingIndex());
    DrawPortrait(sheet.Descendant("Hero"), "5 (1)", "5 (1)");
    sheet.Descendant("Experience").Child("Fill").SetFill(0.64F);
    sheet.Descendant("Attack").Child("Value").SetText("1,187");
    sheet.Descendant("Speed").Child("Value").SetText("132");
    for (const char* name : {"Tab", "Choice", "Row2", "Switchable"}) {
        ShowSelected(sheet.Descendant(name), true);
    }
    const std::vector<Node> cells = sheet.Descendant("Cells").Children();
    for (const Node cell : cells) {
        cell.Child("image").SetSprite("Icon/Equip/sword3");
    }
    // The first four cells carry one extra mark apiece, so the sheet needs at least four of them.
    cells[0].Child("itemCountText").SetText("1,250");
    cells[1].Child("upgrade").SetText("+12");
    cells[2].Child("check").Show();
    cells[3].Child("jewelGrade").Show();
    for (const Node node : sheet.Subtree()) {
        if (node.Name() == "redpoint" || node.Name() == "lockImage" || node == cells[1].Child("lock")) {
            node.Show();
        }
    }
    Open({sheet});
    Notification::Show("Received <color=yellow>2,000 gold</color> from the mailbox.");
    Shot("styles");

    const Node question = sheet.Child("Question");
    Open({question});
    Shot("styles-dialog");

    Open({settingWindow, bigPanel});
    // This is not the reverse of opening: the sheet was opened first, yet it closes before the
    // setting window, which lies deeper. The question is a child of the sheet and goes before it.
    for (const Node next : {bigPanel, question, sheet, settingWindow}) {
        ASSERT_TRUE(next.IsShown()) << next.Name();
        PressBack();
        EXPECT_FALSE(next.IsShown()) << "unlisted windows take their turn by depth: " << next.Name();
    }
}

TEST_F(Shell, BackKeyClosesOneWindowAtATimeAndThenOffersToQuit) {
    const std::vector<Node> order{upgradePanel, bigPanel, itemDetailPanel, itemPanel, settingWindow, stageViewPanel};
    Open(order);
    for (auto next = order.begin(); next != order.end(); ++next) {
        // Checking all the windows that remain, and not just the next, shows that a press closes
        // no more than one.
        ASSERT_TRUE(std::all_of(next, order.end(), [](Node window) { return window.IsShown(); })) << next->Name();
        PressBack();
        EXPECT_FALSE(next->IsShown()) << next->Name();
    }
    EXPECT_FALSE(quitWindow.IsShown());
    PressBack();
    EXPECT_TRUE(quitWindow.IsShown());
    PressBack();
    EXPECT_FALSE(quitWindow.IsShown());

    battlePanel.Show();
    // In a battle the key offers to leave the battle instead of the game, and in the tutorial it
    // offers nothing.
    Battle::state.battleType = BattleType::Tutorial;
    PressBack();
    EXPECT_FALSE(battleQuitWindow.IsShown());
    Battle::state.battleType = BattleType::Stage;
    PressBack();
    EXPECT_TRUE(battleQuitWindow.IsShown());
    EXPECT_FALSE(quitWindow.IsShown());
}

TEST_F(Shell, BackKeyWaitsForWhatMustNotBeInterrupted) {
    Open({settingWindow});
    // One blocker at a time is put over the open window and hidden again, so a failure names the
    // one that let the key through.
    for (const Node blocker : {loadingPanel, forceQuitPanel, fadeScreen, dialogPanel, newCharacterPanel}) {
        blocker.Show();
        PressBack();
        EXPECT_TRUE(settingWindow.IsShown() && blocker.IsShown()) << blocker.Name();
        blocker.Hide();
    }
    // A window lying above a blocker can still be closed; the blocker itself stays.
    Open({newCharacterPanel, bigPanel});
    PressBack();
    EXPECT_FALSE(bigPanel.IsShown());
    EXPECT_TRUE(newCharacterPanel.IsShown());
}

TEST_F(Shell, DungeonWindowDropsInAndRisesAwayAndCannotBeClosedHalfway) {
    // Read before the first opening, because the panel is moved while it drops in. The second
    // visit must come to rest at the same place.
    const Vec2 rest = dungeonSelectPanel.Position();
    for (int visit = 0; visit < 2; ++visit) {
        OnPanel(dungeonSelectPanel);
        Advance(1);
        EXPECT_GT(dungeonSelectPanel.Position().y, rest.y + 100);
        // Comes one second into the drop, with the panel still more than 100 above its rest, and
        // must be ignored: the drop runs on to its end. Once at rest, the back key closes it.
        OffPanel(dungeonSelectPanel);
        Advance(3);
        ASSERT_TRUE(Sees(dungeonSelectPanel));
        EXPECT_NEAR(dungeonSelectPanel.Position().y, rest.y, 0.5);
        Back();
        WaitUntil([] { return !dungeonSelectPanel.IsShown(); });
    }
}

TEST_F(Shell, CurtainsCoverTheScreenAndOpenAgain) {
    // Counts how many of five points, four near the corners and one off the centre, are hit on the
    // curtains: 5 means covered, 0 open.
    const auto coveredCorners = [] {
        const std::array corners{Vec2{-1190, -665}, Vec2{-1190, 665}, Vec2{1190, -665}, Vec2{1190, 665}, Vec2{300, 0}};
        return std::ranges::count_if(
            corners, [](Vec2 at) { return Input::HitTest(Canvas::ToScreen(at)).IsInside(Named("Curtains")); });
    };
    StartRoutine(Calculator::OnTransition());
    Advance(1.1F);
    EXPECT_EQ(coveredCorners(), 5);
    Shot("curtain");
    StartRoutine(Calculator::OffTransition());
    Advance(1);
    EXPECT_EQ(coveredCorners(), 0);

    Calculator::OnTransition2();
    Advance(1.1F);
    StartRoutine(Calculator::OffTransition2());
    Advance(Settled);
    Shot("curtain-strips");
    // Starts closing again half a second into the opening. The three seconds that follow outlast a
    // whole opening, so one that was still running would show as uncovered points.
    Calculator::OnTransition2();
    Advance(3);
    EXPECT_EQ(coveredCorners(), 5) << "a closing cuts an opening short";
    StartRoutine(Calculator::OffTransition2());
    Advance(2.85F);
    EXPECT_EQ(coveredCorners(), 0);

    // While power saving is on, neither way of closing may cover the screen.
    Game::powerSavingMode = true;
    Calculator::OnTransition2();
    StartRoutine(Calculator::OnTransition());
    Advance(1.1F);
    EXPECT_EQ(coveredCorners(), 0);
}

}  // namespace
}  // namespace quorvane
