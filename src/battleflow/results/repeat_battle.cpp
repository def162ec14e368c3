/*
 * Holds the flags and the counter that decide whether a finished battle is fought again. The
 * buttons change the flags through the handlers, and ShowSwitches then redraws all the buttons
 * from them. At the end of a battle that may repeat, the result sequence calls CountAndContinue,
 * which weighs the counter against the run length of the battle's mode.
 */
#include "battleflow/results/repeat_battle.hpp"

#include <optional>

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/selected_look.hpp"

namespace quorvane::RepeatBattle {

bool repeat = false;
bool repeat50 = false;
bool noTicketBattleStop = false;
int count = 0;

namespace {

const ResetAtShutdown Reset{repeat, repeat50, noTicketBattleStop, count};

/// The battles of the present run.
int RunLength() {
    // A battle type without a mode counts as a run of one, so CountAndContinue ends it after the
    // first battle.
    const BattleMode* mode = FindBattleMode(Battle::state.battleType);
    if (mode == nullptr) {
        return 1;
    }
    return repeat50 ? mode->repeat50Run : mode->repeatRun;
}

bool HasRunOutOfTickets() {
    // A mode without a dungeon needs no tickets and so cannot run out of them.
    const Dungeon* dungeon = BattleModeOf(Battle::state.battleType).dungeon;
    return dungeon != nullptr && Game::player->itemList.GetItemCount(dungeon->ticket) < 1;
}

void ShowSwitch(Node button, bool on) {
    const Color color = on ? Colors::Cyan : Colors::White;
    button.SetColor(color).Child("image").SetColor(color);
    button.Child("On").SetShown(on);
}

void Flip(bool& value, std::string_view switchedOnKey) {
    // The value changes before the redraw, since ShowSwitches reads the flags. Switching off gives
    // neither notice nor sound.
    value = !value;
    ShowSwitches();
    if (value) {
        Notification::Show(Localize::Get(switchedOnKey), true);
        SoundManager::OkLight();
    }
}

void OnClick() {
    SoundManager::Click();
    if (Calculator::CheckSortiePartyUseHelper()) {
        Notices::Problem("도우미반복전투사용불가");
    } else if (!repeat50) {
        // While the run of fifty is on, a click leaves both flags alone, so the two are not on
        // together.
        Flip(repeat, "반복활성화");
    }
}

/// From the battle panel: ends the run after the battle in hand, paid or not, or starts one as the set-up window would.
void SwitchInBattle() {
    if (!IsOn()) {
        OnClick();
        return;
    }
    SoundManager::Click();
    // Cleared before OffRepeat50, whose redraw would otherwise still show it lit.
    repeat = false;
    OffRepeat50();
}

/// Lights the battle panel's repeat button while the run goes on.
class RepeatLight : public Component {
public:
    void Update() override {
        if (lit_ != IsOn()) {
            lit_ = IsOn();
            ShowSelected(Owner(), *lit_);
        }
    }

private:
    // Empty until the first Update. Empty equals neither true nor false, so that first pass draws
    // the button whatever the state.
    std::optional<bool> lit_;
};

const ComponentType<RepeatLight> RepeatLightType{"RepeatLight"};

void NoTicketBattleStop() {
    SoundManager::Click();
    Flip(noTicketBattleStop, "소진중단활성화");
}

const Handlers SwitchHandlers{
    {"RepeatBattle.OnClick", OnClick},
    {"RepeatBattle.SwitchInBattle", SwitchInBattle},
    {"RepeatBattle.NoTicketBattleStop", NoTicketBattleStop},
    {"RepeatBattle.ShowSwitches", ShowSwitches},
};

}  // namespace

bool IsOn() {
    return repeat || repeat50;
}

void OnRepeat50() {
    repeat = false;
    repeat50 = true;
    Notices::Say("50회전투활성화");
    ShowSwitches();
}

void OffRepeat50() {
    repeat50 = false;
    ShowSwitches();
}

bool IsBarredByHelper() {
    using enum BattleType;
    const BattleType type = EnterBattle::battleType;
    return (type == JewelDungeon || type == GoldDungeon || type == ExpDungeon) &&
           Calculator::CheckSortiePartyUseHelper();
}

bool CountAndContinue() {
    // The count rises first, even if the tickets then end the run. With a run of 10, the ninth
    // battle gives 9 < 10 and goes on; the tenth gives 10 < 10 and stops.
    return ++count < RunLength() && !(noTicketBattleStop && HasRunOutOfTickets());
}

void ShowSwitches() {
    const bool allowed = !IsBarredByHelper();
    ShowSwitch(Objects::repeatBattleButton, allowed && IsOn());
    ShowSwitch(Objects::repeatBattle50Button, allowed && repeat50);
    ShowSwitch(Objects::noTicketStopButton, noTicketBattleStop);
    ShowSwitch(Objects::expBoosterButton, Battle::state.expBooster);
}

}  // namespace quorvane::RepeatBattle

namespace quorvane {

std::string Calculator::ShowRepeatBattleRemainNumberText() {
    // The battle in hand is one past those finished: with count 2 and a run of 10 this reads "3 /
    // 10". After the tenth, 11 > 10 gives the closing word.
    const int number = RepeatBattle::count + 1;
    const int length = RepeatBattle::RunLength();
    if (number > length) {
        return Localize::Get("완료");
    }
    if (!Objects::battlePanel.IsShown()) {
        return Localize::Get("종료2");
    }
    return RepeatBattle::IsOn() && length > 1 ? fmt::format("{} / {}", number, length) : "";
}

}  // namespace quorvane
