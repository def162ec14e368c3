/*
 * Looks up an offer by its opener's name, checks whether it can be taken now, and shows it on the
 * panel for ads or gold. `Openers` supplies the kind, text and picture, `RefusalOf` may stop the
 * opening with a notice, and `Show` records the chosen kind and fills the panel. The two ladder
 * functions skip both the table and the refusal check, and use the panel that has only an ad
 * button.
 */
#include "shop/ad_or_money_panel.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "data/game.hpp"
#include "data/offers.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "shop/ad_grants.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::AdOrMoneyPanel {
namespace {

using RewardAds::WhatReward;

// One row of what `Open` needs. `name` is matched exactly, and `explanation` is a language key
// rather than the text itself.
struct Opener {
    std::string_view name;
    WhatReward kind;
    std::string_view explanation;
    /// A sprite's path, or the code of what is given.
    std::string_view picture;
};

// The names must match the strings that the functions below pass to `Open`, because an unmatched
// name is ignored silently. A name may differ from its kind, as `DailyGetFaceAd` does from
// `DailyGetFace`.
constexpr auto Openers = std::to_array<Opener>({
    {"Repeat50", WhatReward::Battle50, "반복전투광고", "emblem/repeat"},
    {"InitSkillPoints", WhatReward::InitSkillPoints, "스초설명", "emblem/skill"},
    {"GoldDungeonTicket", WhatReward::GoldDungeonTicket, "골던티획광고", "goldDTicket"},
    {"WeeklyGold500", WhatReward::WeeklyGold500, "주간골드500광고", "gold"},
    {"WeeklyGoldDungeonTicket1", WhatReward::WeeklyGoldDungeonTicket1, "골던티획광고", "goldDTicket"},
    {"WeeklyGoldDungeonTicket2", WhatReward::WeeklyGoldDungeonTicket2, "골던티획광고", "goldDTicket"},
    {"DailyGold1", WhatReward::DailyGold1, "일일골드200광고", "gold"},
    {"DailyGold2", WhatReward::DailyGold2, "일일골드200광고", "gold"},
    {"DailyGold3", WhatReward::DailyGold3, "일일골드200광고", "gold"},
    {"DailyJewelTicket", WhatReward::DailyJewelTicket, "보던티획광고", "jewelDTicket"},
    {"DailyTalentFruit", WhatReward::DailyTalentFruit, "재능열매획광고", "talentFruit"},
    {"DailyGetFaceAd", WhatReward::DailyGetFace, "화신획광고", "faceStone"},
});

/// The language key of the reason why the offer cannot be taken now.
std::optional<std::string_view> RefusalOf(WhatReward kind) {
    // The tests run in order and the first reason wins: with a helper in the party, the player is
    // told about the helper even if the repeat mode is already on.
    if (kind == WhatReward::Battle50 && Calculator::CheckSortiePartyUseHelper()) {
        return "도우미반복전투사용불가";
    }
    if (kind == WhatReward::Battle50 && RepeatBattle::repeat50) {
        return "50회전투활성화";
    }
    if (kind == WhatReward::GoldDungeonTicket) {
        return AdGoldTicketRefusal();
    }
    if (kind == WhatReward::DailyGetFace && Game::player->dailyGetFace) {
        return "내일가능";
    }
    // `LimitedOffer` gives null for kinds without a limit, so the null test must come before
    // `IsSoldOut`.
    if (const Offer* offer = RewardAds::LimitedOffer(kind); offer != nullptr && offer->IsSoldOut()) {
        return "품절";
    }
    return std::nullopt;
}

// Works with either panel, so both need children named "text" and "Picture". The kind is recorded
// before the panel appears, so that a choice is in place by the time its buttons can be pressed.
void Show(Node panel, WhatReward kind, std::string_view explanation, std::string_view picture) {
    RewardAds::Choose(kind);
    panel.Child("text").SetText(Localize::Get(explanation));
    // A slash tells the two forms apart: "emblem/skill" is loaded as a sprite, while "gold" is
    // turned into an item's icon.
    panel.Child("Picture").SetSprite(Contains(picture, "/") ? Sprite::Load(picture) : Calculator::GetItemIcon(picture));
    SoundManager::Click();
    Calculator::OnPanel(panel);
}

// Only these four are bound for scenes. The daily and weekly rows have no function of their own
// and are reached through `Open` by name.
const Handlers OpenerHandlers{
    {"AdOrMoneyPanel.Repeat50", Repeat50},
    {"AdOrMoneyPanel.InitSkillPoints", InitSkillPoints},
    {"AdOrMoneyPanel.GoldDungeonTicket", GoldDungeonTicket},
    {"AdOrMoneyPanel.DailyGetFaceAd", DailyGetFaceAd},
};

}  // namespace

void Open(std::string_view opener) {
    const auto* const found = std::ranges::find(Openers, opener, &Opener::name);
    if (found == Openers.end()) {
        return;
    }
    if (const auto refusal = RefusalOf(found->kind)) {
        Notices::Problem(*refusal);
        return;
    }
    Show(Objects::adOrMoneyPanel, found->kind, found->explanation, found->picture);
    // One price applies to every row, and it is read again at each opening. `onlyAdPanel` does not
    // pass through here, as it has no gold button.
    Objects::adOrMoneyPanel.Child("GoldButton/InitStatGoldText")
        .SetText(fmt::format("{} Gold", Calculator::GetIntVariousData("AdGold")));
}

void Repeat50() {
    Open("Repeat50");
}

void InitSkillPoints() {
    Open("InitSkillPoints");
}

void GoldDungeonTicket() {
    Open("GoldDungeonTicket");
}

void DailyGetFaceAd() {
    Open("DailyGetFaceAd");
}

// `i` counts from 1 and completes the language key, so 2 gives "골보2". The formatted string lives
// until `Show` returns, which makes passing it as a view valid.
void FirstGoldBonus(int i) {
    Show(Objects::onlyAdPanel, WhatReward::FirstGoldBonus, fmt::format("골보{}", i), "CostImage/gold");
}

void FirstCrystalBonus(int i) {
    Show(Objects::onlyAdPanel, WhatReward::FirstCrystalBonus, fmt::format("크보{}", i), "CostImage/crystal");
}

}  // namespace quorvane::AdOrMoneyPanel
