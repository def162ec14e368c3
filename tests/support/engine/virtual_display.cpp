/*
 * Runs an X server for a test and points the environment at it, so that what starts afterwards
 * opens its windows there. The constructor learns the display's number through a pipe, sets the
 * variables and then, if asked, starts the window manager, which needs them.
 */
#include "support/engine/virtual_display.hpp"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/engine/screen_picture.hpp"
#include "support/real_time.hpp"

namespace quorvane {
namespace {

// Splits at white space and knows no quotes, so an argument cannot contain a space.
std::vector<std::string> WordsOf(const std::string& commandLine) {
    std::istringstream stream{commandLine};
    return {std::istream_iterator<std::string>{stream}, {}};
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, Desktop desktop) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    server_.emplace(
        WordsOf(fmt::format("Xvfb -displayfd {} -screen 0 {}x{}x24 -nolisten tcp -noreset", ends[1], width, height)));
    // While this process holds a writing end open, the read below cannot meet the end of the pipe,
    // and a server that died at its start would leave it waiting for good.
    close(ends[1]);
    // The server picks a free number and writes it, as a line, once it is ready.
    std::string display = ":";
    // The line "99" makes ":99"; a bare ":" afterwards means that the pipe ended without a number.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        display += digit;
    }
    close(ends[0]);
    if (display == ":") {
        throw std::runtime_error("Xvfb did not start");
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (desktop == Desktop::Managed) {
        // Without a session manager to talk to, and quiet about it.
        manager_.emplace(std::vector<std::string>{Manager, "--sm-disable"}, "/dev/null");
        if (!Eventually(HasWindowManager)) {
            throw std::runtime_error(std::string(Manager) + " did not take the display");
        }
    }
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

bool VirtualDisplay::HasManager() {
    const char* path = std::getenv("PATH");
    std::istringstream folders{path != nullptr ? path : ""};
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((std::filesystem::path(folder) / Manager).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

void VirtualDisplay::Perform(const std::string& arguments) {
    // A failing xdotool fails the test but does not stop it.
    EXPECT_EQ(ChildProcess{WordsOf("xdotool " + arguments)}.Wait(), 0) << "xdotool " << arguments;
}

}  // namespace quorvane
