#include "ui/main_panel.hpp"

#include "ui/objects.hpp"

namespace quorvane::MainPanel {

Routine OnMainPanel() {
    // TODO(ui): locks, badges, music and the bounty notice.
    Objects::mainPanel.Show();
    co_return;
}

}  // namespace quorvane::MainPanel
