#pragma once

/// The number quiz that now and then stands between the player and a battle.
namespace quorvane::Quiz {

/// False while the quiz is armed.
extern bool corrected;
/// Wrong answers since the last right one.
extern int incorrected;

/// On leaving a battle: arms the quiz by chance.
void QuizSetting();
/// On entering one: whether the quiz comes first this time.
bool IsDue();
void LoadQuiz();

}  // namespace quorvane::Quiz
