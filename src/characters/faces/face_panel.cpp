/*
 * Fills the portrait panels with cells, and on the full panel also draws the grade headers and the
 * collection rewards. The click handlers change what is to be seen, such as the reward view kept
 * in collectView, and then start Show, which reads that state anew. Show draws the wearer and the
 * headers, redraws the cells that exist and then adds the missing ones over several frames. Old
 * and new cells go through the same DrawCell, so both follow the current view.
 */
#include "characters/faces/face_panel.hpp"

#include <array>

#include <fmt/format.h>

#include "characters/faces/select_face.hpp"
#include "characters/set_character_data.hpp"
#include "data/face_rewards.hpp"
#include "data/game.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/toggle.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::FacePanel {
namespace {

// Ordered by grade, as CellCount looks a key up at the grade less one.
constexpr std::array CellCountKeys{"FirstGradeFaceCount", "SecondGradeFaceCount", "ThirdGradeFaceCount",
                                   "FourthGradeFaceCount", "FifthGradeFaceCount"};
constexpr int CellsPerFrame = 10;
constexpr Color UnownedTint{0.1F, 0.1F, 0.1F, 1};
constexpr float UnownedBackgroundAlpha = 0.35F;
constexpr float TakenOpacity = 0.5F;

/// Whether the full panel shows the rewards.
bool collectView = false;
const ResetAtShutdown Reset{collectView};

// Any other panel gets only the first grade and no headers.
bool IsFull(Node panel) {
    return panel == Objects::selectFacePanel;
}

// Takes grades 1 to 5; any other makes at() throw.
int CellCount(int grade) {
    return Calculator::GetIntVariousData(CellCountKeys.at(static_cast<std::size_t>(grade) - 1));
}

Node Sections(Node panel) {
    return panel.Descendant("SelectFaceViewContents");
}

// Outside the reward view both figures are forced to 0, so the same calls that show the button and
// the number also hide them. Cells therefore need no separate clearing when the view is switched
// off.
void DrawRewards(Node cell, const std::string& code) {
    const FaceInven& faces = Game::player->faceInven;
    const int due = collectView ? FaceRewards::DueReward(faces, code) : 0;
    const int paidCopies = collectView ? FaceRewards::CopiesFor(faces.GetRewardCount(code)) : 0;
    const Node button = cell.Child("GetCollectRewardButton").SetShown(due > 0);
    // The sprite is named after the amount due, so it is looked up only when there is one.
    if (due > 0) {
        button.Child("image").SetSprite(fmt::format("gift/{}", due));
    }
    cell.Child("rewardGetText").SetShown(paidCopies > 0).SetText(std::to_string(paidCopies));
}

void DrawCell(Node cell) {
    const std::string& code = cell.Get<SelectFace>().imageName;
    const std::string face = Calculator::GetFaceImageCodeFileName(code);
    const CharacterPtr& current = SetCharacterData::nowRenderCharacter;
    // Without a current character no cell is marked, and the face is not read.
    cell.Child("chosen").SetShown(current && current->face == face);
    // Free portraits end here: they have no copies to count, no dimming and no rewards.
    if (SelectFace::IsFree(code)) {
        return;
    }
    const int owned = Game::player->faceInven.GetCount(code);
    cell.Child("portrait/Face").SetColor(owned > 0 ? Colors::White : UnownedTint);
    cell.Child("portrait/Background").SetAlpha(owned > 0 ? 1 : UnownedBackgroundAlpha);
    // Copies not in use over copies owned: with five owned and two in use it reads 3/5.
    cell.Child("countText")
        .SetText(owned > 0 ? fmt::format("{}/{}", owned - SelectFace::CopiesInUse(face), owned) : "");
    DrawRewards(cell, code);
}

void AddCell(Node panel, Node grid, int grade) {
    // The next number follows from the cells already there: a grid with seven children gets number
    // 8. The grid must hold nothing but cells, in order, or the codes would shift.
    const std::string code = FaceInven::CodeOf(grade, grid.ChildCount() + 1);
    const std::string face = Calculator::GetFaceImageCodeFileName(code);
    const Node cell = panel.Child("SelectFaceImage").Clone(grid).SetName(code).Show();
    // Has to be set before DrawCell, which reads the code back from the cell.
    cell.Get<SelectFace>().imageName = code;
    DrawPortrait(cell.Child("portrait"), face, face);
    DrawCell(cell);
}

void DrawGradeReward(Node button, int grade) {
    const PlayerData& player = *Game::player;
    // The same comparison by which GetGradeReward turns a claim away, so a button drawn as taken
    // matches a claim that would be refused.
    const bool taken = player.collectionReward > grade - FaceRewards::FirstRewardedGrade;
    // A reward already taken stays visible in the reward view, dimmed, ticked and not clickable.
    // One not yet earned is hidden altogether.
    button.SetShown(collectView && (taken || player.faceInven.CheckAllCollect(grade)));
    button.SetInteractable(!taken).SetOpacity(taken ? TakenOpacity : 1).Child("check").SetShown(taken);
}

void DrawHeaders(Node sections) {
    // The free portraits earn nothing, and would push the rewards out of sight.
    sections.Child("FaceGrade1").SetShown(!collectView);
    sections.Child("1").SetShown(!collectView);
    for (int grade = 2; grade <= FaceInven::GradeCount; ++grade) {
        const Node header = sections.Child(fmt::format("FaceGrade{}", grade));
        header.Child("text")
            .SetText(Localize::Pattern(
                "표시:괄호띄움", Localize::Get(fmt::format("외렙{}", grade)),
                fmt::format("{} / {}", Game::player->faceInven.GetHavingCount(grade), CellCount(grade))))
            .SetColor(Calculator::ShowFaceFrameColor(grade));
        if (grade <= FaceRewards::LastRewardedGrade) {
            DrawGradeReward(header.Child("collectionReward"), grade);
        }
    }
}

void DrawWearer(Node panel) {
    if (const CharacterPtr& character = SetCharacterData::nowRenderCharacter) {
        DrawPortrait(panel.Descendant("WearerPortrait"), *character);
        panel.Descendant("WearerName").SetLiteralText(character->name);
    }
}

void OnClick() {
    SoundManager::Click();
    // The full panel needs both the server's switch and the player's unlock; if either is missing,
    // the simplified one opens.
    const Node panel = GameEvent::getFaceAvailable && UnlockContents::CheckUnlockFace()
                           ? Objects::selectFacePanel
                           : Objects::selectFacePanelSimplize;
    Calculator::OnPanel(panel);
    StartRoutine(Show(panel));
}

void CollectViewClick(Node button) {
    SoundManager::Click();
    // Flipped first, because the label, the two buttons and the routine started below all go by
    // the new value.
    collectView = !collectView;
    const Node panel = Objects::selectFacePanel;
    ShowSelected(button.SetText(Localize::Get(collectView ? "취소" : "cRew")), collectView);
    panel.Descendant("GetAllRewardButton").SetShown(collectView);
    panel.Descendant("ViewRewardButton").SetShown(collectView);
    StartRoutine(Show(panel));
    // Hiding or showing the free portraits moves everything beneath them, so the old scroll
    // position would no longer point at the same cells.
    panel.Descendant("Scroll View").Get<ScrollView>().SetPosition(ScrollView::Top);
}

void ViewCollectReward() {
    SoundManager::Click();
    Calculator::LoadBigPanel(Localize::Get("수보목"), Localize::Get("수집보상목록"));
}

void IsRealFaceCheck(Node toggle) {
    SoundManager::Click();
    SelectFace::isFace = toggle.Get<Toggle>().IsOn();
    StartRoutine(Show(Objects::selectFacePanel));
}

const Handlers FacePanelHandlers{{"FacePanel.OnClick", OnClick},
                                 {"FacePanel.CollectViewClick", CollectViewClick},
                                 {"FacePanel.ViewCollectReward", ViewCollectReward},
                                 {"FacePanel.IsRealFaceCheck", IsRealFaceCheck}};

}  // namespace

Routine Show(Node panel) {
    const int grades = IsFull(panel) ? FaceInven::GradeCount : 1;
    const auto gridOf = [sections = Sections(panel)](int grade) { return sections.Child(std::to_string(grade)); };
    DrawWearer(panel);
    if (IsFull(panel)) {
        DrawHeaders(Sections(panel));
    }
    // Existing cells are redrawn without a pause, so a change of view reaches them all together;
    // only the adding of new cells is spread over frames.
    for (int grade = 1; grade <= grades; ++grade) {
        for (const Node cell : gridOf(grade).Children()) {
            DrawCell(cell);
        }
    }

    // Another showing may be filling the same grids, so their length is asked anew each time.
    int added = 0;
    for (int grade = 1; grade <= grades; ++grade) {
        while (gridOf(grade).ChildCount() < CellCount(grade)) {
            AddCell(panel, gridOf(grade), grade);
            // Counts across the grades and not for each one: with four cells missing in the first
            // grade, the first pause comes after six of the second.
            if (++added % CellsPerFrame == 0) {
                co_await NextFrame{};
            }
        }
    }
}

}  // namespace quorvane::FacePanel
