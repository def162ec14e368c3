/*
 * Checks the messages that tell the player of news and gains: the single notice, the record of
 * past notices, and the loot that pops up after a battle. The tests call the notice and gain
 * functions directly, move the game's clock on with Advance, and read the shared screen objects,
 * so the times between the calls are part of what is checked.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/state.hpp"
#include "data/game.hpp"
#include "data/strings.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text.hpp"
#include "journeys/shell_journey.hpp"
#include "ui/gain_notices.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> LootTexts() {
    std::vector<std::string> texts;
    for (const Node popUp : spoilAlertPanel.Children()) {
        texts.push_back(popUp.GetText());
    }
    return texts;
}

TEST_F(Shell, NoticeLastsFourSecondsAndALongOneIsNotReplaced) {
    Notification::Show("first");
    Advance(3.9F);
    EXPECT_EQ(notificationObject.Scale().x, 1);
    // 3.9 + 0.25 = 4.15 seconds: just past the four, while the notice is shrinking. The next
    // notice must arrive in that moment, hence the ASSERT.
    Advance(0.25F);
    ASSERT_NE(notificationObject.Scale().x, 1);

    Notification::Show("during the shrink", true);
    Advance(3.9F);
    EXPECT_TRUE(notificationObject.IsShown());
    EXPECT_EQ(notificationObject.Scale().x, 1);

    Notification::LongRender(Localize::Get("LUK설명"));
    Shot("notice-long");
    Advance(5.5F);
    // 5.5 seconds in, the long notice still holds its place; one second later it gives way. The
    // record below lacks both the refused notice and the one shown with `true`.
    Notification::Show("too early");
    EXPECT_EQ(notificationText.GetText(), Localize::Get("LUK설명"));
    Advance(1);
    Notification::Show("in time");
    Advance(4.5F);
    EXPECT_FALSE(notificationObject.IsShown());
    EXPECT_THAT(notificationRecordText.GetText(),
                testing::EndsWith("\nfirst\n" + Localize::Get("LUK설명") + "\nin time"));
}

TEST_F(Shell, ANoticeKeepsToTheHeaderSpotOfTheScreenInFrontWhileTheGameWaits) {
    Open({arenaPanel});
    // A copy, so the spot can still be compared after its panel has closed.
    const Rect spot = Named("ArenaPanel/NoticeSpot").CanvasRect();
    const auto inSpot = [&spot] {
        const Rect notice = notificationObject.CanvasRect();
        return notice.x >= spot.x && notice.Max().x <= spot.Max().x;
    };
    Notification::Show(Localize::Get("상대목록변경"));
    Frames(2);
    EXPECT_TRUE(inSpot()) << Notice();
    Calculator::OnLoadingPanel();
    Advance(1);
    EXPECT_TRUE(inSpot()) << "the cover that waits for the server hides no window";
    Calculator::OffLoadingPanel();
    Calculator::OffPanel(arenaPanel);
    Advance(Settled);
    EXPECT_FALSE(inSpot()) << "the home screen has no spot";
}

TEST_F(Shell, RecordKeepsItsLastLinesAndItsFontSize) {
    for (int number = 1; number <= 305; ++number) {
        Notification::AddRecords(fmt::format("Line {}", number));
    }
    const std::vector<std::string> lines = Split(notificationRecordText.GetText(), "\n");
    EXPECT_EQ(lines.size(), 300U);
    EXPECT_EQ(lines.front(), "Line 6");

    Open({notificationRecordWindowObject});
    EXPECT_NEAR(notificationRecordScrollView.Get<ScrollView>().Position().y, 0, 0.001);
    Shot("record");
    Tap("FontSizeUp");
    Tap("FontSizeUp");
    Tap("FontSizeDown");
    Restart();
    EXPECT_EQ(notificationRecordText.Get<Text>().GetFontSize(), 39);
}

TEST_F(Shell, GainsAreAnnouncedAndLootPopsUpInTurn) {
    const std::string fruit = Game::itemDB.GetNameLanguage("talentFruit");
    const std::string acquired = Localize::Get("획득");
    Calculator::NotifyGetGold(1234567);
    EXPECT_EQ(notificationText.GetText(), fmt::format("1,234,567 {} {}", Localize::Get("골드"), acquired));
    Calculator::NotifyItemAndItemCount("talentFruit", 12);
    // A gain of zero is not announced, so the notice still names the fruit.
    Calculator::NotifyGetCrystal(0);
    EXPECT_EQ(notificationText.GetText(), fmt::format("{} * 12 {}", fruit, acquired));

    auto& spoils = Battle::state.spoilList;
    spoils = {Calculator::GoldSpoil("1500"), "labyrinthKey2", "talentFruit:3", "talentFruit"};
    StartRoutine(Calculator::RenderSpoilList(spoils));
    Advance(0.15F);
    EXPECT_EQ(LootTexts().size(), 1U);
    // The list is replaced while the first pop-ups are still coming. The four old entries must
    // appear all the same, and the shared list must end up empty.
    spoils = {"the next battle's"};
    Advance(Settled);
    // The loot names gold in fixed English, and puts no blank before the word of a counted item.
    EXPECT_THAT(LootTexts(), ElementsAre("1500 Gold " + acquired, Localize::Get("미궁열쇠") + " " + acquired,
                                         fmt::format("{}-3{}", fruit, acquired), fruit + " " + acquired));
    EXPECT_THAT(spoils, IsEmpty());
    Shot("loot");
    Advance(3.5F);
    EXPECT_THAT(LootTexts(), IsEmpty());
}

}  // namespace
}  // namespace quorvane
