// The real game in a real 1280x720 window under Xvfb, signed in with real clicks: how soon it shows, how smoothly it
// opens windows and plays a five-against-five battle, what share of a core it takes while it waits, and how much memory
// it holds, also after 500 battles. The machine may be shared, so the processor figures are repeated and the best kept.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/application.hpp"
#include "battle/lifecycle.hpp"
#include "battle/state.hpp"
#include "data/game.hpp"
#include "engine/frame_loop.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/drawing.hpp"
#include "engine/window/window.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/profile.hpp"
#include "protocol/threaded_transport.hpp"
#include "scorecard.hpp"
#include "server/backend.hpp"
#include "smoke.hpp"
#include "support/balance/reference_party.hpp"
#include "support/child_process.hpp"
#include "support/engine/target.hpp"
#include "support/engine/virtual_display.hpp"
#include "support/game/saves.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"
#include "ui/objects.hpp"
#include "window/answer_clock.hpp"
#include "window/process_usage.hpp"

namespace quorvane::bench {
namespace {

using namespace std::chrono_literals;

constexpr int Width = 1280;
constexpr int Height = 720;
/// What a player waits for on the way in, by design: the sign-in panel fades for 1 s, then the black cover stays 1 s
/// and lifts in 1.5 s while the player's records load behind it.
constexpr Seconds SignInFade{1};
constexpr Seconds CoverWaits{2.5};
constexpr Seconds Patience{30};
/// Long enough for a window's tweens to end and its pictures to show; the dungeon window, the slowest, drops in for
/// 2.3 s and takes no back key meanwhile.
constexpr Seconds WindowSeconds{2.5};
/// The dungeon window, the slowest to go, rises away for 2.4 s.
constexpr Seconds ClosingSeconds{3};
// A smoke run keeps each step short and opens the windows of the first home part only.
const Seconds StillSeconds{SmokeRun() ? 1 : 8};
const int StillRepeats = SmokeRun() ? 1 : 2;
const Seconds BattleSeconds{SmokeRun() ? 3 : 20};
const int RepeatedBattles = SmokeRun() ? 4 : 500;
/// Memory is compared from this battle on, when every picture of a battle has been made once.
const int WarmBattles = SmokeRun() ? 2 : 50;
constexpr float FastStep = 0.1F;
constexpr int PaintedEvery = 30;
/// Ten minutes of game time.
constexpr int LongestBattleFrames = 6000;
constexpr int SideSize = 5;
constexpr int EnemyLevel = 30;

/// The home screen's parts, and the windows that a player opens most from each. Each window is closed with the back
/// key.
struct HomePart {
    const char* tab;
    std::vector<const char*> windows;
};

const std::array HomeParts{
    HomePart{"PartButton1", {"MailBoxButton", "SettingButton"}},
    HomePart{"PartButton2", {}},
    HomePart{"PartButton3", {}},
    HomePart{"PartButton4", {"StageButton", "BossStageButton", "RaidButton"}},
    HomePart{"PartButton5", {"LabyrinthButton", "TowerButton", "ArenaButton"}},
    HomePart{"PartButton6", {"ExpDungeonButton", "JewelDungeonButton", "WitchDungeonButton"}},
    HomePart{"PartButton7", {"HelpButton", "SupportButton", "CreditsButton"}},
};

/// All that the script learns, kept outside it, since routines take parameters by value.
struct Measures {
    Scorecard card;
    std::shared_ptr<AnswerClock> network;
    Seconds start{};
    Seconds preMain{};
    std::vector<Seconds> frameStarts;
    /// Off while battles are repeated at full speed, whose frames are not the window's.
    bool recording = true;
    std::string failure;
    bool battleEnded = false;
};

Measures& Measured() {
    static Measures measures;
    return measures;
}

Seconds Now() {
    return Clock::Monotonic();
}

/// The longest gap between two frame starts since `from`, in milliseconds, and how many frames there were.
std::pair<double, std::size_t> LongestFrameSince(Seconds from) {
    const std::vector<Seconds>& starts = Measured().frameStarts;
    const auto first = std::ranges::lower_bound(starts, from);
    double longest = 0;
    for (auto at = first; at != starts.end() && std::next(at) != starts.end(); ++at) {
        longest = std::max(longest, 1000 * (*std::next(at) - *at).count());
    }
    return {longest, static_cast<std::size_t>(starts.end() - first)};
}

void Fail(std::string why) {
    if (Measured().failure.empty()) {
        Measured().failure = std::move(why);
    }
    Device::Quit();
}

/// Waits until the condition holds, or gives up on the whole run.
Routine Await(std::function<bool()> condition, std::string what) {
    const Seconds deadline = Now() + Patience;
    co_await WaitUntil{[&] { return condition() || Now() > deadline; }};
    if (!condition()) {
        Fail("gave up waiting for " + what);
        co_await WaitSeconds{1'000'000};
    }
}

/// Waits until the target is within reach, or gives up on the whole run and says what was in the way.
Routine AwaitReach(std::string target) {
    const Seconds deadline = Now() + Patience;
    co_await WaitUntil{[&] { return ReachOf(Target{target}).point.has_value() || Now() > deadline; }};
    if (const Reach reach = ReachOf(Target{target}); !reach.point) {
        Fail(fmt::format("gave up waiting for {}, which {}", target, reach.obstacle));
        co_await WaitSeconds{1'000'000};
    }
}

Routine Pause(Seconds time) {
    co_await WaitRealSeconds{static_cast<float>(time.count())};
}

/// Runs xdotool on another thread, as a person's hand moves independently of the game.
Routine Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::future<int> done = std::async(std::launch::async, [arguments] { return ChildProcess{arguments}.Wait(); });
    co_await WaitUntil{[&] { return done.wait_for(0s) == std::future_status::ready; }};
    if (done.get() != 0) {
        Fail("xdotool failed");
    }
}

/// A real click in the middle of what the target names, once it is within reach and has come to rest.
Routine Click(std::string target) {
    co_await AwaitReach(target);
    co_await Pause(0.5s);
    const std::optional<Vec2> point = ReachOf(Target{target}).point;
    if (!point) {
        Fail(target + " moved out of reach");
        co_return;
    }
    co_await Xdotool(
        {"mousemove", fmt::format("{:.0f}", point->x), fmt::format("{:.0f}", Height - point->y), "click", "1"});
}

Routine PressEscape() {
    co_await Xdotool({"key", "Escape"});
}

bool HomeIsReady() {
    return Objects::isInitialized && !Objects::firstBlackPanel.IsShown() && Measured().network->Idle();
}

Routine SignIn() {
    co_await Await([] { return Measured().frameStarts.size() > 1; }, "the first frame");
    Measures& measures = Measured();
    const Seconds firstFrame = measures.preMain + (measures.frameStarts[1] - measures.start);
    Scorecard::Note("start-up before the window (reading the command line)", 1000 * measures.preMain.count(), "ms");
    measures.card.AtMost("first frame after start", 1000 * firstFrame.count(), 1000, "ms");

    co_await Click("GuestLogin");
    co_await Await([] { return Measured().network->FirstAnswer("LoginWithCustomId").has_value(); },
                   "the sign-in answer");
    const Seconds answer = *measures.network->FirstAnswer("LoginWithCustomId");
    co_await Await([] { return Objects::isInitialized; }, "the main scene");
    const Seconds loaded = Now();
    co_await Await(HomeIsReady, "the home screen");
    const Seconds ready = Now();
    Scorecard::Note("sign-in answer to main scene loaded, as measured", 1000 * (loaded - answer).count(), "ms");
    Scorecard::Note("sign-in answer to home screen ready, as measured", 1000 * (ready - answer).count(), "ms");
    Scorecard::Note("of which scripted waits", 1000 * (SignInFade + CoverWaits).count(), "ms");
    measures.card.AtMost("main scene loaded after the sign-in answer, waits aside",
                         1000 * (loaded - answer - SignInFade).count(), 500, "ms");
    measures.card.AtMost("home screen ready after the sign-in answer, waits aside",
                         1000 * (ready - answer - SignInFade - CoverWaits).count(), 500, "ms");
}

/// The best of a few runs, since other programs on the machine only ever add to it.
Routine MeasureShare(std::string what, double limit) {
    const std::optional<pid_t> display = ChildNamed("Xvfb");
    double best = 100;
    double bestDisplay = 0;
    for (int repeat = 0; repeat < StillRepeats; ++repeat) {
        const double game = ProcessorSeconds(getpid());
        const double server = display ? ProcessorSeconds(*display) : 0;
        const Seconds from = Now();
        co_await Pause(StillSeconds);
        const double seconds = (Now() - from).count();
        const double share = 100 * (ProcessorSeconds(getpid()) - game) / seconds;
        if (share < best) {
            best = share;
            bestDisplay = display ? 100 * (ProcessorSeconds(*display) - server) / seconds : 0;
        }
    }
    Measured().card.AtMost(what, best, limit, "%");
    Scorecard::Note("  and the X server meanwhile", bestDisplay, "%");
}

/// Clicks the button and says how long the longest frame was until the window had settled.
Routine TimeOpening(std::string button) {
    const Seconds opened = Now();
    co_await Click(button);
    co_await Pause(WindowSeconds);
    Measured().card.AtMost(fmt::format("longest frame opening {}", button), LongestFrameSince(opened).first, 50, "ms");
}

/// Presses the back key until the home part is within reach again, as a player would press again, and says how many
/// presses it took.
Routine CloseWithBackKey(std::string window, std::string home) {
    constexpr int MostPresses = 3;
    int presses = 0;
    while (presses < MostPresses && !ReachOf(Target{home}).point) {
        co_await PressEscape();
        ++presses;
        const Seconds deadline = Now() + ClosingSeconds;
        co_await WaitUntil{[&] { return ReachOf(Target{home}).point.has_value() || Now() > deadline; }};
    }
    Measured().card.AtMost(fmt::format("presses of the back key to close {}", window), presses, 1, "");
}

Routine OpenWindows() {
    for (const HomePart& part : std::span(HomeParts).first(SmokeRun() ? 1 : HomeParts.size())) {
        if (!ReachOf(Target{part.tab}).point) {
            fmt::print("  {} is not open to this account: {}\n", part.tab, ReachOf(Target{part.tab}).obstacle);
            continue;
        }
        co_await TimeOpening(part.tab);
        for (const char* window : part.windows) {
            co_await Pause(WindowSeconds);
            if (!ReachOf(Target{window}).point) {
                fmt::print("  {} is not open to this account\n", window);
                continue;
            }
            co_await TimeOpening(window);
            const Seconds closed = Now();
            co_await CloseWithBackKey(window, part.tab);
            co_await AwaitReach(part.tab);
            if (Objects::quitWindow.IsShown()) {
                Fail(fmt::format("the back key asked to quit instead of closing the window of {}", window));
            }
            co_await Pause(WindowSeconds);
            Measured().card.AtMost(fmt::format("longest frame closing {}", window), LongestFrameSince(closed).first, 50,
                                   "ms");
        }
    }
}

Wave MakeSide(int variant) {
    Wave side = balance::MakeParty(balance::StandingAtLevel(EnemyLevel), SideSize, variant);
    for (int number = 1; const CharacterPtr& member : side) {
        member->face = member->faceReal = fmt::format("3 ({})", (variant * SideSize) + number++);
    }
    return side;
}

/// The player's five against five others, on the real battle panel, as a battle of the arena runs.
void StartBattle() {
    Measured().battleEnded = false;
    Objects::mainPanel.Hide();
    Objects::battlePanel.Show();
    Battle::Setup setup{.party = {}, .onEnd = [](Battle::Outcome) { Measured().battleEnded = true; }};
    for (const CharacterPtr& member : Game::player->characters) {
        if (setup.party.size() < SideSize) {
            setup.party.push_back({member});
        }
    }
    Battle::state.battleType = BattleType::ArenaPvP;
    Battle::state.enemyCharacters = {MakeSide(1)};
    Battle::Process(std::move(setup));
}

Routine WatchBattle() {
    StartBattle();
    co_await Await([] { return Battle::state.battling; }, "the battle");
    const Seconds from = Now();
    const std::size_t firstFrame = Measured().frameStarts.size();
    co_await WaitUntil{[from] { return Now() - from > BattleSeconds || Measured().battleEnded; }};
    const std::vector<Seconds>& starts = Measured().frameStarts;
    const double seconds = (starts.back() - starts[firstFrame]).count();
    std::vector<double> gaps;
    for (std::size_t frame = firstFrame + 1; frame < starts.size(); ++frame) {
        gaps.push_back(1000 * (starts[frame] - starts[frame - 1]).count());
    }
    std::ranges::sort(gaps);
    Measures& measures = Measured();
    measures.card.AtLeast("frames a second in a 5-against-5 battle", static_cast<double>(gaps.size()) / seconds, 59.5,
                          "fps");
    Scorecard::Note("  over seconds of battle", seconds, "s");
    Scorecard::Note("  median frame", gaps[gaps.size() / 2], "ms");
    Scorecard::Note("  99th percentile frame", gaps[gaps.size() * 99 / 100], "ms");
    Scorecard::Note("  longest frame", gaps.back(), "ms");
}

Routine Play() {
    co_await SignIn();
    co_await Pause(2s);
    co_await MeasureShare("share of a core on a still home screen", 15);
    co_await OpenWindows();
    co_await WatchBattle();
    Device::Quit();
}

Routine SavePower() {
    StartBattle();
    co_await Await([] { return Battle::state.battling; }, "the battle");
    co_await Click("PowerSavingModeButton");
    co_await Pause(2s);
    co_await MeasureShare("share of a core in power saving, during a battle", 5);
    if (!Battle::state.battling) {
        Fail("the battle ended before its power saving was measured");
    }
    Device::Quit();
}

/// Runs the game in its window, as the program does, while the routine plays.
void RunInWindow(Window& window, Routine routine) {
    RoutineOwner player;
    player.Start(std::move(routine));
    FrameLoop::Run(window);
    Device::CancelExit();
}

/// As fast as the machine allows, painting now and then, as a minimised game plays on.
void RepeatBattles(Window& window) {
    Renderer renderer{window};
    Measured().recording = false;
    double warm = 0;
    for (int battle = 1; battle <= RepeatedBattles; ++battle) {
        StartBattle();
        for (int frame = 0; !Measured().battleEnded; ++frame) {
            if (frame == LongestBattleFrames) {
                Fail(fmt::format("battle {} did not end", battle));
                return;
            }
            FrameLoop::Step(FastStep, window.PollEvents());
            if (frame % PaintedEvery == 0) {
                DrawScene(renderer);
            }
        }
        if (battle == WarmBattles) {
            warm = ResidentMegabytes();
        }
        if (battle % WarmBattles == 0) {
            fmt::print("  {} battles, {:.1f} MB resident\n", battle, ResidentMegabytes());
        }
    }
    Measured().recording = true;
    Measures& measures = Measured();
    Scorecard::Note(fmt::format("resident after {} battles", WarmBattles), warm, "MB");
    measures.card.AtMost(fmt::format("growth of resident memory from battle {} to {}", WarmBattles, RepeatedBattles),
                         ResidentMegabytes() - warm, 10, "MB");
}

/// The program's own start, before any window: loading, linking and the setting up of statics. An option that it does
/// not know makes it stop as soon as it has read its command line.
Seconds TimeBeforeMain() {
    const Seconds from = Now();
    ChildProcess help{{ProgramFolder() / "quorvane", "--no-such-option"}, "/dev/null"};
    help.Wait();
    return Now() - from;
}

int Measure() {
    // Each line as it comes, for a run of some minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LANGUAGE", "en", 1);
    const VirtualDisplay display{Width, Height};
    const TemporaryFolder profile;
    Profile::Open(profile.Path());
    const std::shared_ptr<server::Backend> backend = server::OpenEmbedded(Profile::Folder(), false);
    server::CreatePlayer(*backend, Device::UniqueId(), std::string{saves::PlayerName},
                         [](server::Player& player) { Apply(saves::Level30, player); });

    Measures& measures = Measured();
    measures.network = std::make_shared<AnswerClock>(std::make_shared<ThreadedTransport>(backend));
    measures.preMain = TimeBeforeMain();
    measures.start = Now();
    {
        // As the program plays.
        Window window{"Quorvane", PixelPlace{.width = Width, .height = Height}};
        window.SetIcon(Sprite::Load("emblem/crystal"));
        Canvas::SetScreenSize(window.Size());
        const Application application{measures.network};
        FrameLoop::AtFrameStart([] {
            if (Measured().recording) {
                Measured().frameStarts.push_back(Now());
            }
        });

        RunInWindow(window, Play());
        if (measures.failure.empty()) {
            RepeatBattles(window);
            RunInWindow(window, SavePower());
        }
    }
    measures.card.AtMost("highest resident memory", PeakResidentMegabytes(), 250, "MB");
    if (!measures.failure.empty()) {
        fmt::print("window: the run broke off: {}\n", measures.failure);
        return EXIT_FAILURE;
    }
    return ExitCodeOf(measures.card.ExitCode());
}

}  // namespace
}  // namespace quorvane::bench

int main() {
    return quorvane::bench::Measure();
}
