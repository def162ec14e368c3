#pragma once

#include "shop/reward_ads.hpp"

namespace quorvane {

struct Offer;

namespace RewardAds {

/// Hands out a reward that an ad has earned, or (`goldReward`) that the server is to charge gold for.
void Grant(WhatReward kind, bool goldReward);

/// The daily or weekly offer behind a kind; null for the other kinds.
const Offer* LimitedOffer(WhatReward kind);

}  // namespace RewardAds
}  // namespace quorvane
