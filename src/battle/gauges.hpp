#pragma once

#include "battle/types.hpp"

/// Action gauges: there is no turn order, only who fills a gauge first.
namespace quorvane::Battle {

/// Rebuilds the acting order: fastest first; on equal speeds allies first, and then from front to back.
void SetBattlerIndex();
/// Makes the maximum half of the highest speed, and keeps every gauge at the same fraction of it.
void SetMaxGauge();
/// `percent` percent of a full gauge.
float GaugePoints(float percent);

/// The gauge points that the battler gains in a second. The further back its target stands, the fewer.
int GaugeRate(Battler& battler);
void FillGauges(float seconds);
/// The battler with the highest gauge above the maximum (the slower of two equals), or null.
BattlerPtr ChooseActor();

/// Predicts the next actor from the last frame's gains, or null.
BattlerPtr CalcNextTurnBattler();
/// Has the view redraw every battler's bars.
void ResetGaugeAllBattlers();

}  // namespace quorvane::Battle
