#pragma once

#include "engine/routines/routine.hpp"
#include "engine/scene/node.hpp"

// Shakes, hops and fades that any window may use.

namespace quorvane::Calculator {

/// Strengths are in canvas units. A shake changes no position, and the player's setting switches all of them off.
Routine ShakeBattleScreen(float duration, float strength);
void ShakeMainScreen(float duration, float strength);
void ShakeObject(float duration, float strength, Node object, int vibrato);

/// A hop of `reboundForce` world units, `delay` seconds up and as long down.
Routine ReboundEffect(Node what, float reboundForce, float delay, bool sound);

/// Fades every picture and text of the object and of its shown descendants; at once for a duration of 0.
void FadeAllUIComponents(Node object, float endValue, float duration);

}  // namespace quorvane::Calculator
