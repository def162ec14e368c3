/*
 * Shows the arena window and switches it between the ladder of rivals and the list of other
 * players. It opens on the ladder with the counters freshly drawn. Which view is showing is not
 * stored separately: the switch reads it from the visibility of the players' list and turns it
 * round. Opponents are requested only on the way to that list, and LoadOpponentsOnce keeps
 * repeated switching from drawing a new set.
 */
#include "modes/arena/arena_panel.hpp"

#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "modes/arena/rival_ladder.hpp"
#include "modes/key_timers.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

Node Part(std::string_view path) {
    return Objects::arenaPanel.Child(path);
}

/// The other players, or else the ladder. The switch names the view that it leads to.
void ShowPlayersView(bool players) {
    Part("Scroll View").SetShown(!players);
    Part("UserScrollView").SetShown(players);
    Part("RefreshButton").SetShown(players);
    Part("ViewTitle").SetText(Localize::Get(players ? "투기장:대전" : "라이벌"));
    Part("ViewHint").SetText(Localize::Get(players ? "투기장:대전설명" : "투기장:라이벌설명"));
    Part("LoadArenaUserButton").SetText(Localize::Get(players ? "라이벌" : "투기장:대전버튼"));
}

void LoadArenaUser() {
    SoundManager::Click();
    // Tested before the view is touched, so a refusal leaves the window as it is.
    if (!GameEvent::arenaPvPAvailable) {
        Notification::Show(Localize::Get("점검중") + "\n" + Localize::Get("준비중"), true);
        SoundManager::Error();
        return;
    }
    // Has to be read before ShowPlayersView changes it; the list being hidden means that this
    // press leads to it.
    const bool players = !Part("UserScrollView").IsShown();
    ShowPlayersView(players);
    if (players) {
        ArenaPanel::LoadOpponentsOnce();
    }
}

void Open() {
    // The unlock is checked here and not in OnLoadPanel, so code that calls OnLoadPanel directly
    // must have settled it.
    if (UnlockContents::CheckUnlockArena()) {
        ArenaPanelButton::OnLoadPanel();
    }
}

const Handlers ArenaHandlers{
    {"ArenaPanelButton.OnClick", Open},
    {"ArenaPanel.LoadArenaUser", LoadArenaUser},
    {"ArenaPanel.RevealCurrentFloor", ArenaPanel::RevealCurrentFloor},
};

}  // namespace

void ArenaPanel::Render() {
    ShowArenaKeyCount();
    ShowArenaCoin();
    ShowScore();
    RenderLadder();
}

void ArenaPanel::ShowArenaCoin() {
    // The arena and its shop each show the coins, so both are written together and can't disagree.
    for (const Node window : {Objects::arenaPanel, Objects::arenaShopPanel}) {
        window.Child("coinCount").SetText(Calculator::PointWrite(Game::player->arenaCoin));
    }
}

void ArenaPanel::ShowArenaKeyCount() {
    Part("keyCount/text").SetText(GetArenaKeyCountString());
}

void ArenaPanel::ShowScore() {
    Part("myScore").SetText(std::to_string(Game::player->arenaScore));
}

std::string ArenaPanel::GetArenaKeyCountString() {
    return KeyCountText(Game::player->arenaKey, Game::player->arenaKeyMax);
}

void ArenaPanelButton::OnLoadPanel() {
    SoundManager::Click();
    Calculator::OnPanel(Objects::arenaPanel);
    ShowPlayersView(false);
    ArenaPanel::Render();
}

}  // namespace quorvane
