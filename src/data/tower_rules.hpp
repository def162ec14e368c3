#pragma once

namespace quorvane::TowerRules {

inline constexpr int LastFloor = 110;
inline constexpr int Seconds = 300;
/// A record is the floors cleared times this, plus the whole seconds then left.
inline constexpr int RecordPerFloor = 1000;

}  // namespace quorvane::TowerRules
