/*
 * Reads the server's settings from lines of the form `name = value` and writes the commented file
 * that explains them. The `Entries` table drives both: a row ties a name to a member of
 * `Settings`, and that member's type picks the `Assign` overload that parses the value.
 * `LoadSettings` passes the file's text to `ParseSettings`, which gives each line that is neither
 * blank nor a comment to `ApplyLine`; `Check` then looks at the value just stored. Values start
 * from `base` and change only where a line names them. One bad line makes the whole load fail.
 */
#include "server/settings.hpp"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "data/game.hpp"
#include "data/strings.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "server/parameter.hpp"
#include "server/services/client_address.hpp"

namespace quorvane::server {
namespace {

/// Each rotation renames every older log, so a few are plenty.
constexpr int MostLogFilesKept = 100;

// One row of the table. The views do not own their text, so they must point to something that
// lives as long as the program, as string literals do.
struct Entry {
    std::string_view name;
    // A pointer to the member that the setting fills. A setting of a new type needs an alternative
    // here and an `Assign` overload for it; without the overload, the `std::visit` in `ApplyLine`
    // does not compile.
    std::variant<bool Settings::*, int Settings::*, std::string Settings::*, std::chrono::sys_seconds Settings::*,
                 std::vector<std::string> Settings::*, std::vector<Ban> Settings::*>
        field;
    // Only written into the default file and never applied. The default in force is the one in
    // `Settings`, so a changed default has to be changed here too.
    std::string_view example;
    std::string_view help;
};

// The rows' order is the order in the written file. Names must be unique, since the lookup stops
// at the first match. Switches and numbers must give their real default as the example, because
// the head of the written file promises that; for the lists, the example only shows the form of a
// value.
constexpr auto Entries = std::to_array<Entry>({
    {"versionCode", &Settings::versionCode, "", "The one game version that may play. Empty: this build's."},
    {"maintenance", &Settings::maintenance, "false", "Turns every player away with the maintenance notice."},
    {"ban", &Settings::bans, "0123456789abcdef 2030-01-01T00:00:00Z Cheating",
     "An account id, the end of its ban in UTC and the reason. One line for each ban."},
    {"sessionDays", &Settings::sessionDays, "60", "A sign-in expires after this many days without a request."},
    {"deviceHoldMinutes", &Settings::deviceHoldMinutes, "5",
     "An account is played on one device at a time. After this many minutes without a request from it, another "
     "device may take it, so that a game that crashed does not lock its account. An e-mail or game-services sign-in "
     "takes it at once."},
    {"standInPurchases", &Settings::standInPurchases, "false",
     "Credits the packs of the stand-in store, which takes no money."},
    {"developer", &Settings::developers, "0123456789abcdef",
     "An account that the developers' functions pay. One line for each; * stands for everyone."},
    {"arenaRange", &Settings::arenaRange, "20", "How many leaderboard neighbours arena opponents are drawn from."},
    {"showingArenaPvP", &Settings::showingArenaPvP, "5", "How many of them are offered."},
    {"arenaAvailable", &Settings::arenaAvailable, "true", "Arena fights against other players' teams."},
    {"cashShopAvailable", &Settings::cashShopAvailable, "true", "The whole special shop."},
    {"getFaceAvailable", &Settings::getFaceAvailable, "true", "Face draws."},
    {"advancedRanking", &Settings::advancedRanking, "false", "Larger weekly rewards for the first thirty ranks."},
    {"adsAvailable", &Settings::adsAvailable, "true", "Rewarded ads. When off, their rewards are free."},
    {"quizAvailable", &Settings::quizAvailable, "true", "The quiz before a battle."},
    {"chatLinkAvailable", &Settings::chatLinkAvailable, "false", "The buttons that open the chat server's address."},
    {"doubleBounty", &Settings::doubleBounty, "false", "The event in which bosses pay twice their bounty."},
    {"doubleBountyEnd", &Settings::doubleBountyEnd, "2030-01-01T00:00:00Z", "The end of that event in UTC."},
    {"trustedProxy", &Settings::trustedProxies, "127.0.0.1",
     "A proxy in front of the server, as an address or a range like 10.0.0.0/8. The address that it gives in"
     " X-Forwarded-For stands for the player's; every other peer is taken as it is. One line for each."},
    {"signInMinutes", &Settings::signInMinutes, "5", "How long the failed password sign-ins below are counted."},
    {"signInFailuresPerAccount", &Settings::signInFailuresPerAccount, "5",
     "After this many on one account, an address may not try it again for that time. And after this many on one"
     " account from addresses that it does not know, it takes its password only from those that it knows; an address"
     " adds to this count only until it has once used up its own budget on the account."},
    {"signInFailuresPerAddress", &Settings::signInFailuresPerAddress, "20",
     "After failing on this many accounts, an address may sign in for that time only to the accounts that know it."},
    {"knownAddressDays", &Settings::knownAddressDays, "30",
     "How long an address that signed in to an account with its password, linked its e-mail to it, or signed in"
     " from a device that held a session of it, stays known to it."},
    {"newAccountsPerMinute", &Settings::newAccountsPerMinute, "5", "New accounts that one address may make a minute."},
    {"webFormsPerMinute", &Settings::webFormsPerMinute, "10", "Web-log forms that one address may post a minute."},
    {"answerMinutes", &Settings::answerMinutes, "10",
     "How long the answer of a call is kept for the client to fetch again when it resends the call."},
    {"answersPerSession", &Settings::answersPerSession, "200",
     "The most answers kept so for one session; past it the oldest goes first, however recent."},
    {"reportsPerAccountPerDay", &Settings::reportsPerAccountPerDay, "50",
     "Play and error reports that one account may have stored a day (UTC); further ones are answered and dropped."},
    {"reportsPerAddressPerDay", &Settings::reportsPerAddressPerDay, "100",
     "The same for one address, over all the accounts that it plays."},
    {"reportDays", &Settings::reportDays, "14", "Reports and web-log forms older than this many days are deleted."},
    {"logRepeatsPerMinute", &Settings::logRepeatsPerMinute, "5",
     "How often a minute the log takes the same warning from one session; an address gets four times as many."},
    {"logFileMegabytes", &Settings::logFileMegabytes, "20",
     "The size at which server.log in the data folder is renamed server.1.log and a new one begun."},
    {"logFilesKept", &Settings::logFilesKept, "4", "How many of those older logs are kept."},
    {"battlePace", &Settings::battlePace, "true",
     "The game plays a battle at one speed, so a claim that comes sooner after BeginBattle fixed its battle than nine"
     " tenths of the battle's game time, less half a second, pays nothing. Turn it off only for a developers' server"
     " whose games run faster."},
    {"connections", &Settings::connections, "10000",
     "Connections held at once in all; further ones get the answer 503. The open-file limit may lower it."},
    {"connectionsPerAddress", &Settings::connectionsPerAddress, "128",
     "Connections held at once from one address (for IPv6, one /64 network). Behind a proxy all come from its "
     "address."},
    {"headerSeconds", &Settings::headerSeconds, "5",
     "A request's headers must arrive within this time of its first byte, and a new connection's first ones within "
     "this time of connecting, TLS handshake included."},
    {"bodySeconds", &Settings::bodySeconds, "10",
     "A request's body must arrive within this time of its headers, and the client must take the answer within it."},
    {"idleSeconds", &Settings::idleSeconds, "30", "A kept connection that sends no new request is closed after this."},
    {"busyIdleSeconds", &Settings::busyIdleSeconds, "2", "The same while more than half of the connections are held."},
    {"requestThreads", &Settings::requestThreads, "128",
     "Requests carried out at once; more wait their turn. Waiting connections never take one."},
    {"requestQueue", &Settings::requestQueue, "1024",
     "Requests that may wait for one of those threads. Further ones are answered 503 and their connections closed."},
    {"queueSeconds", &Settings::queueSeconds, "5", "A request that waited this long for a thread is answered 503."},
    {"bodyMegabytes", &Settings::bodyMegabytes, "64",
     "What the bodies of all requests being read or carried out may take at once; a request past it is answered "
     "503. One body takes at most 1 MB."},
    {"passwordQueue", &Settings::passwordQueue, "256",
     "Password checks that may wait for a hashing thread at once; a sign-in past it is asked to try again in a "
     "minute. The server hashes on as many threads as a quarter of its cores and of its memory allow."},
    {"passwordQueuePerAddress", &Settings::passwordQueuePerAddress, "32", "The same for one address."},
});

// Rounds down to whole seconds, which is what the settings store. The message needs no line
// number, as `ParseSettings` puts it in front.
std::chrono::sys_seconds ParseTime(std::string_view text) {
    const std::optional<UtcTime> time = ParseIsoTime(text);
    if (!time) {
        throw std::runtime_error("a time must look like 2030-01-01T00:00:00Z");
    }
    return std::chrono::floor<std::chrono::seconds>(*time);
}

// The overloads for single values replace what was there, so of two `sessionDays` lines the last
// one holds. Those for vectors append, so two `developer` lines give two entries, added to any
// that `base` brought along. The value arrives already trimmed.
void Assign(bool& field, const std::string& value) {
    field = Parameter(value).Boolean();
}

void Assign(int& field, const std::string& value) {
    field = Parameter(value).Integer(1);
}

// Empty text is a value too: `versionCode =` stores an empty string, which `AcceptsVersion` reads
// as this build's version.
void Assign(std::string& field, const std::string& value) {
    field = value;
}

void Assign(std::chrono::sys_seconds& field, const std::string& value) {
    field = ParseTime(value);
}

void Assign(std::vector<std::string>& field, const std::string& value) {
    field.push_back(Parameter(value).Text());
}

void Assign(std::vector<Ban>& field, const std::string& value) {
    std::istringstream words(value);
    std::string accountId;
    std::string until;
    std::string reason;
    // The first two words are the account and the end, and the rest of the line is the reason, so
    // a reason may hold blanks. `0123456789abcdef 2030-01-01T00:00:00Z Cheating` leaves `
    // Cheating` for `std::getline`, which is then trimmed. Without a third word the reason stays
    // empty and the ban is still taken.
    std::getline(words >> accountId >> until, reason);
    field.push_back({.accountId = accountId, .until = ParseTime(until), .reason = std::string(Trim(reason))});
}

/// Values that read well but that the server could not use, or would misread without a word.
void Check(std::string_view name, const Settings& settings) {
    // `back()` is the range that this very line added, because `ApplyLine` calls this right after
    // `Assign`; that also means the vector is not empty. The names compared here must match those
    // in `Entries`.
    if (name == "trustedProxy" && !IsAddressRange(settings.trustedProxies.back())) {
        throw std::runtime_error("expected an address or a range such as 10.0.0.0/8 or fd00::/8");
    }
    // Tested after the value has been stored, which does no harm: the exception discards the whole
    // copy being filled.
    if (name == "logFilesKept" && settings.logFilesKept > MostLogFilesKept) {
        throw std::runtime_error(fmt::format("expected at most {} files", MostLogFilesKept));
    }
}

void ApplyLine(std::string_view line, Settings& settings) {
    // The first equals sign splits the line, so a value may itself contain one.
    const std::size_t equals = line.find('=');
    const auto* const entry = std::ranges::find(Entries, Trim(line.substr(0, equals)), &Entry::name);
    // A line without an equals sign is refused even if it is a known name, such as `sessionDays`
    // alone. This must come before the value is cut out: with `npos`, `equals + 1` wraps round to
    // 0 and the whole line would be taken for the value.
    if (equals == std::string_view::npos || entry == Entries.end()) {
        throw std::runtime_error("there is no such setting");
    }
    // For `sessionDays = 60` the entry holds an `int Settings::*`, so the text `60` goes to the
    // overload for `int`, which writes straight into the member.
    std::visit([&](auto field) { Assign(settings.*field, std::string(Trim(line.substr(equals + 1)))); }, entry->field);
    Check(entry->name, settings);
}

}  // namespace

bool Settings::AcceptsVersion(std::string_view version) const {
    // Compares the exact text, with no notion of newer or older: a server set to `1.2` turns
    // `1.2.0` away.
    return version == (versionCode.empty() ? Game::VersionCode : std::string_view(versionCode));
}

// Works on its own copy of `base` and returns it only when every line was accepted, so no
// half-read settings come out of a failure.
Settings ParseSettings(std::string_view text, Settings base) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = std::string(Trim(line));
        // A # starts a comment only at the beginning of a line. In `sessionDays = 30 # short`, the
        // value handed on is `30 # short`.
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            ApplyLine(line, base);
        } catch (const std::runtime_error& problem) {
            // Puts the file's name and the line number before the problem. Exceptions that do not
            // derive from `std::runtime_error` pass through without them.
            throw std::runtime_error(fmt::format("{}, line {}: {}", SettingsFileName, number, problem.what()));
        }
    }
    return base;
}

Settings LoadSettings(const std::filesystem::path& folder, Settings base) {
    const std::filesystem::path file = folder / SettingsFileName;
    const std::optional<std::string> text = ReadFile(file);
    // A missing file is fine and leaves `base` as it is. One that exists but cannot be read must
    // stop the load: taken for empty, it would silently drop its bans and limits.
    if (!text && std::filesystem::exists(file)) {
        throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    }
    return ParseSettings(text.value_or(""), std::move(base));
}

void WriteDefaultSettings(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / SettingsFileName;
    // An existing file is left alone, whatever it holds, so the owner's changes survive and
    // settings added to the table later do not appear in it.
    if (std::filesystem::exists(file)) {
        return;
    }
    std::string text =
        "# Settings of the Quorvane back end, read when it starts.\n"
        "# To change one, remove the # before its name. Switches and numbers show their defaults.\n";
    for (const Entry& entry : Entries) {
        // `sessionDays` gives its help after `# ` and then `#sessionDays = 60`. Both lines are
        // comments to `ParseSettings`, so an untouched file changes nothing, and taking away the
        // second # leaves a line that it accepts. The help must stay on one line: what followed a
        // line break would be read as a setting.
        text += fmt::format("\n# {}\n#{} = {}\n", entry.help, entry.name, entry.example);
    }
    // A file cut short would be kept for good by the check at the top, so it has to appear whole
    // or not at all.
    WriteFileAtomically(file, text);
}

}  // namespace quorvane::server
