#pragma once

namespace quorvane::Calculator {

/// Notes that the quiz has just been passed.
void SetQuizCorrectTime();

}  // namespace quorvane::Calculator
