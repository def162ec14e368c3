// Durable, state-changing calls from 64 clients over HTTP on loopback. The database lies beside the program, on a real
// disk, since the temporary folder may be memory.

#include <algorithm>
#include <chrono>
#include <future>
#include <latch>

#include <fmt/format.h>

#include "data/game.hpp"
#include "platform/files.hpp"
#include "protocol/blocking_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "scorecard.hpp"
#include "server/backend.hpp"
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

}  // namespace
}  // namespace quorvane::server

int main() {
    const std::filesystem::path folder = quorvane::ProgramFolder() / "server_bench.data";
    std::filesystem::remove_all(folder);
    const int result = quorvane::server::Measure(folder);
    std::filesystem::remove_all(folder);
    return result;
}
