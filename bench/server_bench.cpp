// Durable, state-changing calls from 64 clients over HTTP on loopback. The database lies beside the program, on a real
// disk, since the temporary folder may be memory.

#include <algorithm>
#include <chrono>
#include <future>
#include <latch>
#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/fixture.hpp"
#include "battle/inputs.hpp"
#include "data/game.hpp"
#include "data/strings.hpp"
#include "platform/files.hpp"
#include "protocol/blocking_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "scorecard.hpp"
#include "server/backend.hpp"
#include "server/content.hpp"
#include "server/function.hpp"
#include "server/host/http_host.hpp"

namespace quorvane::server {
namespace {

constexpr int Clients = 64;
constexpr Seconds Duration{5};
constexpr double TargetCallsPerSecond = 1000;
constexpr double TargetMilliseconds = 100;

/// What a won stage does to an account.
Answer BenchWin(Call& call) {
    for (int member = 0; member < 3; ++member) {
        GainExp(call.player.CharacterAt(member), 50);
    }
    return Done().Spoils(call.player.Give("gold-20~30,ironOre@25"));
}
SERVER_FUNCTION(BenchWin);

/// A player of a few days: five characters in full gear, and some spare pieces and jewels.
void Furnish(Player& player) {
    player.Create("Player");
    for (int member = 0; member < 5; ++member) {
        Character& character = player.AddCharacter("Member", Character::Race::Human, Skill::Class::Warrior);
        for (const char* code : {"sword3", "helm3", "mail3", "greaves3", "gauntlets3", "sabatons3"}) {
            const EquipmentPtr piece = player.AddEquipment(code).Copy();
            character.Slot(piece->type) = piece;
        }
    }
    player.Data().equipInventory.resize(10);
    player.Give("jewel:2-10");
}

std::vector<double> Hammer(BlockingClient& client, std::latch& start) {
    std::vector<double> milliseconds;
    start.arrive_and_wait();
    for (const Seconds end = Clock::Monotonic() + Duration; Clock::Monotonic() < end;) {
        const Seconds sent = Clock::Monotonic();
        if (client.Call("BenchWin").result != "True") {
            throw std::runtime_error("A call was refused");
        }
        milliseconds.push_back(1000 * (Clock::Monotonic() - sent).count());
    }
    return milliseconds;
}

int Measure(const std::filesystem::path& folder) {
    Backend backend({.folder = folder});
    const HttpHost host(backend, {});
    std::vector<BlockingClient> clients;
    for (int number = 0; number < Clients; ++number) {
        const std::string device = fmt::format("device {}", number);
        backend.WithPlayer(backend.AccountOfDevice(device), Furnish);
        clients.emplace_back(ConnectTo(host.Url())).EnterAsGuest(device, Game::VersionCode);
    }

    std::latch start(Clients + 1);
    std::vector<std::future<std::vector<double>>> runs;
    for (BlockingClient& client : clients) {
        runs.push_back(std::async(std::launch::async, Hammer, std::ref(client), std::ref(start)));
    }
    start.arrive_and_wait();
    const Seconds begin = Clock::Monotonic();
    std::vector<double> times;
    for (auto& run : runs) {
        std::ranges::copy(run.get(), std::back_inserter(times));
    }
    const double rate = static_cast<double>(times.size()) / (Clock::Monotonic() - begin).count();

    std::ranges::sort(times);
    const double slow = times[times.size() * 99 / 100];
    bench::Scorecard card;
    card.AtLeast(fmt::format("durable state-changing calls a second from {} clients", Clients), rate,
                 TargetCallsPerSecond, "/s");
    bench::Scorecard::Note("median call", times[times.size() / 2], "ms");
    card.AtMost("99th percentile of a call", slow, TargetMilliseconds, "ms");
    return card.ExitCode();
}

// Battle claims: each client fixes the first stage with "BeginBattle", plays it from the server's seed as the game
// does, and claims it with its proof, which the server replays in the claim's transaction. Both calls are durable.

constexpr double TargetBattleCallsPerSecond = 1500;
constexpr std::string_view Party = "0,1,2";

std::string LineValue(const FunctionResult& answer, std::string_view name) {
    for (const std::string& line : answer.logs) {
        if (line.starts_with(name)) {
            return line.substr(name.size());
        }
    }
    throw std::runtime_error(fmt::format("The answer has no line {}", name));
}

/// Returns the time of each call, the fight of the client in between not counted.
std::vector<double> FightAndClaim(BlockingClient& client, const Tables& tables, const std::vector<CharacterPtr>& party,
                                  std::latch& start) {
    std::vector<double> milliseconds;
    const auto call = [&](std::string_view name, std::string_view parameter,
                          std::optional<request::BattleProof> proof = std::nullopt) {
        const Seconds sent = Clock::Monotonic();
        FunctionResult answer = client.Call(name, parameter, std::move(proof));
        if (answer.result != "True") {
            throw std::runtime_error(fmt::format("{} was refused: {}", name, fmt::join(answer.logs, " ")));
        }
        milliseconds.push_back(1000 * (Clock::Monotonic() - sent).count());
        return answer;
    };
    start.arrive_and_wait();
    for (const Seconds end = Clock::Monotonic() + Duration; Clock::Monotonic() < end;) {
        const FunctionResult begun = call("BeginBattle", fmt::format("Stage/1/{}", Party));
        const Battle::Fixture fixture{
            .kind = BattleType::Stage, .target = "1", .seed = std::stoull(LineValue(begun, "seed:"))};
        Battle::Match match{.waves = Battle::WavesOf(fixture, tables),
                            .type = BattleType::Stage,
                            .seed = fixture.seed,
                            .tables = &tables};
        for (std::size_t member = 0; member < party.size(); ++member) {
            match.party.push_back({Calculator::DeepCopy(*party[member]), static_cast<int>(member)});
        }
        const Battle::MatchResult result = Battle::Replay(std::move(match), {});
        call("AfterBattleGetExp", fmt::format("1/{}/1/False", Party),
             request::BattleProof{.id = LineValue(begun, "battle:"), .shown = Battle::ShownOf(result)});
    }
    return milliseconds;
}

/// A player whose party has reached the highest level, so that the experience of a win changes nothing that the next
/// battle depends on, and its client need not read the records again.
void FurnishFighter(Player& player) {
    Furnish(player);
    for (int member = 0; member < 3; ++member) {
        GainExp(player.CharacterAt(member), std::numeric_limits<int>::max());
    }
}

int MeasureBattleClaims(const std::filesystem::path& folder) {
    const auto content = std::make_shared<Content>(Content::Load(AssetFolder()));
    Backend backend({.folder = folder, .content = content});
    const HttpHost host(backend, {});
    std::vector<BlockingClient> clients;
    std::vector<std::vector<CharacterPtr>> parties;
    for (int number = 0; number < Clients; ++number) {
        const std::string device = fmt::format("fighter {}", number);
        const std::string account = backend.AccountOfDevice(device);
        backend.WithPlayer(account, FurnishFighter);
        // As the client reads them: from the stored records.
        backend.WithPlayer(account, [&](Player& player) {
            parties.push_back({});
            for (int member = 0; member < 3; ++member) {
                parties.back().push_back(Calculator::DeepCopy(player.CharacterAt(member)));
            }
        });
        clients.emplace_back(ConnectTo(host.Url())).EnterAsGuest(device, Game::VersionCode);
    }

    std::latch start(Clients + 1);
    std::vector<std::future<std::vector<double>>> runs;
    for (int number = 0; number < Clients; ++number) {
        runs.push_back(std::async(std::launch::async, FightAndClaim, std::ref(clients[number]),
                                  std::cref(content->tables), std::cref(parties[number]), std::ref(start)));
    }
    start.arrive_and_wait();
    const Seconds begin = Clock::Monotonic();
    std::vector<double> times;
    for (auto& run : runs) {
        std::ranges::copy(run.get(), std::back_inserter(times));
    }
    const double rate = static_cast<double>(times.size()) / (Clock::Monotonic() - begin).count();

    std::ranges::sort(times);
    bench::Scorecard card;
    card.AtLeast(fmt::format("durable calls a second from {} clients fixing and claiming battles", Clients), rate,
                 TargetBattleCallsPerSecond, "/s");
    bench::Scorecard::Note("median battle call", times[times.size() / 2], "ms");
    return card.ExitCode();
}

}  // namespace
}  // namespace quorvane::server

int main() {
    const std::filesystem::path folder = quorvane::ProgramFolder() / "server_bench.data";
    std::filesystem::remove_all(folder);
    int result = quorvane::server::Measure(folder);
    std::filesystem::remove_all(folder);
    result = std::max(result, quorvane::server::MeasureBattleClaims(folder));
    std::filesystem::remove_all(folder);
    return result;
}
