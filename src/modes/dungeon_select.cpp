// The choice of a floor, in one window for all four dungeons.

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr Color ClosedFloorColor{0.5F, 0.5F, 0.5F, 1};

// What sets one dungeon apart from another: its data, its gate and the start of its battle. The
// window's code takes an Entrance and needs no case for a single dungeon.
struct Entrance {
    const Dungeon& dungeon;
    /// Null where there is no gate.
    bool (*isUnlocked)(const PlayerData&, const Tables&);
    void (*setUpBattle)(int level);

    // The dungeon holds a pointer to a member of PlayerData, so the same expression reads a
    // different counter for each dungeon.
    [[nodiscard]] int ClearedFloors() const { return (*Game::player).*dungeon.cleared; }
    // Floors count from 1, and the one after the last cleared is open. With 4 cleared, floors 1 to
    // 5 can be entered.
    [[nodiscard]] bool IsOpen(int floor) const { return floor <= ClearedFloors() + 1; }
    // The first enemy in the floor's list stands for the boss, in the portrait, the name and the
    // level.
    [[nodiscard]] CharacterPtr Boss(int floor) const { return EnemyDB::GetData(dungeon.Enemies(floor).front()); }
};

// These are constants at namespace scope because Open takes them as template arguments by
// reference, and because the rows' click handlers keep a reference to them.
constexpr Entrance Exp{Dungeons::Exp, UnlockContents::CheckUnlockExpDungeon, SettingBattle::ExpDungeon};
constexpr Entrance Witch{Dungeons::Witch, nullptr, SettingBattle::WitchDungeon};
constexpr Entrance Gold{Dungeons::Gold, UnlockContents::CheckUnlockGoldDungeon, SettingBattle::TreasureDungeon};
constexpr Entrance Jewel{Dungeons::Jewel, UnlockContents::CheckUnlockJewelDungeon, SettingBattle::JewelDungeon};

// 0 is no floor, so nothing counts as selected before the first call of Select.
int nowSelectedFloor = 0;
const ResetAtShutdown Reset{nowSelectedFloor};

std::string FloorText(int floor) {
    return fmt::format("{} {}", floor, Localize::Get("층"));
}

// Select finds the row to highlight by this name, which ListFloors gives it.
std::string RowName(int floor) {
    return fmt::format("Floor{}", floor);
}

void Select(const Entrance& entrance, int floor) {
    using namespace Objects;
    nowSelectedFloor = floor;
    const int tickets = Game::player->itemList.GetItemCount(entrance.dungeon.ticket);
    dungeonTicketItemCountText.SetText(fmt::format("{} / 1", tickets));
    dungeonFloorText.SetText(FloorText(floor));
    dungeonEnterNeedGoldText.SetText(Calculator::PointWrite(Dungeons::Fee(floor)));
    // The handler runs long after this call, so it holds its own copies of the function pointer
    // and the floor.
    dungeonEnterButton.OnClick([setUpBattle = entrance.setUpBattle, floor] { setUpBattle(floor); });

    const CharacterPtr boss = entrance.Boss(floor);
    DrawPortrait(dungeonSelectPanel.Child("BossPortrait"), *boss);
    dungeonSelectPanel.Child("BossName").SetText(Battler::GetName(boss->name, false));
    // Every row is visited, so the old highlight goes as the new one appears. The rows must have
    // been listed before.
    for (const Node row : dungeonSelectButtonScrollViewContents.Children()) {
        ShowSelected(row, row.Name() == RowName(floor));
    }
}

/// A second press on the selected floor enters it.
void PressFloor(const Entrance& entrance, int floor) {
    SoundManager::Click();
    // A closed floor is turned away before it can become the selection, so the enter button is not
    // set to one from here.
    if (!entrance.IsOpen(floor)) {
        SoundManager::Error();
    } else if (floor == nowSelectedFloor) {
        // Pressing the button itself runs the handler that Select put there, so both ways into a
        // battle are the same.
        Objects::dungeonEnterButton.Click();
    } else {
        Select(entrance, floor);
    }
}

void ListFloors(const Entrance& entrance) {
    const Node list = Objects::dungeonSelectButtonScrollViewContents;
    Calculator::ResetObjectList(list);
    // The highest floor is added first and floor 1 last.
    for (int floor = Dungeon::MaxLevel; floor >= 1; --floor) {
        const Node row = AddRow(list).SetName(RowName(floor));
        row.SetColor(entrance.IsOpen(floor) ? Color{} : ClosedFloorColor);
        // The entrance is captured by reference, which holds because the four of them live as long
        // as the program. A local Entrance would be gone by the time of the click.
        row.OnClick([&entrance, floor] { PressFloor(entrance, floor); });
        row.Child("floorText").SetText(FloorText(floor)).SetColor(row.GetColor());
        row.Child("levelText").SetText(fmt::format("Lv {}", entrance.Boss(floor)->level));
        row.Child("Cleared").SetShown(floor <= entrance.ClearedFloors());
        row.Child("Closed").SetShown(!entrance.IsOpen(floor));
    }
}

// A template gives each dungeon a function without parameters, which the handler table below can
// hold.
template <const Entrance& Chosen>
void Open() {
    // The null test has to come first, since a dungeon without a gate has no function to call.
    if (Chosen.isUnlocked != nullptr && !Chosen.isUnlocked(*Game::player, Game::tables)) {
        return;
    }
    SoundManager::Click();
    ListFloors(Chosen);
    // Floor 1 is open even with nothing cleared. Selecting it also replaces the floor left over
    // from the last visit, which might otherwise be entered at the first press. The rows it
    // highlights come from the line above.
    Select(Chosen, 1);
    Objects::dungeonSelectTitleText.SetText(Localize::Get(Chosen.dungeon.name));
    Calculator::RenderItemIcon(Objects::dungeonTicketImage, Chosen.dungeon.ticket);
    Calculator::OnPanel(Objects::dungeonSelectPanel);
}

const Handlers DungeonHandlers{
    {"DungeonButtonOnCondition.ExpDungeonButton", Open<Exp>},
    {"DungeonButtonOnCondition.WitchDungeonButton", Open<Witch>},
    {"DungeonButtonOnCondition.GoldDungeonButton", Open<Gold>},
    {"DungeonButtonOnCondition.JewelDungeonButton", Open<Jewel>},
};

}  // namespace
}  // namespace quorvane
