#pragma once

#include <string>

namespace quorvane {

/// The switches for fighting one battle again and again.
namespace RepeatBattle {

extern bool repeat;
/// The paid run of fifty. It ends when the player leaves the battle.
extern bool repeat50;
/// Ends a run in a dungeon when its tickets are gone.
extern bool noTicketBattleStop;
/// Battles finished in this run.
extern int count;

bool IsOn();
/// Switches the paid run on and says so, once its offer has been taken.
void OnRepeat50();
void OffRepeat50();
/// Whether the pending battle cannot repeat because of a helper in the party.
bool IsBarredByHelper();
/// Counts a finished battle, and tells whether the run goes on.
bool CountAndContinue();

/// Lights the four switches of the set-up window. The repeat switches stay dark while a helper bars them.
void ShowSwitches();

}  // namespace RepeatBattle

namespace Calculator {

/// "3 / 10" during a run, else a word for its end; empty in a single battle.
std::string ShowRepeatBattleRemainNumberText();

}  // namespace Calculator
}  // namespace quorvane
