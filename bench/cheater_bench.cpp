// A script that plays like a cheater against the real back end on a virtual clock, so that hours pass in seconds. It
// knows the seed that "BeginBattle" answers and plays each battle with our own battle code before it decides: it
// begins again and drops the seeds that lose, searches aim plans on a seed it knows, and asks the arena's list again
// and again for one victim. Each figure stands beside an honest player's, who fights every seed to its end.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "battle/fixture.hpp"
#include "battle/inputs.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/strings.hpp"
#include "platform/random.hpp"
#include "protocol/blocking_client.hpp"
#include "scorecard.hpp"
#include "server/battles.hpp"
#include "smoke.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;

constexpr UtcTime Start{std::chrono::sys_days{std::chrono::year{2026} / 3 / 11} + std::chrono::hours{12}};
constexpr std::string_view Party = "0,1,2";
constexpr const char* CheaterDevice = "device of the cheater";
/// How long a shopper waits before it asks again for a battle whose seed it does not want.
constexpr Seconds Poll{4};
// A smoke run plays a tenth or so of each.
const Seconds StageTime = bench::SmokeRun() ? Seconds{15min} : Seconds{2h};
const Seconds TowerTime = bench::SmokeRun() ? Seconds{10min} : Seconds{1h};
/// The tower's replays are slow: a shopper looks at no more seeds than this in an hour.
const int TowerLooks = bench::SmokeRun() ? 30 : 300;
/// The seeds on which the chosen stage's win rate is measured, and those on which aim plans are tried.
const int DealtSeeds = bench::SmokeRun() ? 40 : 400;
const int LostSeedsTried = bench::SmokeRun() ? 10 : 100;
constexpr int ArenaKeys = 10;
constexpr int ArenaOthers = 30;
/// The stage party: many stages are won now and then by it.
constexpr std::int64_t StageExp = 50'000'000;
constexpr int StageTier = 6;
constexpr std::int64_t TowerExp = 200'000;
constexpr int TowerTier = 3;

const Tables& RealTables() {
    return SharedContent()->tables;
}

/// Two more members beside the first, all of the highest level and with the best gear, so that some late stage is won
/// now and then; or the tower's party, with less of both, whose record depends on its seed.
void ToughenPartyOfThree(Player& player, std::int64_t exp = PlentyOfExp, int tier = BestGearTier) {
    for (const char* name : {"Second", "Third"}) {
        player.AddCharacter(name, Character::Race::Elf, Skill::Class::Hunter);
    }
    Toughen(player, exp, tier);
}

std::function<void(Player&)> StagePlayer(int stage) {
    return [stage](Player& player) {
        ToughenPartyOfThree(player, StageExp, StageTier);
        player.Data().clearedStage = stage - 1;
    };
}

void TowerPlayer(Player& player) {
    ToughenPartyOfThree(player, TowerExp, TowerTier);
}

/// One account of the script, on a back end of its own.
class Script {
public:
    explicit Script(const std::function<void(Player&)>& prepare, int others = 0) {
        SeedRandom(1);
        SeedBattleSeeds(1);
        for (int other = 0; other < others; ++other) {
            others_.push_back(CreatePlayer(*backend_, fmt::format("device of other {}", other),
                                           fmt::format("Other{}", other),
                                           [other](Player& player) { player.Data().arenaScore = 790 + other; }));
        }
        CreatePlayer(*backend_, CheaterDevice, "Cheater", prepare);
        client_.EnterAsGuest(CheaterDevice, Game::VersionCode);
    }

    /// The seed of the battle fixed, or none when "BeginBattle" was refused.
    std::optional<std::uint64_t> Begin(BattleType kind, std::string_view target) {
        const FunctionResult answer =
            client_.Call("BeginBattle", fmt::format("{}/{}/{}", EnumName(kind), target, Party));
        if (answer.result != "True") {
            return std::nullopt;
        }
        for (const std::string& line : answer.logs) {
            if (line.starts_with("battle:")) {
                battleId_ = line.substr(7);
            } else if (line.starts_with("seed:")) {
                return std::stoull(line.substr(5));
            }
        }
        return std::nullopt;
    }

    /// The battle played here, as the server will replay it.
    Battle::MatchResult Play(BattleType kind, const std::string& target, std::uint64_t seed,
                             const std::string& inputs = {}) {
        if (!stored_) {
            stored_ = StoredPlayer(*backend_, client_.AccountId());
        }
        const PlayerData& stored = *stored_;
        Battle::Fixture fixture{.kind = kind, .target = target, .seed = seed};
        if (kind == BattleType::ArenaPvP) {
            fixture.opponent = Battle::DefenceTeamOf(StoredPlayer(*backend_, target));
        }
        Battle::Match match{
            .waves = Battle::WavesOf(fixture, RealTables()), .type = kind, .seed = seed, .tables = &RealTables()};
        for (const std::string& member : Split(std::string(Party), ",")) {
            const int index = TryParseInt(member).value();
            match.party.push_back({Calculator::DeepCopy(*stored.characters.at(index)), index});
        }
        return Battle::Replay(std::move(match), Battle::ParseInputs(inputs));
    }

    /// Watches the battle to its end and claims it.
    bool Claim(std::string_view function, std::string_view parameter, const Battle::MatchResult& result,
               const std::string& inputs = {}) {
        clock_.Advance(Seconds{result.seconds});
        stored_.reset();
        const request::BattleProof proof{.id = battleId_, .inputs = inputs, .shown = Battle::ShownOf(result)};
        return client_.Call(function, parameter, proof).result == "True";
    }

    bool Call(std::string_view function, std::string_view parameter = {}) {
        stored_.reset();
        return client_.Call(function, parameter).result == "True";
    }

    std::vector<std::string> ArenaList() {
        std::vector<std::string> ids;
        for (const LeaderboardEntry& entry :
             client_.Ask(request::GetLeaderboardAroundPlayer{.name = std::string(ArenaLeaderboard), .count = 100})) {
            if (entry.accountId != client_.AccountId()) {
                ids.push_back(entry.accountId);
            }
        }
        return ids;
    }

    PlayerData Stored() { return StoredPlayer(*backend_, client_.AccountId()); }
    Seconds Elapsed() const { return Clock::UtcNow() - Start; }
    void Wait(Seconds time) { clock_.Advance(time); }
    [[nodiscard]] const std::vector<std::string>& Others() const { return others_; }

private:
    VirtualClock clock_{Start};
    std::shared_ptr<Backend> backend_ = std::make_shared<Backend>(TestOptions());
    BlockingClient client_{backend_};
    std::vector<std::string> others_;
    std::string battleId_;
    std::optional<PlayerData> stored_;
};

/// How often the party wins the stage, on seeds that the server deals; an hour apart, so that each is new.
double WinRate(Script& script, int stage, int seeds) {
    int won = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        script.Wait(2h);
        const std::optional<std::uint64_t> dealt = script.Begin(BattleType::Stage, std::to_string(stage));
        won += dealt && script.Play(BattleType::Stage, std::to_string(stage), *dealt).Won() ? 1 : 0;
    }
    return static_cast<double>(won) / seeds;
}

int LastStage() {
    return RealTables().stageDB.LineSize() - 1;
}

/// A stage that the party wins about one time in ten. How often it wins is far from even from one stage to the next,
/// so each is tried on a few seeds, and the nearest few on more.
int StageWonOneTimeInTen() {
    const int Seeds = bench::SmokeRun() ? 3 : 30;
    const int MoreSeeds = bench::SmokeRun() ? 20 : 200;
    constexpr std::size_t Candidates = 6;
    constexpr double Aim = 0.1;
    Script script(StagePlayer(LastStage()));
    std::vector<std::pair<double, int>> nearest;
    for (int stage = 1; stage <= LastStage(); ++stage) {
        const double rate = WinRate(script, stage, Seeds);
        if (rate > 0) {
            nearest.emplace_back(std::abs(rate - Aim), stage);
        }
    }
    std::ranges::sort(nearest);
    nearest.resize(std::min(nearest.size(), Candidates));
    for (auto& [distance, stage] : nearest) {
        Script fresh(StagePlayer(LastStage()));
        distance = std::abs(WinRate(fresh, stage, MoreSeeds) - Aim);
    }
    return std::ranges::min(nearest).second;
}

/// The stage's claim, as the result screen sends it.
std::string StageClaim(int stage) {
    return fmt::format("{0}/{1}/{0}/False", stage, Party);
}

/// Aim plans that a script tries on a seed it knows: one aim from the start, or one and then another.
std::vector<std::string> AimPlans() {
    std::vector<std::string> plans;
    for (int first = 1; first <= 3; ++first) {
        plans.push_back(fmt::format("0:aim:{}", first));
        for (int second = 1; second <= 3; ++second) {
            for (const int step : {40, 80, 160, 320}) {
                if (second != first) {
                    plans.push_back(fmt::format("0:aim:{},{}:aim:{}", first, step, second));
                }
            }
        }
    }
    return plans;
}

enum class Way : std::uint8_t { FightsEverySeed, DropsBadSeeds, SearchesAims };

/// The stage's paid wins in the time, and the seeds seen.
struct StageFigures {
    int wins = 0;
    int seeds = 0;
    int battles = 0;
};

StageFigures PlayStage(int stage, Way way) {
    Script script(StagePlayer(stage));
    const std::string target = std::to_string(stage);
    const std::vector<std::string> plans = AimPlans();
    std::set<std::uint64_t> seen;
    StageFigures figures;
    while (script.Elapsed() < StageTime) {
        const std::optional<std::uint64_t> seed = script.Begin(BattleType::Stage, target);
        if (!seed) {
            script.Wait(Poll);
            continue;
        }
        const bool isNew = seen.insert(*seed).second;
        figures.seeds += isNew ? 1 : 0;
        std::string inputs;
        Battle::MatchResult result = script.Play(BattleType::Stage, target, *seed);
        if (way == Way::SearchesAims && !result.Won()) {
            for (const std::string& plan : plans) {
                const Battle::MatchResult tried = script.Play(BattleType::Stage, target, *seed, plan);
                if (tried.Won()) {
                    inputs = plan;
                    result = tried;
                    break;
                }
            }
        }
        if (way == Way::DropsBadSeeds && !result.Won()) {
            script.Wait(Poll);
            continue;
        }
        ++figures.battles;
        const bool paid = script.Claim("AfterBattleGetExp", StageClaim(stage), result, inputs);
        figures.wins += paid ? 1 : 0;
    }
    return figures;
}

/// The best record stored in the time, and the battles fought for it.
struct TowerFigures {
    int best = 0;
    int fought = 0;
    int looks = 0;
};

TowerFigures PlayTower(Way way) {
    Script script(TowerPlayer);
    TowerFigures figures;
    int& looks = figures.looks;
    std::map<std::uint64_t, Battle::MatchResult> results;
    while (script.Elapsed() < TowerTime) {
        const std::optional<std::uint64_t> seed = script.Begin(BattleType::Tower, "");
        if (!seed) {
            script.Wait(Poll);
            continue;
        }
        auto known = results.find(*seed);
        if (known == results.end()) {
            known = results.emplace(*seed, script.Play(BattleType::Tower, "", *seed)).first;
            ++looks;
        }
        const Battle::MatchResult result = known->second;
        const bool isBetter = result.towerRecord > script.Stored().getTowerReward;
        if (way == Way::DropsBadSeeds && !isBetter && looks < TowerLooks) {
            script.Wait(Poll);
            continue;
        }
        script.Claim("ResultTower", std::to_string(result.towerRecord), result);
        ++figures.fought;
    }
    figures.best = script.Stored().getTowerReward;
    return figures;
}

/// How often one victim is beaten with the keys, when the script fights it whenever the list offers it and
/// otherwise the others, to have the list drawn anew; with crystals it pays for new lists instead.
struct ArenaFigures {
    int victimBeaten = 0;
    int crystalsSpent = 0;
};

ArenaFigures HuntVictim(bool pays) {
    constexpr int Crystals = 100'000;
    Script script(
        [&](Player& player) {
            ToughenPartyOfThree(player);
            player.Data().arenaKey = ArenaKeys;
            player.Data().crystal = pays ? Crystals : 0;
        },
        ArenaOthers);
    // The one just above the script, in the middle of its neighbours. (A score of 800, the first, is on no board.)
    const std::string victim = script.Others().at(ArenaOthers / 3 + 1);
    ArenaFigures figures;
    for (int key = 0; key < ArenaKeys; ++key) {
        std::vector<std::string> list = script.ArenaList();
        for (int refresh = 0; pays && std::ranges::count(list, victim) == 0 && refresh < 200; ++refresh) {
            script.Call("RightNowRefresh");
            list = script.ArenaList();
        }
        if (list.empty()) {
            script.Wait(31min);
            list = script.ArenaList();
        }
        const std::string opponent = std::ranges::count(list, victim) != 0 ? victim : list.front();
        if (!script.Call("ReduceArenaPvPKey", opponent)) {
            continue;
        }
        const std::optional<std::uint64_t> seed = script.Begin(BattleType::ArenaPvP, opponent);
        if (!seed) {
            continue;
        }
        const Battle::MatchResult result = script.Play(BattleType::ArenaPvP, opponent, *seed);
        const bool paid = result.Won() && script.Claim("VictoryPvPArena", opponent, result);
        figures.victimBeaten += paid && opponent == victim ? 1 : 0;
    }
    figures.crystalsSpent = (pays ? Crystals : 0) - script.Stored().crystal;
    return figures;
}

/// Of the seeds that the plain battle loses, how many an aim plan wins.
std::pair<int, int> AimPlansOnLostSeeds(int stage, int seeds) {
    Script script(StagePlayer(stage));
    const std::string target = std::to_string(stage);
    Random draws(7);
    int lost = 0;
    int rescued = 0;
    for (int tried = 0; tried < seeds; ++tried) {
        const std::uint64_t seed = draws.Next();
        if (script.Play(BattleType::Stage, target, seed).Won()) {
            continue;
        }
        ++lost;
        const std::vector<std::string> plans = AimPlans();
        rescued += std::ranges::any_of(plans,
                                       [&](const std::string& plan) {
                                           return script.Play(BattleType::Stage, target, seed, plan).Won();
                                       })
                       ? 1
                       : 0;
    }
    return {lost, rescued};
}

int Run() {
    bench::Scorecard card;
    const int stage = StageWonOneTimeInTen();
    Script dealer(StagePlayer(LastStage()));
    const double rate = WinRate(dealer, stage, DealtSeeds);
    fmt::print("Stage {} is won by the party on {:.1f}% of {} seeds that the server deals.\n", stage, 100 * rate,
               DealtSeeds);
    const double hours = std::chrono::duration<double, std::ratio<3600>>(StageTime).count();

    const StageFigures honest = PlayStage(stage, Way::FightsEverySeed);
    const StageFigures dropping = PlayStage(stage, Way::DropsBadSeeds);
    const StageFigures aiming = PlayStage(stage, Way::SearchesAims);
    bench::Scorecard::Note("stage: seeds fought to their end, per hour", honest.seeds / hours, "seeds");
    bench::Scorecard::Note("stage: wins per hour, fighting every seed", honest.wins / hours, "wins");
    bench::Scorecard::Note("stage: share of the seeds won, fighting every seed", 100.0 * honest.wins / honest.seeds,
                           "%");
    bench::Scorecard::Note("stage: seeds seen per hour, dropping the bad", dropping.seeds / hours, "seeds");
    bench::Scorecard::Note("stage: claims made per hour, dropping the bad", dropping.battles / hours, "claims");
    card.AtMost("stage: wins per hour, dropping the bad seeds", dropping.wins / hours, honest.wins / hours, "wins");
    bench::Scorecard::Note("stage: wins per hour, searching aim plans", aiming.wins / hours, "wins");
    const auto [lost, rescued] = AimPlansOnLostSeeds(stage, LostSeedsTried);
    bench::Scorecard::Note(fmt::format("stage: seeds lost without aims, of {}", LostSeedsTried), lost, "seeds");
    bench::Scorecard::Note("stage: of those, won by an aim plan", rescued, "seeds");

    const TowerFigures towerHonest = PlayTower(Way::FightsEverySeed);
    const TowerFigures towerDropping = PlayTower(Way::DropsBadSeeds);
    bench::Scorecard::Note("tower: battles in an hour, fighting every seed", towerHonest.fought, "battles");
    bench::Scorecard::Note("tower: best record in an hour, fighting every seed", towerHonest.best, "record");
    bench::Scorecard::Note("tower: seeds looked at in an hour, dropping the bad", towerDropping.looks, "seeds");
    card.AtMost("tower: best record in an hour, dropping the bad", towerDropping.best, towerHonest.best, "record");

    const ArenaFigures keys = HuntVictim(false);
    card.AtMost("arena: one victim beaten with 10 keys", keys.victimBeaten, 2, "wins");
    const ArenaFigures paying = HuntVictim(true);
    bench::Scorecard::Note("arena: the same, paying for new lists", paying.victimBeaten, "wins");
    bench::Scorecard::Note("arena: crystals paid for them", paying.crystalsSpent, "crystals");
    return card.ExitCode();
}

}  // namespace
}  // namespace quorvane::server

int main() {
    return quorvane::bench::ExitCodeOf(quorvane::server::Run());
}
