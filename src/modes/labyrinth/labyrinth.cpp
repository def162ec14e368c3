/*
 * Runs the labyrinth window: choosing a side to enter from, walking over explored cells and
 * starting fights in new ones. The position, the explored cells and the boss positions live in the
 * player's record, and ShowMap decides from them between the start menu and the map. A new
 * labyrinth comes from the server, after which the data is reloaded and the window closed and
 * opened again. A reset clears the record in memory and reopens the window in the same way.
 */
#include "modes/labyrinth/labyrinth.hpp"

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "data/game.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "modes/key_timers.hpp"
#include "modes/labyrinth/labyrinth_view.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

Node Part(std::string_view name) {
    return Objects::labyrinthPanel.Child(name);
}

void Open() {
    if (UnlockContents::CheckUnlockLabyrinth()) {
        SoundManager::Click();
        LabyrinthPanelButton::ShowLabyPanel();
    }
}

Routine Reopen() {
    constexpr float BeforeClosing = 0.1F;
    constexpr float BeforeOpening = 0.6F;

    co_await WaitSeconds{BeforeClosing};
    Calculator::OffPanel(Objects::labyrinthPanel);
    co_await WaitRealSeconds{BeforeOpening};
    // Going through Open checks the unlock again and ends in ShowMap, which draws from the record
    // as it is by then.
    Open();
}

/// The choice of an entrance, or else the map and the keys.
void ShowStartMenu(bool shown) {
    Part("bg").SetShown(shown);
    Part("map").SetShown(!shown);
    Part("keyCount").SetShown(!shown);
    // Hidden in both cases. ShowMap brings it back afterwards if a boss has been beaten.
    Part("LabyInitButton").Hide();
}

void MoveTo(LabyrinthCell cell) {
    Game::player->labyX = cell.x;
    Game::player->labyY = cell.y;
}

/// False when there is no labyrinth to step into.
bool SetStartPosition(const LabyrinthMap& map) {
    PlayerData& player = *Game::player;
    // Both lists empty is the state that ResetLabyrinthClick leaves behind. ShowMap then offers
    // the start menu.
    if (player.wentLaby.empty() && player.labyBossPosition.empty()) {
        return false;
    }
    const std::optional<LabyrinthCell> entrance = map.Entrance();
    if (!entrance) {
        SoundManager::Error();
        return false;
    }
    MoveTo(*entrance);
    // The old trail goes once the player stands on the entrance. ShowMap then enters that cell as
    // the first explored one.
    player.wentLaby.clear();
    // The answer is not waited for: the map is drawn from memory while the request is under way.
    Calculator::ExecuteCloudScript("SetLabyrinthPosition",
                                   {.parameter = entrance->Text(), .loadingPanel = true, .retry = true});
    return true;
}

void CellClick(int columns, int rows) {
    const LabyrinthMap map;
    // The arguments are offsets from the player, as BuildSquares set them. At (5, 5), the square
    // with columns -1 and rows 0 is cell (4, 5).
    const LabyrinthCell cell{map.Position().x + columns, map.Position().y + rows};
    // Explored cells can be clicked at whatever distance they are shown, and unexplored ones only
    // within reach. Walls do nothing.
    if (map.IsWall(cell) || !(map.IsExplored(cell) || map.IsWithinReach(cell))) {
        return;
    }
    SoundManager::Click();
    // This case comes before the key check, so walking back over explored ground needs no key.
    if (map.IsExplored(cell)) {
        // The server knows only where the last fight was won.
        MoveTo(cell);
        Labyrinth::ShowMap();
    } else if (Game::player->labyrinthKey < 1) {
        Notices::Problem("미열없음");
    } else if (const std::optional<int> level = map.MapLevelOf(cell)) {
        // The cell is not marked as explored here, and no key is taken. A cell without a level
        // starts no fight.
        SettingBattle::Labyrinth(cell.x, cell.y, *level);
    }
}

Routine ReloadAndReopen() {
    // By then the gateway has taken its own cover down.
    co_await WaitEndOfFrame{};
    Calculator::OnLoadingPanel();
    // Reopen waits for the reload to succeed, because the window is drawn from the data it brings.
    GetServerData::GetAllData({.andThen = [] { StartRoutine(Reopen()); }});
}

void ButtonStartPosition(PlayerData::StartPosition side) {
    const auto reloadAndReopen = [] { StartRoutine(ReloadAndReopen()); };
    // The side is sent as its number. The record in memory stays as it is until the reload that
    // follows the server's consent.
    Calculator::ExecuteCloudScript(
        "ResetLabyrinth", {.parameter = static_cast<int>(side), .loadingPanel = true, .onTrue = reloadAndReopen});
}

/// Forgets the labyrinth in memory only: the server keeps it until a side has been chosen.
void ResetLabyrinthClick() {
    MoveTo({});
    Game::player->wentLaby.clear();
    // This list must go along with the explored cells. If either held an entry, SetStartPosition
    // would look for an entrance instead of letting the player choose a side.
    Game::player->labyBossPosition.clear();
    StartRoutine(Reopen());
}

const Objects::OnFill SetUp{[] { Labyrinth::BuildSquares(CellClick); }};

const Handlers LabyrinthHandlers{
    {"LabyrinthPanelButton.OnClick", Open},
    {"Labyrinth.ButtonStartPosition", ButtonStartPosition},
    {"Labyrinth.ResetLabyrinthClick", ResetLabyrinthClick},
};

}  // namespace

void Labyrinth::ShowMap() {
    const LabyrinthMap map;
    // A start position is looked for only when the player has none, so an ordinary redraw neither
    // moves him nor calls the server.
    const bool inside = map.IsPlaced() || SetStartPosition(map);
    ShowStartMenu(!inside);
    if (!inside) {
        return;
    }
    // The check keeps a cell from being listed twice when the map is drawn again on the same spot.
    if (!map.IsExplored(map.Position())) {
        Game::player->wentLaby.push_back(map.Position().Text());
    }
    RenderLabyrinthKeyCount();
    DisplayMapWithPlayer(map);
    Part("LabyInitButton").SetShown(map.IsAnyBossBeaten());
}

void Labyrinth::RedrawShownMap() {
    // Without this test, a reload would draw the map, and perhaps set a start position, behind
    // another window.
    if (Part("map").IsVisible()) {
        ShowMap();
    }
}

void Labyrinth::RenderLabyrinthKeyCount() {
    Part("keyCount/text").SetText(GetLabyrinthKeyCountString());
}

std::string Labyrinth::GetLabyrinthKeyCountString() {
    return KeyCountText(Game::player->labyrinthKey, Game::player->labyrinthKeyMax);
}

void LabyrinthPanelButton::ShowLabyPanel() {
    Calculator::OnPanel(Objects::labyrinthPanel);
    Labyrinth::ShowMap();
}

}  // namespace quorvane
