#pragma once

#include <cstdint>

/// What may stop an exploration between two waves and ask the player to choose.
namespace quorvane::ExploreEvent {

enum class SuddenEvent : std::uint8_t {
    GetRetreatPoint,
    AllRecovery,
    ExcellentStrongbox,
    GoodStrongboxAndMonsters,
    LostMoney,
    Mercenary,
    Join,
    Merchant,
    ScrollMan,
    ForceAltar,
    ForceGoldAltar,
    Knight,
    Death,
    GoodStrongBoxAndPoisonSwamp,
    VeryVeryStrongBox,
    Thieves,
    MagicMirror,
};

/// Gives each event its chance, and raises the first that comes up. False when none does.
bool RaiseByChance();
/// Opens the event's window. Left alone, it declines by itself.
void Raise(SuddenEvent event);

/// Closes the window and walks on. Once the event is over, it does nothing.
void NextExplore();
/// The same with the golden chest as the next wave, for the advert that pays for it.
void GrantGreatBox();

}  // namespace quorvane::ExploreEvent
