#pragma once

#include "engine/scene/node.hpp"

/// A panel whose children are pages. With `click="PanelPage.OnClick"` each click turns one, and the last closes it.
namespace quorvane::PanelPage {

/// Shows the panel at its first page.
void Initialize(Node panel);

}  // namespace quorvane::PanelPage
