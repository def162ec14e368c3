/*
 * Tests how a player claims gifts from the mailbox through the server's functions. Send puts mails
 * straight into the stored player, Fetch asks for the user data and reads the mailbox from the
 * answer, and a claim then names a mail by its position in that list. The order matters: a claim
 * needs a fetch before it, and its number keeps the meaning it had there while mails are claimed,
 * expire or appear.
 */
#include "data/mail.hpp"

#include <nlohmann/json.hpp>

#include "data/json_mapping.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class MailFunctions : public FunctionTest {
protected:
    void Send(std::string_view gifts, Instant expires = Instant::max()) {
        Prepare([&](Player& player) {
            player.SendGifts("A gift", Reward(gifts, SharedContent()->tables).Roll(), expires);
        });
    }

    std::vector<Mail> Fetch() {
        return ReadMails(ParseStoredValue(client.Ask(request::GetUserData{}).at(UserDataKey::MailBox)));
    }
};

TEST_F(MailFunctions, EachKindIsClaimedOnceByItsOwnFunction) {
    const PlayerData before = Stored();
    // The four entries become five mails, because statFruit-2 is split into single fruits: 0
    // crystal, 1 gold, 2 and 3 fruit, 4 sword.
    Send("crystal-50,gold-70,statFruit-2,equip:sword2");
    // The mail exists already, but without a fetch no number stands for it yet.
    Refuses("GetCrystalMailBox", "0");
    const std::vector<Mail> mails = Fetch();
    ASSERT_EQ(mails.size(), 5);
    EXPECT_EQ(mails[0].crystal, 50);
    EXPECT_EQ(mails[4].equipmentCode, "sword2");
    for (const char* number : {"1", "5", "-1", "x", "", "99999999999"}) {
        Refuses("GetCrystalMailBox", number);
    }

    EXPECT_TRUE(Succeeds("GetCrystalMailBox", "0").empty());
    Refuses("GetCrystalMailBox", "0");
    Succeeds("GetGoldMailBox", "1");
    // Mails 0 and 1 are gone, yet 3 still means the second fruit. Mail 2 stays unclaimed and is
    // the one counted at the end.
    Succeeds("GetItemMailBox", "3");
    Succeeds("GetEquipmentMailBox", "4");

    const PlayerData after = Stored();
    EXPECT_EQ(after.crystal, before.crystal + 50);
    EXPECT_EQ(after.money, before.money + 70);
    EXPECT_EQ(after.itemList.statFruit, 1);
    EXPECT_EQ(after.equipInventory.at(0)->itemCode, "sword2");
    EXPECT_EQ(Fetch().size(), 1);
}

TEST_F(MailFunctions, NumbersKeepTheirMeaningWhileTimePasses) {
    Prepare([](Player& player) { player.SendArenaNotice(true, "Rival"); });
    Send("gold-1", Start + 10min);
    Send("gold-20");
    Send("gold-300");
    const int gold = Stored().money;
    ASSERT_EQ(Fetch().size(), 3);

    // By now the first gift has expired and the victory notice has appeared.
    clock.Advance(20min);
    Refuses("GetGoldMailBox", "0");
    Succeeds("GetGoldMailBox", "2");
    EXPECT_EQ(Stored().money, gold + 300);

    EXPECT_EQ(Fetch().at(0).arenaWin, "Rival");
    // The notice and the gift of 20 gold were left. That gift has no real expiry, so it is the one
    // that remains.
    clock.Advance(std::chrono::days{8});
    EXPECT_EQ(Fetch().size(), 1);
}

TEST_F(MailFunctions, AMailAboutToExpireIsNotServed) {
    Send("gold-1", Start + 5s);
    EXPECT_TRUE(Fetch().empty());
}

TEST_F(MailFunctions, AGiftThatDoesNotFitStays) {
    Send("ironOre,equip:sword1");
    Prepare([](Player& player) {
        player.Grant("ironOre", Value("mHC"));
        while (player.EquipmentRoom() > 0) {
            player.AddEquipment("sword1");
        }
    });
    Fetch();
    EXPECT_THAT(Refuses("GetItemMailBox", "0"), ElementsAre("can't use more"));
    EXPECT_THAT(Refuses("GetEquipmentMailBox", "1"), ElementsAre("can't use more"));

    // One more place is enough: the refused claim left mail 1 where it was, under the same number.
    Prepare([](Player& player) { ++player.Data().expandEquipInvenCount; });
    Succeeds("GetEquipmentMailBox", "1");
}

TEST_F(MailFunctions, OnlyMailsThatWereShownBecomeSeen) {
    Send("gold-1");
    Fetch();
    // Sent after the fetch, so CheckAllMails must leave this one unseen.
    Send("gold-2");
    Succeeds("CheckAllMails");
    const std::vector<Mail> mails = Fetch();
    EXPECT_TRUE(mails.at(0).check);
    EXPECT_FALSE(mails.at(1).check);
}

}  // namespace
}  // namespace quorvane::server
