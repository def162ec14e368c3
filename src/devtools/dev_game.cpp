/*
 * Drives the game for developers: it signs in if asked, waits for the home screen and opens the
 * tool chosen in the options. Install registers a Watcher that is called at frame start and
 * carries the progress of the run. Scripts are found by name in two maps, of which the second can
 * also be run directly through RunTableScript. A run with a time limit quits by itself, and
 * ToolFailed tells afterwards whether it gave up waiting for the home screen.
 */
#include "devtools/dev_game.hpp"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "data/game.hpp"
#include "devtools/dev_panel.hpp"
#include "devtools/editor_checks.hpp"
#include "devtools/practice.hpp"
#include "devtools/random_pictures.hpp"
#include "devtools/test_battle.hpp"
#include "devtools/test_scripts.hpp"
#include "engine/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "ui/objects.hpp"

namespace quorvane::DevGame {
namespace {

constexpr float EnterDelay = 0.2F;
using Clock = std::chrono::steady_clock;

/// A scene of its own over the hidden home screen.
void OpenOverHome(void (*open)()) {
    Objects::mainPanel.Hide();
    open();
}

// The map is built at the first call, so it does not depend on the order in which static objects
// of other files are initialized. Coroutine scripts are wrapped in a lambda that starts them, as
// the map holds functions without a result.
const std::map<std::string, std::function<void()>, std::less<>>& InGame() {
    static const std::map<std::string, std::function<void()>, std::less<>> scripts{
        {"open-link", [] { StartRoutine(TestScript::cccccccccccc()); }},
        {"find-under-1-scale", TestScript::FindUnder1Scale},
        {"check-in-app-purchase", TestScript::CheckInAppPurchaseData},
        {"strong-box-trophy", [] { StartRoutine(TestScript::dddddd()); }},
        {"first-talent", TestScript::OnClick2},
        {"log-loop", [] { StartRoutine(TestLog::LL()); }},
        {"random-face", [] { OpenOverHome(OpenRandomFace); }},
        {"random-equip-image", [] { OpenOverHome(OpenRandomEquipImage); }},
    };
    return scripts;
}

const std::map<std::string, std::function<void()>, std::less<>>& WithTables() {
    static const std::map<std::string, std::function<void()>, std::less<>> scripts{
        {"random-battler", TestScript::CheckRandomBattler},
        {"random-skill-set", [] { TestScript::CreateRandomSkillSet(); }},
        {"upgrade-simulator", [] { TestScript::UpgradeSimulator(); }},
    };
    return scripts;
}

// The names come out in alphabetical order, the order in which std::map iterates.
std::vector<std::string> Names(const std::map<std::string, std::function<void()>, std::less<>>& scripts) {
    std::vector<std::string> names;
    for (const auto& [name, script] : scripts) {
        names.push_back(name);
    }
    return names;
}

void OpenTool(const Options& options) {
    switch (options.tool) {
        case Tool::Play:
            return;
        case Tool::TestBattle:
            StartRoutine(TestBattleEnterEffect());
            return;
        case Tool::Simulation:
            // The only difference from TestBattle. It is set before the routine starts, so the
            // battle that follows finds it.
            DevTools::Settings().rebattleRandomGame = true;
            StartRoutine(TestBattleEnterEffect());
            return;
        case Tool::Explore:
            SettingBattle::Explore();
            EnterBattle::EnterExplore();
            return;
        case Tool::FontCheck:
            StartRoutine(EditorDetector::UpdateOne());
            return;
        case Tool::CurvePractice:
            OpenOverHome(Practice::OpenCurveTest);
            return;
        case Tool::ScrollPractice:
            OpenOverHome(Practice::OpenScrollOptimizeTest);
            return;
        case Tool::DragPractice:
            OpenOverHome(Practice::OpenDragTest);
            return;
        case Tool::LinePractice:
            OpenOverHome(Practice::OpenLineRendererPractice);
            return;
        case Tool::Script:
            // An in-game script hides a table script of the same name. A name in neither map makes
            // RunTableScript throw.
            if (const auto script = InGame().find(options.script); script != InGame().end()) {
                script->second();
            } else {
                RunTableScript(options.script);
            }
            return;
    }
}

/// A run that is left to quit by itself gives up when the home screen has not come by then, so that a sign-in that
/// hangs ends the program with a reason instead of keeping it open. It is some six times what the sanitizer build needs
/// from the start to the home screen on a quiet machine.
constexpr std::chrono::seconds LongestWayHome{60};

// Kept outside the watcher, which is handed over to the frame loop, so that ToolFailed can still
// read it.
bool toolFailed = false;

/// Whether the tool waits for the home screen: every subcommand, and the game itself when it signs in.
bool WaitsForHome(const Options& options) {
    return options.tool != Tool::Play || options.signInAsGuest || !options.developerAccount.empty();
}

/// Follows the game from the title to the home screen, and then opens the tool once. The time given to quit after
/// counts from that opening, so that a slow sign-in leaves the tool its full time.
class Watcher {
public:
    explicit Watcher(Options options)
        : options_(std::move(options)), started_(Clock::now()), waitsForHome_(WaitsForHome(options_)) {}

    // Called again and again, so each step needs its own guard: signedIn_ prevents a second
    // sign-in, and opened_ a second opening of the tool.
    void operator()() {
        if (Scene::Name() == "Login" && !signedIn_ && Find("GuestLogin").IsVisible()) {
            SignIn();
        }
        // All these conditions must hold in the same frame, because the tools work on the panels
        // and on the player's game.
        if (!opened_ && Objects::isInitialized && !Objects::firstBlackPanel.IsShown() && Game::player) {
            // Set before the tool runs, so that a tool that throws is not opened again at the next
            // frame.
            opened_ = Clock::now();
            Guarded("The developers' tool", [this] { OpenTool(options_); });
        }
        // Zero or less means no limit: the run is then never ended from here, not even when the
        // home screen does not come.
        if (options_.quitAfterSeconds > 0) {
            QuitWhenDue();
        }
    }

private:
    void QuitWhenDue() {
        const Clock::time_point now = Clock::now();
        // Plain play without a sign-in waits for nothing, so its time counts from the start of the
        // watcher.
        if (!waitsForHome_) {
            QuitAfterRunning(now - started_);
        } else if (opened_) {
            // With a limit of 10 s and a home screen that comes after 25 s, the program quits
            // after about 35 s.
            QuitAfterRunning(now - *opened_);
        } else if (now - started_ > LongestWayHome) {
            toolFailed = true;
            Log::Error("The developers' tool did not open: the home screen did not come within {} s",
                       LongestWayHome.count());
            Device::Quit();
        }
    }

    // The clock's duration converts implicitly to float seconds, so fractions of a second count.
    void QuitAfterRunning(std::chrono::duration<float> running) const {
        if (running.count() > options_.quitAfterSeconds) {
            Device::Quit();
        }
    }

    // The two developer accounts take precedence over the guest sign-in. The flag is set before
    // the sign-in itself, so an attempt that throws is not repeated at the next frame.
    void SignIn() {
        if (options_.developerAccount == "test") {
            signedIn_ = true;
            DeveloperLogin::TestAccount();
        } else if (options_.developerAccount == "second") {
            signedIn_ = true;
            DeveloperLogin::SecondTestAccount();
        } else if (options_.signInAsGuest) {
            signedIn_ = true;
            Find("GuestLogin").Click();
        }
    }

    // Must stay declared before waitsForHome_, which is computed from it: members are initialized
    // in the order of declaration.
    Options options_;
    Clock::time_point started_;
    bool waitsForHome_;
    bool signedIn_ = false;
    // Empty until the tool is opened; it then holds the moment from which the time limit counts.
    std::optional<Clock::time_point> opened_;
};

}  // namespace

void Install(const Options& options) {
    // Cleared so that the failure of an earlier run is not reported for this one.
    toolFailed = false;
    FrameLoop::AtFrameStart(Watcher{options});
}

bool ToolFailed() {
    return toolFailed;
}

const std::vector<std::string>& InGameScripts() {
    // Built once, so the returned reference stays valid for the rest of the program.
    static const std::vector<std::string> names = Names(InGame());
    return names;
}

const std::vector<std::string>& TableScripts() {
    static const std::vector<std::string> names = Names(WithTables());
    return names;
}

void RunTableScript(const std::string& name) {
    const auto script = WithTables().find(name);
    if (script == WithTables().end()) {
        throw std::invalid_argument("there is no script " + name);
    }
    script->second();
}

Routine TestBattleEnterEffect() {
    // The delay shrinks as the effects speed up: 0.2 s at fxSpeed 1, 0.1 s at 2.
    co_await WaitSeconds{EnterDelay / Game::fxSpeed};
    Objects::battlePanel.Show();
    Battle::StartTestBattle();
    EnterBattle::OffWindow();
    Objects::mainPanel.Hide();
}

}  // namespace quorvane::DevGame
