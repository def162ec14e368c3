#pragma once

#include <string_view>

/// Opens the panel that offers a reward for an ad or for gold. Scenes bind each opener as "AdOrMoneyPanel.<name>".
namespace quorvane::AdOrMoneyPanel {

void Repeat50();
void InitSkillPoints();
void GoldDungeonTicket();
void DailyGetFaceAd();

/// The panel without a gold button, for the second or third bonus of a ladder.
void FirstGoldBonus(int i);
void FirstCrystalBonus(int i);

/// Runs the opener of that name, as a row of the special shop does. Any other name does nothing.
void Open(std::string_view opener);

}  // namespace quorvane::AdOrMoneyPanel
