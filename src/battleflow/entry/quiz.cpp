#include "battleflow/entry/quiz.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::Quiz {

bool corrected = false;
int incorrected = 0;
const ResetAtShutdown Reset{corrected, incorrected};

}  // namespace quorvane::Quiz
