#pragma once

#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/routines/routine.hpp"

// The two boxes of a scripted story. The script resets `clicked`, shows a box, waits for `clicked` and closes the box.

namespace quorvane::DialogPanel {

/// The player has clicked on a finished text. A click before that only finishes it.
extern bool clicked;

/// Opens the box and types the lines, one straight after the other. `speaker` may be null. Close it with
/// Calculator::OffDialogPanel.
void ShowObject(const Character* speaker, std::vector<std::string> lines);

}  // namespace quorvane::DialogPanel

namespace quorvane::SelectDialogPanel {

/// The number of the chosen answer, from 1; -1 before the choice.
extern int clicked;

/// Asks a question. The answer numbered `hide` is left out, and the others keep their numbers.
Routine ShowObject(std::string content, std::vector<std::string> selections, int hide = 0);

}  // namespace quorvane::SelectDialogPanel
