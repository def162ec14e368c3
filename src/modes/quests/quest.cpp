// The quest window: its four groups, their locks, and the page that the three chains share.

#include "modes/quests/quest.hpp"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "modes/quests/quest_claims.hpp"
#include "modes/quests/quest_goals.hpp"
#include "modes/quests/quest_looks.hpp"
#include "platform/shutdown.hpp"
#include "ui/components.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Quest {

// Read through CurrentRunMemory, which hands it to the tests of the main and contents quests.
bool exploreGetItem = false;

namespace {

/// Numbered as the objects of the scene are.
enum class Group : std::uint8_t { Main = 1, Stages, Contents, Achievements };
constexpr std::array Groups{Group::Main, Group::Stages, Group::Contents, Group::Achievements};
// The groups that share the quest page. Achievements are left out, since they have a list of their
// own and no claim button on the page.
constexpr std::array Chains{Group::Main, Group::Stages, Group::Contents};

constexpr float LockedAlpha = 0.7F;
constexpr Color LockedLabel = Color::FromBytes(97, 97, 97);
constexpr Color UnlockedLabel = Color::FromBytes(199, 199, 199);
constexpr Color VisitedButton = Color::FromBytes(255, 255, 255, 215);

/// Empty from the moment that a claim closes the window.
std::optional<Group> shownGroup;
const ResetAtShutdown Reset{exploreGetItem, shownGroup};

Node Part(std::string_view name) {
    return Objects::questPanel.Descendant(name);
}

// The enum's value is part of the object's name: Stages is "questGroup2". Renumbering the enum
// breaks this lookup and that of ClaimButton.
Node GroupButton(Group group) {
    return Part(fmt::format("questGroup{}", static_cast<int>(group)));
}

Node ClaimButton(Group chain) {
    return Part(fmt::format("Group{}CompleteButton", static_cast<int>(chain)));
}

Node GetQuestButton() {
    return HomePartObject(HomePart::Quest).Child("QuestButton");
}

void SetButtonEffect(bool on) {
    const Node glow = GetQuestButton().Child("activateImage").SetShown(on);
    if (on) {
        RepeatFadingImage::Set(glow);
    } else {
        RepeatFadingImage::Stop(glow);
    }
}

// Main and Stages pass both lines and are open at all times; the other two each depend on one
// condition.
bool IsOpen(Group group) {
    return (group != Group::Contents || CheckContentsUnlockQuestCondition()) &&
           (group != Group::Achievements || CheckAchievementQuestCondition());
}

void ShowLock(Group group, bool locked) {
    const Node button = GroupButton(group).SetAlpha(locked ? LockedAlpha : 1);
    // The mark's alpha is set back to 1 because UnlockEffect fades it to 0, and a lock shown again
    // would otherwise stay invisible.
    button.Child("lockimage").SetShown(locked).SetAlpha(1);
    button.Child("text").SetColor(locked ? LockedLabel : UnlockedLabel);
}

// One cleared contents quest is enough to take the lock mark off that group, whatever its
// condition says. Only the mark is decided here; SelectGroup goes by IsOpen.
void SetQuestGroupButtons() {
    ShowLock(Group::Contents, !IsOpen(Group::Contents) && Game::player->clearedContentsQuest <= 0);
    ShowLock(Group::Achievements, !IsOpen(Group::Achievements));
}

// Draws the group as locked although it is already open, so that the lock can be seen to go. The
// fade starts after 0.8 seconds and ends at 1.8.
Routine UnlockEffect(Group group) {
    constexpr float Delay = 0.8F;
    constexpr float Seconds = 1;

    ShowLock(group, true);
    co_await WaitSeconds{Delay};
    SoundManager::Add(SoundManager::LockSound);
    const Node button = GroupButton(group);
    Tween::Fade(button.Child("lockimage"), 0, Seconds);
    Tween::Fade(button, 1, Seconds);
    Tween::Tint(button.Child("text"), UnlockedLabel, Seconds);
}

/// Without its line breaks at the end, which would push a centred text off centre.
void ShowText(std::string_view name, std::string_view text) {
    // Whether the text is shown is decided before trimming, so only an empty text hides its
    // object.
    Part(name).SetText(std::string{Trim(text)}).SetShown(!text.empty());
}

// Fills the one page that the three chains share. Each part is set or hidden on every call, so
// nothing of the chain shown before is left behind.
void ShowGoal(Group chain, const QuestGoal& goal) {
    QuestLooks::ShowProgress(goal.claimed, goal.steps);
    Part("questEmblem").SetSprite(fmt::format("emblem/{}", goal.emblem));
    Part("questDoneMark").SetShown(goal.complete);
    ShowText("questTitleText", goal.complete ? QuestLooks::MarkedCompleted(goal.title, "green") : goal.title);
    ShowText("questText", goal.explanation);
    ShowText("questMiniText", goal.note);

    // Each chain has its own claim button in the same page, so the other two must be hidden or a
    // click could claim for the wrong chain.
    for (const Group each : Chains) {
        ClaimButton(each).SetShown(each == chain && goal.hasClaimButton);
    }
    QuestLooks::ShowClaimable(ClaimButton(chain), goal.complete);

    // The shortcut is offered only while there is still something to do and the goal names a place
    // to go.
    const Node jump = Part("fastMoveButton").SetShown(!goal.complete && !goal.jump.empty());
    // The goal is gone by the time of a click, so the handler keeps its own copy of the
    // destination.
    jump.OnClick([where = goal.jump] { FastMove::Onclick(where); });
}

// Records the group first, as RedrawQuestPanel later draws whichever group is held here. It does
// not test for locks; SelectGroup does so for a click.
void Render(Group group) {
    shownGroup = group;
    for (const Group each : Groups) {
        ShowSelected(GroupButton(each), each == group);
    }
    Part("questGroupName").SetText(GroupButton(group).Child("text").GetText());
    Part("questPage").SetShown(group != Group::Achievements);
    Part("SubQuestScrollView").SetShown(group == Group::Achievements);

    switch (group) {
        case Group::Main:
            return ShowGoal(group, MainGoal());
        case Group::Stages:
            return ShowGoal(group, StageGroupGoal());
        case Group::Contents:
            return ShowGoal(group, ContentsGoal());
        case Group::Achievements:
            return ShowAchievementQuestRender();
    }
}

/// What a locked group waits for, in the words of the home screen's lock marks.
std::string UnlockHint(Group group) {
    if (group == Group::Contents) {
        return fmt::format(fmt::runtime(Localize::Get("홈:퀘스트조건")),
                           Calculator::GetIntVariousData("contentsQuestUnlock"));
    }
    return fmt::format(fmt::runtime(Localize::Get("홈:컨텐츠조건")), ContentsSteps);
}

// A locked group leaves both the page and shownGroup as they were, and the player gets only the
// hint.
void SelectGroup(Group group) {
    SoundManager::Click();
    if (IsOpen(group)) {
        Render(group);
    } else {
        SoundManager::Error();
        Notification::Show(UnlockHint(group), true);
    }
}

void ClaimMainQuest() {
    if (!CheckQuest()) {
        Notification::NotifyErrorSound("퀘미완료알림");
        return;
    }
    SoundManager::Click();
    // The call is sent here and its answer comes later. The glow goes out at once, without waiting
    // to learn whether the claim was accepted.
    CheckAndReward();
    SetButtonEffect(false);
}

void ClaimStageGroup() {
    if (QuestClearStageGroup::GetCompleteCheck()) {
        CheckAndRewardStageGroup();
    } else {
        Notices::Problem("퀘미완료알림");
    }
}

void ClaimContentsQuest() {
    if (!CheckContentsQuest()) {
        Notification::NotifyErrorSound("퀘미완료알림");
        return;
    }
    SoundManager::Click();
    CheckAndRewardContentsQuest();
}

const Handlers QuestHandlers{
    {"Quest.LoadQuestPanel", ShowQuestPanel},      {"Quest.SelectGroup", SelectGroup},
    {"Quest.CompleteButton", ClaimMainQuest},      {"QuestClearStageGroup.CompleteButton", ClaimStageGroup},
    {"Quest.CompleteButton3", ClaimContentsQuest},
};

}  // namespace

// Gathers the facts that the quest tests need beyond the player's record. The jewel dungeon counts
// as soon as it is the current battle type, while the other two need a win.
RunMemory CurrentRunMemory() {
    return {.gotLoot = exploreGetItem,
            .jewelDungeonSetUp = EnterBattle::battleType == BattleType::JewelDungeon,
            .expDungeonWon = PlayRecords::isExpDungeonClear,
            .goldDungeonWon = PlayRecords::isGoldDungeonClear};
}

bool CheckQuest() {
    return CheckCondition(GetQuestData(), CurrentRunMemory());
}

bool CheckContentsQuest() {
    return CheckContentsStep(CurrentRunMemory());
}

// Opens on the main quests whichever group was shown last, then sets the locks, and only then
// starts an unlock effect, which has to draw over them.
void ShowQuestPanel() {
    Calculator::OnPanel(Objects::questPanel);
    OnQuestPanelAndRender();
    SetQuestGroupButtons();

    const PlayerData& player = *Game::player;
    // Equality, not "at least": the effect plays only while the main quests stand exactly at the
    // unlocking count and no contents quest is cleared. With a count of 10 it plays at 10 and no
    // longer at 11.
    if (player.clearedQuest == Calculator::GetIntVariousData("contentsQuestUnlock") &&
        player.clearedContentsQuest <= 0) {
        StartRoutine(UnlockEffect(Group::Contents));
    }
    // Plays at each opening until the first achievement is claimed.
    if (player.clearedContentsQuest == ContentsSteps && player.clearedAchievement.empty()) {
        StartRoutine(UnlockEffect(Group::Achievements));
    }

    const Node button = GetQuestButton();
    // The emphasis is switched off before the button gets its plain colour, so that the two do not
    // compete for it.
    button.Get<RepeatColorEmphasis>().SetEnabled(false);
    button.SetColor(VisitedButton);
}

// Goes through SelectGroup, so it also makes the click sound and sets shownGroup, even when the
// window is closed.
void OnQuestPanelAndRender() {
    SelectGroup(Group::Main);
}

void RedrawQuestPanel() {
    // Both tests matter. After a claim shownGroup is empty, so the reload that follows draws
    // nothing; and a group may be held while the window itself is hidden.
    if (shownGroup && Objects::questPanel.IsShown()) {
        Render(*shownGroup);
        SetQuestGroupButtons();
    }
}

void CloseQuestPanel() {
    shownGroup.reset();
    Calculator::OffPanel(Objects::questPanel);
}

void OnOffCompleteQuestButtonEffect() {
    SetButtonEffect(CheckQuest());
}

}  // namespace quorvane::Quest
