#include "ui/home/power_saving.hpp"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "battle/gauges.hpp"
#include "battle/state.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "battleflow/view/battle_screen.hpp"
#include "data/chance.hpp"
#include "data/game.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "engine/text/utf8.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/shutdown.hpp"
#include "ui/object_information.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::PowerSavingMode {
namespace {

using Objects::powerSavingModePanel;
using Objects::powerSavingModeText;

int testBattleWins = 0;
const ResetAtShutdown Reset{testBattleWins};

constexpr int SavingFrameRate = 15;
constexpr float RefreshSeconds = 5;
constexpr float TestBattleRefreshSeconds = 2;
constexpr float HoldSeconds = 2;
/// A hold that is let go unwinds this many times as fast as it grew.
constexpr float UnwindSpeed = 3;

/// The same in every language.
constexpr std::string_view Title = "Power Saving Mode";

/// How many of every `HighlightSteps` characters of the title are lit once the hold is longer than a time.
struct Highlight {
    float seconds;
    std::size_t letters;
};
constexpr std::size_t HighlightSteps = 17;

// clang-format off
constexpr auto Highlights = std::to_array<Highlight>({
    {1.8F, 17}, {1.7F, 16}, {1.6F, 15}, {1.5F, 14},
    {1.3F, 13}, {1.2F, 11}, {1.1F, 10}, {0.9F, 9}, {0.8F, 8}, {0.7F, 7},
    {0.5F, 5}, {0.4F, 4}, {0.3F, 3}, {0.2F, 2}, {0.1F, 1},
});

/// The text wanders between these, so that it burns into no screen.
constexpr auto DriftPoints = std::to_array<Vec2>({
    {-494, 400}, {0, 400}, {601, 400},
    {-571, 0}, {0, 0}, {580, 0},
    {-523, -400}, {0, -400}, {563, -400},
});
// clang-format on
constexpr float DriftSeconds = 400;

/// Lights whole characters.
std::string LitTitle(float held) {
    const std::string title{Title};
    const auto* lit = std::ranges::find_if(Highlights, [held](const Highlight& step) { return held > step.seconds; });
    if (lit == Highlights.end()) {
        return title;
    }
    const std::size_t characters = Utf8::Length(title);
    const std::size_t split = Utf8::Offset(title, (lit->letters * characters + HighlightSteps / 2) / HighlightSteps);
    return fmt::format("<color=yellow>{}</color>{}", title.substr(0, split), title.substr(split));
}

std::string PanelText(float held) {
    const std::string time = FormatTime(Clock::LocalNow(), "%H:%M");
    const std::string title = LitTitle(held);
    if (Battle::state.testBattle && title == Title) {
        return fmt::format("{}\n{}\n{}", time, title, testBattleWins);
    }
    return fmt::format("<size=158>{}</size>\n<size=75>{}</size>\n\n<size=75>{}</size>\n<size=40>{}</size>", time,
                       Calculator::ShowRepeatBattleRemainNumberText(), title, Localize::Get("해제방법"));
}

/// Empty on a machine without a battery.
std::string BatteryLine() {
    const float level = Device::BatteryLevel();
    if (level < 0 || Battle::state.testBattle) {
        return {};
    }
    return fmt::format("\n<size=55>{}%</size>", static_cast<int>(level * 100));
}

Routine KeepTextFresh() {
    while (true) {
        powerSavingModeText.SetText(PanelText(0) + BatteryLine());
        co_await WaitRealSeconds{Battle::state.testBattle ? TestBattleRefreshSeconds : RefreshSeconds};
    }
}

Routine Drift() {
    while (true) {
        const int point = Calculator::GetRandom(0, static_cast<int>(DriftPoints.size()) - 1);
        Tween::Move(powerSavingModeText, DriftPoints.at(static_cast<std::size_t>(point)), DriftSeconds);
        co_await WaitSeconds{DriftSeconds};
    }
}

/// The battle's view stood still while the mode was on.
void CatchUp() {
    if (Battle::state.battling) {
        Battle::ClearDeadBattlerObjects();
        Battle::ResetGaugeAllBattlers();
    }
    if (Objects::afterLosePanel.IsShown()) {
        Objects::afterLosePanel.Descendant("Scroll View").Get<ScrollView>().SetPosition(ScrollView::Top);
    }
}

/// The text rushes towards the player, and the game is back.
Routine OffMode() {
    Tween::KillAll(powerSavingModeText);
    Tween::Scale(powerSavingModeText, 20, 1.5F).Ease(Ease::OutExpo);
    co_await WaitSeconds{1};

    GameTime::SetFrameRate(Game::TargetFrameRate());
    Game::powerSavingMode = false;
    SoundManager::Open();
    Tween::Scale(powerSavingModeText, 99999, 0.2F).Ease(Ease::OutExpo);
    Calculator::OffPanel(powerSavingModePanel);
    CatchUp();
}

/// On the dark screen: writes its text, and leaves the mode when the pointer has been held on it or the back key
/// pressed. The back key does nothing else meanwhile.
class OffPowerSavingMode : public Component {
public:
    void OnShow() override {
        down_ = false;
        held_ = 0;
        leaving_ = false;
        Owner().Start(KeepTextFresh());
        Owner().Start(Drift());
    }

    void Update() override {
        if (leaving_) {
            return;
        }
        if (Input::BackPressed()) {
            Leave();
            return;
        }
        if (!down_ && held_ <= 0) {
            return;
        }
        held_ += GameTime::RealDelta() * (down_ ? 1 : -UnwindSpeed);
        powerSavingModeText.SetText(PanelText(held_));
        if (held_ > HoldSeconds) {
            Leave();
        }
    }

    bool OnPointer(const PointerEvent& event) override {
        if (event.action == PointerAction::Press || event.action == PointerAction::Release) {
            down_ = event.action == PointerAction::Press;
        }
        return true;
    }

private:
    void Leave() {
        down_ = false;
        held_ = 0;
        leaving_ = true;
        Owner().StopRoutines();
        Owner().Start(OffMode());
    }

    bool down_ = false;
    float held_ = 0;
    bool leaving_ = false;
};

void Enter() {
    // While it still shrinks the panel cannot be opened, and without it there would be no way out.
    if (powerSavingModePanel.IsShown()) {
        return;
    }
    Tween::KillAll(powerSavingModeText);
    powerSavingModeText.Get<ObjectInformation>().GoBack();
    Calculator::OnPanel(powerSavingModePanel);
    Game::powerSavingMode = true;
    GameTime::SetFrameRate(SavingFrameRate);
}

const ComponentType<OffPowerSavingMode> OffPowerSavingModeType{"OffPowerSavingMode"};
const Handlers PowerSavingHandlers{{"PowerSavingMode.OnClick", Enter}};

}  // namespace

void SetTestBattleWins(int wins) {
    testBattleWins = wins;
}

}  // namespace quorvane::PowerSavingMode
