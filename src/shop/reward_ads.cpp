/*
 * Leads the player from an offer to its reward, by way of an ad or of gold. Choose sets the
 * subject and reopens the offer, the button handlers check whether it may be taken, and both ways
 * end in AdReward, which clears the waiting state and grants. The ad way loads an ad, shows it and
 * grants in the callback. whatReward2 and isOfferTaken are shared by the two panel buttons, so one
 * choice pays out once, whichever button is pressed.
 */
#include "shop/reward_ads.hpp"

#include "backend/account/background_checker.hpp"
#include "backend/notices.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "data/game.hpp"
#include "data/offers.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "shop/ad_cooldowns.hpp"
#include "shop/ad_grants.hpp"
#include "shop/ad_manager.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::RewardAds {

WhatReward whatReward2 = WhatReward::Battle50;

namespace {

constexpr float GrantDelay = 0.5F;

std::unique_ptr<RewardedAd> rewardedAd;
/// A panel stays on the screen for a moment after its offer has been taken. A second press must not pay again.
bool isOfferTaken = false;
const ResetAtShutdown Reset{whatReward2, rewardedAd, isOfferTaken};

void CloseOfferPanels() {
    for (const Node panel : {Objects::adOrMoneyPanel, Objects::onlyAdPanel}) {
        if (panel.IsShown()) {
            Calculator::OffPanel(panel);
        }
    }
}

// Undoes both marks of a wait: the loading panel and the exception flag that AdClick raises. A
// path that ends without a reward has to come through here, or the panel would stay up.
void StopWaiting() {
    Calculator::OffLoadingPanel();
    BackgroundChecker::SetException(false);
}

// The kind is passed by value, so a Choose during the delay does not change what is granted. A
// reward paid for with gold does not set the ad time.
Routine AdReward(WhatReward whatReward, bool goldReward) {
    co_await WaitRealSeconds{GrantDelay};
    SoundManager::Ok();
    CloseOfferPanels();
    StopWaiting();
    Grant(whatReward, goldReward);
    if (!goldReward) {
        Calculator::SetViewAdTime();
    }
}

void RewardForAd(WhatReward kind) {
    StartRoutine(AdReward(kind, false));
}

void ShowRewardedAd(WhatReward kind) {
    if (!rewardedAd->CanShowAd()) {
        StopWaiting();
    } else if (Calculator::CheckRemoveAds()) {
        // Start has already asked this, so the branch matters when the answer has changed while
        // the ad was loading.
        RewardForAd(kind);
    } else {
        rewardedAd->Show([kind](RewardedAd::Ending ending) {
            if (ending == RewardedAd::Ending::Rewarded) {
                RewardForAd(kind);
            } else {
                // An ad that ends in any other way grants nothing. The offer stays taken until the
                // next Choose.
                StopWaiting();
            }
        });
    }
}

void LoadRewardedAd(WhatReward kind) {
    // The panels close before loading starts, so after a failed load the offer has to be opened
    // anew.
    CloseOfferPanels();
    rewardedAd.reset();
    AdManager::service->Load(AdManager::adUnitId, [kind](std::unique_ptr<RewardedAd> ad) {
        if (ad) {
            rewardedAd = std::move(ad);
            ShowRewardedAd(kind);
        } else if (Calculator::CheckNetwork()) {
            // That no ad is to be had is not the player's fault.
            RewardForAd(kind);
        } else {
            Notices::Problem("네트워크불안정");
            StopWaiting();
        }
    });
}

/// Tells the player why not.
bool MayWatchAd(WhatReward kind) {
    if (kind == WhatReward::Battle50 && RepeatBattle::repeat50) {
        Notices::Say("50회전투활성화");
        return false;
    }
    // The refusal is worked out for any kind but counts for the gold dungeon ticket alone.
    if (const auto refusal = AdGoldTicketRefusal(); refusal && kind == WhatReward::GoldDungeonTicket) {
        Notices::Problem(*refusal);
        return false;
    }
    if (Calculator::CheckDelayedAdTime()) {
        return false;
    }
    if (!Calculator::CheckNetwork()) {
        Notices::Problem("네트워크불안정");
        return false;
    }
    return true;
}

/// Returns whether the way to the reward has begun.
bool Start(WhatReward kind) {
    if (!MayWatchAd(kind)) {
        // AdClick raises the flag before it asks, so a refusal has to lower it again.
        BackgroundChecker::SetException(false);
        return false;
    }
    Calculator::OnLoadingPanel();
    // This reward does not pass through isOfferTaken; hiding its button keeps it from being
    // pressed again.
    if (kind == WhatReward::SomeMoney) {
        Objects::getSomeMoneyAdsViewButton.Hide();
    }
    if (Calculator::CheckRemoveAds()) {
        RewardForAd(kind);
    } else {
        LoadRewardedAd(kind);
    }
    return true;
}

void AdClick() {
    if (!isOfferTaken) {
        BackgroundChecker::SetException(true);
        // A refusal leaves this false, so the same offer can be tried again, for example once the
        // network is back.
        isOfferTaken = Start(whatReward2);
    }
}

void MoneyClick() {
    if (isOfferTaken) {
        return;
    }
    SoundManager::Click();
    if (Game::player->money < Calculator::GetIntVariousData("AdGold")) {
        Notices::Problem("돈부족");
        return;
    }
    // Set after the gold check, so a player who was short of gold can press again, and before the
    // delay in AdReward, so a second press within it does nothing.
    isOfferTaken = true;
    StartRoutine(AdReward(whatReward2, true));
}

void InitStat() {
    Start(WhatReward::InitStat);
}

void SomeMoney() {
    Start(WhatReward::SomeMoney);
}

const Handlers AdHandlers{
    {"RewardAds.AdClick", AdClick},
    {"RewardAds.MoneyClick", MoneyClick},
    {"RewardAds.InitStat", InitStat},
    {"RewardAds.SomeMoney", SomeMoney},
};

}  // namespace

void Choose(WhatReward kind) {
    whatReward2 = kind;
    isOfferTaken = false;
}

void GoldenBox() {
    Start(WhatReward::GreatBox);
}

}  // namespace quorvane::RewardAds
