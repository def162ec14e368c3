// The gateway's reading of a server function's log lines, in the running game: the lines of one answer, one a line of
// the input. A malformed line is logged and passed over, so only a crash counts.

#include <string>
#include <vector>

#include "backend/result_log.hpp"
#include "data/strings.hpp"
#include "fuzz_input.hpp"
#include "platform/device.hpp"
#include "support/game/journey.hpp"

using namespace quorvane;

namespace {

/// The game on the home screen of an account that has every mode open.
class RunningGame final : public Journey {
public:
    RunningGame() { StartAs(saves::Level30); }

    void TestBody() override {}

    void Read(const std::vector<std::string>& lines) {
        CloudScriptResultLog reader;
        reader.Read(lines);
        reader.ShowGains();
        for (const std::string& line : lines) {
            fuzz::Throws([&] { CloudScriptResultLog::ReadRewardNotice(line); });
        }
        Frames(2);
        Settle();
        // The lines may ask the game to quit; it stays.
        Device::CancelExit();
        log.Take("");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // It lives until the process ends, after the engine's own statics are gone, so it is never destroyed.
    static RunningGame* const game = new RunningGame;
    game->Read(Split(fuzz::Text(data, size), "\n"));
    return 0;
}
