#include "shop/reward_ads.hpp"

#include "engine/scene/registry.hpp"
#include "shop/ad_or_money_panel.hpp"

// TODO(shop): the flows behind these.
namespace quorvane {

void RewardAds::GoldenBox() {}
void RewardAds::InitStat() {}
void RewardAds::InitSkillPoints() {}
void RewardAds::SomeMoney() {}
void AdOrMoneyPanel::Repeat50() {}
void AdOrMoneyPanel::InitSkillPoints() {}
void AdOrMoneyPanel::GoldDungeonTicket() {}
void AdOrMoneyPanel::DailyGetFaceAd() {}

const Handlers AdHandlers{{"RewardAds.GoldenBox", RewardAds::GoldenBox},
                          {"RewardAds.InitStat", RewardAds::InitStat},
                          {"RewardAds.SomeMoney", RewardAds::SomeMoney},
                          {"AdOrMoneyPanel.Repeat50", AdOrMoneyPanel::Repeat50},
                          {"AdOrMoneyPanel.InitSkillPoints", AdOrMoneyPanel::InitSkillPoints},
                          {"AdOrMoneyPanel.DailyGetFaceAd", AdOrMoneyPanel::DailyGetFaceAd},
                          {"SpecialShopPanelButton.GainArenaKeybuttonClick", [] {}},
                          {"SpecialShopPanelButton.GainGoldButtonClick", [] {}},
                          {"SpecialShopPanelButton.GainCrystalButtonClick", [] {}}};

}  // namespace quorvane
