/*
 * Opens the mailbox on mails put into the player's records and claims them one by one, comparing
 * the rows, the notices and the player's holdings. Row, RowText and RowCount read the list from
 * the screen, with the latest mail on top. A claim is followed by a reload that renumbers the
 * rows, so the tests wait for the row count to fall before they tap the next one.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/text/rich_text.hpp"
#include "support/game/journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;

/// The mailbox and the gifts that its mails hold.
class Mailbox : public Journey {
protected:
    // Rolls the reward against the shared tables; each part of it becomes a mail of its own.
    static void SendGifts(server::Player& player, std::string_view reward) {
        player.SendGifts("[RankMailTower] #3", server::Reward{reward, server::SharedContent()->tables}.Roll());
    }

    // The list's first child is not a mail, hence the one added here and the one taken off in
    // RowCount.
    static Node Row(int fromTop) { return Objects::mailBoxPanel.Descendant("Content").ChildAt(fromTop + 1); }
    static std::string RowText(int fromTop) { return WithoutTags(Row(fromTop).Child("text").GetText()); }
    static int RowCount() { return Objects::mailBoxPanel.Descendant("Content").ChildCount() - 1; }
};

TEST_F(Mailbox, EachKindOfMailIsShownAndClaimed) {
    Prepare(saves::Level12, [](server::Player& player) {
        player.SendArenaNotice(true, "Marlow");
        player.SendArenaNotice(false, "<size=300>Vex");
        SendGifts(player, "equip:sword3,statFruit,gold-2000");
        const server::Gain crystals{.kind = server::Gain::Kind::Resource, .code = "crystal", .count = 50};
        player.SendGifts("[RankMailArena] #1", {crystals}, server::Now() + 24h * 7);
    });
    // Seven days less twenty minutes shows as "6day", and the arena notices are now twenty minutes
    // old.
    clock.Advance(20min);
    Boot();
    const PlayerData before = Stored();
    Tap("MailBoxButton");
    WaitFor(Objects::mailBoxPanel);
    Shot("mailbox");
    // Two notices, three gifts from the one reward and the crystals.
    ASSERT_EQ(RowCount(), 6);
    // The time left keeps its units in every language.
    const auto listed = [](const std::string& first, const std::string& second) {
        return Localize::Pattern("표시:메일목록", first, second);
    };
    EXPECT_THAT(RowText(0), EndsWith(listed("#1", Localize::Get("크리스탈") + " 50") + "   6day"));
    EXPECT_THAT(RowText(3), EndsWith(listed("#3", Game::equipmentDB.GetNameLanguage("sword3"))));
    // The name holds a size tag, which must come out as plain text and not change the row's look.
    EXPECT_THAT(RowText(4), EndsWith(WithoutTags(Localize::Pattern("LoseArenaAlert", Inert("<size=300>Vex")))));
    // A notice has nothing to claim; its button shows its age instead.
    EXPECT_FALSE(Row(4).Child("Button").IsInteractable());
    EXPECT_EQ(Row(4).Child("Button").GetText(), "20" + Localize::Get("분전"));
    EXPECT_TRUE(std::ranges::all_of(server::StoredMails(Server(), AccountId()), &server::StoredMail::seen));

    // From the latest mail to the oldest, since the top row is claimed each time. The two notices
    // remain.
    for (const std::string& gain :
         {"50 " + Localize::Get("크리스탈"), "2,000 " + Localize::Get("골드"),
          Game::itemDB.GetNameLanguage("statFruit"), Game::equipmentDB.GetNameLanguage("sword3")}) {
        const int rows = RowCount();
        Tap(Row(0).Child("Button"));
        ExpectNoticeText(gain + " " + Localize::Get("획득"));
        WaitUntil([&] { return RowCount() == rows - 1; });
    }
    const PlayerData& player = *Game::player;
    EXPECT_EQ(player.crystal, before.crystal + 50);
    EXPECT_EQ(player.money, before.money + 2000);
    EXPECT_EQ(player.itemList.statFruit, before.itemList.statFruit + 1);
    EXPECT_EQ(player.equipInventory.back()->itemCode, "sword3");
    EXPECT_EQ(Network().CountSent("CheckAllMails"), 1);
}

TEST_F(Mailbox, AClaimSurvivesLostAndSlowAnswers) {
    StartAs(saves::Fresh, [](server::Player& player) { SendGifts(player, "gold-10,crystal-5"); });
    Tap("MailBoxButton");
    // Only the first claim is lost; its mail must stay in the list to be claimed again.
    Network().Inject("GetGoldMailBox", Fault::LoseRequest);
    Tap(Row(1).Child("Button"));
    ExpectNotice("문제발생");
    EXPECT_FALSE(IsLoading());

    Network().Inject("GetUserData", {.delay = 3s});
    Tap(Row(1).Child("Button"));
    // One second into a reload of three, the old rows are still on screen.
    Advance(1);
    Tap(Row(0).Child("Button"));
    EXPECT_EQ(Network().CountSent("GetCrystalMailBox"), 0) << "the rows' numbers are stale until the reload";
    WaitUntil([] { return RowCount() == 1; });
    // The crystals' row is still on top, now with a fresh number, and this time the press counts.
    Tap(Row(0).Child("Button"));
    WaitFor("NoMailText");
    Advance(5);
    Shot("mailbox-empty");
    Tap("MailBoxPanel/CloseButton");
    WaitUntilGone(Objects::mailBoxPanel);
}

}  // namespace
}  // namespace quorvane
