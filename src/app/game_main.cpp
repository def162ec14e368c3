/*
 * Plays the game in a window with the profile and back end named on the command line, then exits
 * or runs the program again if that was requested.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/application.hpp"
#include "platform/device.hpp"
#include "platform/profile.hpp"

int main(int argumentCount, char** arguments) {
    using namespace quorvane;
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
        // Asked only after `PlayInWindow` has returned, when the `Application` and its window are
        // already destroyed. The new run gets the same arguments.
        if (Device::RequestedExit() == Device::Exit::Relaunch) {
            Device::ExecuteAgain(arguments);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        return RefuseStart("quorvane", error);
    }
}
