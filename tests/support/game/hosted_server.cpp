#include "support/game/hosted_server.hpp"

#include <regex>
#include <stdexcept>

#include "platform/files.hpp"
#include "support/real_time.hpp"

namespace quorvane {
namespace {

/// The game under test plays its battles by a virtual clock, far faster than the server's real one, so the server
/// must not hold a claim to the time that its battle lasts.
const std::filesystem::path& WithoutBattlePace(const std::filesystem::path& dataFolder) {
    const std::filesystem::path settings = dataFolder / "server.conf";
    if (!std::filesystem::exists(settings)) {
        WriteFileAtomically(settings, "battlePace = false\n");
    }
    return dataFolder;
}

}  // namespace

HostedServer::HostedServer(const std::filesystem::path& dataFolder)
    : process_(
          {ProgramFolder() / "quorvane-server", "--data", WithoutBattlePace(dataFolder), "--listen", "127.0.0.1:0"},
          dataFolder / "output") {
    std::string text;
    std::smatch address;
    const bool listening = Eventually([&] {
        text = ReadFile(dataFolder / "output").value_or("");
        return std::regex_search(text, address, std::regex{"(http://.*)\n"});
    });
    if (!listening) {
        throw std::runtime_error("The server did not start: " + text);
    }
    url_ = address[1];
}

}  // namespace quorvane
