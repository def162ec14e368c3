#pragma once

namespace quorvane::RepeatBattle {

/// Battles fought in this series.
extern int count;

}  // namespace quorvane::RepeatBattle
