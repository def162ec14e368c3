// The fourth group of the quest window.

#include <algorithm>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "data/achievements.hpp"
#include "data/localize.hpp"
#include "data/numbers.hpp"
#include "modes/quests/quest.hpp"
#include "modes/quests/quest_looks.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/selected_look.hpp"

namespace quorvane {
namespace {

// The list goes through these in this order, so what can be claimed now stands at the top and what
// is done at the bottom.
enum class Standing : std::uint8_t { Claimable, Open, Claimed };

constexpr Color OpenText{1, 1, 1, 1};
constexpr Color ClaimedText{0.5F, 0.5F, 0.5F, 1};
/// Seconds from the start of a build.
constexpr float OpenRowsAt = 0.2F;
// Also counted from the start of the build and not from the rows before, so BuildRows waits only
// for the difference.
constexpr float ClaimedRowsAt = 0.5F;

// Claimed is tested before earned, so an achievement that is both counts as claimed and gets no
// button.
Standing StandingOf(const Achievement& achievement) {
    if (achievement.IsClaimed()) {
        return Standing::Claimed;
    }
    return achievement.IsEarned() ? Standing::Claimable : Standing::Open;
}

// Tests the record again at the click, as it may have changed since the row was drawn. A button
// that is out of date is hidden and no call is made.
void Claim(const Achievement& achievement, Node button) {
    if (!achievement.CanBeClaimed()) {
        button.Hide();
        return;
    }
    Calculator::ExecuteCloudScript(
        "CompleteAchievementQuest",
        {.parameter = achievement.Code(), .loadingPanel = true, .onTrue = [] { GetServerData::GetAllData(); }});
}

void FillRow(Node row, const Achievement& achievement, Standing standing) {
    const bool claimed = standing == Standing::Claimed;
    const std::string title = Localize::Get(fmt::format("업퀘{}", achievement.number));
    row.Child("text")
        .SetText(claimed ? QuestLooks::MarkedCompleted(title, "green") : title)
        .SetColor(claimed ? ClaimedText : OpenText);
    row.Child("rewardImage/text").SetText(Calculator::PointWrite(achievement.Crystals()));
    row.Child("claimedMark").SetShown(claimed);
    ShowSelected(row, standing == Standing::Claimable);

    const Node button = row.Child("completeButton").SetShown(standing == Standing::Claimable);
    // The handler keeps a reference to the achievement, which must therefore outlive the row.
    button.OnClick([&achievement, button] { Claim(achievement, button); });
}

// Goes through the whole table for one standing, so within a standing the rows keep the table's
// order.
void AddRows(Node rows, Standing standing) {
    for (const Achievement& achievement : Achievement::All()) {
        if (StandingOf(achievement) == standing && achievement.IsListed()) {
            FillRow(AddRow(rows), achievement, standing);
        }
    }
}

Routine BuildRows(Node rows) {
    Calculator::ResetObjectList(rows);
    AddRows(rows, Standing::Claimable);
    co_await WaitSeconds{OpenRowsAt};
    AddRows(rows, Standing::Open);
    // Waits 0.5 - 0.2 = 0.3 seconds, as 0.2 have already passed.
    co_await WaitSeconds{ClaimedRowsAt - OpenRowsAt};
    AddRows(rows, Standing::Claimed);
}

}  // namespace

void Quest::ShowAchievementQuestRender() {
    // The progress counts the whole table, including entries that IsListed keeps out of the rows.
    const auto all = Achievement::All();
    const auto claimed = std::ranges::count(all, Standing::Claimed, StandingOf);
    QuestLooks::ShowProgress(static_cast<int>(claimed), static_cast<int>(all.size()));

    const Node rows = Objects::questPanel.Descendant("SubQuestScrollView").Child("Viewport/Content");
    // A build still waiting between its groups would go on adding rows to the new list, so it is
    // stopped before the next one starts.
    rows.StopRoutines();
    rows.Start(BuildRows(rows));
}

}  // namespace quorvane
