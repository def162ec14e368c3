// Claims for battles, sent as a script could send them: the server pays only for battles that it fixed and replayed.

#include <fmt/format.h>

#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/json_mapping.hpp"
#include "data/stage_groups.hpp"
#include "protocol/wire.hpp"
#include "server/storage/kept_answers.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using namespace testing;

const Tables& RealTables() {
    return SharedContent()->tables;
}

int LastStage() {
    return RealTables().stageDB.LineSize() - 1;
}

class BattleClaims : public FunctionTest {
protected:
    /// Three characters who win the early battles whatever the seed.
    void Strengthen() {
        Prepare([](Player& player) {
            for (const char* name : {"Second", "Third"}) {
                // With the fixture's own character at index 0, these two get 1 and 2, the numbers
                // used in parties such as "2,0".
                player.AddCharacter(name, Character::Race::Elf, Skill::Class::Hunter);
            }
            Toughen(player);
        });
    }

    /// What a reward claim sends for a stage, as the result screen sends it.
    static std::string StageClaim(int stage, std::string_view party = "0") {
        // The stage is written twice: stage 1 with party "2,0" gives "1/2,0/1/False".
        return fmt::format("{0}/{1}/{0}/False", stage, party);
    }

    /// Everything that a claim can change for this account, and for others.
    std::string Wealth() {
        const PlayerData data = Stored();
        // Joined into one text, so that a single comparison before and after a claim covers money,
        // progress, the tower and the first character's growth.
        return fmt::format("{} {} {} {} {}", data.money, data.clearedStage, data.characters[0]->exp,
                           data.characters[0]->level, data.getTowerReward);
    }
};

// Each finding of the probe with a script, refused now.

TEST_F(BattleClaims, StagesClaimedWithoutABattlePayNothing) {
    const std::string before = Wealth();
    // Covers stages that the account could not even enter yet: without a battle the reason is the
    // same for each.
    for (int stage = 1; stage <= LastStage(); ++stage) {
        ClaimRefused("AfterBattleGetExp", StageClaim(stage), std::nullopt, "battleUnknown");
    }
    // An id that the server never gave out is treated like a missing proof.
    ClaimRefused("AfterBattleGetExp", StageClaim(1), request::BattleProof{.id = "0123456789abcdef"}, "battleUnknown");
    EXPECT_EQ(Wealth(), before);
}

TEST_F(BattleClaims, TheLastStageRepeatedPaysNothingToAPartyThatCannotWinIt) {
    // Makes the last stage the next one to play, so that the battle can be started and the refusal
    // concerns its outcome.
    Prepare([](Player& player) { player.Data().clearedStage = LastStage() - 1; });
    const std::string before = Wealth();
    const Fought lost = Fight(BattleType::Stage, std::to_string(LastStage()), "0");
    ASSERT_FALSE(lost.result.Won());
    // The first claim is answered with the true reason and uses the battle up. The repeats find no
    // battle at all, so a lost fight cannot be claimed again and again.
    ClaimRefused("AfterBattleGetExp", StageClaim(LastStage()), lost.proof, "battleNotWon");
    for (int repeat = 0; repeat < 3; ++repeat) {
        ClaimRefused("AfterBattleGetExp", StageClaim(LastStage()), lost.proof, "battleUnknown");
    }
    EXPECT_EQ(Wealth(), before);
}

TEST_F(BattleClaims, RaidsBossesAndRivalsClaimedWithoutAFightPayNothing) {
    // Gives a key and a ticket, so that a lack of them cannot be the cause of the refusals.
    Prepare([](Player& player) {
        player.Data().arenaKey = 1;
        player.Data().bountyTicket = 1;
    });
    const std::string before = Wealth();
    for (int raid = 1; raid <= 10; ++raid) {
        ClaimRefused("ClearRaid", std::to_string(raid), std::nullopt, "battleUnknown");
    }
    for (int boss = 1; boss <= 30; ++boss) {
        ClaimRefused("AfterBossBattle", fmt::format("{}/0/False", boss), std::nullopt, "battleUnknown");
    }
    // Opening the rival fight alone earns nothing: without BeginBattle there is no battle to
    // claim.
    Succeeds("ReduceArenaKey");
    for (int rival = 0; rival <= 9; ++rival) {
        ClaimRefused("VictoryArenaRival", std::to_string(rival), std::nullopt, "battleUnknown");
    }
    EXPECT_EQ(Wealth(), before);
    EXPECT_EQ(Stored().clearedArenaRival, 0);
    EXPECT_THAT(Stored().clearedRaid, IsEmpty());
    Refuses("BeginBattle", "RaidBattle/10/0");
}

TEST_F(BattleClaims, TheTowerRecordsWhatTheReplayReachedAndNotWhatTheClaimSays) {
    ClaimRefused("ResultTower", "110059", std::nullopt, "battleUnknown");
    const Fought tower = Fight(BattleType::Tower, "", "0");
    // The claimed number must differ from what the replay reached, or the stored record could not
    // show which of the two was used.
    ASSERT_LT(tower.result.towerRecord, 110059);
    Claims("ResultTower", "110059", tower.proof);
    EXPECT_EQ(Stored().getTowerReward, tower.result.towerRecord);
    ClaimRefused("ResultTower", "110059", tower.proof, "battleUnknown");
}

TEST_F(BattleClaims, AnotherAccountLosesNothingToAFightThatWasNeverOffered) {
    const std::string defender = AddPlayer("Defender").AccountId();
    Prepare([](Player& player) { player.Data().arenaKey = 5; });
    const int defenderScore = StoredPlayer(*backend, defender).arenaScore;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The account has not asked for a list of opponents, so nobody has been offered to it, and
        // the key stays unspent.
        EXPECT_THAT(Refuses("ReduceArenaPvPKey", defender), ElementsAre("arenaNotOffered"));
        ClaimRefused("VictoryPvPArena", defender, std::nullopt, "battleUnknown");
    }
    Refuses("BeginBattle", fmt::format("ArenaPvP/{}/0", defender));
    EXPECT_EQ(StoredPlayer(*backend, defender).arenaScore, defenderScore);
    EXPECT_THAT(StoredMails(*backend, defender), IsEmpty());
    EXPECT_EQ(Stored().arenaKey, 5);
}

TEST_F(BattleClaims, AnotherAccountShowsOnlyItsNameScoreAndDefenceTeam) {
    BlockingClient other = AddPlayer("Other", [](Player& player) {
        player.AddCharacter("Bench", Character::Race::Orc, Skill::Class::Holy);
        player.Data().purchasedItems = {"crystal100"};
        player.Data().accumulatedPayment = 4900;
        player.Data().crystal = 777;
    });
    const KeyedTexts shown = client.Ask(request::GetUserData{.accountId = other.AccountId()});
    // The match is exact, so a further key that is sent to strangers by mistake fails here.
    EXPECT_THAT(shown,
                ElementsAre(Key(UserDataKey::ArenaScore), Key(UserDataKey::Characters), Key(UserDataKey::PlayerData)));
    const wire::Json record = wire::Json::parse(shown.at(UserDataKey::PlayerData));
    EXPECT_EQ(record.at("name"), "Other");
    for (const char* secret : {"purchasedItems", "accumulatedPayment", "crystal", "money"}) {
        // A hidden field may be absent, empty or zero. The other player was given real values for
        // three of them above, so a leak would be seen.
        EXPECT_TRUE(!record.contains(secret) || record.at(secret).empty() || record.at(secret) == 0) << secret;
    }
    const wire::Json team = wire::Json::parse(shown.at(UserDataKey::Characters));
    ASSERT_EQ(team.size(), 1) << "only the first character defends a player who has saved no team";
    EXPECT_EQ(team[0].at("name"), "Other");
}

// How a battle is fixed, replayed and paid.

TEST_F(BattleClaims, AReplayedWinIsPaidOnceAndItsPartyLearns) {
    Strengthen();
    const int gold = Stored().money;
    // The party is a list of character indices in an order of its own: the third character stands
    // before the first.
    const Fought won = Fight(BattleType::Stage, "1", "2,0");
    ASSERT_TRUE(won.result.Won());
    // Two members fought, so there are two "exp" lines, numbered from 0.
    EXPECT_THAT(Claims("AfterBattleGetExp", StageClaim(1, "2,0"), won.proof),
                AllOf(Contains(StartsWith("exp0:")), Contains(StartsWith("exp1:")), Contains(StartsWith("gold:"))));
    EXPECT_GT(Stored().money, gold);
    EXPECT_EQ(Stored().clearedStage, 1);
    // The payment uses the battle up, so the same proof is worth nothing afterwards.
    ClaimRefused("AfterBattleGetExp", StageClaim(1, "2,0"), won.proof, "battleUnknown");
}

TEST_F(BattleClaims, AKeptClaimSentTwentyTimesHoursLatePaysOnceFromWhicheverSession) {
    Strengthen();
    const int gold = Stored().money;
    const Fought won = Fight(BattleType::Stage, "1", "2,0");
    ASSERT_TRUE(won.result.Won());
    // The id is fixed by hand because the resends must carry the same one, and "kept" asks the
    // server to remember the answer for longer than usual.
    const request::ExecuteFunction claim{.requestId = 7'000'000'001,
                                         .name = "AfterBattleGetExp",
                                         .parameter = StageClaim(1, "2,0"),
                                         .battle = won.proof,
                                         .kept = true};
    // It first arrives hours later, from a game that has been started again.
    clock.Advance(std::chrono::hours{4});
    client.EnterAsGuest("device of Tester", Game::VersionCode);
    const FunctionResult first = client.Ask(claim);
    ASSERT_EQ(first.result, "True");
    const int paid = Stored().money;
    EXPECT_GT(paid, gold);

    // The game resends it through an outage of hours, and across its own restarts, each a new sign-in.
    for (int resend = 1; resend < 20; ++resend) {
        SCOPED_TRACE(resend);
        // Each step is longer than the time for which ordinary answers are remembered, so only the
        // kept answer can prevent a second payment.
        clock.Advance(std::chrono::minutes{Settings{}.answerMinutes} + std::chrono::minutes{resend});
        Succeeds("Access", Game::VersionCode);
        // Resends 4, 8, 12 and 16 come from a new session: the kept answer belongs to the account
        // and not to the session.
        if (resend % 4 == 0) {
            client.EnterAsGuest("device of Tester", Game::VersionCode);
        }
        const FunctionResult again = client.Ask(claim);
        EXPECT_EQ(again.result, "True");
        EXPECT_EQ(again.logs, first.logs);
    }
    EXPECT_EQ(Stored().money, paid);
    EXPECT_EQ(Stored().clearedStage, 1);

    // Only the very call is answered so: another proof under its id is no resend, and the same claim under a new id
    // is a new claim, of a battle that has been used up.
    request::ExecuteFunction forged = claim;
    // The id is the same but the content is not, so the call gets an error and not the kept
    // answer.
    forged.battle->inputs = "1:surrender";
    EXPECT_TRUE(client.Ask(forged).error);
    request::ExecuteFunction renamed = claim;
    renamed.requestId += 1;
    // Under a new id the claim is judged afresh. It is refused, as the battle was used up by the
    // first payment.
    EXPECT_EQ(client.Ask(renamed).result, "False");
    EXPECT_EQ(Stored().money, paid);
}

TEST_F(BattleClaims, AnAccountKeepsTheAnswersOfItsLatestKeptCallsOnly) {
    const auto earn = [&](std::int64_t id) {
        return client.Ask(request::ExecuteFunction{.requestId = id, .name = "ProbeEarn", .kept = true}).logs;
    };
    constexpr std::int64_t FirstId = 9'000'000'000;
    // The bound is inclusive, which makes one call more than the server keeps, and so the oldest
    // answer is dropped. If three were kept, four calls would be made here.
    for (std::int64_t id = FirstId; id <= FirstId + KeptAnswers::KeptPerAccount; ++id) {
        clock.Advance(std::chrono::hours{1});
        earn(id);
    }
    client.EnterAsGuest("device of Tester", Game::VersionCode);
    // Has to come before the next check. Repeating the forgotten id runs the function again and
    // keeps a new answer, which could push this one out.
    EXPECT_THAT(earn(FirstId + 1), ElementsAre("2")) << "still kept";
    // The function counts its runs, so a forgotten call shows as a new number: with three kept,
    // four runs came before and the answer is 5.
    EXPECT_THAT(earn(FirstId), ElementsAre(std::to_string(KeptAnswers::KeptPerAccount + 2))) << "forgotten";
    // Another account's kept ids are its own.
    BlockingClient other = AddPlayer("Other");
    EXPECT_THAT(other.Ask(request::ExecuteFunction{.requestId = FirstId + 1, .name = "ProbeEarn", .kept = true}).logs,
                ElementsAre("1"));
}

TEST_F(BattleClaims, AWinClaimedSoonerThanItCanBeWatchedPaysNothing) {
    Strengthen();
    const std::string before = Wealth();
    // Does not let the clock run through the battle, as the fights in the other tests do.
    const Fought hurried = Fight(BattleType::Stage, "1", "2,0", {}, Watch::NotAtAll);
    ASSERT_TRUE(hurried.result.Won());
    ASSERT_GT(hurried.result.seconds, 3) << "a battle long enough to tell";
    // Half of the battle's length has passed: the win is real, but nobody could have watched it to
    // the end yet.
    clock.Advance(Seconds{hurried.result.seconds / 2});
    ClaimRefused("AfterBattleGetExp", StageClaim(1, "2,0"), hurried.proof, "battleTooSoon");
    EXPECT_EQ(Wealth(), before);

    const Fought watched = Fight(BattleType::Stage, "1", "2,0");
    Claims("AfterBattleGetExp", StageClaim(1, "2,0"), watched.proof);

    // A developers' server may turn the check off.
    backend->ChangeSettings([](Settings& settings) { settings.battlePace = false; });
    const Fought quick = Fight(BattleType::Stage, "1", "2,0", {}, Watch::NotAtAll);
    Claims("AfterBattleGetExp", StageClaim(1, "2,0"), quick.proof);
}

TEST_F(BattleClaims, AClaimMustNameTheBattleThatWasFixed) {
    Strengthen();
    struct Case {
        const char* what;
        std::string parameter;
        std::string reason;
        // A plain function pointer is enough because the changes below capture nothing. Some cases
        // leave the proof as it is and are wrong only in their parameter.
        void (*spoil)(request::BattleProof&);
    };
    const std::vector<Case> cases{
        {"another id", StageClaim(1), "battleUnknown", [](request::BattleProof& proof) { proof.id += "0"; }},
        {"another stage", StageClaim(2), "battleMismatch", [](request::BattleProof&) {}},
        {"another party", StageClaim(1, "1"), "battleMismatch", [](request::BattleProof&) {}},
        {"malformed inputs", StageClaim(1), "battleInputs", [](request::BattleProof& proof) { proof.inputs = "x"; }},
        {"inputs out of order", StageClaim(1), "battleInputs",
         [](request::BattleProof& proof) { proof.inputs = "9:aim:2,3:aim:1"; }},
        {"an input past the end", StageClaim(1), "battleInputs",
         [](request::BattleProof& proof) { proof.inputs = "4000000000:surrender"; }},
        // Padded so, 600 inputs would fill a whole request, and the server keeps the inputs of its recent replays.
        {"inputs padded with zeros", StageClaim(1), "battleInputs",
         [](request::BattleProof& proof) { proof.inputs = fmt::format("{:0>4000}:aim:2", 1); }},
        {"an aim padded with zeros", StageClaim(1), "battleInputs",
         [](request::BattleProof& proof) { proof.inputs = "1:aim:002"; }},
    };
    // With stage 1 cleared, stage 2 is open to the account, so claiming it fails for not being the
    // battle that was fixed.
    Prepare([](Player& player) { player.Data().clearedStage = 1; });
    for (const Case& spoilt : cases) {
        // Each case fights a battle of its own, because the claim before has used up the last one.
        request::BattleProof proof = Fight(BattleType::Stage, "1", "0").proof;
        spoilt.spoil(proof);
        ClaimRefused("AfterBattleGetExp", spoilt.parameter, proof, spoilt.reason);
        // The correct claim with the spoilt proof comes too late: a failed claim ends the battle,
        // so a script cannot try one variation after another on it.
        ClaimRefused("AfterBattleGetExp", StageClaim(1), proof, "battleUnknown");
    }
}

TEST_F(BattleClaims, TheReplayStandsWhenTheClientShowedAnotherEnd) {
    Strengthen();
    Fought fought = Fight(BattleType::Stage, "1", "0");
    // What the client showed does not decide anything. The claim is paid by the replay, and the
    // difference is only logged, to find battles that run differently on the two sides.
    fought.proof.shown = "lost/0";
    Claims("AfterBattleGetExp", StageClaim(1), fought.proof);
    EXPECT_TRUE(log.Take("where the client showed lost/0"));

    Fought lying = Fight(BattleType::Stage, "1", "0");
    lying.proof.shown = "won/\"; DROP TABLE";
    Claims("AfterBattleGetExp", StageClaim(1), lying.proof);
    // Text that does not have the expected form is not repeated in the log; a fixed word takes its
    // place.
    EXPECT_TRUE(log.Take("where the client showed unreadable"));
    EXPECT_EQ(Stored().clearedStage, 1);
}

TEST_F(BattleClaims, ASurrenderIsReplayedAndPaysNothing) {
    Strengthen();
    const Fought surrendered = Fight(BattleType::Stage, "1", "0", "0:surrender");
    // The same party wins this stage in other tests, so the outcome shows that the replay took the
    // input at moment 0 into account.
    ASSERT_EQ(surrendered.result.outcome, Battle::Outcome::Surrendered);
    ClaimRefused("AfterBattleGetExp", StageClaim(1), surrendered.proof, "battleNotWon");
}

TEST_F(BattleClaims, BeginBattleChecksWhatCanBeCheckedBeforeAFight) {
    // A new account may fight stage 1 only, so stage 3 is too far ahead.
    Refuses("BeginBattle", "Stage/3/0");
    Refuses("BeginBattle", "BossStage/2/0");
    Refuses("BeginBattle", "JewelDungeon/1/0");  // no ticket
    Refuses("BeginBattle", "ArenaRival/0/0");    // no key spent
    Refuses("BeginBattle", "Labyrinth/6-1/0");   // not in the labyrinth
    // Among these are a number with a leading zero, an empty party, a member named twice, an index
    // beyond the single character, a helper where none belongs, a missing part and a stage that
    // does not exist.
    for (const char* bad : {"Stage/01/0", "Stage/1/", "Stage/1/0,0", "Stage/1/0,1", "Stage/1/helper1", "Tutorial//0",
                            "Explore//0", "Tower/1/0", "Stage/1", "stage/1/0", "Stage/999/0"}) {
        Rejects("BeginBattle", bad);
    }
    const Lines fixed = Succeeds("BeginBattle", "Stage/1/0");
    // The digest has 16 hexadecimal digits, the form in which a later test builds it for
    // comparison.
    EXPECT_THAT(fixed, ElementsAre(StartsWith("battle:"), StartsWith("seed:"), MatchesRegex("party:[0-9a-f]{16}")));
    EXPECT_THAT(Succeeds("BeginBattle", "Stage/1/0"), Not(testing::Contains(fixed[0]))) << "a new battle replaces it";
}

TEST_F(BattleClaims, TheSetUpAimsAreCheckedFieldedAndReplayed) {
    Strengthen();
    const std::string helper = RealTables().variousDataDB.GetData("helper1Code2");
    // Without the ticket the dungeon case below could fail for want of it and would say nothing
    // about the aims.
    Hold(std::string(Dungeons::Jewel.ticket), 1);
    // There must be exactly one aim for each member, written as 0, 1 or 2. The first two entries
    // give one and three aims to a party of two, and the last gives a helper but only one aim.
    for (const std::string& bad : std::vector<std::string>{
             "Stage/1/0,1/2", "Stage/1/0,1/2,2,2", "Stage/1/0/3", "Stage/1/0/-1", "Stage/1/0/", "Stage/1/0/x",
             "Stage/1/0/1.0", "Stage/1/0/2/2", fmt::format("JewelDungeon/1/0,{}/2", helper)}) {
        Rejects("BeginBattle", bad);
    }

    // The answer's digest says that each member, a helper too, is fielded with its own aim.
    const auto aimed = [](const CharacterPtr& character, Character::Targeting aim) {
        // Changes the character that is handed in, so the callers pass a fresh copy or a new
        // helper.
        character->temporaryTargeting = aim;
        return character;
    };
    const PlayerData stored = Stored();
    // Built in the order of the request, character 1 and then the helper, with aims 1 and 2 as
    // Second and Back.
    const std::vector<CharacterPtr> withHelper{
        aimed(Calculator::DeepCopy(*stored.characters[1]), Character::Targeting::Second),
        aimed(Battle::DungeonHelper(helper, RealTables()), Character::Targeting::Back)};
    EXPECT_THAT(Succeeds("BeginBattle", fmt::format("JewelDungeon/1/1,{}/1,2", helper)),
                testing::Contains(fmt::format("party:{:016x}", Battle::PartyDigest(withHelper))));
    // The expected party takes the aim stored with the character, which is what the server must
    // fall back on.
    const std::vector<CharacterPtr> ownAim{
        aimed(Calculator::DeepCopy(*stored.characters[2]), stored.characters[2]->targeting)};
    EXPECT_THAT(Succeeds("BeginBattle", "Stage/1/2"),
                testing::Contains(fmt::format("party:{:016x}", Battle::PartyDigest(ownAim))))
        << "without aims each member takes its own";

    // The replay fights with the aims, which change this battle: a claim of what they showed is paid, and its replay
    // ends as the screen showed (the log would hold the error otherwise).
    constexpr int Crowded = 30;
    // Stage 29 counts as cleared, so that stage 30 can be started.
    Prepare([](Player& player) { player.Data().clearedStage = Crowded - 1; });
    const Fought aimedBack = Fight(BattleType::Stage, std::to_string(Crowded), "0,1,2/2,2,2");
    ASSERT_TRUE(aimedBack.result.Won());
    // The same waves and the same seed, fought without aims, so that the aims are the only
    // difference. It is played before the claim, because the payment's experience could change the
    // stored characters.
    Battle::Match plain{.waves = Battle::WavesOf(aimedBack.fixture, RealTables()),
                        .seed = aimedBack.fixture.seed,
                        .tables = &RealTables()};
    for (int index = 0; index < 3; ++index) {
        plain.party.push_back({Calculator::DeepCopy(*Stored().characters.at(index)), index});
    }
    // A guard for the test itself: if both battles ended alike, a replay that ignored the aims
    // would pass unnoticed. Should a change of balance break it, another stage has to be chosen.
    ASSERT_NE(Battle::ShownOf(Battle::PlayBattle(std::move(plain))), aimedBack.proof.shown)
        << "the aims make a difference to this battle";
    Claims("AfterBattleGetExp", StageClaim(Crowded, "0,1,2"), aimedBack.proof);
    EXPECT_EQ(Stored().clearedStage, Crowded);
}

TEST_F(BattleClaims, ABattleKeptWithoutAimsIsReplayedWithEachMembersOwn) {
    Strengthen();
    const Fought fought = Fight(BattleType::Stage, "1", "0,1,2");
    // As a battle fixed before the server kept the aims was stored.
    Prepare([](Player& player) {
        // Edits the stored battle between its start and its claim. A missing aim must mean the
        // member's own, as it did when the battle was fought.
        wire::Json kept = wire::Json::parse(player.State("pendingBattle"));
        for (wire::Json& member : kept.at("party")) {
            member.erase("aim");
        }
        player.SetState("pendingBattle", kept.dump());
    });
    Claims("AfterBattleGetExp", StageClaim(1, "0,1,2"), fought.proof);
    EXPECT_EQ(Stored().clearedStage, 1);
}

TEST_F(BattleClaims, AKeyedFightRefusedAtItsStartCostsNoKeyAndTellsNobody) {
    Strengthen();
    const std::string defender = AddPlayer("Defender", [](Player& player) {
                                     // Puts the defender's own character in the first slot of the
                                     // defence; the other slots stay as they were.
                                     player.Data().arenaDefenseDeck[0] = player.Data().characters[0]->id;
                                 }).AccountId();
    Prepare([](Player& player) {
        PlayerData& data = player.Data();
        // One key of each kind, which the sum checked in the loop relies on.
        data.arenaKey = 1;
        data.labyrinthKey = 1;
        data.labyBossPosition = "1/2/3";
        data.labyX = 6;
    });
    // Asking for this list is what offers the opponents in it. Without it the PvP fight would be
    // refused as not offered.
    client.Ask(request::GetLeaderboardAroundPlayer{.name = std::string(ArenaLeaderboard), .count = 10});
    // The two requests fail in different ways: "refused" is well formed but not allowed now, while
    // "rejected" has a party that cannot be valid, such as a member named twice.
    struct Case {
        const char* open;
        std::string opponent;
        std::string refused;
        std::string rejected;
        BattleType kind;
        std::string target;
    };
    for (const Case& fight :
         {Case{"ReduceArenaKey", "", "ArenaRival/1/0", "ArenaRival/0/0,0", BattleType::ArenaRival, "0"},
          Case{"ReduceArenaPvPKey", defender, "ArenaPvP/nobody/0", fmt::format("ArenaPvP/{}/0,9", defender),
               BattleType::ArenaPvP, defender},
          Case{"ReduceLabyrinthKey", "", "Labyrinth/6-2/0", "Labyrinth/6-1/0,helper1", BattleType::Labyrinth, "6-1"}}) {
        // Opening the fight twice, and starting it wrongly, as a script may: only the fight that is fixed costs.
        const std::size_t mails = StoredMails(*backend, defender).size();
        Succeeds(fight.open, fight.opponent);
        Succeeds(fight.open, fight.opponent);
        Refuses("BeginBattle", fight.refused);
        Rejects("BeginBattle", fight.rejected);
        // One arena key and one labyrinth key make 2, so neither the double opening nor the failed
        // starts have cost anything.
        EXPECT_EQ(Stored().arenaKey + Stored().labyrinthKey, 2) << fight.open;
        EXPECT_EQ(StoredMails(*backend, defender).size(), mails) << fight.open;
        // Only here is a battle fixed, and with it the key is spent, as the two refusals below
        // show.
        Fight(fight.kind, fight.target, "0,1,2");
        // One key, one battle.
        Refuses("BeginBattle", fmt::format("{}/{}/0", EnumName(fight.kind), fight.target));
        Refuses(fight.open, fight.opponent);
        // Restores both keys, so that the next round starts from a sum of 2 again.
        Prepare([](Player& player) {
            player.Data().arenaKey = 1;
            player.Data().labyrinthKey = 1;
        });
    }
    // Exactly one notice from three rounds: the rival and the labyrinth concern no other player.
    // No claim was made, so the fight stands as a win for the defence.
    EXPECT_THAT(StoredMails(*backend, defender), ElementsAre(Field(&StoredMail::kind, StoredMail::Kind::ArenaWin)))
        << "the defence is told of the fight that was fixed";
}

TEST_F(BattleClaims, AnOfferedOpponentIsFoughtWithItsStoredDefenceAndLosesPoints) {
    Strengthen();
    const std::string defender = AddPlayer("Defender", [](Player& player) {
                                     player.Data().arenaDefenseDeck[0] = player.Data().characters[0]->id;
                                 }).AccountId();
    // Two keys, so that the last refusal of this test comes from the used offer and not from a
    // lack of keys.
    Prepare([](Player& player) { player.Data().arenaKey = 2; });
    client.Ask(request::GetLeaderboardAroundPlayer{.name = std::string(ArenaLeaderboard), .count = 10});

    Succeeds("ReduceArenaPvPKey", defender);
    const Fought won = Fight(BattleType::ArenaPvP, defender, "0,1,2");
    ASSERT_TRUE(won.result.Won());
    // The answer gives the defence as the server fights it, for the client to fight the same.
    const auto defence =
        std::ranges::find_if(won.lines, [](const std::string& line) { return line.starts_with("defence:"); });
    ASSERT_NE(defence, won.lines.end());
    // Reads the line with the game's own reader, which shows that a client can rebuild the team
    // from the text alone.
    const std::optional<Wave> team =
        Battle::ReadDefence(defence->substr(std::string_view("defence:").size()), RealTables());
    ASSERT_TRUE(team.has_value());
    // The team keeps its full size with null in the empty slots, so each member keeps its place.
    ASSERT_EQ(team->size(), PlayerData::DefenseDeckSize);
    EXPECT_EQ(team->at(0)->id, StoredPlayer(*backend, defender).characters[0]->id);
    EXPECT_TRUE(std::all_of(team->begin() + 1, team->end(), [](const CharacterPtr& slot) { return slot == nullptr; }));
    Claims("VictoryPvPArena", defender, won.proof);
    // Both sides begin with the default score: the winner must end above it and the loser below.
    EXPECT_GT(Stored().arenaScore, PlayerData::DefaultArenaScore);
    EXPECT_LT(StoredPlayer(*backend, defender).arenaScore, PlayerData::DefaultArenaScore);
    // Still a single notice, now of a loss. The paid claim has taken the place of the win that the
    // defence was credited with when the fight began.
    EXPECT_THAT(StoredMails(*backend, defender), ElementsAre(Field(&StoredMail::kind, StoredMail::Kind::ArenaLose)));
    // A beaten opponent is offered again only in a new list.
    EXPECT_THAT(Refuses("ReduceArenaPvPKey", defender), ElementsAre("arenaNotOffered"));
}

}  // namespace
}  // namespace quorvane::server
