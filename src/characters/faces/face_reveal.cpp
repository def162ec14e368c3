// The reveal of drawn portraits: they lie face down, and the rarer one is, the longer it makes the player wait.

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "characters/faces/gain_face.hpp"
#include "data/face_inven.hpp"
#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/copies.hpp"
#include "ui/effects.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::GainFace {
namespace {

constexpr int FirstDrawnGrade = 2;

/// How a portrait of one grade is uncovered. The times are in seconds.
struct Staging {
    float suspense;
    float fade;
    float linger;
    std::string_view sound;
    /// The particles that burst from it, and how hard it shakes the table; none for the common grades.
    std::string_view impact = {};
    float shake = 0;
};

constexpr std::array Stagings{
    Staging{0, 0.7F, 0, SoundManager::chime},
    Staging{0.25F, 1.5F, 0, SoundManager::specialObtain},
    Staging{0.4F, 2, 0.4F, SoundManager::specialObtain, "getGoodEffect2", 8},
    Staging{1, 2.5F, 1, SoundManager::specialObtain, "niceShotEffect", 22},
};

/// From this many copies of one portrait on, each count has its own effect; the last serves for all above.
constexpr int FewestDuplicates = 3;
constexpr std::array DuplicateEffects{"niceShotEffect", "niceShotEffect2", "niceShotEffect3"};

/// The fewer the portraits, the larger they are shown.
struct Arrangement {
    std::size_t mostPortraits;
    std::size_t columns;
    float scale;
};

constexpr std::array<Arrangement, 4> Arrangements{{{3, 3, 2}, {6, 3, 1.5F}, {10, 5, 1.4F}, {21, 7, 1}}};
/// A cell of the grid and its gap.
constexpr float ColumnWidth = 290;

constexpr float BeatSeconds = 1;
constexpr float BetweenCellsSeconds = 0.15F;
constexpr float PopScale = 1.25F;
constexpr float PopSeconds = 0.35F;
constexpr float RayTurnSeconds = 24;
constexpr float TrembleStrength = 6;
constexpr int Vibrato = 30;

Node Grid() {
    return Objects::getFaceEffectPanel.Child("gridObject");
}

/// The copy destroys itself when its last particle has gone.
void Burst(std::string_view effect, Node cell) {
    const Node original = Objects::getFaceEffectPanel.Child(effect);
    original.Clone().SetWorldPosition(cell.Child("portrait").WorldPosition()).Show();
}

std::vector<Node> DealCells(std::size_t count) {
    const auto* const arrangement = std::find_if(Arrangements.begin(), Arrangements.end() - 1,
                                                 [count](const Arrangement& at) { return count <= at.mostPortraits; });
    const Node grid = Grid();
    grid.SetWidth(ColumnWidth * static_cast<float>(std::min(count, arrangement->columns))).SetScale(arrangement->scale);
    Calculator::ResetObjectList(grid);
    std::vector<Node> cells;
    cells.reserve(count);
    while (cells.size() < count) {
        cells.push_back(AddRow(grid));
    }
    return cells;
}

/// Turns the cell over, with its grade beneath.
void Flip(Node cell, const Staging& staging, int grade, Color color) {
    SoundManager::Add(staging.sound);
    Tween::Scale(cell.SetScale(PopScale), 1, PopSeconds);
    Tween::Opacity(cell.Child("back"), 0, PopSeconds);
    Tween::Opacity(cell.Child("portrait"), 1, staging.fade).Ease(Ease::OutCubic);
    Tween::Fade(cell.Child("grade").SetText(Localize::Get(fmt::format("외렙{}", grade))).SetColor(color.WithAlpha(0)),
                1, staging.fade);
}

/// The burst, the shaken table and the turning rays of the rarest grades.
void Strike(Node cell, const Staging& staging, Color color) {
    SoundManager::Add(SoundManager::ImpactStrike);
    Burst(staging.impact, cell);
    Calculator::ShakeObject(PopSeconds, staging.shake, Grid(), Vibrato);
    Tween::RotateBy(cell.Child("rays").SetColor(color).Show(), -360, RayTurnSeconds).Ease(Ease::Linear).Loop();
}

Routine Uncover(Node cell, std::string code) {
    const int grade = FaceInven::GetGradeNumber(code);
    const Staging staging = Stagings.at(static_cast<std::size_t>(grade - FirstDrawnGrade));
    const Color color = Calculator::ShowFaceFrameColor(grade);
    const std::string face = Calculator::GetFaceImageCodeFileName(code);
    DrawPortrait(cell.Child("portrait"), face, face);

    Tween::Fade(cell.Child("glow").SetColor(color.WithAlpha(0)), 1, std::max(staging.suspense, PopSeconds));
    if (staging.suspense > 0) {
        Calculator::ShakeObject(staging.suspense, TrembleStrength, cell, Vibrato);
        co_await WaitSeconds{staging.suspense};
    }
    Flip(cell, staging, grade, color);
    if (!staging.impact.empty()) {
        Strike(cell, staging, color);
    }
    if (staging.linger > 0) {
        co_await WaitSeconds{staging.linger};
    }
}

Routine CelebrateDuplicates(std::vector<Node> copies) {
    constexpr float BetweenCopiesSeconds = 0.25F;
    constexpr float NoticeSeconds = 0.5F;
    const std::size_t level = std::min(copies.size() - FewestDuplicates, DuplicateEffects.size() - 1);
    for (const Node cell : copies) {
        SoundManager::Add(SoundManager::duplicateFace);
        Burst(DuplicateEffects.at(level), cell);
        co_await WaitSeconds{BetweenCopiesSeconds};
    }
    Notification::Show(Localize::Get(fmt::format("중복{}", FewestDuplicates + level)));
    co_await WaitSeconds{NoticeSeconds};
}

/// The cells of each portrait that came often enough to be celebrated, in the order of their first copies.
std::vector<std::vector<Node>> Duplicates(std::span<const std::string> faces, std::span<const Node> cells) {
    std::vector<std::vector<Node>> copies(faces.size());
    for (std::size_t place = 0; place < faces.size(); ++place) {
        const auto first = std::ranges::find(faces, faces[place]) - faces.begin();
        copies[static_cast<std::size_t>(first)].push_back(cells[place]);
    }
    std::erase_if(copies, [](const std::vector<Node>& same) { return std::ssize(same) < FewestDuplicates; });
    return copies;
}

void Close() {
    SoundManager::Back();
    Objects::getFaceEffectPanel.Hide();
    Calculator::ResetObjectList(Grid());
}

const Handlers RevealHandlers{{"GainFace.Close", Close}};

}  // namespace

std::vector<std::string> SortFace(std::vector<std::string> faces) {
    std::erase_if(faces,
                  [](const std::string& code) { return std::ranges::count(FaceInven::GetFaceList(), code) == 0; });
    std::ranges::stable_sort(faces, {}, FaceInven::GetGradeNumber);
    return faces;
}

Routine GainFaceEffect(std::vector<std::string> faces) {
    faces = SortFace(std::move(faces));
    const Node panel = Objects::getFaceEffectPanel;
    const Node close = panel.Child("CloseButton").SetOpacity(0).Hide();
    const std::vector<Node> cells = DealCells(faces.size());
    Tween::Opacity(panel.SetOpacity(0).Show(), 1, BeatSeconds);
    co_await WaitSeconds{BeatSeconds};

    for (std::size_t place = 0; place < faces.size(); ++place) {
        co_await Uncover(cells[place], faces[place]);
        co_await WaitSeconds{BetweenCellsSeconds};
    }
    for (const std::vector<Node>& copies : Duplicates(faces, cells)) {
        co_await CelebrateDuplicates(copies);
    }
    co_await WaitSeconds{BeatSeconds};
    Tween::Opacity(close.Show(), 1, BeatSeconds);
}

}  // namespace quorvane::GainFace
