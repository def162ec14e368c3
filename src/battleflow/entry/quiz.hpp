#pragma once

namespace quorvane::Quiz {

/// Whether the quiz has been passed, and how many wrong answers have been given.
extern bool corrected;
extern int incorrected;

}  // namespace quorvane::Quiz
