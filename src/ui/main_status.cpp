#include "ui/main_status.hpp"

namespace quorvane {

void ShowPlayerPanel::ShowSimpleMain() {
    // TODO(ui): without a character, show the portrait "1 (3)".
}

}  // namespace quorvane
