// What a frame of a five-against-five battle costs on the real battle panel, without a window. Fails when it is over
// its budget.

#include <algorithm>
#include <chrono>
#include <vector>

#include <fmt/format.h>

#include "battle/lifecycle.hpp"
#include "data/game.hpp"
#include "data/table_files.hpp"
#include "engine/frame_loop.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/scene/drawing.hpp"
#include "engine/scene/scene.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "scorecard.hpp"
#include "smoke.hpp"
#include "support/balance/reference_party.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double Budget = 2;
constexpr float FrameSeconds = 1.0F / 60;
constexpr int PartySize = 5;
constexpr int Level = 40;
const int Battles = bench::SmokeRun() ? 1 : 4;
constexpr int LongestBattle = 60 * 60;
/// Painting without a graphics card is slow, so only some frames are painted.
constexpr int PaintedEvery = 20;

struct Costs {
    std::vector<double> updateAndSubmit;
    std::vector<double> softwarePaint;
};

template <typename Work>
double Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds{std::chrono::steady_clock::now() - start}.count();
}

Wave MakeSide(int variant) {
    Wave side = balance::MakeParty(balance::StandingAtLevel(Level), PartySize, variant);
    for (int number = 1; const CharacterPtr& member : side) {
        member->face = member->faceReal = fmt::format("3 ({})", (variant * PartySize) + number++);
    }
    return side;
}

void Play(int seed, Renderer& renderer, Costs& costs) {
    SeedRandom(seed);
    bool ended = false;
    Battle::Setup setup{.party = {}, .onEnd = [&ended](Battle::Outcome) { ended = true; }};
    for (const CharacterPtr& member : MakeSide(0)) {
        setup.party.push_back({member});
    }
    Battle::state.battleType = BattleType::ArenaPvP;
    Battle::state.enemyCharacters = {MakeSide(1)};
    Battle::Process(std::move(setup));
    for (int frame = 0; frame < LongestBattle && !ended; ++frame) {
        costs.updateAndSubmit.push_back(Time([&renderer] {
            FrameLoop::Step(FrameSeconds, {});
            DescribeScene(renderer);
        }));
        if (frame % PaintedEvery == 0) {
            costs.softwarePaint.push_back(Time([&renderer] { renderer.End(); }));
        }
    }
}

/// Returns the 99th percentile.
double Report(std::string_view what, std::vector<double> times) {
    std::ranges::sort(times);
    const double percentile99 = times[times.size() * 99 / 100];
    fmt::print("{:<32}{:>6} frames   median {:.2f} ms   99% {:.2f} ms   worst {:.2f} ms\n", what, times.size(),
               times[times.size() / 2], percentile99, times.back());
    return percentile99;
}

int Measure() {
    // Under a virtual clock no sound is played.
    const VirtualClock clock{UtcTime{}};
    Scene::LoadNow("Quorvane");
    Game::tables = LoadTables(AssetFolder());
    Objects::LanguageSetAndObjectFind();
    // Hiding the boot's cover with the rest means that no back end is needed.
    for (const Node window : Objects::battlePanel.Parent().Children()) {
        window.SetShown(window == Objects::battlePanel || window.Name() == "Battle");
    }
    SharedRunner().StopAll();

    // In a window the pictures are rasterised on other threads. Here a first battle does it.
    Renderer renderer{1280, 720};
    Costs costs;
    Play(0, renderer, costs);
    costs = {};
    for (int seed = 1; seed <= Battles; ++seed) {
        Play(seed, renderer, costs);
    }
    bench::Scorecard card;
    card.AtMost("99th percentile of a 5-against-5 frame's update and submission",
                Report("update and draw submission", costs.updateAndSubmit), Budget, "ms");
    Report("painting in software, 1280x720", costs.softwarePaint);
    FrameLoop::Shutdown();
    return card.ExitCode();
}

}  // namespace
}  // namespace quorvane

int main() {
    return quorvane::bench::ExitCodeOf(quorvane::Measure());
}
