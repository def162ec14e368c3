/*
 * Gives server tests a signed-in client and checks for the answers to its calls. Fight begins a
 * battle on the server, replays it locally from the server's seed and returns the proof, which
 * Claims or ClaimRefused then sends. Calls that should have no effect are checked by comparing
 * snapshots of the whole store, taken after the due resets so that these are not blamed on the
 * call. The checks are mostly EXPECTs, so a test goes on after a failed one.
 */
#include "support/server/function_test.hpp"

#include <fmt/ranges.h>

#include "battle/inputs.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/labyrinth_map.hpp"
#include "data/strings.hpp"
#include "platform/random.hpp"
#include "server/battles.hpp"
#include "server/storage/records.hpp"

namespace quorvane::server {
namespace {

// An error is shown by code and message in place of the result, so a failed check tells why the
// call failed.
std::string Describe(std::string_view name, std::string_view parameter, const FunctionResult& answer) {
    return fmt::format("{}({}) answered {} {}", name, parameter,
                       answer.error ? answer.error->code + ": " + answer.error->message : answer.result, answer.logs);
}

/// The stored state but for the caller's hidden texts, which a refused claim changes by using up its battle.
std::string WithoutHiddenTexts(const std::string& snapshot, std::string_view accountId) {
    // The trailing space ends the key, so a longer key that merely starts the same is not dropped
    // with it.
    const std::string hidden = fmt::format("{} {} ", accountId, Records::StateKey);
    std::string kept;
    for (const std::string& line : Split(snapshot, "\n")) {
        if (!line.starts_with(hidden)) {
            kept += line + '\n';
        }
    }
    return kept;
}

}  // namespace

// Both seeds are set before the first player is made, so each test starts from the same rolls
// whatever ran before it.
FunctionTest::FunctionTest() {
    SeedRandom(1);
    SeedBattleSeeds(1);
    client = AddPlayer("Tester");
}

// The party is a list of members, with an optional list of aims after a slash: "0,2/1,0" sends
// characters 0 and 2 with aims 1 and 0. If the server refuses the battle, Succeeds reports it, and
// the missing seed then makes std::stoull throw.
FunctionTest::Fought FunctionTest::Fight(BattleType kind, std::string_view target, std::string_view party,
                                         std::string inputs, Watch watch) {
    const Lines lines = Succeeds("BeginBattle", fmt::format("{}/{}/{}", EnumName(kind), target, party));
    const auto value = [&](std::string_view name) {
        const auto line = std::ranges::find_if(lines, [&](const std::string& text) { return text.starts_with(name); });
        return line == lines.end() ? std::string() : line->substr(name.size());
    };
    const Tables& tables = SharedContent()->tables;
    const PlayerData stored = Stored();
    // The members, and the set-up window's aims where the call gives them.
    const std::vector<std::string> fields = Split(party, "/");
    const std::vector<std::string> aims = fields.size() > 1 ? Split(fields[1], ",") : std::vector<std::string>{};
    Battle::Fixture fixture{.kind = kind, .target = std::string(target), .seed = std::stoull(value("seed:"))};
    if (kind == BattleType::ArenaPvP) {
        fixture.opponent = Battle::DefenceTeamOf(StoredPlayer(*backend, target));
    } else if (kind == BattleType::Labyrinth) {
        fixture.mapLevel = LabyrinthMap(stored, tables).MapLevelOf(*LabyrinthCell::Parse(target)).value();
    }
    Battle::Match match{
        .waves = Battle::WavesOf(fixture, tables), .type = kind, .seed = fixture.seed, .tables = &tables};
    for (const std::string& member : Split(fields.at(0), ",")) {
        // A number is an index into the stored characters, which are copied because the battle may
        // change them. Anything else is taken as the name of a dungeon helper, who has no index.
        if (const std::optional<int> index = TryParseInt(member)) {
            match.party.push_back({Calculator::DeepCopy(*stored.characters.at(*index)), *index});
        } else {
            match.party.push_back({Battle::DungeonHelper(member, tables)});
        }
        // The member is already in the party, so its size is this member's place counted from 1.
        // With one aim and two members, the first takes aims[0] and the second, as 1 >= 2 is
        // false, keeps its own.
        if (aims.size() >= match.party.size()) {
            match.party.back().character->temporaryTargeting =
                static_cast<Character::Targeting>(ParseInt(aims[match.party.size() - 1]));
        }
    }
    const Battle::MatchResult result = Battle::Replay(std::move(match), Battle::ParseInputs(inputs));
    // Lets the battle's length pass on the clock before the claim. With any other Watch no time
    // passes, so a test can claim earlier than the battle could have ended.
    if (watch == Watch::ToTheEnd) {
        clock.Advance(Seconds{result.seconds});
    }
    // The inputs are moved only now, after the replay has parsed them; the proof must carry the
    // very inputs that were replayed.
    return {.proof = {.id = value("battle:"), .inputs = std::move(inputs), .shown = Battle::ShownOf(result)},
            .result = result,
            .fixture = fixture,
            .lines = lines};
}

// A lost battle is reported but still claimed, so the server's answer shows up in the output too.
FunctionTest::Lines FunctionTest::Wins(std::string_view name, std::string_view parameter, BattleType kind,
                                       std::string_view target, std::string_view party) {
    const Fought fought = Fight(kind, target, party);
    EXPECT_TRUE(fought.result.Won()) << name << "(" << parameter << ") lost its battle";
    return Claims(name, parameter, fought.proof);
}

FunctionTest::Lines FunctionTest::Claims(std::string_view name, std::string_view parameter,
                                         const request::BattleProof& proof) {
    const FunctionResult answer = client.Call(name, parameter, proof);
    EXPECT_EQ(answer.result, "True") << Describe(name, parameter, answer);
    return answer.logs;
}

// A refused claim may change nothing but the caller's hidden texts, so both snapshots are compared
// without them. An empty `line` skips the check of the log.
void FunctionTest::ClaimRefused(std::string_view name, std::string_view parameter,
                                const std::optional<request::BattleProof>& proof, std::string_view line) {
    ApplyDueResets();
    const std::string before = WithoutHiddenTexts(Snapshot(*backend), client.AccountId());
    const FunctionResult answer = client.Call(name, parameter, proof);
    EXPECT_EQ(answer.result, "False") << Describe(name, parameter, answer);
    if (!line.empty()) {
        EXPECT_THAT(answer.logs, testing::Contains(line)) << Describe(name, parameter, answer);
    }
    EXPECT_EQ(WithoutHiddenTexts(Snapshot(*backend), client.AccountId()), before)
        << Describe(name, parameter, answer) << " and changed the stored state";
    // Looked at separately, because the comparison above leaves the hidden texts out: even a
    // refused claim must use up its battle, so that it cannot be claimed again.
    backend->WithPlayer(client.AccountId(), [](Player& player) {
        EXPECT_EQ(player.State("pendingBattle"), "") << "the battle is used up";
    });
}

FunctionTest::Lines FunctionTest::Succeeds(std::string_view name, std::string_view parameter) {
    const FunctionResult answer = client.Call(name, parameter);
    EXPECT_EQ(answer.result, "True") << Describe(name, parameter, answer);
    return answer.logs;
}

// For a well-formed call that the server turns down with "False"; Rejects is for one that it
// answers with a request error. Neither may change the store.
FunctionTest::Lines FunctionTest::Refuses(std::string_view name, std::string_view parameter) {
    const FunctionResult answer = CallWithoutEffect(name, parameter);
    EXPECT_EQ(answer.result, "False") << Describe(name, parameter, answer);
    return answer.logs;
}

void FunctionTest::Rejects(std::string_view name, std::string_view parameter) {
    const FunctionResult answer = CallWithoutEffect(name, parameter);
    EXPECT_TRUE(answer.error && answer.error->code == BackendText::RequestError) << Describe(name, parameter, answer);
}

// The player is created under the same device name that the client then enters with, which is how
// the session finds that account. `prepare` is handed to the creation, ahead of the sign-in.
BlockingClient FunctionTest::AddPlayer(const std::string& name, const std::function<void(Player&)>& prepare) {
    const std::string device = "device of " + name;
    CreatePlayer(*backend, device, name, prepare);
    BlockingClient added(backend);
    added.EnterAsGuest(device, Game::VersionCode);
    return added;
}

// Any request brings the due resets, so this one is sent for that effect alone and its answer is
// dropped. Failures other than DeviceTaken are passed on.
void FunctionTest::ApplyDueResets() {
    try {
        client.Ask(request::GetAccountInfo{});
    } catch (const BackendFailure& failure) {
        // A session that has lost its account may read nothing more; a test of it must not be due a reset.
        if (failure.Error().code != BackendError::Code::DeviceTaken) {
            throw;
        }
    }
}

FunctionResult FunctionTest::CallWithoutEffect(std::string_view name, std::string_view parameter) {
    // The resets that are due come with any request, and are not the call's doing.
    ApplyDueResets();
    // Taken after the resets and compared in full, hidden texts included, unlike in ClaimRefused.
    const std::string before = Snapshot(*backend);
    FunctionResult answer = client.Call(name, parameter);
    EXPECT_EQ(Snapshot(*backend), before) << Describe(name, parameter, answer) << " and changed the stored state";
    return answer;
}

}  // namespace quorvane::server
