/*
 * Keeps no page counter: the page that is shown is the state, set by `Initialize` and moved on by
 * `TurnPage`.
 */
#include "ui/home/panel_page.hpp"

#include <algorithm>

#include "engine/scene/registry.hpp"

namespace quorvane::PanelPage {
namespace {

void TurnPage(Node panel) {
    const std::vector<Node> pages = panel.Children();
    const auto shown = std::ranges::find_if(pages, &Node::IsShown);
    if (shown == pages.end()) {
        return;
    }
    shown->Hide();
    // On the last page there is no next, so the panel closes with no page shown until `Initialize`
    // runs again.
    if (const auto next = std::next(shown); next != pages.end()) {
        next->Show();
    } else {
        panel.Hide();
    }
}

const Handlers PageHandlers{{"PanelPage.OnClick", TurnPage}, {"PanelPage.InitializeThis", Initialize}};

}  // namespace

void Initialize(Node panel) {
    for (const Node page : panel.Children()) {
        page.SetShown(page.SiblingIndex() == 0);
    }
    panel.Show();
}

}  // namespace quorvane::PanelPage
