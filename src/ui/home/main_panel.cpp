/*
 * Prepares the home screen each time it is shown, and matches the locks to the player's progress.
 * Two tables pair buttons with gate functions, and SetActiveFalseLockButton asks every gate again
 * on each call. The hints on the tiles are written separately, by the OnFill callback. OnMainPanel
 * is a routine: it shows the panel, lets the frame end, refreshes the contents, and only later
 * announces a new bounty.
 */
#include "ui/home/main_panel.hpp"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "characters/set_character_data.hpp"
#include "characters/skills/render_skill_list.hpp"
#include "data/game.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "modes/quests/quest.hpp"
#include "modes/quests/quest_view.hpp"
#include "platform/shutdown.hpp"
#include "ui/home/main_status.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {

// Stays raised until OnMainPanel announces it and lowers it again.
bool Alerts::newBounty = false;

namespace {

using namespace UnlockContents;

const ResetAtShutdown Reset{Alerts::newBounty};

constexpr float EventIconDelay = 1.5F;
constexpr float BountyNoticeDelay = 2;

using Gate = bool (*)(const PlayerData&, const Tables&);

/// A tile of the home screen. Its lock mark says what opens it: a text, and the tunable number that goes into it.
struct LockedTile {
    std::string_view button;
    // Returns true once the content is open; the lock mark shows the opposite.
    Gate isOpen;
    // A language key. Its text is a format pattern that receives the threshold.
    std::string_view hint;
    // Serves only the hint. The lock itself depends on the gate, so the number shown and the
    // gate's condition have to agree.
    std::string_view threshold;
};

// RaidButton and MonsterCastleButton share one gate and one number, so they open together.
constexpr auto LockedTiles = std::to_array<LockedTile>({
    {"DailyQuestButton", CheckUnlockDailyQuestPanel, "홈:퀘스트조건", "dailyQuestUnlock"},
    {"ShopButton", CheckUnlockEquipment, "홈:퀘스트조건", "equipUnlock"},
    {"CraftingButton", CheckUnlockCrafting, "홈:퀘스트조건", "craftingUnlock"},
    {"BossStageButton", CheckUnlockBounty, "홈:스테이지조건", "bountyUnlock"},
    {"RaidButton", CheckUnlockRaid, "홈:컨텐츠조건", "raidUnlock"},
    {"MonsterCastleButton", CheckUnlockRaid, "홈:컨텐츠조건", "raidUnlock"},
    {"LabyrinthButton", CheckUnlockLabyrinth, "홈:컨텐츠조건", "labyUnlock"},
    {"TowerButton", CheckUnlockTower, "홈:레벨조건", "towerUnlock"},
    {"ArenaButton", CheckUnlockArena, "홈:컨텐츠조건", "arenaUnlock"},
    {"ExpDungeonButton", CheckUnlockExpDungeon, "홈:컨텐츠조건", "expDungeonUnlock"},
    {"TreasureDungeonButton", CheckUnlockGoldDungeon, "홈:컨텐츠조건", "goldDungeonUnlock"},
    {"JewelDungeonButton", CheckUnlockJewelDungeon, "홈:퀘스트조건", "jewelDungeonUnlock"},
});

/// A button of another window.
struct LockedButton {
    // A pointer, because the table is built at compile time while the node it names is read only
    // when the locks are refreshed.
    const Node* window;
    std::string_view button;
    Gate isOpen;
};

constexpr auto LockedButtons = std::to_array<LockedButton>({
    {&Objects::charactersPanel, "CharacterEquipButton", CheckUnlockEquipment},
    {&Objects::charactersPanel, "CharacterJewelButton", CheckUnlockJewel},
    {&Objects::charactersPanel, "AwakenButton", CheckUnlockAwaken},
    {&Objects::charactersPanel, "CharacterTalentButton", CheckUnlockTalent},
    {&Objects::itemPanel, "CharacterEquipButton", CheckUnlockEquipment},
    {&Objects::itemPanel, "CharacterJewelButton", CheckUnlockJewel},
});

Node LockMarkOf(const LockedTile& tile) {
    return Objects::mainPanel.Descendant(tile.button).Child("lockImage");
}

// The icon is hidden first, so one left from an earlier visit does not show during the delay. The
// event is checked after the wait, not before it.
Routine RenderGameEvent() {
    const Node icon = Objects::mainPanel.Child("EventIcon-DoubleBounty").Hide();
    co_await WaitSeconds{EventIconDelay};
    icon.SetShown(GameEvent::CheckDoubleBounty());
}

void ViewDoubleBounty() {
    if (GameEvent::doubleBounty) {
        SoundManager::Click();
        Notification::Show(GameEvent::DoubleBountyNotice(), true);
    }
}

void WriteLockHints() {
    for (const LockedTile& tile : LockedTiles) {
        const int threshold = Calculator::GetIntVariousData(tile.threshold);
        // The pattern is known only at run time, hence fmt::runtime. A pattern "Quest {}" with a
        // threshold of 12 gives "Quest 12"; a malformed one, or one that asks for a second value,
        // makes fmt throw.
        LockMarkOf(tile).Child("hint").SetText(fmt::format(fmt::runtime(Localize::Get(tile.hint)), threshold));
    }
}

const Objects::OnFill SetUp{WriteLockHints};
const Handlers MainPanelHandlers{{"GameEvent.ViewDoubleBounty", ViewDoubleBounty}};

}  // namespace

Routine MainPanel::OnMainPanel() {
    Objects::mainPanel.Show();
    co_await WaitEndOfFrame{};
    Quest::OnOffCompleteQuestButtonEffect();
    SetActiveFalseLockButton();
    // Started without awaiting it, since its 1.5 seconds would otherwise hold back the skill list,
    // the settings and the music.
    StartRoutine(RenderGameEvent());
    RenderSkillList::RenderCharacterSkillList();
    UISetting::Set();
    SoundManager::BGM(SoundManager::menuBgm);

    co_await WaitRealSeconds{BountyNoticeDelay};
    // Reads and clears the flag in one step, so each raising is announced once. As this comes
    // after the wait, a bounty that arrives during those two seconds is still included.
    if (std::exchange(Alerts::newBounty, false)) {
        Notification::Show(Localize::Get("새현상금"));
        SoundManager::Ok();
    }
}

// Sets every mark to shown or hidden explicitly, so it can be called again whenever progress
// changes. It also stores the promotion gate's answer in SetCharacterData.
void MainPanel::SetActiveFalseLockButton() {
    for (const LockedTile& tile : LockedTiles) {
        LockMarkOf(tile).SetShown(!tile.isOpen(*Game::player, Game::tables));
    }
    for (const auto& [window, button, isOpen] : LockedButtons) {
        window->FindDescendant(button).Child("lockImage").SetShown(!isOpen(*Game::player, Game::tables));
    }
    SetCharacterData::unlockPromotion = CheckUnlockPromotion();
    Objects::selectSortiePanel.FindDescendant("TemporaryTargetSet").SetShown(UnlockAdvancedSetting());
    Objects::mainPanel.Child("SmallMenuHorizontal/SpecialShopButton").SetShown(CheckUnlockSpecialShop());
    // Until then it would lead nowhere.
    Objects::shopPanel.Descendant("GainGoldButton").SetShown(CheckUnlockSpecialShop());
}

// Does nothing while the home screen is not visible, so the important quests do not appear over
// another screen.
void MainPanel::OnUncovered() {
    if (Objects::mainPanel.IsVisible()) {
        QuestView::ShowImportantQuests();
    }
}

}  // namespace quorvane
