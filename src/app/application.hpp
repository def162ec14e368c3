#pragma once

#include <filesystem>
#include <string>

namespace quorvane {

struct GameOptions {
    std::filesystem::path profile;
    /// The address of a back end; empty to run one inside the game's own process.
    std::string server;
};

/// One run of the game, from its first scene to its shutdown. Whoever holds it drives the frames.
class Application {
public:
    /// Throws, with a line for the user, when the game cannot start.
    explicit Application(const GameOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

/// Reads the command line and plays the game in a window. Returns the program's exit status.
int RunGame(int argumentCount, char** arguments);

}  // namespace quorvane
