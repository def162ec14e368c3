#pragma once

#include "platform/clock.hpp"

/// The few limits that the device keeps by itself: the pause between two ads and the pause after a passed quiz.
/// They outlive restarts and accounts. A stamp that is missing or unreadable lies long ago.
namespace quorvane::Calculator {

/// Whether ad rewards come without an ad: the player has bought that, or the server shows none.
bool CheckRemoveAds();
/// Whether the back end can be reached.
bool CheckNetwork();

/// Ads watched since the daily tickets were last collected.
int AdViewCounter();
void ResetAdViewCounter();

/// The seconds that must lie between two ads. They grow with `AdViewCounter`.
int CheckCooldownAdsTime();
/// Whether that pause is over.
bool AdsViewCooldown();
/// Whether an ad must still wait. If so, it tells the player for how long.
bool CheckDelayedAdTime();
LocalTime GetLastViewAdsTime();
/// Notes that an ad has just been watched, unless ads are removed.
void SetViewAdTime();

/// Whether the pause after a passed quiz is over.
bool QuizCooldown();
/// Whether it is still running.
bool CheckDelayedQuizTime();
/// Notes that the quiz has just been passed.
void SetQuizCorrectTime();

}  // namespace quorvane::Calculator
