/*
 * Covers the portraits of characters: choosing one, collecting rewards for them, and drawing new
 * ones. The tests work through the panels, and most restart the game before the last checks, so
 * that these see what was stored and not just what the screen showed. A portrait has a code such
 * as b2, used for cells and counts, while a character stores it as "2 (2)". A character also has
 * two portraits, face and faceReal, which can differ.
 */
#include <gmock/gmock.h>

#include "characters/faces/gain_face.hpp"
#include "characters/set_character_data.hpp"
#include "data/face_rewards.hpp"
#include "server/player.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;

class FaceJourney : public Journey {
protected:
    void OpenFaces() {
        Tap("PartButton2");
        Tap("CharactersButton");
        Tap("FaceFrame");
    }

    // Gives an empty node while the cell does not exist, which the callers test as a bool.
    static Node Cell(const std::string& code) { return Objects::selectFacePanel.FindDescendant(code); }

    // The cells are added over several frames, so seeing the panel is not enough; e39 stands for
    // the collection being complete.
    void WaitForCollection() {
        WaitUntil([] { return static_cast<bool>(Cell("e39")); });
        WaitFor("SelectFacePanel");
    }

    // The list is longer than its window, so a cell has to be scrolled into view before it can be
    // tapped.
    void Reach(Node node) {
        ScrollTo(node);
        Tap(node);
    }

    /// Without waiting for the panel's list to be scrolled to the character.
    void OpenFacesOf(int character) {
        // A panel still closing from the last choice would otherwise satisfy the wait at the end
        // before the new one has opened.
        WaitUntilGone("SelectFacePanel");
        SetCharacterData::Select(character);
        Tap("FaceFrame");
        WaitFor("SelectFacePanel");
    }
};

TEST(FaceReveal, ShowsTheRarestLastAndDropsWhatIsNotCollected) {
    // The order goes by the letter, with b7 staying ahead of b2 as in the input and both copies of
    // b7 kept. a1 is dropped, and so is "bad", although it begins with a valid letter.
    EXPECT_THAT(GainFace::SortFace({"e3", "b7", "a1", "c1", "b7", "bad", "b2"}),
                ElementsAre("b7", "b7", "b2", "c1", "e3"));
}

TEST_F(FaceJourney, ANewcomerChoosesAmongTheFreePortraits) {
    StartAs(saves::Fresh);
    OpenFaces();
    WaitFor("SelectFacePanel (Simplize)");
    Shot("faces-free");
    Tap("ClosedFaceGainButton");
    ExpectNotice("캐렙20요구");
    Tap("SelectFacePanel (Simplize)/a40");
    WaitUntilGone("SelectFacePanel (Simplize)");
    Back();
    Settle();
    Restart();
    // The letter turns into a number and the rest goes into brackets, so a40 is stored as "1
    // (40)".
    EXPECT_EQ(Hero().face, "1 (40)");
}

TEST_F(FaceJourney, OneCopyCountsForOneCharacter) {
    StartAs(saves::Level30, [](server::Player& player) {
        // One copy of b2 is just enough for one character; b3 has none, so tapping it first must
        // not change anything.
        player.Data().faceInven.Find("b2")->count = 1;
        player.Data().faceInven.Find("b3")->count = 0;
    });
    OpenFaces();
    EXPECT_FALSE(Cell("e39")) << "the collection is built over several frames";
    WaitForCollection();
    Reach(Cell("b3"));
    Shot("faces");
    Tap(Cell("b2"));
    EXPECT_EQ(Hero(0).faceReal, "2 (2)");

    const std::string second = Hero(1).faceReal;
    OpenFacesOf(1);
    // Of the one copy, none is free, because the first character holds it.
    EXPECT_EQ(Cell("b2").Child("countText").GetText(), "0/1");
    Reach(Cell("b2"));
    ExpectNotice("다른캐릭사용중");
    // From here on a choice changes face and leaves faceReal alone. The setting holds while the
    // panel is closed and opened for the other character.
    Tap("onlyFaceCheck");
    Back();

    // Once the first only looks different, the second may borrow the look.
    OpenFacesOf(0);
    // The first character now looks like a5 but keeps b2 as its faceReal, which frees the look of
    // b2 for the second.
    Reach(Cell("a5"));
    OpenFacesOf(1);
    Reach(Cell("b2"));
    WaitUntilGone("SelectFacePanel");
    Back();
    Settle();
    Restart();
    EXPECT_THAT((std::vector{Hero(0).face, Hero(0).faceReal, Hero(1).face, Hero(1).faceReal}),
                ElementsAre("1 (5)", "2 (2)", "2 (2)", second));
}

TEST_F(FaceJourney, TheCollectionPaysItsRewards) {
    StartAs(saves::Level30, [](server::Player& player) {
        for (const std::string& code : FaceInven::GetFaceList()) {
            // Completes the grades up to 3 and leaves the higher ones empty, so there are rewards
            // to claim and others that are not due.
            player.Data().faceInven.Find(code)->count = FaceInven::GetGradeNumber(code) <= 3 ? 1 : 0;
        }
        player.Data().faceInven.Find("b1")->count = 5;
    });
    const int stones = Game::player->itemList.createStone;
    OpenFaces();
    WaitForCollection();
    Tap("FaceCollectViewButton");
    Tap(Cell("b1").Child("GetCollectRewardButton"));
    Settle();
    EXPECT_EQ(Cell("b1").Child("rewardGetText").GetText(), "1");
    Shot("face-rewards");
    Tap("ViewRewardButton");
    WaitFor("BigPanel");
    Shot("face-reward-list");
    Back();

    // Grade rewards have to be taken in order: grade 3 is refused while grade 2 is unclaimed.
    Reach(Named("FaceGrade3").Child("collectionReward"));
    ExpectNotice("위보상먼저");
    Reach(Named("FaceGrade2").Child("collectionReward"));
    Settle();
    EXPECT_TRUE(Sees("FaceGrade2/check"));
    Tap("GetAllRewardButton");
    Settle();
    EXPECT_FALSE(Sees("GetCollectRewardButton"));
    // The first tap took everything that was due, so the second finds nothing and says so.
    Tap("GetAllRewardButton");
    ExpectNotice("받보없");

    // With the draws switched off, nothing can be claimed and only the free portraits are offered.
    GameEvent::getFaceAvailable = false;
    Tap("GetAllRewardButton");
    ExpectNotice("점검중");
    Back();
    Tap("FaceFrame");
    WaitFor("SelectFacePanel (Simplize)/a40");

    Restart();
    EXPECT_FALSE(FaceRewards::IsAnyRewardDue(Game::player->faceInven));
    // One stone in all, read after a restart, shows that the repeated taps did not pay it twice.
    EXPECT_EQ(Game::player->itemList.createStone, stones + 1);
}

TEST_F(FaceJourney, DrawsArePaidForRevealedAndKept) {
    StartAs(saves::Level30, [](server::Player& player) {
        // Starting without any portrait lets the copies at the end be counted as the result of the
        // draws alone.
        player.Data().faceInven = {};
        // Twenty draws cost 6,800, which leaves 699: too little for the two draws tried
        // afterwards. Nine stones are likewise one short of ten draws.
        player.Data().money = 6'800 + 699;
        player.Data().itemList.faceStone = 9;
    });
    OpenFaces();
    Tap("FaceGainButton");
    WaitFor("GainFacePanel");
    EXPECT_EQ(Named("AdDailyGetFaceButton").Child("countImage").GetText(), "×4");
    Tap("Seal1");
    WaitUntilGone("Seal1");
    Shot("face-draw");
    Tap("faceStUse10Button");
    ExpectNotice("아이템부족");

    // The request does not reach the server, so no portrait may be granted; the total at the end
    // would show it.
    Network().Inject("GetFaceScroll1", Fault::LoseRequest);
    Tap("faceStUse1Button");
    ExpectNotice("문제발생");
    EXPECT_FALSE(IsLoading());

    Tap("goldUse20Button");
    Advance(4.5F);
    Shot("face-reveal-under-way");
    WaitFor("GetFaceEffectPanel/CloseButton", 30);
    Advance(1);
    Shot("face-reveal");
    // One child belongs to the grid itself, the other twenty are the portraits drawn.
    EXPECT_EQ(Named("gridObject").ChildCount(), 1 + 20);
    Tap("GetFaceEffectPanel/CloseButton");
    EXPECT_FALSE(Sees("Seal1"));
    Tap("goldUse2Button");
    ExpectNotice("돈부족");

    Tap("AdDailyGetFaceButton");
    // The daily draw is paid for with gold in place of an advertisement, and it can be had once a
    // day.
    Tap("AdOrMoneyPanel/GoldButton");
    WaitFor("GetFaceEffectPanel/CloseButton", 30);
    Tap("GetFaceEffectPanel/CloseButton");
    Tap("AdDailyGetFaceButton");
    ExpectNotice("내일가능");

    Restart();
    int copies = 0;
    for (const std::string& code : FaceInven::GetFaceList()) {
        copies += Game::player->faceInven.GetCount(code);
    }
    // Twenty from the gold draw and four from the daily one; the failed and refused attempts add
    // nothing.
    EXPECT_EQ(copies, 20 + 4);
    EXPECT_EQ(Game::player->money, 699 - Calculator::GetIntVariousData("AdGold"));
}

TEST_F(FaceJourney, ALuckyDrawIsCelebratedAndLeavesNoEffectsBehind) {
    StartAs(saves::Fresh);
    const Node panel = Objects::getFaceEffectPanel;
    // Counted before the first reveal, as the number the panel must return to once the effects are
    // gone.
    const int parts = panel.ChildCount();
    // Runs the reveal alone with a chosen portrait, so its timing does not depend on what a draw
    // yields.
    StartRoutine(GainFace::GainFaceEffect({"e3"}));
    Advance(2.2F);
    Shot("face-reveal-legendary");
    Advance(1.8F);
    // At 4.0 seconds the button is still hidden; at 4.4 it must be there.
    EXPECT_FALSE(panel.Child("CloseButton").IsShown());
    Advance(0.4F);
    EXPECT_TRUE(panel.Child("CloseButton").IsShown());
    Tap("GetFaceEffectPanel/CloseButton");

    // b1 comes four times among the six, and the notice about duplicates carries that 4.
    StartRoutine(GainFace::GainFaceEffect({"b1", "d4", "b1", "e9", "b1", "b1"}));
    ExpectNotice("중복4");
    Shot("face-reveal-duplicates");
    WaitUntil([&] { return panel.ChildCount() == parts; });
}

}  // namespace
}  // namespace quorvane
