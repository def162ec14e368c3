// Server functions with any parameter. Each input is a few calls, one a line: the first byte picks the function and
// the rest is its parameter. They are made by a new player who has come some way, so that most functions get past
// their first checks, and a crash found comes again from its input alone. A function may refuse or reject a call,
// but it must not fail: a failure is an exception that the function did not mean, such as an index out of range.

#include <cstdlib>
#include <memory>
#include <vector>

#include <utf8/cpp17.h>

#include "data/game.hpp"
#include "data/strings.hpp"
#include "fuzz_input.hpp"
#include "protocol/blocking_client.hpp"
#include "server/registry.hpp"
#include "support/game/saves.hpp"
#include "support/server/test_backend.hpp"

using namespace quorvane;

namespace {

constexpr std::size_t MostCalls = 4;
constexpr std::string_view Device = "fuzzing device";
/// Far on and rich, but at level 1: training characters to a level takes longer than a call.
constexpr Save Account{.characters = 3,
                       .clearedStage = 96,
                       .clearedQuest = 44,
                       .clearedContentsQuest = 7,
                       .clearedBoss = 10,
                       .clearedFloors = 4,
                       .gold = 1'000'000,
                       .crystal = 10'000,
                       .items = 5,
                       .pieces = 12,
                       .jewels = 6,
                       .grade = 4,
                       .faces = 10};

/// These end the account, after which nothing more would be tried.
constexpr std::array AccountEnders{"DeletePlayerAccount", "DeleteDeviceInfo"};

std::vector<std::string> FunctionNames() {
    std::vector<std::string> names;
    for (const auto& [name, function] : server::Registry::Get().functions) {
        if (std::ranges::find(AccountEnders, name) == AccountEnders.end()) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> names = FunctionNames();
    static const auto backend = std::make_shared<server::Backend>(server::TestOptions());
    static int players = 0;
    const std::string device = fmt::format("{} {}", Device, ++players);
    server::CreatePlayer(*backend, device, std::string{saves::PlayerName},
                         [](server::Player& player) { Apply(Account, player); });
    BlockingClient client(backend);
    client.EnterAsGuest(device, Game::VersionCode);
    const std::vector<std::string> lines = Split(fuzz::Text(data, size), "\n");
    for (std::size_t call = 0; call < std::min(lines.size(), MostCalls); ++call) {
        const auto [index, parameter] = fuzz::Choose(lines[call], names.size());
        if (!utf8::is_valid(parameter)) {
            // The request is JSON, which cannot carry it.
            return 0;
        }
        const FunctionResult answer = client.Call(names[index], parameter);
        if (answer.error && answer.error->code == BackendText::InternalError) {
            std::abort();
        }
    }
    return 0;
}
