#pragma once

#include "battle/types.hpp"
#include "data/fwd.hpp"
#include "engine/routines/routine.hpp"

/// Trails are rules as well as show: a hit lands when its trail does.
namespace quorvane::Battle {

/// Something that one battler does to another.
using Strike = void (*)(Battler& self, Battler& target);

/// Draws the path and the flight time of the coming action's trails.
void SetTrailType();
/// Two skills always fly straight.
void StraightSpecificSkill(const Skill& skill);

/// Flies a trail, and makes the strike, if there is one, when it lands.
Routine HitTrailEffect(BattlerPtr self, BattlerPtr target, TrailEffect effect, Strike onLanding = nullptr);
/// Starts a trail to each target and does not wait for them.
void FlyTrails(const BattlerPtr& self, const Battlers& targets, TrailEffect effect, Strike onLanding = nullptr);

}  // namespace quorvane::Battle
