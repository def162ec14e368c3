#pragma once

#include "battleflow/advice/defeat_advice.hpp"

namespace quorvane::AfterLosePanel {

/// Opens the window that says why the party may have lost.
void Show(const Defeat& defeat);

}  // namespace quorvane::AfterLosePanel
