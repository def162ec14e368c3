/*
 * Turns the player's choice into the pending battle and opens the set-up window for it. Each entry
 * point first stores what identifies the battle, such as a code, an arena number, a position or a
 * level, and then calls Prepare, which sets the type, loads the party and draws the window. That
 * order matters, because the enemy cards are drawn from the pending waves. A missing ticket or fee
 * only puts a line in the window; Explore is the one entry that can turn the player away.
 */
#include "battleflow/entry/setting_battle.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enemy_waves.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "characters/characters_window.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/labyrinth_map.hpp"
#include "data/stage_groups.hpp"
#include "platform/preferences.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane::SettingBattle {
namespace {

using EnterBattle::sortiePartyCharactersId;

constexpr std::size_t DefaultPartySize = 3;
constexpr std::size_t MaxEnemyCards = 5;
/// The unknown-enemy mark and the card template.
constexpr int FixedPreviewChildren = 2;
constexpr int RepeatLevel = 3;
constexpr int Repeat50AndBoosterLevel = 10;
constexpr int MaxFullItemKinds = 3;

void InputSortieIndexInOrder() {
    for (const CharacterPtr& character : Game::player->characters) {
        // Fills up to three places in roster order; a smaller roster gives a smaller party.
        if (sortiePartyCharactersId.size() < DefaultPartySize) {
            sortiePartyCharactersId.push_back(character->id);
        }
    }
}

void SetLastSortie(std::string_view key) {
    sortiePartyCharactersId = SplitNonEmpty(Preferences::GetString(key), ",");
    // The default party steps in only when the saved text yields no id at all. Ids that no longer
    // belong to anyone are dropped later, in ShowSortieCharacters.
    if (sortiePartyCharactersId.empty()) {
        InputSortieIndexInOrder();
    }
}

void ShowDungeonNameText(const std::string& text) {
    Objects::dungeonNameBannerText.SetText(text);
    Objects::battlePanelBattleNameText.SetText(text);
}

void ShowModeButtons(const BattleMode& mode) {
    const int level = Calculator::GetCharactersHighestLevel();
    const bool isDungeon = mode.dungeon != nullptr;
    const bool seasoned = level >= Repeat50AndBoosterLevel;
    Objects::repeatBattleButton.SetShown(mode.Repeats() && level >= RepeatLevel)
        .Child("text2")
        .SetText(fmt::format("×{}", mode.repeatRun));
    // The long run has to be longer than the ordinary one, or the two buttons would offer the same
    // thing.
    Objects::repeatBattle50Button.SetShown(mode.repeat50Run > mode.repeatRun && seasoned);
    // Dungeons can be repeated too, yet the booster is left out there, since it concerns stage
    // battles.
    Objects::expBoosterButton.SetShown(mode.Repeats() && !isDungeon && seasoned);
    Objects::noTicketStopButton.SetShown(isDungeon);
    Objects::helperButton.SetShown(isDungeon);
    RepeatBattle::ShowSwitches();
}

void AddEnemyCard(const CharacterPtr& enemy, bool isArena) {
    const Node card = Objects::enemyCharacterPreviewFace.Clone().Show();
    // Those whose names are drawn by chance go by their class until the fight.
    const bool isNameless = enemy->HasRandomName();
    const BattlerPtr battler = MakeBattler(*enemy);
    CharactersWindow::FillCard(card, battler);
    card.Child("clasIconHorizon").SetShown(isArena);
    card.Child("UnderTextName")
        .SetText(isNameless ? Calculator::GetClassName(Calculator::GetHighestClass(*battler)) : battler->ShowName());
    // The card is filled from the battler, but the preview is handed the character that the
    // battler was made from.
    card.Get<CharacterPreview>().character = enemy;
}

/// Shows the last wave, where the boss stands. What the tower and the labyrinth hold is not known beforehand.
void RenderEnemyView(BattleType type) {
    // The labyrinth is not even asked for its waves. An empty list then brings up the
    // unknown-enemy mark below.
    const std::vector<Wave> waves = type == BattleType::Labyrinth ? std::vector<Wave>{} : EnterBattle::PendingWaves(0);
    Wave shown = waves.empty() ? Wave{} : waves.back();
    // The minimum keeps resize from growing the wave. A wave of three stretched to five would end
    // in two null characters, which AddEnemyCard would dereference. A wave of seven keeps its
    // first five.
    shown.resize(std::min(shown.size(), MaxEnemyCards));

    // Only the cards of the last preview go. The template must survive, because AddEnemyCard
    // clones it.
    Objects::enemyPreview.DestroyChildren(FixedPreviewChildren);
    Objects::randomEnemyIcon.SetShown(shown.empty());
    for (const CharacterPtr& enemy : shown) {
        AddEnemyCard(enemy, type == BattleType::ArenaRival || type == BattleType::ArenaPvP);
    }
    // The caption says that the cards are the last wave, or a player takes them for the first.
    Objects::selectSortiePanel.Descendant("WaveCountText")
        .SetText(waves.size() > 1 ? fmt::format(fmt::runtime(Localize::Get("출전적:마지막웨이브")), waves.size()) : "");
}

/// `alertKey` names a line that informs the player and stops nothing.
void Prepare(BattleType type, const std::string& title, std::string_view alertKey = {}) {
    const BattleMode& mode = BattleModeOf(type);
    // The type is set before the party is drawn, because MaxParty reads it to tell how many slots
    // there are.
    EnterBattle::battleType = type;
    Battle::state.testBattle = false;
    SetLastSortie(mode.lastPartyKey);

    Objects::enterBattleButton.SetInteractable(true);
    Objects::settingBattleNoTicketText.SetText(alertKey.empty() ? "" : Localize::Get(alertKey));
    ShowDungeonNameText(title);
    ShowModeButtons(mode);
    // The legend gives way to an alert or to an open simple menu. Its wording is set separately,
    // in ShowSortieCharacters.
    Objects::selectSortiePanel.Descendant("SlotLegendText")
        .SetShown(alertKey.empty() && std::ranges::none_of(Objects::sortiePanelSimpleMenu.Children(), &Node::IsShown));
    SortieCharacters::ShowSortieCharacters();
    RenderEnemyView(type);
    // The window opens last, when everything in it already belongs to the new battle.
    Calculator::OnPanel(Objects::selectSortiePanel);
}

void PrepareDungeon(BattleType type, int level) {
    const BattleMode& mode = BattleModeOf(type);
    // The clamped level is both stored and used from here on. If the last level were 20, a request
    // for 25 would store 20, check the fee of 20 and show 20 in the title.
    level = EnterBattle::dungeonLevel = std::min(level, Dungeon::MaxLevel);
    std::string_view alertKey;
    // The ticket is looked at first, so a player who lacks both the ticket and the fee reads only
    // about the ticket.
    if (Game::player->itemList.GetItemCount(mode.dungeon->ticket) <= 0) {
        alertKey = mode.ticketNeeded;
    } else if (Game::player->money < Dungeons::Fee(level)) {
        alertKey = "던전입장료없음";
    }
    Prepare(type, fmt::format("{} {}", Localize::Get(mode.dungeon->name), level), alertKey);
}

}  // namespace

void Stage(const std::string& dungeonCode) {
    EnterBattle::dungeonCode = dungeonCode;
    Prepare(BattleType::Stage, Calculator::GetStageNumberName(ParseInt(dungeonCode)));
}

void Boss(const std::string& dungeonCode) {
    EnterBattle::dungeonCode = dungeonCode;
    const int code = ParseInt(dungeonCode);
    // Only a boss already beaten calls for a bounty ticket. With `clearedBoss` at 4 and no
    // tickets, boss 4 brings the warning and boss 5 does not.
    const bool unpaid = code <= Game::player->clearedBoss && Game::player->bountyTicket <= 0;
    Prepare(BattleType::BossStage, Game::bossStageDB.GetStageNameLanguage(code), unpaid ? "현상권없음경고" : "");
}

void Raid(const std::string& dungeonCode) {
    EnterBattle::dungeonCode = dungeonCode;
    Prepare(BattleType::RaidBattle, Game::raidStageDB.GetStageNameLanguage(ParseInt(dungeonCode)));
}

void GotoArenaRival(int rivalNumber) {
    EnterBattle::arenaNumber = rivalNumber;
    Prepare(BattleType::ArenaRival, Localize::Get("투기장"));
}

void GotoArenaPvP(int buttonNumber) {
    EnterBattle::arenaNumber = buttonNumber;
    Prepare(BattleType::ArenaPvP, Localize::Get("투기장"));
}

void Labyrinth(int x, int y, int mapLevel) {
    Battle::state.labyX = x;
    Battle::state.labyY = y;
    EnterBattle::labyrinthMapLevel = mapLevel;
    // The line for the boss square uses the alert's place in the window, so it also hides the slot
    // legend.
    Prepare(BattleType::Labyrinth, Localize::Get("미궁"), mapLevel == MapLevel::Boss ? "미궁보스클리어시" : "");
}

void Tower() {
    Prepare(BattleType::Tower, Localize::Get("한계의탑"));
}

void Explore() {
    // This count stops the player only above the limit: 3 still passes and 4 does not. The second
    // count below merely gives notice, and the window opens all the same.
    if (ItemList::CheckMaxInventoryItem(true) > MaxFullItemKinds) {
        Notices::Problem("아이템정리바람");
        return;
    }
    if (ItemList::CheckMaxInventoryItem(false) > 0) {
        Notices::Problem("아이템꽉차기직전");
    }
    Prepare(BattleType::Explore, Localize::Get("탐험"));
}

void JewelDungeon(int level) {
    PrepareDungeon(BattleType::JewelDungeon, level);
}

void TreasureDungeon(int level) {
    PrepareDungeon(BattleType::GoldDungeon, level);
}

void WitchDungeon(int level) {
    PrepareDungeon(BattleType::WitchDungeon, level);
}

void ExpDungeon(int level) {
    PrepareDungeon(BattleType::ExpDungeon, level);
}

}  // namespace quorvane::SettingBattle
