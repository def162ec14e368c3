#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

class Transport;
namespace server {
class Backend;
}

struct GameOptions {
    std::filesystem::path profile;
    /// The address of a back end; empty to run one inside the game's own process.
    std::string server;
    /// On the back end inside the game, every account is then a developer's.
    bool developersBuild = false;
};

/// One run of the game, from its first scene to its shutdown. Whoever holds it drives the frames.
class Application {
public:
    /// Throws, with a line for the user, when the game cannot start.
    explicit Application(const GameOptions& options);
    /// On the profile that is already open, and any back end.
    explicit Application(std::shared_ptr<Transport> transport);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

/// Lets the profile's secrets ask the back end inside the game whether it holds their accounts, so that a secret
/// whose files are gone is told as lost and not made anew.
void WitnessProfileSecrets(const std::shared_ptr<server::Backend>& backend);

/// Opens a window with this title, starts the game in it, runs `onStart` and drives the frames until it closes.
void PlayInWindow(const char* title, const GameOptions& options, const std::function<void()>& onStart = {});

/// Tells why the game could not start, on the terminal as `program: line`, and in a dialog for a player who started it
/// from a desktop menu. Returns the program's exit code.
int RefuseStart(std::string_view program, const std::exception& reason);

}  // namespace quorvane
