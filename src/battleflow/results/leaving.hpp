#pragma once

#include "engine/routines/routine.hpp"

/// The end of a stay on the battle panel.
namespace quorvane::Battle {

/// Stops the battle and returns to the home screen. It does nothing outside a battle or while that is under way.
Routine Out();
/// The same after two seconds; the second says first that something went wrong.
void OutDelay();
void GoOutWhenServerError();

/// Starts a routine that leaving the battle stops.
RoutineHandle StartUntilOut(Routine routine);

/// One stay on the battle panel. An answer that may come late takes one along to learn whether the player has left.
class Visit {
public:
    Visit();

    [[nodiscard]] bool IsOver() const;

private:
    int number_;
};

}  // namespace quorvane::Battle
