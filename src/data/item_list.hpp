#pragma once

#include <span>
#include <string_view>

namespace quorvane {

/// The counters of the stackable items, each named by the item's code.
struct ItemList {
    int ironOre = 0;
    int upgradeStone = 0;
    int upgradeStone2 = 0;
    int upgradeStone3 = 0;
    int upArmorStone = 0;
    int upArmorStone2 = 0;
    int upArmorStone3 = 0;
    int accessoryStone = 0;
    int ipSt = 0;
    int ipSt2 = 0;
    int pfups = 0;
    int upJewS = 0;
    int exs1 = 0;
    int tmap = 0;
    int tmap2 = 0;
    int faceStone = 0;
    int expBooster = 0;
    int statFruit = 0;
    int awakenFruit = 0;
    int memoryFruit = 0;
    int talentFruit = 0;
    int mythril = 0;
    int chaosStone = 0;
    int expScroll1 = 0;
    int expScroll2 = 0;
    int expScroll3 = 0;
    int expScroll4 = 0;
    int expScroll5 = 0;
    int jewelShard = 0;
    int jewel12 = 0;
    int jewel23 = 0;
    int jewel345 = 0;
    int jewel456 = 0;
    int jewel56 = 0;
    int jewelUpgrade = 0;
    int jewelDTicket = 0;
    int goldDTicket = 0;
    int witchDTicket = 0;
    int expDTicket = 0;
    int alchStone = 0;
    int createStone = 0;
    int bountyGet = 0;
    int cbyun = 0;
    int randg = 0;
    int randg2 = 0;
    int randg3 = 0;
    int labyKey = 0;
    int awkSton = 0;
    int awkSton2 = 0;
    int awkSton3 = 0;
    int awkSton4 = 0;

    bool operator==(const ItemList&) const = default;

    static std::span<const std::string_view> Codes();
    /// Null for a code that names no counter.
    int* Find(std::string_view itemCode);
    /// 0 for a code that names no counter.
    int GetItemCount(std::string_view itemCode) const;
    int CountKindsWithAtLeast(int count) const;

    /// How many of the current player's kinds of item are at the holding cap, or (`isMax` false) within ten of it.
    static int CheckMaxInventoryItem(bool isMax);
};

}  // namespace quorvane
