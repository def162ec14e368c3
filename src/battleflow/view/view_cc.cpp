/*
 * Lists the effects on one battler in a panel that all cards share. A click stores the card's
 * battler in nowRenderBattler and draws the panel; RenderViewCc draws it again only when the
 * changed battler is the stored one. The pointer is weak, so an open panel does not keep a battler
 * alive.
 */
#include "battleflow/view/view_cc.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "battle/status.hpp"
#include "battleflow/view/battler_card.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"

namespace quorvane {
namespace {

using Objects::ccObjectPanel;

constexpr Color BlueColor = Color::FromBytes(9, 75, 74, 204);
constexpr float RowPitch = 66;
constexpr std::size_t MostRowsInView = 10;

std::weak_ptr<Battler> nowRenderBattler;
const ResetAtShutdown Reset{nowRenderBattler};

void Render() {
    const BattlerPtr battler = nowRenderBattler.lock();
    // A battler that is gone, one without health and one without effects all give an empty list,
    // and so all close the panel. Clicking a card without effects therefore also closes a list
    // opened from another card.
    const auto lines = battler && battler->hp > 0 ? Battle::StatusLines(*battler) : std::vector<Battle::StatusLine>{};
    if (lines.empty()) {
        nowRenderBattler.reset();
        if (ccObjectPanel.IsShown()) {
            Calculator::OffPanel(ccObjectPanel);
        }
        return;
    }
    Objects::ccPanelTitleText.SetText(Battle::CardName(*battler));
    DrawPortrait(ccObjectPanel.Child("Portrait"), *battler);
    const Node rows = Objects::ccPanelObject.Parent();
    Calculator::ResetObjectList(rows);
    for (const auto& [label, value, beneficial] : lines) {
        const Node row = AddRow(rows).SetText(Localize::Labelled(Localize::Get(label), fmt::to_string(value)));
        if (beneficial) {
            row.SetColor(BlueColor);
        }
    }
    // The list grows with its rows up to ten: 3 lines make it 198 high, 10 or more make it 660.
    ccObjectPanel.Child("List").SetHeight(RowPitch * static_cast<float>(std::min(lines.size(), MostRowsInView)));
    Calculator::OnPanel(ccObjectPanel);
}

const ComponentType<ViewCc> ViewCcType{"ViewCc"};
const Handlers ViewCcHandlers{{"ViewCc.OnClick", &ViewCc::OnClick}};

}  // namespace

void ViewCc::OnClick() const {
    nowRenderBattler = battler;
    Render();
}

void ViewCc::RenderViewCc(const Battler& changed) {
    // An expired pointer locks to null, which never equals the address of a living battler, so
    // nothing is drawn then.
    if (ccObjectPanel.IsShown() && nowRenderBattler.lock().get() == &changed) {
        Render();
    }
}

}  // namespace quorvane
