#include "engine/frame_loop.hpp"

#include <algorithm>
#include <list>
#include <thread>

#include "engine/graphics/renderer.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/drawing.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/layout_pass.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_change.hpp"
#include "engine/tween/tween.hpp"
#include "engine/window/window.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::FrameLoop {
namespace {

/// A stall longer than this slows the game down instead of making it leap.
constexpr Seconds LongestFrame{0.25};

// Lists, because an action may add another while they run.
std::list<std::function<void()>> frameStartActions;
std::list<std::function<void(bool)>> pauseActions;
std::list<std::function<void()>> closeActions;
float unsteppedSeconds = 0;
const ResetAtShutdown Reset{frameStartActions, pauseActions, closeActions, unsteppedSeconds};

void Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::Close) {
        for (const auto& action : closeActions) {
            Guarded("Closing the window", action);
        }
        Device::Quit();
    } else if (event.type == Type::Minimized || event.type == Type::Restored) {
        for (const auto& action : pauseActions) {
            Guarded("Pausing or resuming", [&] { action(event.type == Type::Minimized); });
        }
    } else {
        Input::Dispatch(event);
    }
}

void RunFixedSteps() {
    for (unsteppedSeconds += GameTime::Delta(); unsteppedSeconds >= GameTime::FixedStep;) {
        unsteppedSeconds -= GameTime::FixedStep;
        Lifecycle::FixedUpdate();
    }
}

/// Frames that may be made up, back to back, after a slow one.
constexpr int MostFramesBehind = 3;

/// When the next frame is due. Frames keep to a fixed beat, so that a sleep that ends late or a frame that paints
/// slowly shortens the next ones instead of costing a frame; a frame that falls far behind starts the beat afresh.
Seconds NextFrameStart(Seconds due, Seconds now) {
    const Seconds period = Seconds{1} / GameTime::FrameRate();
    due += period;
    return now - due > MostFramesBehind * period ? now : due;
}

}  // namespace

void Step(float realSeconds, std::span<const InputEvent> events) {
    Scheduler& scheduler = Scheduler::Main();
    scheduler.BeginFrame(realSeconds);
    Scene::ApplyPendingLoad();
    for (const auto& action : frameStartActions) {
        Guarded("The start of a frame", action);
    }

    Input::BeginFrame();
    std::ranges::for_each(events, Handle);
    Input::Update();

    RunFixedSteps();
    Lifecycle::Update();
    Tween::UpdateAll(scheduler.Delta(), scheduler.RealDelta());
    scheduler.ResumeDue();
    Lifecycle::LateUpdate();
    LayoutPass::Run();

    scheduler.EndFrame();
    Lifecycle::CollectGarbage();
    LayoutPass::Run();
}

void Run(Window& window) {
    Renderer renderer{window};
    std::optional<bool> keepsAwake;
    Seconds frameStart = Clock::Monotonic();
    Seconds due = frameStart;
    while (Device::RequestedExit() == Device::Exit::None) {
        const Seconds elapsed = Clock::Monotonic() - frameStart;
        frameStart += elapsed;
        const std::vector<InputEvent> events = window.PollEvents();
        Canvas::SetScreenSize(window.Size());
        Step(static_cast<float>(std::min(elapsed, LongestFrame).count()), events);
        if (!window.IsMinimized()) {
            DrawScene(renderer);
        }
        if (std::exchange(keepsAwake, Device::KeepsScreenAwake()) != Device::KeepsScreenAwake()) {
            window.AllowScreenSleep(!Device::KeepsScreenAwake());
        }
        due = NextFrameStart(due, Clock::Monotonic());
        std::this_thread::sleep_for(due - Clock::Monotonic());
    }
}

void Shutdown() {
    Scene::UnloadAll();
    Scheduler::Main().StopAll();
    ResetStaticState();
}

void AtFrameStart(std::function<void()> action) {
    frameStartActions.push_back(std::move(action));
}

void OnPause(std::function<void(bool)> action) {
    pauseActions.push_back(std::move(action));
}

void OnClose(std::function<void()> action) {
    closeActions.push_back(std::move(action));
}

}  // namespace quorvane::FrameLoop
