/*
 * Checks what the shop functions charge, hand out and refuse: the gold shop, the offers, the
 * advertisement rewards, the bonus ladders and the store purchases. Hold sets what the player
 * owns, Succeeds, Refuses and Rejects call a server function by name and state how it must end,
 * and Stored or Held show what is left. Time limits are tested by moving the clock, so the order
 * of the steps within a test matters.
 */
#include "data/gold_shop.hpp"
#include "data/offers.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopFunctions : public FunctionTest {
protected:
    int Held(std::string_view what) {
        int count = 0;
        Prepare([&](Player& player) { count = player.Count(what); });
        return count;
    }

    // Recording a purchase hands out nothing yet; the goods come with the check that follows.
    void Buy(std::string_view product) {
        Succeeds("RecordStandInPurchase", product);
        Succeeds("CheckInAppPurchaseData");
    }
};

TEST_F(ShopFunctions, TheGoldShopChargesItsListedPricesAndKeepsTheCaps) {
    const int stone = FindShopWare("upgradeStone", SharedContent()->tables)->price;
    // The 60 pays for the sword bought after the stones, so the gold ends at exactly 0.
    Hold("gold", (stone * 100) + 60);
    EXPECT_THAT(Succeeds("PurchaseShop", "upgradeStone/100"), ElementsAre("val-purS", "purchaseSuccess", "reload"));
    Succeeds("PurchaseShop", "sword1/1");
    EXPECT_EQ(Stored().money, 0);
    EXPECT_EQ(Stored().itemList.upgradeStone, 100);
    EXPECT_EQ(Stored().equipInventory.back()->itemCode, "sword1");
    EXPECT_THAT(Refuses("PurchaseShop", "upgradeStone/1"), ElementsAre("val-purS", "notEnoughMoney"));

    Hold("gold", 1'000'000);
    // An item that exists but is not on sale is refused with a message, while the malformed
    // requests below are rejected.
    EXPECT_THAT(Refuses("PurchaseShop", "statFruit/1"), ElementsAre("val-purS", "whatisthis?"));
    for (const char* malformed : {"upgradeStone/2", "upgradeStone/0", "upgradeStone/-1", "sword1/10", "sword1", ""}) {
        Rejects("PurchaseShop", malformed);
    }
    // 9995 and 10 more would pass the cap. The shop refuses the whole purchase, unlike
    // Player::Give, which adds as much as fits.
    Hold("upgradeStone", 9995);
    EXPECT_THAT(Refuses("PurchaseShop", "upgradeStone/10"), ElementsAre("can't use more"));
    Prepare([](Player& player) {
        while (player.EquipmentRoom() > 0) {
            player.AddEquipment("sword1");
        }
    });
    EXPECT_THAT(Refuses("PurchaseShop", "sword1/1"), ElementsAre("can't use more"));
}

TEST(ShopWares, BadCellsAreSkippedAndPricesDoNotOverflow) {
    LogWatch log;
    // A copy, so that the rows written below stay out of the content that other tests share.
    Tables tables = SharedContent()->tables;
    // The rows hold a ware without a price, an empty cell, a price that is no number, an unknown
    // code and one good ware, bow1, the only one to survive.
    tables.shopDB.GetDBProcess(
        "row\t무기\t\\ 1\tsword1\t\\ 2\t\t\\ 3\taxe1/dear\t\\ 4\tnothing/5\t\\ 5\tbow1/4294968\t");
    const std::vector<ShopWare> wares = ShopWares(WhatShop::Weapon, tables);
    ASSERT_EQ(wares.size(), 1U);
    // 4294968 is the lowest price whose thousandfold passes 2^32; in 32 bits the total would wrap
    // to 704.
    EXPECT_EQ(wares[0].PriceOf(1000), 4'294'968'000);
    EXPECT_TRUE(log.Take("axe1/dear"));
}

TEST_F(ShopFunctions, EveryOfferNeedsItsFullPriceAndKeepsItsLimit) {
    const Tables& tables = SharedContent()->tables;
    for (const Offer& offer : AllOffers()) {
        SCOPED_TRACE(offer.function);
        const char* const currency = offer.payment == Offer::Payment::Crystal ? "crystal" : "gold";
        const char* const parameter = offer.payment == Offer::Payment::Ad ? "true" : "";
        const Offer::Goods goods = offer.GetGoods(tables);
        Hold(goods.code, 0);
        // Set after the goods, because an offer may sell the very currency it is paid in, and then
        // this amount must stand.
        Hold(currency, offer.Price(tables) - 1);
        Refuses(offer.function, parameter);

        Hold(currency, offer.Price(tables));
        EXPECT_THAT(Succeeds(offer.function, parameter), IsEmpty());
        EXPECT_EQ(Held(goods.code), goods.count);
        // The price was all the player had, so only goods of the same currency can leave something
        // here.
        EXPECT_EQ(Held(currency), goods.code == currency ? goods.count : 0);

        // With the price at hand again, a refusal can only come from the offer's limit.
        Hold(currency, offer.Price(tables));
        offer.limit == PurchaseLimit::None ? Succeeds(offer.function, parameter) : Refuses(offer.function, parameter);
    }
    EXPECT_THAT(Stored().purchasedWeekly, testing::IsSupersetOf({"weektal", "weektal3", "weekgak"}));
    EXPECT_THAT(Stored().purchasedDaily, testing::Contains(SharedContent()->Text("daily100G2")));

    // Ten more would end one above the cap: mHC - 9 + 10 = mHC + 1.
    Hold("talentFruit", Value("mHC") - 9);
    Hold("crystal", Value("tal10"));
    EXPECT_THAT(Refuses("PurchaseTalentFruit10"), ElementsAre("can't use more"));
}

TEST_F(ShopFunctions, AdRewardsKeepTheirLimits) {
    Hold("gold", Value("AdGold") - 1);
    Refuses("Money50Battle");
    EXPECT_THAT(Refuses("MoneyGetGoldTicket"), ElementsAre("notenough"));
    Rejects("DailyGold1", "maybe");

    Hold("gold", 2 * Value("AdGold"));
    Succeeds("Money50Battle");
    EXPECT_THAT(Succeeds("MoneyGetGoldTicket"), ElementsAre("reload"));
    while (Stored().adGoldTicket < Value("adGoldDungeonTicketLimit")) {
        // An assertion, as a failing call would leave the count where it is and the loop without
        // an end.
        ASSERT_THAT(Succeeds("AdGetGoldTicket"), ElementsAre("reload"));
    }
    EXPECT_EQ(Stored().money, 0);
    // The ticket paid with gold counts towards the same limit as the others, or one more would be
    // held here.
    EXPECT_EQ(Held("goldDTicket"), Value("adGoldDungeonTicketLimit"));
    EXPECT_THAT(Refuses("AdGetGoldTicket"), ElementsAre("fail"));
    clock.Advance(24h);
    Succeeds("AdGetGoldTicket");
    // A new day has cleared the daily count, but the number of tickets held has a limit of its
    // own.
    Hold("goldDTicket", Value("gainTicketGoldDungeonLimit"));
    EXPECT_THAT(Refuses("AdGetGoldTicket"), ElementsAre("fail"));

    for (int use = 0; use < 3; ++use) {
        EXPECT_THAT(Succeeds("GetSomeMoney"), ElementsAre("getGold:100", "reload"));
    }
    Refuses("GetSomeMoney");
}

TEST_F(ShopFunctions, LaddersAreClimbedInOrderToTheirEnd) {
    for (const BonusLadder& ladder : {GoldLadder, CrystalLadder}) {
        SCOPED_TRACE(ladder.function);
        for (int step = 0; step < BonusLadder::FirstStoreStep; ++step) {
            // The first store product stays closed until the steps before it have been claimed
            // through the ladder's own function.
            Refuses("RecordStandInPurchase", *ladder.ProductOf(BonusLadder::FirstStoreStep));
            Succeeds(ladder.function);
        }
        Refuses(ladder.function);
        for (int step = BonusLadder::FirstStoreStep; step <= ladder.lastStep; ++step) {
            Buy(*ladder.ProductOf(step));
            Refuses("RecordStandInPurchase", *ladder.ProductOf(step));
        }
        EXPECT_TRUE(ladder.IsFinished(Stored()));
    }
}

TEST_F(ShopFunctions, APurchaseIsCreditedOnceAndOnlyWhereTheStandInIsAllowed) {
    Hold("gold", 0);
    Succeeds("RecordStandInPurchase", "wc4");
    Succeeds("RecordStandInPurchase", "wc4");
    Succeeds("RecordStandInPurchase", "crystal1");
    Succeeds("RecordStandInPurchase", "crystal1");
    EXPECT_EQ(Stored().money, 0);
    // Both records of wc4 were accepted, yet it is credited once, while crystal1 can be bought
    // repeatedly. The payment total below likewise counts wc4 once and crystal1 twice.
    EXPECT_THAT(Succeeds("CheckInAppPurchaseData"), ElementsAre("getGold:10000", "getCrystal:100", "getCrystal:100"));
    EXPECT_THAT(Succeeds("CheckInAppPurchaseData"), IsEmpty());
    EXPECT_EQ(Stored().money, 10'000);
    EXPECT_EQ(Stored().accumulatedPayment, Value("wc4Price") + (2 * Value("crystal1Price")));
    EXPECT_THAT(Stored().purchasedItems, ElementsAre("wc4"));

    Buy("weeklysmith");
    Hold("upgradeStone", Value("mHC"));
    for (const char* product : {"wc4", "weeklysmith", "journey6", "wc1"}) {
        Refuses("RecordStandInPurchase", product);
    }
    Rejects("RecordStandInPurchase", "everything");
    clock.Advance(7 * 24h);
    Buy("weeklysmith");

    backend->ChangeSettings([](Settings& settings) { settings.standInPurchases = Settings{}.standInPurchases; });
    Refuses("RecordStandInPurchase", "crystal1");
}

}  // namespace
}  // namespace quorvane::server
