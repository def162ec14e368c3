/*
 * Runs a server function that opens boxes, queues the jewels named in its answer and reveals them
 * one after another, each on a fresh copy of the panel. OnLines fills the queue,
 * StartGetJewelEffect takes the front jewel and draws it hidden, and the GetJewelEffect routine
 * fades it in step by step. Next drives the rest: during a reveal it completes the picture,
 * afterwards it moves to the next jewel or takes the panel away. The queue, the current panel and
 * endEffect are the state these steps share.
 */
#include "items/jewel_boxes.hpp"

#include <deque>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "items/item_icons.hpp"
#include "items/result_lines.hpp"
#include "items/stat_lines.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::GetJewel {
namespace {

constexpr float FadeSeconds = 1;

/// The jewels that are still to be revealed.
std::deque<EquipmentPtr> jewel;
/// The copy of the panel that shows the current one. Its routines end with it.
Node nowPanel;
// Tells Next which of its two meanings applies: false from the start of a reveal, true once the
// routine has run out or been skipped.
bool endEffect = false;
const ResetAtShutdown Reset{jewel, nowPanel, endEffect};

std::vector<Node> OptionRows(Node panel) {
    std::vector<Node> rows = panel.Descendant("getItemOptions").Children();
    std::erase_if(rows, [](Node row) { return !row.IsShown(); });
    return rows;
}

/// Shows or hides at once everything that the reveal fades in.
void SetRevealed(Node panel, bool revealed) {
    const float opacity = revealed ? 1 : 0;
    const Node cell = panel.Descendant("invenItem");
    std::vector<Node> parts = cell.Child("jewelGrade").Children();
    for (const char* name : {"frame", "image", "Rays", "getItemNameText", "getItemPrefixOptionText"}) {
        parts.push_back(panel.Descendant(name));
    }
    // Label and Value are hidden apart from their row, because RevealOptions brings in the bare
    // rows first and the texts later.
    for (const Node row : OptionRows(panel)) {
        parts.insert(parts.end(), {row, row.Child("Label"), row.Child("Value")});
    }
    for (const Node part : parts) {
        Tween::Opacity(part, opacity, 0);
    }
    Tween::Fade(cell, opacity, 0);
}

void FadeIn(Node part, float seconds = FadeSeconds) {
    Tween::Opacity(part, 1, seconds);
}

Routine JewelGradeEffect(Node stars) {
    for (const Node star : stars.Children()) {
        if (star.IsShown()) {
            FadeIn(star, 0.75F);
            co_await WaitSeconds{0.15F};
        }
    }
}

// The rows come in 0.1 seconds apart, then their texts 0.8 seconds apart; four rows take 0.4 + 1 +
// 3.2 = 4.6 seconds.
Routine RevealOptions(std::vector<Node> rows) {
    for (const Node row : rows) {
        FadeIn(row);
        co_await WaitSeconds{0.1F};
    }
    co_await WaitSeconds{1};
    for (const Node row : rows) {
        FadeIn(row.Child("Label"));
        FadeIn(row.Child("Value"));
        co_await WaitSeconds{0.8F};
    }
}

Routine GetJewelEffect(Node panel) {
    const Node cell = panel.Descendant("invenItem");
    co_await WaitSeconds{1.2F};
    FadeIn(panel.Descendant("frame"));
    co_await WaitSeconds{0.4F};
    SoundManager::Add(SoundManager::littleBell);
    FadeIn(cell.Child("image"));
    co_await WaitSeconds{0.9F};
    SoundManager::Add(SoundManager::chime);
    // Started on the panel and not awaited, so the stars light up while the next steps go on, and
    // StopRoutines on the panel reaches them too.
    panel.Start(JewelGradeEffect(cell.Child("jewelGrade")));
    co_await WaitSeconds{0.8F};
    Tween::Fade(cell, 1, FadeSeconds);
    FadeIn(panel.Descendant("Rays"));
    co_await WaitSeconds{0.6F};
    FadeIn(panel.Descendant("getItemNameText"));
    co_await WaitSeconds{0.3F};
    FadeIn(panel.Descendant("getItemPrefixOptionText"));
    co_await WaitSeconds{0.5F};
    co_await RevealOptions(OptionRows(panel));
    endEffect = true;
}

void Draw(Node panel, const Equipment& shown) {
    Calculator::RenderItemIconInventory(panel.Descendant("invenItem"), shown);
    panel.Descendant("Rays").SetColor(Calculator::GradeTextColoring(shown.grade));
    panel.Descendant("getItemNameText").SetText(shown.GetJewelNameAndUpgrade(false));
    panel.Descendant("getItemPrefixOptionText").SetText(shown.GetJewelPrefixStatInfo());
    ShowStatLines(panel.Descendant("getItemOptions"), shown.GetOptions());
    // The shown jewel has already left the queue: of three gained, the first panel reads +2 and
    // the last hides the count.
    panel.Descendant("Waiting").SetShown(!jewel.empty()).SetText(fmt::format("+{}", jewel.size()));
}

/// Takes the last reveal away and starts that of the next jewel, if there is one.
void StartGetJewelEffect() {
    std::exchange(nowPanel, {}).Hide().Destroy();
    if (jewel.empty()) {
        return;
    }
    const EquipmentPtr next = jewel.front();
    const Node original = Objects::getEquipInformationPanel;
    jewel.pop_front();
    endEffect = false;
    nowPanel = original.Clone().SetSiblingIndex(original.SiblingIndex() + 1).Show();
    // Draw comes before SetRevealed, which can hide the option rows only after ShowStatLines has
    // made them.
    Draw(nowPanel, *next);
    SetRevealed(nowPanel, false);
    nowPanel.Start(GetJewelEffect(nowPanel));
}

void SkipEffect() {
    // Stopping comes first, or the routine would go on with its waits, sounds and fades on a
    // picture already complete.
    nowPanel.StopRoutines();
    SetRevealed(nowPanel, true);
    endEffect = true;
}

void Next() {
    if (endEffect) {
        StartGetJewelEffect();
    } else {
        SkipEffect();
    }
}

void OnLines(const ResultLines::Lines& lines) {
    if (ResultLines::Has(lines, "reload")) {
        GetServerData::GetAllData({.renderInventory = true});
    }
    if (ResultLines::Has(lines, "fsq")) {
        Calculator::ForceQuit();
    }
    const std::vector<EquipmentPtr> gained = ResultLines::Pieces(lines);
    // Replaces whatever was still waiting. An answer without pieces leaves the queue empty, so the
    // call below just takes away the last panel.
    jewel.assign(gained.begin(), gained.end());
    StartGetJewelEffect();
}

const Handlers RevealHandlers{{"GetJewel.Next", Next}};

}  // namespace

void ExecuteCloudScriptUseGainJewel(std::string_view what, int count) {
    Calculator::ExecuteDirectly(std::string(what), {.parameter = count, .onLines = OnLines});
}

}  // namespace quorvane::GetJewel
