#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/application.hpp"
#include "engine/frame_loop.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/scene.hpp"
#include "engine/window/window.hpp"
#include "platform/device.hpp"
#include "platform/profile.hpp"

namespace quorvane {
namespace {

constexpr int FirstWidth = 1280;
constexpr int FirstHeight = 720;

}  // namespace

void PlayInWindow(const char* title, const GameOptions& options, const std::function<void()>& onStart) {
    Window window{title, FirstWidth, FirstHeight};
    window.SetIcon(Sprite::Load("emblem/crystal"));
    Canvas::SetScreenSize(window.Size());
    const Application application{options};
    if (onStart) {
        onStart();
    }
    FrameLoop::Run(window);
}

int RunGame(int argumentCount, char** arguments) {
    try {
        GameOptions options;
        CLI::App commandLine{"Quorvane"};
        commandLine.add_option("--profile", options.profile,
                               "The folder for preferences, saves and the local database");
        commandLine.add_option("--server", options.server, "The address of a back end to play on");
        CLI11_PARSE(commandLine, argumentCount, arguments);
        if (options.profile.empty()) {
            options.profile = Profile::DefaultFolder();
        }

        PlayInWindow("Quorvane", options);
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
