/*
 * Times building and tearing down a large scene, stepping a frame with one of its windows shown,
 * and running a routine that awaits another. The benchmarks register themselves before main, which
 * only adjusts the arguments and runs them. Both scene benchmarks go through the shared FrameLoop
 * and end by shutting it down, so that one does not run on the other's scene.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/frame_loop.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/scene/scene.hpp"
#include "smoke.hpp"

namespace quorvane {
namespace {

/// A hundred windows of a hundred objects each, with one of them shown.
constexpr std::string_view LargeScene = R"(
    <node>
      <for w="1..100">
        <window name="Window{w}" style="dialog" size="1600 fit" hidden="true">
          <for r="1..14">
            <row name="Row{r}" style="inset">
              <image name="Icon" sprite="emblem/gold" size="44"/>
              <text name="Name" grow="1">Row {r}</text>
              <button name="Buy" style="primary" icon="mark/plus">Buy</button>
            </row>
          </for>
          <text style="title">Window {w}</text>
        </window>
      </for>
    </node>)";

constexpr float FrameSeconds = 1.0F / 60;

void LoadAndUnloadTenThousandObjects(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Scene::Build(LargeScene));
        // Inside the timed loop on purpose: unloading is part of the figure.
        FrameLoop::Shutdown();
    }
}
BENCHMARK(LoadAndUnloadTenThousandObjects)->Unit(benchmark::kMillisecond);

void IdleFrameAmongTenThousandObjects(benchmark::State& state) {
    Scene::Build(LargeScene).Child("Window1").Show();
    // One untimed step takes the work of the window's first frame out of the idle figure.
    FrameLoop::Step(FrameSeconds, {});
    for (auto _ : state) {
        FrameLoop::Step(FrameSeconds, {});
    }
    FrameLoop::Shutdown();
}
BENCHMARK(IdleFrameAmongTenThousandObjects)->Unit(benchmark::kMicrosecond);

Routine Pause() {
    co_await WaitSeconds{0};
}

Routine Turn() {
    co_await Pause();
}

void StartAndFinishARoutineWithAChild(benchmark::State& state) {
    Scheduler scheduler;
    // Declared after the scheduler, so it is destroyed before it.
    RoutineOwner owner{scheduler};
    for (auto _ : state) {
        owner.Start(Turn());
        scheduler.Step(FrameSeconds);
    }
}
BENCHMARK(StartAndFinishARoutineWithAChild);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    // A smoke run measures each for a moment only.
    std::string shortRun = "--benchmark_min_time=0.01";
    if (quorvane::bench::SmokeRun()) {
        // Added last, so it wins over an earlier flag of the same name. The library gets a pointer
        // into shortRun, which therefore lives outside this block.
        arguments.push_back(shortRun.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return quorvane::bench::ExitCodeOf(0);
}
