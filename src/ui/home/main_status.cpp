/*
 * Writes the player's state onto the home screen's nodes. `UISetting::Set` makes the wide refresh
 * and ends by way of `ActivateRedPointCondition`, which can also run alone when just a badge may
 * have changed. `ShowSimpleMain` is not part of `Set`, so a new name, portrait or key count needs
 * its own call. The player is read afresh from `Game::player` on each call, so that must point to
 * a player first.
 */
#include "ui/home/main_status.hpp"

#include <string_view>

#include <fmt/format.h>

#include "backend/account/mail_box.hpp"
#include "characters/set_character_data.hpp"
#include "data/face_rewards.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "modes/arena/arena_panel.hpp"
#include "modes/labyrinth/labyrinth.hpp"
#include "modes/quests/quest_view.hpp"
#include "ui/components.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using namespace UnlockContents;

constexpr int ChatLinkLevel = 5;
constexpr int BountyBadgeLevel = 15;
constexpr int LastGuidedQuest = 1;
constexpr std::string_view DefaultFace = "1 (3)";

// Passing false hides the mark, so a condition that has lapsed clears its badge on the next
// refresh.
void SetBadge(Node window, std::string_view button, bool lit) {
    window.FindDescendant(button).Child("redpoint").SetShown(lit);
}

/// They come back with each new day.
void ShowTicketButtons(const PlayerData& player) {
    const bool open = CheckUnlockDailyTicket();
    // With a limit of 3 the ad button shows at 0, 1 and 2 tickets taken and goes at 3.
    const int adLimit = Calculator::GetIntVariousData("adGoldDungeonTicketLimit");
    dailyTicketButton.SetShown(open && !player.dailyTicket);
    adGetGoldDungeonTicketButton.SetShown(open && player.adGoldTicket < adLimit);
}

void UpdateStageProgressView(int clearedStage) {
    constexpr float GlideSeconds = 2;
    const int stageMax = Calculator::GetIntVariousData("StageMax");
    // The bar's width is read below, so its layout has to be settled first.
    const Node bar = stageViewPanel.FindDescendant("ProgressBar").LayOutNow();
    // The casts keep the fraction: stage 30 of 120 gives 0.25, which puts the icon at 200 on a bar
    // 800 wide. `StageMax` is the divisor here and in the percentage, so it must not be 0.
    const float progress = static_cast<float>(clearedStage) / static_cast<float>(stageMax);
    Tween::MoveX(bar.Child("nowPositionIcon"), bar.Size().x * progress, GlideSeconds);
    // Multiplies before dividing and rounds down: 119 of 120 gives 11900 / 120 = 99, so 100% waits
    // for the last stage.
    bar.Child("image/text").SetText(fmt::format("{} {}%", Localize::Get("진행도"), clearedStage * 100 / stageMax));
}

// At 0 cleared quests the quest button's emphasis is switched on, at 1 nothing changes, and from 2
// on the guide text is hidden.
void GuideNewcomer(int clearedQuest) {
    if (clearedQuest > LastGuidedQuest) {
        mainPanel.Child("MenuMovingGuideTextImage").Hide();
    }
    if (clearedQuest == 0) {
        HomePartObject(HomePart::Quest).Child("QuestButton").Get<RepeatColorEmphasis>().SetEnabled(true);
    }
}

// A locked mode has its image hidden but its count only emptied.
void ShowKeys(Node image, Node count, bool unlocked, std::string text) {
    image.SetShown(unlocked);
    count.SetText(unlocked ? std::move(text) : "");
}

const Handlers StatusHandlers{{"ShowPlayerPanel.FaceClick", SetCharacterData::LoadPanelAndFirstIndexClick}};

}  // namespace

void UISetting::Set() {
    const PlayerData& player = *Game::player;
    Calculator::SetCreateCharacterButtonColor();
    QuestView::ShowImportantQuests();
    ShowTicketButtons(player);

    const bool chat = GameEvent::discordButtonAvailable && Calculator::GetCharactersHighestLevel() >= ChatLinkLevel;
    discordButton.SetShown(chat);
    discordButton2.SetShown(chat);

    UpdateStageProgressView(player.clearedStage);
    ActivateRedPointCondition();
    GuideNewcomer(player.clearedQuest);
}

void UISetting::ActivateRedPointCondition() {
    const PlayerData& player = *Game::player;
    SetBadge(mainPanel, "MailBoxButton", MailBox::HasUnseenMail());

    // One condition drives four badges, so the trail from the home screen to the draw button
    // lights up and goes out as a whole.
    const bool freeDraw = !player.dailyGetFace && CheckUnlockFace() && GameEvent::getFaceAvailable;
    SetBadge(mainPanel, "CharactersButton", freeDraw);
    SetBadge(charactersPanel, "FaceFrame", freeDraw);
    SetBadge(selectFacePanel, "FaceGainButton", freeDraw);
    SetBadge(gainFacePanel, "AdDailyGetFaceButton", freeDraw);

    // The level counts on top of the unlock: at level 14 the badge stays dark even with tickets in
    // hand.
    SetBadge(
        mainPanel, "BossStageButton",
        Calculator::GetCharactersHighestLevel() >= BountyBadgeLevel && CheckUnlockBounty() && player.bountyTicket > 0);
    SetBadge(mainPanel, "DailyQuestButton", !player.dailyReward && CheckUnlockDailyQuestPanel());
    SetBadge(selectFacePanel, "FaceCollectViewButton",
             FaceRewards::IsAnyRewardDue(player.faceInven) ||
                 FaceRewards::IsGradeRewardDue(player.faceInven, player.collectionReward));
    SetBadge(mainPanel, "TowerButton", player.getTowerReward == 0 && CheckUnlockTower());
}

void ShowPlayerPanel::ShowSimpleMain() {
    const PlayerData& player = *Game::player;
    const Node field = mainPanel.Child("playerField");

    // The portrait is the first character's. The emptiness test must come first, since `front()`
    // on an empty list is undefined.
    const bool hasFace = !player.characters.empty() && !player.characters.front()->face.empty();
    const std::string_view face = hasFace ? std::string_view{player.characters.front()->face} : DefaultFace;
    DrawPortrait(field.Child("characterImage"), face, face);
    field.Child("playername").SetLiteralText(player.name);

    // The holder shows if either mode is unlocked; each key inside then decides for itself.
    const Node keys = field.Child("keys").SetShown(CheckUnlockArena() || CheckUnlockLabyrinth());
    ShowKeys(keys.Child("arenaKeyImage"), keys.Child("arenaKeyCountView"), CheckUnlockArena(),
             ArenaPanel::GetArenaKeyCountString());
    ShowKeys(keys.Child("labyrinthKeyImage"), keys.Child("labyrinthKeyCountView"), CheckUnlockLabyrinth(),
             Labyrinth::GetLabyrinthKeyCountString());
}

}  // namespace quorvane
