#pragma once

#include <cstdint>

/// Rewards for watching an ad, most of which can be had for gold instead.
namespace quorvane::RewardAds {

enum class WhatReward : std::uint8_t {
    Battle50,
    GreatBox,
    InitStat,
    InitSkillPoints,
    SomeMoney,
    GiveUpExpDungeon,
    GiveUpGoldDungeon,
    GiveUpJewelDungeon,
    GoldDungeonTicket,
    FirstGoldBonus,
    FirstCrystalBonus,
    WeeklyGold500,
    WeeklyGoldDungeonTicket1,
    WeeklyGoldDungeonTicket2,
    DailyGold1,
    DailyGold2,
    DailyGold3,
    DailyJewelTicket,
    DailyTalentFruit,
    DailyGetFace,
};

/// What the open offer panel is about.
extern WhatReward whatReward2;

/// Makes `kind` the subject of the offer panels' buttons. They act once for each choice.
void Choose(WhatReward kind);

/// Starts the ad for the great box at once, without a panel.
void GoldenBox();

}  // namespace quorvane::RewardAds
