// The window in which portraits are drawn.

#include "characters/faces/gain_face.hpp"

#include <array>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "data/face_draws.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using FaceDraws::Draw;

constexpr int DrawUnlockLevel = 20;
constexpr Color SpentTint{0.4F, 0.4F, 0.4F, 1};
constexpr float SealAlpha = 174.0F / 255;
constexpr float UnsealSeconds = 1.5F;

struct DrawButton {
    std::string_view name;
    Draw draw;
};

// SetUpButtons and ReshowingGainFacePanel both walk this table, so a draw added here gets its
// click, labels and tint together, provided the panel has a node of that name.
constexpr std::array<DrawButton, 4> DrawButtons{{{"goldUse2Button", FaceDraws::Gold2},
                                                 {"goldUse20Button", FaceDraws::Gold20},
                                                 {"faceStUse1Button", FaceDraws::Stone1},
                                                 {"faceStUse10Button", FaceDraws::Stone10}}};

Node Part(std::string_view name) {
    return Objects::gainFacePanel.Descendant(name);
}

// A balance equal to the price is enough. Buy and the tint of the buttons share this test, so a
// dimmed button is one that Buy would refuse at that balance.
bool CanPay(const Draw& draw) {
    const PlayerData& player = *Game::player;
    return (draw.paidWith == FaceDraws::Gold ? player.money : player.itemList.faceStone) >= draw.price;
}

void Buy(const Draw& draw) {
    if (!CheckInService(GameEvent::getFaceAvailable)) {
        return;
    }
    if (!CanPay(draw)) {
        Notification::NotifyErrorSound(draw.paidWith == FaceDraws::Gold ? "돈부족" : "아이템부족");
        return;
    }
    SoundManager::Click();
    // Nothing is deducted here; after success the new balance comes with the reload.
    Calculator::ExecuteCloudScript(std::string{draw.function},
                                   {.loadingPanel = true, .onTrue = [] { GetServerData::GetAllData(); }});
}

void PutBackSeals() {
    for (const Node seal : {Part("Seal1"), Part("Seal2")}) {
        // A fade begun by TakeOffSeal may still be running if the window is reopened within 1.5
        // seconds. Left alive, it would go on lowering the opacity and then hide the seal just put
        // back.
        Tween::KillAll(seal);
        seal.SetAlpha(SealAlpha).SetOpacity(1).SetPointerMode(PointerMode::Auto).Show();
    }
}

void TakeOffSeal(Node seal) {
    SoundManager::Click();
    SoundManager::LoadAndAdd("Card_Game_Achievement_Whoosh_Reverse_02");
    // The seal lets the pointer through at once, without waiting for the fade to end. The effect
    // is hidden before it is shown so that it appears anew even if an earlier unsealing left it
    // visible.
    seal.SetPointerMode(PointerMode::Pass).Nearest("unsealEffect").Hide().Show();
    Tween::Opacity(seal, 0, UnsealSeconds).OnComplete([seal] { seal.Hide(); });
}

void Open() {
    SoundManager::Click();
    // The highest level among the characters decides, so one character at 20 opens the window
    // whichever is selected.
    if (Calculator::GetCharactersHighestLevel() < DrawUnlockLevel) {
        Notification::NotifyErrorSound("캐렙20요구");
        return;
    }
    Calculator::OnPanel(Objects::gainFacePanel);
    GainFacePanelButton::ReshowingGainFacePanel();
    PutBackSeals();
}

void SetUpButtons() {
    for (const auto& [name, draw] : DrawButtons) {
        // The click handler keeps its own copy of the draw. Labels and prices are written only
        // here, while the tint, which depends on the balance, is left to ReshowingGainFacePanel.
        const Node button = Part(name).OnClick([draw] { Buy(draw); });
        button.Child("count").SetText(Localize::Counted(Localize::Get("외형뽑기"), std::to_string(draw.portraits)));
        button.Child("price").SetText(Calculator::PointWrite(draw.price));
    }
}

const Objects::OnFill SetUp{SetUpButtons};
const Handlers DrawHandlers{{"GainFacePanelButton.OnClick", Open}, {"TakeOffSealEffectButton.OnClick", TakeOffSeal}};

}  // namespace

// The player has already been told when this returns false, so callers simply stop.
bool CheckInService(bool available) {
    if (!available) {
        Notices::Problem("점검중");
    }
    return available;
}

void GainFacePanelButton::ReshowingGainFacePanel() {
    const PlayerData& player = *Game::player;
    const int portraits = FaceDraws::DailyPortraits();
    // Steps count from 1 at the fewest daily portraits: if the fewest were 3, having 5 would give
    // step 3. At the most there is no further step and the hint is emptied.
    const int nextStep = portraits - FaceDraws::FewestDailyPortraits + 1;
    Part("dailyGetFaceIncreaseWayText")
        .SetText(portraits < FaceDraws::MostDailyPortraits ? Localize::Get(fmt::format("외획늘리기{}", nextStep)) : "");
    const Node daily = Part("AdDailyGetFaceButton").SetColor(player.dailyGetFace ? SpentTint : Colors::White);
    daily.Child("countImage").SetText(fmt::format("×{}", portraits));

    Part("stoneSummon").Descendant("countText").SetText(Calculator::PointWrite(player.itemList.faceStone));
    for (const auto& [name, draw] : DrawButtons) {
        // Only the colour changes: a dimmed button can still be clicked, and Buy then says what is
        // lacking.
        Part(name).SetColor(CanPay(draw) ? Colors::White : SpentTint);
    }
}

}  // namespace quorvane
