/*
 * Gives access to the counters of an item list by item code. One table of member pointers serves
 * the lookups, the list of codes and the scans over all kinds, so a counter is reachable by code
 * only through its entry there.
 */
#include "data/item_list.hpp"

#include <algorithm>

#include "data/player_data.hpp"
#include "data/various_data.hpp"
#include "data/word_table.hpp"

namespace quorvane {
namespace {

// A new counter needs a field and an entry here. The order of the entries is also the order of
// `Codes`.
constexpr Word<int ItemList::*> Counters[] = {
    {"ironOre", &ItemList::ironOre},
    {"upgradeStone", &ItemList::upgradeStone},
    {"upgradeStone2", &ItemList::upgradeStone2},
    {"upgradeStone3", &ItemList::upgradeStone3},
    {"upArmorStone", &ItemList::upArmorStone},
    {"upArmorStone2", &ItemList::upArmorStone2},
    {"upArmorStone3", &ItemList::upArmorStone3},
    {"accessoryStone", &ItemList::accessoryStone},
    {"ipSt", &ItemList::ipSt},
    {"ipSt2", &ItemList::ipSt2},
    {"pfups", &ItemList::pfups},
    {"upJewS", &ItemList::upJewS},
    {"exs1", &ItemList::exs1},
    {"tmap", &ItemList::tmap},
    {"tmap2", &ItemList::tmap2},
    {"faceStone", &ItemList::faceStone},
    {"expBooster", &ItemList::expBooster},
    {"statFruit", &ItemList::statFruit},
    {"awakenFruit", &ItemList::awakenFruit},
    {"memoryFruit", &ItemList::memoryFruit},
    {"talentFruit", &ItemList::talentFruit},
    {"mythril", &ItemList::mythril},
    {"chaosStone", &ItemList::chaosStone},
    {"expScroll1", &ItemList::expScroll1},
    {"expScroll2", &ItemList::expScroll2},
    {"expScroll3", &ItemList::expScroll3},
    {"expScroll4", &ItemList::expScroll4},
    {"expScroll5", &ItemList::expScroll5},
    {"jewelShard", &ItemList::jewelShard},
    {"jewel12", &ItemList::jewel12},
    {"jewel23", &ItemList::jewel23},
    {"jewel345", &ItemList::jewel345},
    {"jewel456", &ItemList::jewel456},
    {"jewel56", &ItemList::jewel56},
    {"jewelUpgrade", &ItemList::jewelUpgrade},
    {"jewelDTicket", &ItemList::jewelDTicket},
    {"goldDTicket", &ItemList::goldDTicket},
    {"witchDTicket", &ItemList::witchDTicket},
    {"expDTicket", &ItemList::expDTicket},
    {"alchStone", &ItemList::alchStone},
    {"createStone", &ItemList::createStone},
    {"bountyGet", &ItemList::bountyGet},
    {"cbyun", &ItemList::cbyun},
    {"randg", &ItemList::randg},
    {"randg2", &ItemList::randg2},
    {"randg3", &ItemList::randg3},
    {"labyKey", &ItemList::labyKey},
    {"awkSton", &ItemList::awkSton},
    {"awkSton2", &ItemList::awkSton2},
    {"awkSton3", &ItemList::awkSton3},
    {"awkSton4", &ItemList::awkSton4},
};
// Works because the struct holds nothing but `int` fields, so its size gives their number. A field
// of another type would break this sum. Only the numbers are compared, not which field an entry
// points to.
static_assert(std::size(Counters) * sizeof(int) == sizeof(ItemList), "every counter needs its code");

}  // namespace

// The array is static, so the span stays valid after the call.
std::span<const std::string_view> ItemList::Codes() {
    static constexpr auto All = WordsOf(Counters);
    return All;
}

// The pointer leads into this very list and must not outlive it. Writing through it applies no
// holding cap.
int* ItemList::Find(std::string_view itemCode) {
    const auto counter = LookUp(Counters, itemCode);
    return counter == nullptr ? nullptr : &(this->*counter);
}

// Looks the code up itself because `Find` hands out a writable pointer and so cannot be called on
// a const list.
int ItemList::GetItemCount(std::string_view itemCode) const {
    const auto counter = LookUp(Counters, itemCode);
    return counter == nullptr ? 0 : this->*counter;
}

int ItemList::CountKindsWithAtLeast(int count) const {
    return static_cast<int>(
        std::ranges::count_if(Counters, [&](const auto& counter) { return this->*counter.value >= count; }));
}

// The near-cap count includes the kinds that are at the cap. With a cap of 100 and amounts of 90,
// 95 and 100, the answer is 3, or 1 when `isMax` is true.
int ItemList::CheckMaxInventoryItem(bool isMax) {
    constexpr int WarningMargin = 10;
    return CurrentPlayer().itemList.CountKindsWithAtLeast(Calculator::GetIntVariousData("mHC") -
                                                          (isMax ? 0 : WarningMargin));
}

}  // namespace quorvane
