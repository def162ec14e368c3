/*
 * Runs the game from a caller's options, which the command line may override, in a window that
 * opens at a fixed size. `RunGame` parses and picks the profile, `Play` holds the window and the
 * `Application` until the frame loop ends, and a requested relaunch follows once both are gone.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/application.hpp"
#include "engine/frame_loop.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/window/window.hpp"
#include "platform/device.hpp"
#include "platform/profile.hpp"

namespace quorvane {
namespace {

constexpr int FirstWidth = 1280;
constexpr int FirstHeight = 720;

// Leaves opening the profile to the `Application`'s constructor. The window is declared first so
// that it outlives the `Application`.
void Play(const GameOptions& options) {
    Window window{"Quorvane", FirstWidth, FirstHeight};
    window.SetIcon(Sprite::Load("emblem/crystal"));
    Canvas::SetScreenSize(window.Size());
    const Application application{options};
    FrameLoop::Run(window);
}

}  // namespace

// Takes `options` by value: an option absent from the command line keeps the caller's value.
int RunGame(int argumentCount, char** arguments, GameOptions options) {
    try {
        CLI::App commandLine{"Quorvane"};
        commandLine.add_option("--profile", options.profile,
                               "The folder for preferences, saves and the local database");
        commandLine.add_option("--server", options.server, "The address of a back end to play on");
        CLI11_PARSE(commandLine, argumentCount, arguments);
        if (options.profile.empty()) {
            options.profile = Profile::DefaultFolder();
        }

        Play(options);
        if (Device::RequestedExit() == Device::Exit::Relaunch) {
            Device::ExecuteAgain(arguments);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace quorvane
