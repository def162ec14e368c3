#include "backend/account/background_checker.hpp"
#include "backend/get_server_data.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "engine/routines/game_time.hpp"
#include "platform/preferences.hpp"
#include "shop/ad_cooldowns.hpp"
#include "shop/ad_manager.hpp"
#include "support/game/shop_journey.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

class Ads : public ShopJourney {
protected:
    // Stops once the ad button is tapped. The caller goes on with WatchAd, AwaitReward or a
    // notice, depending on what should follow.
    void AskForAd(std::string_view key) {
        Press(key);
        Tap("AdOrMoneyPanel/AdButton");
    }

    // Both signs of a pending ad must be gone afterwards: the loading display, and the exception
    // that keeps a stay in the background from relaunching the game.
    static bool IsWaiting() { return IsLoading() || BackgroundChecker::Exception(); }
    static int AdGold() { return Calculator::GetIntVariousData("AdGold"); }
};

TEST_F(Ads, AnAdIsClosedEarlyWatchedAndThenCoolsDown) {
    StartAs(saves::Level12);
    const int gold = Game::player->money;
    OpenTab("DailyOffers");
    Press("daily100G");
    WaitFor("AdOrMoneyPanel");
    Shot("ad-or-gold");
    Tap("AdOrMoneyPanel/AdButton");
    // Game time stands still under the ad, although two more seconds are played.
    const double pausedAt = GameTime::Now();
    Advance(2);
    EXPECT_EQ(GameTime::Now(), pausedAt);
    EXPECT_FALSE(CanTap("FinishAdButton"));
    Shot("stand-in-ad");
    Tap("CloseAdButton");
    Advance(1);
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Network().CountSent("DailyGold1"), 0);
    // True means that an ad may be watched now: closing one early pays nothing and starts no
    // pause.
    EXPECT_TRUE(Calculator::AdsViewCooldown());

    AskForAd("daily100G");
    WatchAd();
    ExpectNotice("획득완료");
    EXPECT_EQ(Game::player->money, gold + 200);
    EXPECT_TRUE(IsSoldOut("daily100G"));
    EXPECT_FALSE(IsWaiting());

    Restart();
    OpenTab("DailyOffers");
    AskForAd("daily100G2");
    ExpectNotice("광고쿨타임");
    EXPECT_FALSE(Sees("StandInAd") || IsWaiting());
    // The refusal left the panel open, so its ad button can be tapped again without a new request.
    PassTime(1min);
    Tap("AdOrMoneyPanel/AdButton");
    WatchAd();
    EXPECT_EQ(Game::player->money, gold + 400);
    EXPECT_EQ(Calculator::AdViewCounter(), 2);
}

TEST_F(Ads, PausesGrowWithTheCountAndFollowTheDeviceClock) {
    using namespace Calculator;
    StartAs(saves::Fresh);
    // The pause in seconds after the ad of that number. It changes at 5, 9 and 20; the pairs test
    // both ends of a step, as 5 and 8 for 120 seconds.
    for (const auto& [count, seconds] : {std::pair{4, 60}, {5, 120}, {8, 120}, {9, 300}, {19, 300}, {20, 600}}) {
        // One less is stored because SetViewAdTime counts the ad itself.
        Preferences::SetInt(GetVariousData("VAC"), count - 1);
        SetViewAdTime();
        PassTime(Seconds{seconds - 0.5});
        // True means that the pause still runs, the opposite sense of AdsViewCooldown.
        EXPECT_TRUE(CheckDelayedAdTime());
        // The notice gives whole seconds, rounded down, so half a second reads as 0. From 300
        // seconds up it has another wording.
        EXPECT_EQ(Notice(), "0 " + Localize::Get(seconds < 300 ? "광고쿨타임" : "광쿨김"));
        PassTime(0.5s);
        EXPECT_FALSE(CheckDelayedAdTime()) << count;
    }
    // The last pause of 600 seconds has just run out. Setting the clock back by 1000.5 seconds
    // leaves 1000.5 to wait, more than the pause itself, and the notice shows 1000.
    clock.SetUtc(Clock::UtcNow() - 1000500ms);
    EXPECT_TRUE(CheckDelayedAdTime());
    ExpectNoticeText("1000 " + Localize::Get("광쿨김"));
    // A stored time that cannot be read as one does not block ads.
    Preferences::SetString("LVA", "yesterday");
    EXPECT_TRUE(AdsViewCooldown());

    EXPECT_FALSE(CheckDelayedQuizTime());
    SetQuizCorrectTime();
    PassTime(1799s);
    // The pause after a quiz is 1800 seconds: it holds at 1799 and has ended one second later.
    EXPECT_TRUE(CheckDelayedQuizTime());
    PassTime(1s);
    EXPECT_FALSE(CheckDelayedQuizTime());
}

TEST_F(Ads, GoldPaysOnceInPlaceOfAnAd) {
    StartAs(saves::Level30, [](server::Player& player) {
        player.Data().money = 49;
        player.Data().itemList.goldDTicket = 0;
    });
    Tap("PartButton6");
    Tap("AdGoldDungeonTicket");
    Tap("AdOrMoneyPanel/GoldButton");
    ExpectNotice("돈부족");

    ChangeStored([](server::Player& player) { player.Data().money = 3 * AdGold(); });
    Tap("AdOrMoneyPanel/GoldButton");
    // The second tap must not buy again: of three prices two are left, with one ticket gained.
    Tap("AdOrMoneyPanel/GoldButton");
    AwaitReward();
    Advance(1);
    ExpectNoticeText(Game::itemDB.GetNameLanguage("goldDTicket"));
    EXPECT_EQ(Stored().money, 2 * AdGold());
    EXPECT_EQ(Game::player->itemList.goldDTicket, 1);
    // A payment in gold does not count as a watched ad, so it lengthens no later pause.
    EXPECT_EQ(Calculator::AdViewCounter(), 0);

    Network().Inject("MoneyGetGoldTicket", Fault::InternalError);
    Tap("AdGoldDungeonTicket");
    Tap("AdOrMoneyPanel/GoldButton");
    AwaitReward();
    ExpectNotice("데이터받기실패");

    ChangeStored([](server::Player& player) { player.Data().itemList.goldDTicket = 99; });
    Tap("AdGoldDungeonTicket");
    ExpectNotice("골쿠많음");
    // Both counts now stand at 99, and the notice for adGoldTicket takes precedence over the one
    // for tickets held.
    ChangeStored([](server::Player& player) { player.Data().adGoldTicket = 99; });
    Tap("AdGoldDungeonTicket");
    ExpectNotice("내일가능");
}

TEST_F(Ads, FiftyRepeatsAreBoughtInThePartyWindow) {
    StartAs(saves::Level30);
    const int gold = Game::player->money;
    Tap("PartButton4");
    Tap("StageButton");
    Tap("DungeonViewContents/DungeonButton(Clone)");
    Tap("50RepeatBattleButton");
    // The answer is lost after the purchase, yet the repeats must be granted and the price taken
    // just once.
    Network().Inject("Money50Battle", Fault::LoseAnswer);
    Tap("AdOrMoneyPanel/GoldButton");
    AwaitReward();
    EXPECT_TRUE(RepeatBattle::repeat50);
    EXPECT_EQ(Game::player->money, gold - AdGold());
    Tap("50RepeatBattleButton");
    Advance(0.5F);
    EXPECT_FALSE(Sees("AdOrMoneyPanel"));
}

TEST_F(Ads, AdsPayForAStatResetAndForUnequipping) {
    StartAs(saves::Level30, [](server::Player& player) {
        // Without gold, the ads are the way to pay here.
        player.Data().money = 0;
        player.CharacterAt(0).weapon =
            EquipmentData::GetEquipmentData("sword2", 0, false, server::SharedContent()->tables);
    });
    Tap("PartButton2");
    Tap("CharactersButton");
    Tap("InitStatButton");
    Tap("InitStatPointPanel/AdButton");
    WatchAd();
    EXPECT_EQ(Stored().characters[0]->strength, 1);

    // Lets the pause from the first ad run out; the second would be refused otherwise.
    PassTime(1min);
    Tap("CharacterEquipButton");
    Tap("Character Weapon");
    Tap("Button_Unequip");
    Tap("SomeMoneyAdsViewButton");
    WatchAd();
    // This ad gives gold instead of the service: with 100 in hand the ad button goes, and
    // unequipping is confirmed as usual.
    EXPECT_EQ(Game::player->money, 100);
    EXPECT_FALSE(Sees("SomeMoneyAdsViewButton"));
    Tap("UnEquipConfirmButton");
    Settle();
    EXPECT_FALSE(Stored().characters[0]->weapon);
}

TEST_F(Ads, ARefusedPaymentResetsNoSkillPointsButAnAdDoes) {
    StartAs(saves::Level30, [](server::Player& player) { player.CharacterAt(0).warrior = 4; });
    Tap("PartButton2");
    Tap("CharactersButton");
    Tap("CharacterSkillButton");
    Tap("InitSkillPointsButton");
    // The player can afford it, but the server answers no. The points must stay as they are until
    // a payment succeeds.
    Network().Inject("InitSkillPointsPurchaseMoney", Fault::AnswerFalse);
    Tap("AdOrMoneyPanel/GoldButton");
    AwaitReward();
    ExpectNotice("돈부족");
    EXPECT_EQ(Hero().warrior, 4);

    Tap("InitSkillPointsButton");
    Tap("AdOrMoneyPanel/AdButton");
    WatchAd();
    EXPECT_EQ(Hero().warrior, 1);
}

TEST_F(Ads, RemovedAdsPayAtOnceAndStartNoCooldown) {
    StartAs(saves::Level12);
    const int gold = Game::player->money;
    OpenTab("JourneyPacks");
    Press("removeads");
    Tap("StandInStore/Confirm");
    AwaitReward();
    OpenTab("DailyOffers");
    // Two offers in a row with no time between them, which watched ads would not allow. Each pays
    // 200 gold.
    for (const char* key : {"daily100G", "daily100G2"}) {
        AskForAd(key);
        AwaitReward();
    }
    EXPECT_EQ(Game::player->money, gold + 400);
    EXPECT_EQ(Calculator::AdViewCounter(), 0);
    EXPECT_FALSE(Preferences::HasKey("LVA"));
}

/// An ad service whose ads do not load, or else break off.
class BrokenAds : public AdService {
public:
    // With `loads` true the ad arrives but fails when shown; with false there is no ad at all.
    // Either way the answer comes before Load returns.
    explicit BrokenAds(bool loads) : loads_(loads) {}
    void Load(const std::string& /*adUnitId*/, OnLoaded onLoaded) override {
        onLoaded(loads_ ? std::make_unique<Ad>() : nullptr);
    }

private:
    struct Ad : RewardedAd {
        // Claims to be ready, so that the failure comes from Show and not from this check.
        [[nodiscard]] bool CanShowAd() const override { return true; }
        void Show(std::function<void(Ending)> onEnd) override { onEnd(Ending::Failed); }
    };

    bool loads_;
};

TEST_F(Ads, OnlyAnAdThatCannotBeLoadedPaysUnseen) {
    StartAs(saves::Level12);
    OpenTab("DailyOffers");
    AdManager::service = std::make_shared<BrokenAds>(true);
    AskForAd("daily100G");
    AwaitReward();
    EXPECT_FALSE(IsWaiting() || IsSoldOut("daily100G"));

    AdManager::service = std::make_shared<BrokenAds>(false);
    // Being offline must not pass for an ad that cannot be loaded, or the reward would be had by
    // cutting the network.
    Network().SetOffline(true);
    Calculator::GetCurrencyData();
    Settle();
    AskForAd("daily100G");
    ExpectNotice("네트워크불안정");
    Network().SetOffline(false);
    WaitUntil(Calculator::CheckNetwork);
    Tap("AdOrMoneyPanel/AdButton");
    AwaitReward();
    EXPECT_TRUE(IsSoldOut("daily100G"));
    // The reward without an ad starts the pause like a watched one.
    EXPECT_FALSE(Calculator::AdsViewCooldown());
}

}  // namespace
}  // namespace quorvane
