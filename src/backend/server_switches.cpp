/*
 * Turns one line of server text into an assignment to a field of `GameEvent`. The table pairs a
 * prefix with a pointer to its field, and the pointer's type picks the Assign overload that parses
 * the value, so a new switch of a kind already handled needs only a row.
 */
#include "backend/server_switches.hpp"

#include <array>
#include <variant>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/game.hpp"

namespace quorvane {
namespace {

struct ServerSwitch {
    std::string_view prefix;
    std::variant<int*, bool*, UtcTime*> field;
};

constexpr std::array<ServerSwitch, 11> Switches{{
    {"areRan:", &GameEvent::arenaRange},
    {"showingArenaPvP:", &GameEvent::showingArenaPvP},
    {"arenaAvailable:", &GameEvent::arenaPvPAvailable},
    {"cashShopAvailable:", &GameEvent::cashShopAvailable},
    {"getFaceAvailable:", &GameEvent::getFaceAvailable},
    {"advancedRanking:", &GameEvent::advancedRanking},
    {"availableAds:", &GameEvent::adsAvailable},
    {"availableQuiz:", &GameEvent::quizAvailable},
    {"availableDiscordButton:", &GameEvent::discordButtonAvailable},
    {"event-doubleGoldBounty:", &GameEvent::doubleBounty},
    {"endDate-doubleGoldBounty:", &GameEvent::endDateDoubleBounty},
}};

void Assign(int& field, std::string_view value) {
    field = ParseInt(value);
}

void Assign(bool& field, std::string_view value) {
    const std::string word = ToLowerAscii(Trim(value));
    if (word != "true" && word != "false") {
        throw DataError{fmt::format("'{}' is neither true nor false", value)};
    }
    field = word == "true";
}

/// The date may be written "2026-05-01 09:00:00 GMT+09:00 (KST)".
void Assign(UtcTime& field, std::string_view value) {
    // The example becomes "2026-05-01 09:00:00+09:00": the zone name is cut, then " GMT" goes with
    // its space so that the offset touches the time.
    const std::string bare = ReplaceAll(ReplaceAll(value.substr(0, value.find(" (")), " GMT", ""), "GMT", "");
    field = ParseIsoTime(Trim(bare)).value_or(field);
}

}  // namespace

void ReadServerSwitch(std::string_view line) {
    for (const auto& [prefix, field] : Switches) {
        // The prefix may stand anywhere in the line, and a match does not end the loop, so a
        // prefix that contained another would set both fields.
        if (Contains(line, prefix)) {
            std::visit([value = ReplaceAll(line, prefix, "")](auto* target) { Assign(*target, value); }, field);
        }
    }
}

}  // namespace quorvane
