/*
 * Carries out a reward after an ad has been watched or gold has been chosen as payment. `Grant`
 * first looks for a daily or weekly offer, which one shared routine handles, and otherwise
 * switches to the routine for that kind. Rewards paid with gold go through a server function, and
 * their effects wait in its success callback. Some ad rewards take effect on the spot instead.
 * After a server call that changes the account, most routines reload the player's data.
 */
#include "shop/ad_grants.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/logs/logging.hpp"
#include "backend/logs/web_logging.hpp"
#include "backend/notices.hpp"
#include "battleflow/explore/explore_event.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "characters/set_character_data.hpp"
#include "characters/skills/skill_point.hpp"
#include "data/offers.hpp"
#include "shop/ad_cooldowns.hpp"
#include "shop/bonus_ladders.hpp"
#include "shop/reduced_call.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::RewardAds {
namespace {

using Calculator::ExecuteCloudScript;

// Pairs a kind with the name that `OfferOf` looks up. A kind listed here never reaches the switch
// in `Grant`, so a new limited offer needs a row here and no case there.
constexpr auto LimitedOffers = std::to_array<std::pair<WhatReward, std::string_view>>({
    {WhatReward::WeeklyGold500, "WeeklyGold500"},
    {WhatReward::WeeklyGoldDungeonTicket1, "WeeklyGoldDungeonTicket1"},
    {WhatReward::WeeklyGoldDungeonTicket2, "WeeklyGoldDungeonTicket2"},
    {WhatReward::DailyGold1, "DailyGold1"},
    {WhatReward::DailyGold2, "DailyGold2"},
    {WhatReward::DailyGold3, "DailyGold3"},
    {WhatReward::DailyJewelTicket, "DailyJewelTicket"},
    {WhatReward::DailyTalentFruit, "DailyTalentFruit"},
});

// The server functions that serve both ads and gold learn from this text which of the two applies.
// Other rewards use a separate function for gold instead.
const char* PaidParameter(bool goldReward) {
    return goldReward ? "true" : "false";
}

void LogReward(bool goldReward, std::string_view what, std::string_view event) {
    Logging::Log(goldReward ? "GoldAd" : "ViewAd", what);
    AnalyticsManager::EventLog(fmt::format("{} : {}", goldReward ? "GoldAd" : "View Ad", event));
}

// The last step of both the ad path and the gold path, so that they differ only in the category
// they log.
void ActivateRepeat50(bool goldReward) {
    RepeatBattle::OnRepeat50();
    LogReward(goldReward, "50Repeat", "Activate 50 repeat");
}

// After an ad the repeat mode starts at once. For gold it starts only once the server has accepted
// the payment, and a refusal leaves it off.
void GrantBattle50(bool goldReward) {
    if (!goldReward) {
        ActivateRepeat50(false);
        return;
    }
    const auto onPaid = [] {
        ActivateRepeat50(true);
        // Fetches the account again, since the server has just charged gold.
        GetServerData::GetAllData();
    };
    const auto onRefused = [] {
        Notices::Say("돈부족");
        SoundManager::Click();
    };
    ExecuteCloudScript("Money50Battle", {.loadingPanel = true, .retry = true, .onTrue = onPaid, .onFalse = onRefused});
}

void GrantGreatBox() {
    ExploreEvent::GrantGreatBox();
    LogReward(false, "GreatBoxFromExplore", "Great Box from Explore");
}

// An ad resets the points directly. With gold, the same reset runs only as the success callback of
// the server call, so a refused payment leaves the points as they were.
void GrantSkillReset(bool goldReward) {
    if (!goldReward) {
        SkillPoint::InitSkillPoints();
        return;
    }
    // No reload follows: it would undo the reset, which is not saved yet.
    ExecuteCloudScript("InitSkillPointsPurchaseMoney",
                       {.loadingPanel = true, .retry = true, .onTrue = SkillPoint::InitSkillPoints, .onFalse = [] {
                            Notices::Problem("돈부족");
                        }});
}

void GrantSomeMoney() {
    // Every further attempt counts as an ad too.
    ExecuteCloudScript("GetSomeMoney", {.loadingPanel = true, .retry = true, .onLost = Calculator::SetViewAdTime});
    // Stands outside the call's callbacks, so the entry does not depend on the server's answer.
    LogReward(false, "GetSomeMoney", "Get Some Money");
}

void GrantGoldDungeonTicket(bool goldReward) {
    // Ad and gold have their own server functions here, so no paid flag is sent.
    Calculator::ExecuteCloudScriptOnLoadingPanelAndSpecialMessage(goldReward ? "MoneyGetGoldTicket" : "AdGetGoldTicket",
                                                                  Calculator::WhatParameter::AdGoldDungeonTicket);
    LogReward(goldReward, "AdGetGoldTicket", "AdGetGoldTicket");
}

void GrantDailyFace(bool goldReward) {
    ExecuteCloudScript("DailyGetFace", {.parameter = PaidParameter(goldReward), .loadingPanel = true, .onTrue = [] {
                                            GetServerData::GetAllData({.onMainPanel = true});
                                        }});
}

// Serves every row of `LimitedOffers`; the offer itself names the server function. For
// `DailyGold2` after an ad, that function gets "false", and only a positive answer shows the
// notice and reloads the data.
void GrantOffer(const Offer& offer, bool goldReward) {
    const auto onGranted = [] {
        Notices::Success("획득완료");
        GetServerData::GetAllData();
    };
    ExecuteCloudScript(std::string(offer.function),
                       {.parameter = PaidParameter(goldReward), .loadingPanel = true, .onTrue = onGranted});
}

}  // namespace

// The result points to the object that `OfferOf` refers to, so the caller must not delete it.
const Offer* LimitedOffer(WhatReward kind) {
    const auto* const found = std::ranges::find_if(LimitedOffers, [&](const auto& row) { return row.first == kind; });
    return found != LimitedOffers.end() ? &OfferOf(found->second) : nullptr;
}

// The limited offers must be tried first, because the switch has no cases for them and would only
// play the error sound. The great box, the stat reset, `SomeMoney` and the two ladders ignore
// `goldReward`.
void Grant(WhatReward kind, bool goldReward) {
    if (const Offer* offer = LimitedOffer(kind)) {
        return GrantOffer(*offer, goldReward);
    }
    switch (kind) {
        case WhatReward::Battle50:
            return GrantBattle50(goldReward);
        case WhatReward::GreatBox:
            return GrantGreatBox();
        case WhatReward::InitStat:
            return SetCharacterData::SuccessInitStat();
        case WhatReward::InitSkillPoints:
            return GrantSkillReset(goldReward);
        case WhatReward::SomeMoney:
            return GrantSomeMoney();
        case WhatReward::GoldDungeonTicket:
            return GrantGoldDungeonTicket(goldReward);
        case WhatReward::FirstGoldBonus:
            return BonusLadders::Claim(GoldLadder);
        case WhatReward::FirstCrystalBonus:
            return BonusLadders::Claim(CrystalLadder);
        case WhatReward::DailyGetFace:
            return GrantDailyFace(goldReward);
        default:
            // Nothing offers the rewards for giving up a dungeon.
            return SoundManager::Error();
    }
}

}  // namespace quorvane::RewardAds
