#include <map>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/account/background_checker.hpp"
#include "data/numbers.hpp"
#include "data/table_files.hpp"
#include "engine/widgets/image.hpp"
#include "shop/iap_manager.hpp"
#include "shop/special_shop.hpp"
#include "support/game/shop_journey.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Drives both shops. Choose and ConfirmWare belong to the gold shop, BuyOffer and BuyProduct to
// the special shop, where the tab with the wanted key must already be open.
class Shops : public ShopJourney {
protected:
    /// Presses the gold shop's button for a ware of the open tab.
    void Choose(const std::string& name) {
        for (const Node row : Target("ShopPanel/ShopItemObject(Clone)").Matches()) {
            if (row.Child("itemName").GetText() == name) {
                // The row may lie outside the visible part of the list, where a tap could not
                // reach its button.
                ScrollTo(row.Child("PurchaseButton"));
                return Tap(row.Child("PurchaseButton"));
            }
        }
        // Ends this helper but not the test that called it, as fatal failures in GoogleTest return
        // from the current function alone.
        FAIL() << name << " is not on sale";
    }

    // Also serves for refusals that close the window, such as too little gold. It does not suit a
    // full inventory, where the window stays open and the wait would not end well.
    void ConfirmWare() {
        Tap("PurchaseConfirmButton");
        WaitUntilGone("PurchaseConfirmWindow");
        AwaitReward();
    }

    // For offers paid with gold or crystals, which are confirmed inside the game.
    void BuyOffer(std::string_view key) {
        Press(key);
        Tap("PurchaseConfirm/Confirm");
        AwaitReward();
    }

    // For products paid with money, where the store's own window takes the place of the game's
    // confirmation.
    void BuyProduct(std::string_view key) {
        Press(key);
        Tap("StandInStore/Confirm");
        AwaitReward();
    }
};

TEST_F(Shops, TheGoldShopSellsAndRefuses) {
    StartAs(saves::Level12, [](server::Player& player) {
        player.Data().money = 1500;
        // Ten more stones would make 10,005, which the shop refuses as too many.
        player.Data().itemList.upArmorStone = 9995;
    });
    Tap("PartButton3");
    Tap("ShopButton");
    WaitFor("ShopPanel");
    ShotInEveryShape("shop-goods");
    const std::string whetstone = Game::itemDB.GetNameLanguage("upgradeStone");
    const int price = Game::itemDB.GetItemCost("upgradeStone");

    Choose(whetstone);
    Tap("itemCount1000");
    ConfirmWare();
    ExpectNotice("돈부족");
    Choose(Game::itemDB.GetNameLanguage("upArmorStone"));
    Tap("itemCount10");
    ConfirmWare();
    ExpectNotice("이미아이템많음");
    // Both refusals came from the client, without a request to the server.
    EXPECT_EQ(Network().CountSent("PurchaseShop"), 0);

    Choose(whetstone);
    Tap("itemCount100");
    EXPECT_THAT(Objects::shopPurchaseConfirmItemCostText.GetText(), HasSubstr(Calculator::PointWrite(price * 100)));
    Shot("shop-confirm");
    // The server carries out the purchase but its answer is lost. The stock must then be 105, up
    // by one hundred, and not 205, and the gold must be charged once.
    Network().Inject("PurchaseShop", Fault::LoseAnswer);
    ConfirmWare();
    ExpectNotice("구매완료");
    EXPECT_EQ(Game::player->itemList.upgradeStone, 105);
    EXPECT_EQ(Objects::shopMoneyBoxText.GetText(), Calculator::PointWrite(1500 - (price * 100)));

    Tap("WeaponShopTab");
    Shot("shop-weapons");
    // A weapon that is too dear is refused at once, before the confirmation opens, unlike the
    // goods above, whose quantity is chosen in that window.
    Choose(Game::equipmentDB.GetNameLanguage("sword3"));
    ExpectNotice("돈부족");
    EXPECT_FALSE(Sees("PurchaseConfirmWindow"));

    // Leaves room for one piece: the first sword1 becomes the 500th, and the second is refused.
    ChangeStored([](server::Player& player) {
        while (player.Data().equipInventory.size() < 499) {
            player.AddEquipment("bow1");
        }
    });
    Choose(Game::equipmentDB.GetNameLanguage("sword1"));
    WaitFor("PurchaseConfirmWindow");
    EXPECT_FALSE(Sees("itemCount10"));
    ConfirmWare();
    EXPECT_EQ(Stored().equipInventory.back()->itemCode, "sword1");
    Choose(Game::equipmentDB.GetNameLanguage("sword1"));
    // Tapped directly and not through ConfirmWare, because this refusal leaves the window open and
    // it has to be cancelled by hand.
    Tap("PurchaseConfirmButton");
    ExpectNotice("인벤꽉참");
    Tap("PurchaseConfirmWindow/Cancel");

    Tap("ShopPanel/GainGoldButton");
    WaitFor("SpecialShopPanel");
    EXPECT_EQ(RenderSpecialShop::data, "골드구매");
    Back();
    WaitUntilGone("SpecialShopPanel");
    Back();
    WaitUntilGone("ShopPanel");
}

TEST_F(Shops, TheGoldPlusWaitsForTheSpecialShop) {
    StartAs(Save{.clearedStage = 8, .clearedQuest = 10});
    Tap("PartButton3");
    Tap("ShopButton");
    WaitFor("ShopPanel");
    EXPECT_FALSE(Sees("ShopPanel/GainGoldButton")) << "it would lead to a shop that is still closed";
    Shot("shop-before-special-shop");
}

TEST_F(Shops, ArenaKeysAreBoughtStraightFromTheArena) {
    StartAs(saves::Level30);
    const int keys = Game::player->arenaKey;
    Tap("PartButton5");
    Tap("ArenaButton");
    Tap("GainArenaKeyButton");
    WaitFor("SpecialShopPanel");
    BuyOffer("arenaKey");
    Tap("SpecialShopPanel/CloseButton");
    WaitUntilGone("SpecialShopPanel");
    EXPECT_TRUE(Sees("ArenaPanel"));
    EXPECT_EQ(Game::player->arenaKey, keys + 5);
}

// The times below count from Saturday noon UTC: 11 hours lead to Saturday 23:00, 2 more to Sunday
// 01:00, 24 more to Monday 01:00, and 16 days more to Wednesday, the first of April, 01:00.
TEST_F(Shops, LimitsLastUntilTheirOwnReset) {
    // A Saturday, so that the day, the week and the month end one after the other.
    clock.SetUtc(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 12h);
    StartAs(saves::Level30);
    const std::array<std::pair<const char*, const char*>, 4> offers{{{"DailyOffers", "dailyTaleFGold"},
                                                                     {"WeeklyOffers", "weektal3"},
                                                                     {"MonthlyOffers", "monthlyCreatSt"},
                                                                     {"MonthlyOffers", "monthlytithe"}}};
    for (const auto& [tab, key] : std::span(offers).first(3)) {
        OpenTab(tab);
        BuyOffer(key);
    }
    // Needs no OpenTab: the loop ended on the monthly tab, where this pack is found too.
    BuyProduct(offers[3].second);  // a store pack has the same month
    const auto soldOutAfter = [&](Seconds time) {
        PassTime(time);
        ChangeStored([](server::Player&) {});
        std::vector<bool> soldOut;
        for (const auto& [tab, key] : offers) {
            OpenTab(tab);
            soldOut.push_back(IsSoldOut(key));
        }
        return soldOut;
    };
    // The results stand in the order of the offers: day, week, month and monthly pack. Sunday
    // frees the first, Monday the second, and April the last two together.
    EXPECT_THAT(soldOutAfter(11h), ElementsAre(true, true, true, true));
    EXPECT_THAT(soldOutAfter(2h), ElementsAre(false, true, true, true));
    EXPECT_THAT(soldOutAfter(24h), ElementsAre(false, false, true, true));
    EXPECT_THAT(soldOutAfter(16 * 24h), ElementsAre(false, false, false, false));
    BuyOffer("monthlyCreatSt");
    // One purchase before the month's end and one after it add two stones in all.
    EXPECT_EQ(Game::player->itemList.createStone, saves::Level30.items + 2);
}

TEST_F(Shops, TheFixedWeekButtonsAreLabelledWithTheirProducts) {
    StartAs(saves::Level12);
    const std::vector<std::string> products = IAPManager::ProductIdList();
    // Buttons 1 to 4 sell the products at 6 to 9, and buttons 5 to 24 those at 26 to 45.
    for (std::size_t button = 1; button <= 24; ++button) {
        // Button 4 gives 9 and button 5 gives 26, so the products from 10 to 25 have no button
        // here. The list must reach index 45, or at() throws.
        const std::size_t product = button <= 4 ? button + 5 : button + 21;
        const Node node = Objects::specialShopPanel.Child(fmt::format("WK Group/IAP Button {}", button));
        EXPECT_TRUE(node.IsShown()) << button;
        EXPECT_EQ(node.GetText(), products.at(product)) << button;
    }
}

TEST_F(Shops, OffersAreRefusedByTheClientAndByTheServer) {
    StartAs(saves::Level12, [](server::Player& player) {
        player.Data().money = 13'999;
        // With 270 crystals the client lets the purchase of tal10 through, and with 269 the server
        // refuses it, so the price is exactly 270.
        player.Data().crystal = 270;
    });
    OpenTab("MonthlyOffers");
    Press("monthlyCreatSt");
    ExpectNotice("돈부족");
    OpenTab("ByCrystal");
    Press("tal100");
    ExpectNotice("크리부족");
    EXPECT_FALSE(Sees("PurchaseConfirm"));
    // The same notice is expected again from the server. Without this wait the client's old one
    // could satisfy that check.
    WaitUntil([] { return Notice().empty(); });

    Press("tal10");
    EXPECT_EQ(WaitFor("PurchaseConfirm").Child("Text").GetText(),
              fmt::format("{}\n<color=yellow>{}x10</color>", Localize::Get("구매확인"),
                          Game::itemDB.GetNameLanguage("talentFruit")));
    Shot("special-confirm");
    // Takes a crystal away on the server alone, so the client still counts 270 and sends the
    // request. The refusal must then come from the server.
    Server().WithPlayer(AccountId(), [](server::Player& player) { player.Data().crystal = 269; });
    Tap("PurchaseConfirm/Confirm");
    ExpectNotice("크리부족");
    Tap("PurchaseConfirm/Cancel");
    EXPECT_EQ(Stored().crystal, 269);

    OpenTab("DailyOffers");
    EXPECT_FALSE(Card("DailyJewelTicket2").IsShown());
    OpenTab("JourneyPacks");
    EXPECT_TRUE(Card("journey1").IsShown());
    EXPECT_FALSE(Card("journey2").IsShown());

    // With the cash shop closed, a product must be refused before the store opens, and the
    // background checker must not be left in its exception state.
    GameEvent::cashShopAvailable = false;
    Press("journey1");
    ExpectNotice("점검중");
    EXPECT_FALSE(Sees("StandInStore") || BackgroundChecker::Exception());
    Tap("SpecialShopPanel/CloseButton");
    Tap("SpecialShopButton");
    ExpectNotice("베타불가");
}

TEST_F(Shops, ABonusLadderGoesFromFreeThroughAdsToTheStore) {
    // The crystal ladder starts at 8, one step before its button disappears, while the gold ladder
    // is climbed from its first step.
    StartAs(saves::Level12, [](server::Player& player) { player.Data().firstCrystalBonus = 8; });
    const int gold = Game::player->money;
    const char* const goldButton = "First Gold Bonus Purchase Button";
    const char* const crystalButton = "First Crystal Bonus Purchase Button";
    Tap("SpecialShopButton");
    Tap(goldButton);
    AwaitReward();
    ExpectNoticeText("500");
    EXPECT_EQ(Game::player->money, gold + 500);

    for (const char* text : {"골보2", "골보3"}) {
        Tap(goldButton);
        EXPECT_EQ(WaitFor("OnlyAdPanel").Child("text").GetText(), Localize::Get(text));
        Shot("only-ad");
        Tap("OnlyAdPanel/AdButton");
        WatchAd();
        PassTime(1min);
    }
    EXPECT_EQ(Game::player->money, gold + 500 + 700 + 1000);

    // Cancelling must not use up the step, since the loop buys with the same button right
    // afterwards.
    Tap(goldButton);
    Tap("PurchaseConfirm/Cancel");
    for (const char* button : {goldButton, crystalButton}) {
        Tap(button);
        Tap("PurchaseConfirm/Confirm");
        Tap("StandInStore/Confirm");
        AwaitReward();
    }
    // The 2,200 are the free 500 and the 700 and 1,000 from the ads; the store adds 2,500.
    EXPECT_EQ(Game::player->money, gold + 2200 + 2500);
    EXPECT_EQ(Game::player->firstCrystalBonus, 9);
    EXPECT_TRUE(Sees(goldButton));
    EXPECT_FALSE(Sees(crystalButton));
}

TEST_F(Shops, APackIsCancelledBoughtAndCreditedOnceWhateverGetsLost) {
    StartAs(saves::Level12);
    const int gold = Game::player->money;
    OpenTab("StarterPacks");
    Tap(Card("wc1").Child("box/pack"));
    WaitFor("PackInfoPanel");
    EXPECT_TRUE(SeesText(Game::itemDB.GetNameLanguage("upgradeStone") + " x 100"));
    Back();

    Press("wc1");
    WaitFor("StandInStore");
    // The exception holds while the store is open, and it must be lifted however the purchase
    // ends: cancelled, bought or failed.
    EXPECT_TRUE(BackgroundChecker::Exception());
    Shot("stand-in-store");
    Back();
    ExpectNotice("구매실패");
    Advance(1);
    EXPECT_TRUE(Sees("SpecialShopPanel"));
    EXPECT_FALSE(IsLoading() || BackgroundChecker::Exception());
    EXPECT_EQ(Stored().money, gold);

    // Both the recording and the checking of the purchase succeed on the server while their
    // answers are lost. The repeated requests must still credit the pack once, 2,000 gold and not
    // 4,000.
    Network().Inject("RecordStandInPurchase", Fault::LoseAnswer);
    Network().Inject("CheckInAppPurchaseData", Fault::LoseAnswer);
    BuyProduct("wc1");
    ExpectNotice("구매성공");
    EXPECT_EQ(Game::player->money, gold + 2000);
    EXPECT_TRUE(IsSoldOut("wc1"));

    // The check answers no, so the stored gold stays 2,000 above the start although the store went
    // through with the purchase.
    Network().Inject("CheckInAppPurchaseData", Fault::AnswerFalse);
    BuyProduct("wc2");
    EXPECT_FALSE(BackgroundChecker::Exception());
    EXPECT_EQ(Stored().money, gold + 2000);
    BuyProduct("wc3");
    EXPECT_EQ(Game::player->money, gold + 6000);

    // The checks are lost until the client gives up and reports the connection. The purchase made
    // in the store is not forgotten: after the restart the gold stands 16,000 above the start, up
    // from 6,000.
    Network().Inject("CheckInAppPurchaseData", Fault::LoseRequest, 6);
    Press("wc4");
    Tap("StandInStore/Confirm");
    WaitUntil([] { return !BackgroundChecker::Exception(); }, 20);
    ExpectNotice("서버연결에러");
    Restart();
    EXPECT_EQ(Game::player->money, gold + 16'000);

    OpenTab("StarterPacks");
    BuyProduct("wp1");
    BuyProduct("wp2");
    Tap("SpecialShopPanel/CloseButton");
    WaitUntilGone("SpecialShopPanel");
    Tap("SpecialShopButton");
    EXPECT_EQ(RenderSpecialShop::data, "패키지구매");
}

TEST_F(Shops, RowsFollowTheirGrammarAndSurviveMalformedCells) {
    StartAs(saves::Level12);
    // Replaces the shop's table after the start, so the tabs opened from here on are built from
    // these rows. The first row marks where the section of the starter packs begins.
    Game::shopUICodeDB.GetDBProcess(
        TsvToTableText("key\titem\tcost\tlockCode\thideCode\tiap\tpackage\n"
                       "ShopLineIndicate-[초심자팩]\t\t\t\t\t\t\n"
                       "mixed\t?/골드-5/i-창조석*3/eq-세이버*1/various-AdGold\tcry-1200\t\t\tdp-StatFruit\t\n"
                       "cost\tlan-골드\tgold-\t\tHighLevel-many\tdp-GoldDailyTalentFruit\t골드-1/i-창조석\n"
                       "index\tlan-골드\tiap-100\t\t\tpid-999\t\n"
                       "dear\tlan-골드\tiap-1\t\t\tpid-18\t골드-1/크리스탈-1\n"));
    OpenTab("StarterPacks");
    // The five parts of the cell, split at the slashes, give five entries: the question mark an
    // empty one, the gold its amount, the stones a name with x3, and the sword a bare name because
    // its count is 1.
    EXPECT_EQ(Card("mixed").Child("toptext").GetText(),
              Localize::Listed(std::vector<std::string>{"", "5" + Localize::Get("골드"),
                                                        Game::itemDB.GetNameLanguage("createStone") + " x3",
                                                        Game::equipmentDB.GetNameLanguage("sword3"), "50"}));
    Press("mixed");
    Advance(0.5F);
    EXPECT_FALSE(Sees("PurchaseConfirm"));
    // A condition for hiding that cannot be read leaves the card on show, but a price without a
    // number leaves its button dead.
    EXPECT_TRUE(Card("cost").IsShown());
    EXPECT_FALSE(CanTap(Card("cost").Child("purchaseButton")));
    EXPECT_FALSE(CanTap(Card("index").Child("purchaseButton")));
    EXPECT_TRUE(Sees(Card("dear").Child("box/pack2")));
    Tap(Card("cost").Child("box/pack"));
    // The second entry has no count and is listed all the same.
    EXPECT_EQ(WaitFor("PackInfoPanel").Child("horizontal").ChildCount(), 2);
    Tap("PackInfoPanel/CloseButton");
    // A bad cell must not pass in silence: the log has to mention each of these.
    for (const char* malformed : {"gold-", "HighLevel-many", "i-창조석", "no product 999"}) {
        EXPECT_TRUE(log.Take(malformed)) << malformed;
    }

    // The replaced table has no section for daily offers, so the tab shows its message for an
    // empty shop and no card.
    OpenTab("DailyOffers");
    EXPECT_FALSE(Sees("shopItem") || Sees("shopItem(Clone)"));
    EXPECT_TRUE(SeesText(Localize::Get("상점:상품없음")));
}

/// Buys every row of a tab, and holds what the player reads on the screen against what the server then does.
class EveryRow : public Shops, public testing::WithParamInterface<const char*> {
protected:
    /// Counts by the name under which the shop shows them.
    using Holdings = std::map<std::string, std::int64_t>;

    static constexpr const char* Money = "money";

    // Takes everything from the stored player and not from the client, so the comparison shows
    // what the server really did. Payments are entered as a negative sum, so that spending money
    // lowers its entry just as spending gold does.
    Holdings Held() {
        const PlayerData player = Stored();
        Holdings held{{Localize::Get("골드"), player.money},
                      {Localize::Get("크리스탈"), player.crystal},
                      {Localize::Get("아레나열쇠"), player.arenaKey},
                      {Localize::Get("팩:removeads"), player.removeAds},
                      {Money, -static_cast<std::int64_t>(player.accumulatedPayment)}};
        for (const std::string_view code : ItemList::Codes()) {
            held[Game::itemDB.GetNameLanguage(code)] = player.itemList.GetItemCount(code);
        }
        // Pieces of the same kind add up under one name. A kind that is not owned has no entry at
        // all, unlike items, which are entered even at zero.
        for (const EquipmentPtr& piece : player.equipInventory) {
            ++held[Game::equipmentDB.GetNameLanguage(piece->itemCode)];
        }
        return held;
    }

    /// The digits of a text as one number; 1 without any.
    static int NumberIn(std::string text) {
        // Dropping the separators makes "Gold 2,000" into 2000 and "Name x3" into 3, while a bare
        // name counts as one piece.
        std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
        return text.empty() ? 1 : ParseInt(text);
    }

    /// What a product costs in won, which is what the purchase records, from the price that the store writes in the
    /// player's currency.
    static int WonOf(const std::string& shown) {
        constexpr std::string_view Tier = "가격:";
        const Localize& table = Game::localizeDB;
        // Searches backwards from the shown price to the key that carries the won: a key "가격:1200"
        // whose text equals the shown price gives 1200. When no text matches, the digits on the
        // button are taken as they are.
        for (int row = 1; row < table.LineSize(); ++row) {
            const std::string& key = table.Cell(row, 0);
            if (key.starts_with(Tier) && Localize::Get(key) == shown) {
                return ParseInt(std::string_view{key}.substr(Tier.size()));
            }
        }
        return NumberIn(shown);
    }

    /// Reads "Name x3", "Gold 2,000" or "200 Gold". A piece that is not held yet goes by its bare name.
    static void AddListed(Holdings& held, const std::string& text) {
        std::string name;
        for (const auto& [known, count] : held) {
            // The longest name found in the text wins, so that a short name contained in a longer
            // one does not take its count.
            if (Contains(ToLowerAscii(text), ToLowerAscii(known)) && known.size() > name.size()) {
                name = known;
            }
        }
        held[name.empty() ? text : name] += NumberIn(text);
    }

    void ReadContents(Node card, Holdings& held) {
        // The first picture on show opens the full list of contents, and the card's own line is
        // then left out so that nothing is counted twice. Cards without a picture are read from
        // that line.
        for (const char* picture : {"box/pack", "box/pack2", "box/pack3"}) {
            if (card.Child(picture).IsShown()) {
                ScrollTo(card.Child(picture));
                Tap(card.Child(picture));
                for (const Node entry : WaitFor("PackInfoPanel").Child("horizontal").Children()) {
                    if (entry.IsShown()) {
                        AddListed(held, entry.Child("text").GetText());
                    }
                }
                EXPECT_THAT(ScreenProblems("pack-contents"), testing::IsEmpty());
                Tap("PackInfoPanel/CloseButton");
                return WaitUntilGone("PackInfoPanel");
            }
        }
        AddListed(held, card.Child("toptext").GetText());
    }

    void BuyAndCheck(const std::string& key) {
        SCOPED_TRACE(key);
        // The snapshot, the contents and the price must all be read before the purchase, which
        // changes both the holdings and the card.
        Holdings expected = Held();
        ReadContents(Card(key), expected);
        const Node button = Card(key).Child("purchaseButton");
        const int price = NumberIn(button.Child("costText").GetText());
        // An offer with the ad icon can be paid in gold instead. That price stands in the panel
        // which opens after the press, not on the card's button.
        if (button.Child("adIcon").IsShown()) {
            Press(key);
            expected[Localize::Get("골드")] -= NumberIn(WaitFor("AdOrMoneyPanel/InitStatGoldText").GetText());
            Tap("AdOrMoneyPanel/GoldButton");
            AwaitReward();
        } else if (const Node icon = button.Child("moneyDefaultIcon"); icon.IsShown()) {
            // The sprite of the icon tells the currency: "gold" means gold and anything else
            // crystals.
            expected[Localize::Get(icon.Get<Image>().GetSprite().Name() == "gold" ? "골드" : "크리스탈")] -= price;
            BuyOffer(key);
        } else {
            // A button with neither icon sells for money, so the price is turned back into won
            // before it is subtracted.
            expected[Money] -= WonOf(button.Child("costText").GetText());
            BuyProduct(key);
        }
        // Compares the complete holdings, so a change that the card did not mention fails just as
        // a missing one does.
        EXPECT_EQ(Held(), expected);
        const ShopUICode& table = Game::shopUICodeDB;
        // One purchase must exhaust a row that has a lock code and leave any other row on sale.
        EXPECT_EQ(IsSoldOut(key), !table.Cell(table.SearchData(key), "lockCode").empty());
    }
};

TEST_P(EveryRow, ChargesWhatItShowsAndGrantsWhatItLists) {
    // Enough gold and crystals to buy all the rows of a tab in turn.
    StartAs({.level = 50, .clearedStage = 22, .gold = 100'000, .crystal = 20'000});
    OpenTab(GetParam());
    Shot(fmt::format("special-{}", GetParam()));
    const ShopUICode& table = Game::shopUICodeDB;
    // The rows of the open section follow its marker without a gap in the table, so the card count
    // tells how far to read.
    const int marker = table.FindRow("ShopLineIndicate-[" + RenderSpecialShop::data + "]").value();
    // One child of the group is not a ware. Seven children mean six rows, found at marker + 1 to
    // marker + 6.
    const int rows = Named("ShopItemGroupHorizontal").ChildCount() - 1;
    // Without this an empty tab would pass, as the loop would check nothing.
    ASSERT_GT(rows, 0);
    for (int row = 1; row <= rows; ++row) {
        BuyAndCheck(table.Cell(marker + row, 0));
    }
    Shot(fmt::format("special-{}-bought", GetParam()));
}

// The parameter is at once the tab to open, part of the screenshots' names and the test's name,
// for which GoogleTest allows just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SpecialShop, EveryRow,
                         testing::Values("StarterPacks", "WeeklyPacks", "JourneyPacks", "DailyOffers", "WeeklyOffers",
                                         "MonthlyOffers", "ByCrystal", "purchaseGoldButton", "purchaseCrystalButton"),
                         [](const auto& tab) { return std::string(tab.param); });

}  // namespace
}  // namespace quorvane
