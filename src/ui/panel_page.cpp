#include "ui/panel_page.hpp"

namespace quorvane::PanelPage {

void Initialize(Node /*panel*/) {
    // TODO(ui)
}

}  // namespace quorvane::PanelPage
