#include "support/engine/virtual_display.hpp"

#include <array>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quorvane {
namespace {

std::vector<std::string> WordsOf(const std::string& commandLine) {
    std::istringstream stream{commandLine};
    return {std::istream_iterator<std::string>{stream}, {}};
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    server_.emplace(
        WordsOf(fmt::format("Xvfb -displayfd {} -screen 0 {}x{}x24 -nolisten tcp -noreset", ends[1], width, height)));
    close(ends[1]);
    // The server picks a free number and writes it, as a line, once it is ready.
    std::string display = ":";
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
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

void VirtualDisplay::Perform(const std::string& arguments) {
    EXPECT_EQ(ChildProcess{WordsOf("xdotool " + arguments)}.Wait(), 0) << "xdotool " << arguments;
}

}  // namespace quorvane
