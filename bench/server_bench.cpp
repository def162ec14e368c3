// Durable, state-changing calls from 64 clients over HTTP on loopback, and honest players' calls while strangers hold
// many connections open. The database lies beside the program, on a real disk, since the temporary folder may be
// memory.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <latch>
#include <limits>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
#include "server/secrets.hpp"
#include "server/storage/accounts.hpp"
#include "server/storage/records.hpp"
#include "smoke.hpp"

namespace quorvane::server {
namespace {

const int Clients = bench::SmokeRun() ? 8 : 64;
const Seconds Duration{bench::SmokeRun() ? 0.5 : 5};
constexpr double TargetCallsPerSecond = 1500;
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

/// The clients' call times, sorted, and how many calls a second they made together.
struct Timings {
    std::vector<double> milliseconds;
    double rate = 0;

    [[nodiscard]] double Percentile(std::size_t percent) const {
        return milliseconds[milliseconds.size() * percent / 100];
    }
};

/// Lets the clients' runs begin together and gathers what they measured.
Timings Gather(std::latch& start, std::vector<std::future<std::vector<double>>>& runs) {
    start.arrive_and_wait();
    const Seconds begin = Clock::Monotonic();
    Timings timings;
    for (auto& run : runs) {
        std::ranges::copy(run.get(), std::back_inserter(timings.milliseconds));
    }
    timings.rate = static_cast<double>(timings.milliseconds.size()) / (Clock::Monotonic() - begin).count();
    std::ranges::sort(timings.milliseconds);
    return timings;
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
    const Timings timings = Gather(start, runs);
    bench::Scorecard card;
    card.AtLeast(fmt::format("durable state-changing calls a second from {} clients", Clients), timings.rate,
                 TargetCallsPerSecond, "/s");
    bench::Scorecard::Note("median call", timings.Percentile(50), "ms");
    card.AtMost("99th percentile of a call", timings.Percentile(99), TargetMilliseconds, "ms");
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

/// Fights the first stage that "BeginBattle" fixed, from its seed as the game does, and gives the proof of its claim.
request::BattleProof FightTheFirstStage(const FunctionResult& begun, const std::vector<CharacterPtr>& party,
                                        const Tables& tables) {
    const Battle::Fixture fixture{
        .kind = BattleType::Stage, .target = "1", .seed = std::stoull(LineValue(begun, "seed:"))};
    Battle::Match match{
        .waves = Battle::WavesOf(fixture, tables), .type = BattleType::Stage, .seed = fixture.seed, .tables = &tables};
    for (std::size_t member = 0; member < party.size(); ++member) {
        match.party.push_back({Calculator::DeepCopy(*party[member]), static_cast<int>(member)});
    }
    return {.id = LineValue(begun, "battle:"), .shown = Battle::ShownOf(Battle::Replay(std::move(match), {}))};
}

/// "BeginBattle" lets an account begin 100 battles in five minutes, which a fast back end lets a fighter reach within
/// the run: it stops short of that.
constexpr int MostBattlesOfAFighter = 99;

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
    const Seconds end = Clock::Monotonic() + Duration;
    for (int battle = 0; battle < MostBattlesOfAFighter && Clock::Monotonic() < end; ++battle) {
        const FunctionResult begun = call("BeginBattle", fmt::format("Stage/1/{}", Party));
        call("AfterBattleGetExp", fmt::format("1/{}/1/False", Party), FightTheFirstStage(begun, party, tables));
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
    // Claims come at once, as fast as the calls go: a claim at the battle's pace would wait some 30 s, and what is
    // measured here is the back end's work for each battle, the replay included.
    Settings settings;
    settings.battlePace = false;
    fmt::print("battle claims: the back end's battlePace is off, so each claim follows its fight at once\n");
    Backend backend({.folder = folder, .content = content, .settings = settings});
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
    const Timings timings = Gather(start, runs);
    bench::Scorecard card;
    card.AtLeast(fmt::format("durable calls a second from {} clients fixing and claiming battles", Clients),
                 timings.rate, TargetBattleCallsPerSecond, "/s");
    bench::Scorecard::Note("median battle call", timings.Percentile(50), "ms");
    return card.ExitCode();
}

// Claims over many accounts, beside a hostile one. The pace check is on: each round fixes a battle for every account,
// then lets an hour of the server's time pass, as if each had been watched, and claims them all. The benches time
// themselves by the steady clock, since the server's stands still between those hours.

const int ClaimingAccounts = bench::SmokeRun() ? 100 : 5000;
const int ClaimRounds = bench::SmokeRun() ? 1 : 2;
constexpr double TargetClaimsPerSecond = 1500;
constexpr double TargetClaimMilliseconds = 100;
constexpr std::chrono::hours WatchedForAnHour{1};
/// The honest claims beside the hostile account: fewer accounts, each client claiming at a steady beat that leaves
/// the server room.
const int QuietAccountsPerClient = bench::SmokeRun() ? 2 : 15;
/// Quiet rounds, and rounds beside the hostile account.
const int RoundsEach = bench::SmokeRun() ? 1 : 4;
constexpr std::chrono::milliseconds HonestBeat{250};
const int HostileConnections = bench::SmokeRun() ? 4 : 32;
constexpr double MostHostileSlowdown = 2;
/// A party of the highest level that only retreats neither wins nor dies.
constexpr std::string_view EndlessInputs = "0:retreat";

/// The rounds' hours pass within one day, whatever the hour that the bench runs at: the first call of each account on
/// a new day also resets its daily state, which is no part of a claim.
UtcTime EarlyToday() {
    return std::chrono::floor<std::chrono::days>(Clock::UtcNow()) + std::chrono::hours{1};
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// One account's client, its party as the client reads it, and the proof of its pending battle.
struct Claimant {
    BlockingClient client;
    std::vector<CharacterPtr> party;
    request::BattleProof proof;
};
using Group = std::vector<Claimant>;

/// The same for each group on a thread of its own, all at once.
template <class Action>
void ForEachGroup(std::vector<Group>& groups, const Action& action) {
    std::vector<std::future<void>> runs;
    for (Group& group : groups) {
        runs.push_back(std::async(std::launch::async, [&] { action(group); }));
    }
    for (auto& run : runs) {
        run.get();
    }
}

Claimant MakeClaimant(Backend& backend, const std::shared_ptr<Endpoint>& endpoint, const std::string& device) {
    const std::string account = backend.AccountOfDevice(device);
    backend.WithPlayer(account, FurnishFighter);
    Claimant claimant{.client = BlockingClient(endpoint), .party = {}, .proof = {}};
    backend.WithPlayer(account, [&](Player& player) {
        for (int member = 0; member < 3; ++member) {
            claimant.party.push_back(Calculator::DeepCopy(player.CharacterAt(member)));
        }
    });
    claimant.client.EnterAsGuest(device, Game::VersionCode);
    return claimant;
}

/// `Clients` groups of clients, one connection to each group, over `accounts` accounts in all.
std::vector<Group> MakeClaimants(Backend& backend, const HttpHost& host, int accounts) {
    std::vector<Group> groups(Clients);
    std::vector<std::future<void>> runs;
    for (int number = 0; number < Clients; ++number) {
        runs.push_back(std::async(std::launch::async, [&, number] {
            const std::shared_ptr<Endpoint> endpoint = ConnectTo(host.Url());
            for (int account = number; account < accounts; account += Clients) {
                groups[number].push_back(MakeClaimant(backend, endpoint, fmt::format("claimant {}", account)));
            }
        }));
    }
    for (auto& run : runs) {
        run.get();
    }
    return groups;
}

FunctionResult Expect(BlockingClient& client, std::string_view name, std::string_view parameter,
                      std::optional<request::BattleProof> proof = std::nullopt) {
    FunctionResult answer = client.Call(name, parameter, std::move(proof));
    if (answer.result != "True") {
        throw std::runtime_error(fmt::format("{} was refused: {}", name, fmt::join(answer.logs, " ")));
    }
    return answer;
}

/// Fixes the first stage for every account, and plays it from the server's seed as the game does.
void BeginAll(std::vector<Group>& groups, const Tables& tables) {
    ForEachGroup(groups, [&](Group& group) {
        for (Claimant& claimant : group) {
            const FunctionResult begun = Expect(claimant.client, "BeginBattle", fmt::format("Stage/1/{}", Party));
            claimant.proof = FightTheFirstStage(begun, claimant.party, tables);
        }
    });
}

/// Claims every pending battle, each client one after another or at its beat, and times each claim.
Timings ClaimAll(std::vector<Group>& groups, std::optional<std::chrono::milliseconds> beat = std::nullopt) {
    std::vector<std::vector<double>> times(groups.size());
    const double begin = SteadySeconds();
    std::vector<std::future<void>> runs;
    for (std::size_t number = 0; number < groups.size(); ++number) {
        runs.push_back(std::async(std::launch::async, [&, number] {
            auto next = std::chrono::steady_clock::now() +
                        (beat.value_or(std::chrono::milliseconds{0}) * number / static_cast<int>(groups.size()));
            for (Claimant& claimant : groups[number]) {
                if (beat) {
                    std::this_thread::sleep_until(next);
                    next += *beat;
                }
                const double sent = SteadySeconds();
                Expect(claimant.client, "AfterBattleGetExp", fmt::format("1/{}/1/False", Party), claimant.proof);
                times[number].push_back(1000 * (SteadySeconds() - sent));
            }
        }));
    }
    for (auto& run : runs) {
        run.get();
    }
    Timings timings;
    for (const std::vector<double>& group : times) {
        std::ranges::copy(group, std::back_inserter(timings.milliseconds));
    }
    timings.rate = static_cast<double>(timings.milliseconds.size()) / (SteadySeconds() - begin);
    std::ranges::sort(timings.milliseconds);
    return timings;
}

/// Adds a run's times to those of others.
void Gather(Timings& into, const Timings& run) {
    std::ranges::copy(run.milliseconds, std::back_inserter(into.milliseconds));
    std::ranges::sort(into.milliseconds);
}

/// Rounds of fixing every account's battle, an hour passing, and the claims, of which only the claims are timed.
Timings ClaimRoundsOf(std::vector<Group>& groups, const Tables& tables, VirtualClock& clock, int rounds,
                      std::optional<std::chrono::milliseconds> beat = std::nullopt,
                      const std::function<void()>& afterBegin = {}) {
    Timings all;
    double seconds = 0;
    for (int round = 0; round < rounds; ++round) {
        BeginAll(groups, tables);
        if (afterBegin) {
            afterBegin();
        }
        clock.Advance(WatchedForAnHour);
        const Timings timings = ClaimAll(groups, beat);
        seconds += static_cast<double>(timings.milliseconds.size()) / timings.rate;
        std::ranges::copy(timings.milliseconds, std::back_inserter(all.milliseconds));
    }
    all.rate = static_cast<double>(all.milliseconds.size()) / seconds;
    std::ranges::sort(all.milliseconds);
    return all;
}

/// One account on many connections, each sending as fast as it is answered: claims and other calls that carry the
/// proof of its pending battle, whose party only retreats, and a new "BeginBattle" whenever that battle is gone.
class HostileAccount {
public:
    HostileAccount(Backend& backend, const HttpHost& host)
        : url_(host.Url()), base_(MakeClaimant(backend, ConnectTo(host.Url()), "hostile player").client) {}

    void Begin() {
        const std::scoped_lock lock(mutex_);
        BeginLocked(base_);
    }

    void Run(const std::stop_token& stop, int connection) {
        BlockingClient client = base_;
        client.Reconnect(ConnectTo(url_));
        const bool claims = connection % 2 == 0;
        while (!stop.stop_requested()) {
            const request::BattleProof proof = Proof();
            try {
                const FunctionResult answer =
                    client.Ask(request::ExecuteFunction{.requestId = nextId_++,
                                                        .name = claims ? "AfterBattleGetExp" : "DailyTicket",
                                                        .parameter = fmt::format("1/{}/1/False", Party),
                                                        .battle = proof});
                ++calls_;
                if (claims && std::ranges::count(answer.logs, "battleUnknown") != 0) {
                    const std::scoped_lock lock(mutex_);
                    if (proof_.id == proof.id) {
                        BeginLocked(client);
                    }
                }
            } catch (const BackendFailure&) {
                ++calls_;
            }
        }
    }

    [[nodiscard]] int Calls() const { return calls_; }

private:
    /// A refused start, past the rate at which the server lets an account begin battles, leaves the old proof.
    void BeginLocked(BlockingClient& client) {
        const FunctionResult begun = client.Ask(request::ExecuteFunction{
            .requestId = nextId_++, .name = "BeginBattle", .parameter = fmt::format("Stage/1/{}", Party)});
        if (begun.result == "True") {
            proof_ = {.id = LineValue(begun, "battle:"), .inputs = std::string(EndlessInputs), .shown = "won/0"};
        }
    }

    request::BattleProof Proof() {
        const std::scoped_lock lock(mutex_);
        return proof_;
    }

    std::string url_;
    BlockingClient base_;
    std::mutex mutex_;
    request::BattleProof proof_;
    std::atomic<std::int64_t> nextId_{1'000'000};
    std::atomic<int> calls_{0};
};

int MeasureClaimsOverManyAccounts(const std::filesystem::path& folder) {
    VirtualClock clock(EarlyToday());
    const auto content = std::make_shared<Content>(Content::Load(AssetFolder()));
    Backend backend({.folder = folder, .content = content});
    const HttpHost host(backend, {});
    std::vector<Group> groups = MakeClaimants(backend, host, ClaimingAccounts);
    const Timings timings = ClaimRoundsOf(groups, content->tables, clock, ClaimRounds);
    std::size_t recordBytes = 0;
    backend.WithWorld([&](const World& world) {
        for (const auto& [key, text] : Records::All(world.database, groups[0][0].client.AccountId())) {
            recordBytes += text.size();
        }
    });
    bench::Scorecard card;
    fmt::print("Battle claims from {} clients over {} accounts, the pace check on:\n", Clients, ClaimingAccounts);
    bench::Scorecard::Note("stored records of an account", static_cast<double>(recordBytes) / 1024, "kB");
    card.AtLeast("battle claims a second", timings.rate, TargetClaimsPerSecond, "/s");
    bench::Scorecard::Note("median claim", timings.Percentile(50), "ms");
    card.AtMost("99th percentile of a claim", timings.Percentile(99), TargetClaimMilliseconds, "ms");
    return card.ExitCode();
}

int MeasureClaimsBesideAHostileAccount(const std::filesystem::path& folder) {
    VirtualClock clock(EarlyToday());
    const auto content = std::make_shared<Content>(Content::Load(AssetFolder()));
    Backend backend({.folder = folder, .content = content});
    const HttpHost host(backend, {});
    std::vector<Group> groups = MakeClaimants(backend, host, Clients * QuietAccountsPerClient);
    HostileAccount hostile(backend, host);

    // Quiet rounds and rounds beside the hostile account take turns, so that both meet the machine as it is.
    Timings quiet;
    Timings attacked;
    for (int round = 0; round < RoundsEach; ++round) {
        Gather(quiet, ClaimRoundsOf(groups, content->tables, clock, 1, HonestBeat));
        std::vector<std::jthread> connections;
        const auto attack = [&] {
            // Its battle is as old as the honest ones, so that its first claims pass the pace check.
            hostile.Begin();
            for (int connection = 0; connection < HostileConnections; ++connection) {
                connections.emplace_back(
                    [&hostile, connection](const std::stop_token& stop) { hostile.Run(stop, connection); });
            }
        };
        Gather(attacked, ClaimRoundsOf(groups, content->tables, clock, 1, HonestBeat, attack));
    }
    bench::Scorecard card;
    fmt::print("Honest claims, {} clients at one each {} ms, beside one account on {} connections:\n", Clients,
               HonestBeat.count(), HostileConnections);
    bench::Scorecard::Note("99th percentile of a claim, quiet", quiet.Percentile(99), "ms");
    bench::Scorecard::Note("hostile calls", hostile.Calls(), "");
    bench::Scorecard::Note("median claim beside it", attacked.Percentile(50), "ms");
    card.AtMost("99th percentile of a claim beside it", attacked.Percentile(99),
                MostHostileSlowdown * quiet.Percentile(99), "ms");
    return card.ExitCode();
}

// Honest players on kept connections, one call every two seconds each, while strangers from another address hold
// idle connections and connections that send their headers a line at a time. Each stranger connects again as soon as
// the server closes it, so that the crowd stays as large.

const int HonestPlayers = bench::SmokeRun() ? 20 : 200;
constexpr Seconds HonestPause{2};
const Seconds AttackDuration{bench::SmokeRun() ? 4 : 20};
const int IdleStrangers = bench::SmokeRun() ? 100 : 1000;
const int SlowStrangers = bench::SmokeRun() ? 20 : 200;
constexpr const char* StrangerAddress = "127.0.0.2";
constexpr std::chrono::milliseconds StrangerBeat{100};
/// A slow stranger adds a header line about this often.
constexpr int BeatsForALine = 10;
constexpr double TargetFailures = 0;

class Strangers {
public:
    explicit Strangers(int port) : port_(port) {
        for (int number = 0; number < IdleStrangers + SlowStrangers; ++number) {
            sockets_.push_back(Open(number >= IdleStrangers));
        }
    }
    Strangers(const Strangers&) = delete;
    Strangers& operator=(const Strangers&) = delete;
    ~Strangers() {
        for (const int socket : sockets_) {
            close(socket);
        }
    }

    /// Keeps the crowd up until stopped.
    void Run(const std::stop_token& stop) {
        std::vector<pollfd> watched(sockets_.size());
        for (int beat = 0; !stop.stop_requested(); ++beat) {
            for (std::size_t at = 0; at < sockets_.size(); ++at) {
                watched[at] = {.fd = sockets_[at], .events = POLLIN, .revents = 0};
            }
            poll(watched.data(), watched.size(), static_cast<int>(StrangerBeat.count()));
            std::size_t open = 0;
            for (std::size_t at = 0; at < sockets_.size(); ++at) {
                const bool slow = at >= static_cast<std::size_t>(IdleStrangers);
                std::array<char, 512> scratch{};
                if ((watched[at].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
                    recv(sockets_[at], scratch.data(), scratch.size(), MSG_DONTWAIT) <= 0) {
                    close(sockets_[at]);
                    sockets_[at] = Open(slow);
                    ++reconnections_;
                }
                ++open;
                if (slow && static_cast<int>(at) % BeatsForALine == beat % BeatsForALine) {
                    Send(sockets_[at], "X-Slow: 1\r\n");
                }
            }
            fewestOpen_ = std::min(fewestOpen_, open);
        }
    }

    [[nodiscard]] std::size_t FewestOpen() const { return fewestOpen_; }
    [[nodiscard]] int Reconnections() const { return reconnections_; }

private:
    static void Send(int socket, std::string_view text) {
        send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    [[nodiscard]] int Open(bool slow) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, StrangerAddress, &source.sin_addr);
        const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
            throw std::runtime_error("A stranger cannot connect");
        }
        if (slow) {
            Send(socket, "POST /api HTTP/1.1\r\nHost: quorvane\r\n");
        }
        return socket;
    }

    int port_;
    std::vector<int> sockets_;
    std::size_t fewestOpen_ = IdleStrangers + SlowStrangers;
    int reconnections_ = 0;
};

/// Resident memory of this process, strangers' ends and server alike.
double ResidentMegabytes() {
    constexpr double Megabyte = 1 << 20U;
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (FILE* const file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%zu %zu", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

struct HonestRun {
    std::vector<double> milliseconds;
    int failures = 0;
};

/// The times of all runs in order, and their failures.
HonestRun Together(std::vector<std::future<HonestRun>>& runs) {
    HonestRun all;
    for (auto& run : runs) {
        HonestRun finished = run.get();
        std::ranges::copy(finished.milliseconds, std::back_inserter(all.milliseconds));
        all.failures += finished.failures;
    }
    std::ranges::sort(all.milliseconds);
    return all;
}

/// Calls every `HonestPause`, starting at `offset`, until `end`.
HonestRun PlayHonestly(BlockingClient& client, Seconds offset, Seconds end) {
    HonestRun run;
    for (Seconds next = Clock::Monotonic() + offset; next < end; next += HonestPause) {
        std::this_thread::sleep_for(next - Clock::Monotonic());
        const Seconds sent = Clock::Monotonic();
        try {
            if (client.Call("BenchWin").result != "True") {
                ++run.failures;
            }
        } catch (const BackendFailure&) {
            ++run.failures;
        }
        run.milliseconds.push_back(1000 * (Clock::Monotonic() - sent).count());
    }
    return run;
}

int MeasureUnderAttack(const std::filesystem::path& folder) {
    const std::size_t files = RaiseFileLimit();
    Backend backend({.folder = folder});
    HttpHost::Options options;
    // The worst case: every stranger is held, as when all come through one proxy.
    options.connectionsPerAddress = IdleStrangers + SlowStrangers + HonestPlayers;
    const HttpHost host(backend, options);
    std::vector<BlockingClient> clients;
    for (int number = 0; number < HonestPlayers; ++number) {
        const std::string device = fmt::format("honest {}", number);
        backend.WithPlayer(backend.AccountOfDevice(device), Furnish);
        clients.emplace_back(ConnectTo(host.Url())).EnterAsGuest(device, Game::VersionCode);
    }

    const double memoryBefore = ResidentMegabytes();
    Strangers strangers(host.Port());
    std::this_thread::sleep_for(std::chrono::milliseconds{500});
    const double memoryHeld = ResidentMegabytes() - memoryBefore;
    std::jthread crowd([&](const std::stop_token& stop) { strangers.Run(stop); });
    const Seconds end = Clock::Monotonic() + AttackDuration;
    std::vector<std::future<HonestRun>> runs;
    for (int number = 0; number < HonestPlayers; ++number) {
        const Seconds offset = HonestPause * number / HonestPlayers;
        runs.push_back(std::async(std::launch::async, PlayHonestly, std::ref(clients[number]), offset, end));
    }
    const auto [times, failures] = Together(runs);
    crowd.request_stop();
    crowd.join();

    bench::Scorecard card;
    fmt::print("{} honest players, a call every {} s each, among {} idle and {} slow-header strangers:\n",
               HonestPlayers, HonestPause.count(), IdleStrangers, SlowStrangers);
    bench::Scorecard::Note("open-file limit", static_cast<double>(files), "");
    bench::Scorecard::Note("strangers' connections held at once, at the fewest",
                           static_cast<double>(strangers.FewestOpen()), "");
    bench::Scorecard::Note("strangers' connections closed by the server", strangers.Reconnections(), "");
    bench::Scorecard::Note("memory that holding them takes, both ends", memoryHeld, "MB");
    bench::Scorecard::Note("honest calls", static_cast<double>(times.size()), "");
    bench::Scorecard::Note("median honest call", times[times.size() / 2], "ms");
    card.AtMost("99th percentile of an honest call", times[times.size() * 99 / 100], TargetMilliseconds, "ms");
    card.AtMost("honest calls that failed", failures, TargetFailures, "");
    return card.ExitCode();
}

// A crowd of e-mail sign-ins, each from an address of its own and each sent again as soon as it is answered, so that
// 200 wait at once for their passwords to be checked, while honest guests play on kept connections.

const int SigningIn = bench::SmokeRun() ? 20 : 200;
const int HonestGuests = bench::SmokeRun() ? 10 : 50;
constexpr Seconds GuestPause{0.5};
const Seconds CrowdDuration{bench::SmokeRun() ? 3 : 15};
constexpr std::string_view CrowdPassword = "the crowd's password";
constexpr double TargetPeakMegabytes = 1024;

/// The highest resident memory of this process since the last reset, which clients and server share.
double PeakResidentMegabytes() {
    constexpr double KilobytesInMegabyte = 1024;
    std::FILE* const file = std::fopen("/proc/self/status", "r");
    double kilobytes = 0;
    for (std::array<char, 256> line{}; file != nullptr && std::fgets(line.data(), line.size(), file) != nullptr;) {
        if (std::sscanf(line.data(), "VmHWM: %lf kB", &kilobytes) == 1) {
            break;
        }
    }
    if (file != nullptr) {
        std::fclose(file);
    }
    return kilobytes / KilobytesInMegabyte;
}

/// Makes the peak of resident memory start again from what is resident now.
void ResetPeakMemory() {
    if (std::FILE* const file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

/// Signs in once from `source` over a connection of its own; true when the answer holds a session.
bool SignInOnce(int port, const std::string& source, const std::string& email) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        close(socket);
        return false;
    }
    const std::string body =
        fmt::format(R"({{"service":"LoginWithEmail","body":{{"email":"{}","password":"{}"}}}})", email, CrowdPassword);
    const std::string request = fmt::format(
        "POST /api HTTP/1.1\r\nHost: quorvane\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = recv(socket, buffer.data(), buffer.size(), 0)) > 0;) {
        answer.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(socket);
    return answer.find("\"token\"") != std::string::npos;
}

int MeasureSignInCrowd(const std::filesystem::path& folder) {
    RaiseFileLimit();
    Backend backend({.folder = folder});
    const HttpHost host(backend, {});
    const std::string hash = HashPassword(CrowdPassword);
    backend.WithWorld([&](const World& world) {
        for (int number = 0; number < SigningIn; ++number) {
            Account account = Accounts::CreateWithSecret(world.database, "customId",
                                                         fmt::format("crowd device {:04}", number), world.now);
            account.email = fmt::format("crowd{}@example.org", number);
            account.passwordHash = hash;
            Accounts::SetEmail(world.database, account, "crowd");
        }
    });
    std::vector<BlockingClient> guests;
    for (int number = 0; number < HonestGuests; ++number) {
        const std::string device = fmt::format("honest guest {}", number);
        backend.WithPlayer(backend.AccountOfDevice(device), Furnish);
        guests.emplace_back(ConnectTo(host.Url())).EnterAsGuest(device, Game::VersionCode);
    }

    ResetPeakMemory();
    const double memoryBefore = ResidentMegabytes();
    const Seconds end = Clock::Monotonic() + CrowdDuration;
    std::atomic<int> signedIn = 0;
    std::atomic<int> refused = 0;
    std::vector<std::jthread> crowd;
    for (int number = 0; number < SigningIn; ++number) {
        crowd.emplace_back([&, number] {
            const std::string source = fmt::format("127.0.{}.{}", 1 + number / 200, 1 + number % 200);
            while (Clock::Monotonic() < end) {
                (SignInOnce(host.Port(), source, fmt::format("crowd{}@example.org", number)) ? signedIn : refused)++;
            }
        });
    }
    std::vector<std::future<HonestRun>> runs;
    for (int number = 0; number < HonestGuests; ++number) {
        const Seconds offset = GuestPause * number / HonestGuests;
        runs.push_back(std::async(std::launch::async, [&, number, offset] {
            HonestRun run;
            for (Seconds next = Clock::Monotonic() + offset; next < end; next += GuestPause) {
                std::this_thread::sleep_for(next - Clock::Monotonic());
                const Seconds sent = Clock::Monotonic();
                try {
                    run.failures += guests[number].Call("BenchWin").result == "True" ? 0 : 1;
                } catch (const BackendFailure&) {
                    ++run.failures;
                }
                run.milliseconds.push_back(1000 * (Clock::Monotonic() - sent).count());
            }
            return run;
        }));
    }
    const auto [times, failures] = Together(runs);
    crowd.clear();

    bench::Scorecard card;
    fmt::print("{} honest guests, a call every {} s each, while {} e-mail sign-ins wait at once:\n", HonestGuests,
               GuestPause.count(), SigningIn);
    bench::Scorecard::Note("sign-ins answered with a session", signedIn, "");
    bench::Scorecard::Note("sign-ins refused or lost", refused, "");
    bench::Scorecard::Note("resident memory before the crowd", memoryBefore, "MB");
    bench::Scorecard::Note("median honest call", times[times.size() / 2], "ms");
    card.AtMost("99th percentile of an honest call", times[times.size() * 99 / 100], TargetMilliseconds, "ms");
    card.AtMost("honest calls that failed", failures, TargetFailures, "");
    card.AtMost("peak resident memory, clients and server", PeakResidentMegabytes(), TargetPeakMegabytes, "MB");
    return card.ExitCode();
}

}  // namespace
}  // namespace quorvane::server

int main() {
    const std::filesystem::path folder = quorvane::ProgramFolder() / "server_bench.data";
    std::filesystem::remove_all(folder);
    int result = quorvane::server::Measure(folder);
    std::filesystem::remove_all(folder);
    result = std::max(result, quorvane::server::MeasureClaimsOverManyAccounts(folder));
    std::filesystem::remove_all(folder);
    result = std::max(result, quorvane::server::MeasureClaimsBesideAHostileAccount(folder));
    std::filesystem::remove_all(folder);
    result = std::max(result, quorvane::server::MeasureBattleClaims(folder));
    std::filesystem::remove_all(folder);
    result = std::max(result, quorvane::server::MeasureUnderAttack(folder));
    std::filesystem::remove_all(folder);
    result = std::max(result, quorvane::server::MeasureSignInCrowd(folder));
    std::filesystem::remove_all(folder);
    return quorvane::bench::ExitCodeOf(result);
}
