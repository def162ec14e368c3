#include "support/engine/virtual_display.hpp"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane {
namespace {

/// The child ends with the test, even if the test crashes.
pid_t Spawn(const std::string& commandLine) {
    std::istringstream stream{commandLine};
    std::vector<std::string> words{std::istream_iterator<std::string>{stream}, {}};
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    if (child < 0) {
        throw std::runtime_error("Cannot start " + commandLine);
    }
    return child;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    server_ =
        Spawn(fmt::format("Xvfb -displayfd {} -screen 0 {}x{}x24 -nolisten tcp -noreset", ends[1], width, height));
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
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

void VirtualDisplay::Perform(const std::string& arguments) {
    int status = 0;
    waitpid(Spawn("xdotool " + arguments), &status, 0);
    EXPECT_EQ(status, 0) << "xdotool " << arguments;
}

}  // namespace quorvane
