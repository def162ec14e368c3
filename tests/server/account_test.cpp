/*
 * Plays sessions against a test server to check who may use an account, and what may be done with
 * it. A session signs in, claims the account for a device with CheckDevice and is let in by
 * Access; only then do the other functions answer. The tests open further sessions on the same
 * backend, often of the same account, and compare what each is told. The clock is moved by hand to
 * let a hold run out. Settings can change in mid-session, and the tests rely on the very next call
 * obeying them.
 */
#include "data/game.hpp"
#include "data/naming.hpp"
#include "server/storage/logs.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

class AccountFunctions : public FunctionTest {
protected:
    const std::string ownDevice = "device of Tester";

    // Gives this client a new session of the same account, since the custom id is the same. A copy
    // of the client made before keeps the old session.
    void SignInAgain() { client.Ask(request::LoginWithCustomId{ownDevice}); }

    // The rows are copied out inside the callback, so they can be read after the world has been
    // handed back.
    std::vector<Database::Row> Query(const char* sql) {
        std::vector<Database::Row> rows;
        backend->WithWorld([&](const World& world) { rows = world.database.Run(sql); });
        return rows;
    }
};

TEST_F(AccountFunctions, OneDeviceHoldsTheAccountUntilItLetsGo) {
    // The copy keeps the session that holds the account, while the client's own is replaced on the
    // next line.
    BlockingClient first = client;
    SignInAgain();
    Refuses("CheckDevice", "another device");
    Rejects("Access", Game::VersionCode);
    Rejects("CheckAllMails");
    // A session that does not hold the account cannot free it either; otherwise the hold could be
    // bypassed in two calls.
    Refuses("DeleteDeviceInfo");

    EXPECT_EQ(first.Call("DeleteDeviceInfo").result, "True");
    Succeeds("CheckDevice", "another device");
    // Claiming the device is not enough: until Access has succeeded, the other functions stay
    // closed.
    Rejects("CheckAllMails");
    Succeeds("Access", Game::VersionCode);
    Succeeds("CheckAllMails");
    EXPECT_THAT(first.Call("CheckAllMails").logs, ElementsAre("deviceTaken")) << "the first device is told so";
}

/// A sign-in that proves the account takes it from the device that holds it, which learns so at its next call.
TEST_F(AccountFunctions, AnEmailOrGameServicesSignInTakesTheAccountAtOnce) {
    // Gives the fixture's account an address, so that the first of the two proofs below can find
    // it.
    client.Ask(
        request::LinkEmail{.userName = "abcdefghijkl", .email = "ember@example.org", .password = "여덟글자비밀번호"});
    BlockingClient services{backend};
    services.EnterAsGuest("old machine", Game::VersionCode);
    // From here on this session belongs to the account of that secret, so the device has to be
    // claimed again on the next line.
    services.Ask(request::LoginWithGameServices{"services secret"});
    ASSERT_EQ(services.Call("CheckDevice", "old machine").result, "True");

    struct Proof {
        // A reference, because the check has to use the very session that holds the account and
        // will lose it.
        BlockingClient& holder;
        std::function<void(BlockingClient&)> signIn;
    };
    for (const auto& [holder, signIn] :
         {Proof{client,
                [](BlockingClient& other) {
                    // The capital letter differs from the address that was linked: sign-in must
                    // find the account regardless of case.
                    other.Ask(request::LoginWithEmail{.email = "Ember@example.org", .password = "여덟글자비밀번호"});
                }},
          Proof{services,
                [](BlockingClient& other) { other.Ask(request::LoginWithGameServices{"services secret"}); }}}) {
        BlockingClient other{backend};
        signIn(other);
        EXPECT_EQ(other.AccountId(), holder.AccountId());
        // Succeeds although the holder neither let go nor fell silent; with a custom id the same
        // call would be refused.
        EXPECT_EQ(other.Call("CheckDevice", "new machine").result, "True");
        EXPECT_EQ(other.Call("Access", Game::VersionCode).result, "True");

        const FunctionResult told = holder.Call("CheckAllMails");
        EXPECT_EQ(told.result, "False");
        EXPECT_THAT(told.logs, ElementsAre("deviceTaken"));
        // If the old device could still free the account, it would undo the takeover.
        EXPECT_EQ(holder.Call("DeleteDeviceInfo").result, "False") << "the old device cannot free it any more";
        EXPECT_EQ(other.Call("LogSaving", "played").result, "True");
    }
}

TEST_F(AccountFunctions, ASessionThatLostItsAccountReadsAndChangesNothingMoreOfIt) {
    const std::string someoneElse = AddPlayer("Someone").AccountId();
    const auto arena = std::string(ArenaLeaderboard);
    // Everything else that a session may ask, as a script would ask it.
    const std::vector<std::function<void(BlockingClient&)>> asks{
        [](BlockingClient& session) { session.Ask(request::GetUserData{}); },
        [&](BlockingClient& session) { session.Ask(request::GetUserData{someoneElse}); },
        [](BlockingClient& session) { session.Ask(request::GetCurrencies{}); },
        [](BlockingClient& session) { session.Ask(request::GetAccountInfo{}); },
        [](BlockingClient& session) { session.Ask(request::GetTitleData{}); },
        [&](BlockingClient& session) { session.Ask(request::GetLeaderboard{.name = arena, .count = 5}); },
        [&](BlockingClient& session) { session.Ask(request::GetLeaderboardAroundPlayer{.name = arena, .count = 5}); },
        [](BlockingClient& session) { session.Ask(request::SetDisplayName{"Renamed"}); },
        [](BlockingClient& session) {
            session.Ask(request::LinkEmail{
                .userName = "abcdefghijkl", .email = "thief@example.org", .password = "여덟글자비밀번호"});
        },
    };
    // Runs requests 0 to 6 of the nine, to show that they work for the holder. Without this, a
    // request that fails for another reason could pass for a refusal. The last two are left out
    // because they would rename the account and link another address.
    for (std::size_t ask = 0; ask + 2 < asks.size(); ++ask) {
        EXPECT_NO_THROW(asks[ask](client)) << ask << ": the holder may";
    }
    client.Ask(
        request::LinkEmail{.userName = "abcdefghijkl", .email = "ember@example.org", .password = "여덟글자비밀번호"});

    BlockingClient other{backend};
    other.Ask(request::LoginWithEmail{.email = "ember@example.org", .password = "여덟글자비밀번호"});
    ASSERT_EQ(other.Call("CheckDevice", "new machine").result, "True");
    ASSERT_EQ(other.Call("Access", Game::VersionCode).result, "True");
    // Taken after the takeover, to compare with once the old session has tried everything.
    const KeyedTexts records = other.Ask(request::GetUserData{});
    for (std::size_t ask = 0; ask < asks.size(); ++ask) {
        try {
            asks[ask](client);
            // Reached only if the request was answered, since a refusal arrives as an exception.
            ADD_FAILURE() << ask << ": answered the session that lost the account";
        } catch (const BackendFailure& failure) {
            // Another error code counts as a failure too: the game needs this one to tell the
            // player what happened.
            EXPECT_EQ(failure.Error().code, BackendError::Code::DeviceTaken) << ask << ": " << failure.what();
        }
    }
    EXPECT_EQ(other.Ask(request::GetUserData{}), records);
    EXPECT_EQ(other.Ask(request::GetAccountInfo{}).email, "ember@example.org");
    // Still the old name and the old address, so neither of the two changing requests got through.
    EXPECT_EQ(other.Ask(request::GetAccountInfo{}).displayName, "Tester");
    EXPECT_EQ(other.Call("LogSaving", "played").result, "True");
}

TEST_F(AccountFunctions, AQuietDeviceLosesItsHoldAfterTheSetTime) {
    using std::chrono::minutes;
    // Signs in with the same custom id but under another device name. A success really takes the
    // account, so this is more than a question: after a true result the fixture's client is no
    // longer the holder.
    const auto tryToTake = [&] {
        BlockingClient other{backend};
        other.Ask(request::LoginWithCustomId{ownDevice});
        return other.Call("CheckDevice", "copied profile").result == "True";
    };
    clock.Advance(minutes{4});
    EXPECT_FALSE(tryToTake());
    Succeeds("CheckAllMails");
    // Eight minutes have passed since the start but only four since the holder's last call, and
    // the latter decides.
    clock.Advance(minutes{4});
    EXPECT_FALSE(tryToTake()) << "the holder's last call counts";
    client.Ask(request::GetCurrencies{});
    clock.Advance(minutes{4});
    EXPECT_FALSE(tryToTake()) << "so does a reading";
    Succeeds("CheckAllMails");
    // Two calls only two minutes apart. If the second were not noted because it came so soon, the
    // contact would look six minutes old at the next attempt instead of four.
    clock.Advance(minutes{2});
    Succeeds("CheckAllMails");
    clock.Advance(minutes{4});
    EXPECT_FALSE(tryToTake()) << "however soon it came after the one before";

    backend->ChangeSettings([](Settings& settings) { settings.deviceHoldMinutes = 30; });
    // The holder's last contact is now 4 + 10 = 14 minutes old, under the new limit of 30. The
    // next step makes it 34, and the account can be taken.
    clock.Advance(minutes{10});
    EXPECT_FALSE(tryToTake()) << "the server's setting decides";
    clock.Advance(minutes{20});
    EXPECT_TRUE(tryToTake());
    EXPECT_THAT(Refuses("CheckAllMails"), ElementsAre("deviceTaken"));
}

/// Only a proving sign-in or the time without contact takes a hold: another device that signs in again and again, as a
/// restarted game or a script would, neither pushes the holder's session out nor makes its contact look old.
TEST_F(AccountFunctions, SignInsOfAnotherDeviceLeaveTheHolderHolding) {
    constexpr int SignIns = 20;
    for (int signIn = 0; signIn < SignIns; ++signIn) {
        // Twenty sign-ins ten seconds apart last 200 seconds, less than the four minutes of
        // silence that a hold is shown to outlast.
        clock.Advance(std::chrono::seconds{10});
        BlockingClient other{backend};
        other.Ask(request::LoginWithCustomId{ownDevice});
        EXPECT_EQ(other.Call("CheckDevice", "copied profile").result, "False") << signIn;
    }
    EXPECT_NO_THROW(Succeeds("CheckAllMails")) << "the holder's next call is answered";
    EXPECT_NO_THROW(client.Ask(request::GetCurrencies{}));
}

TEST_F(AccountFunctions, TheSameDeviceGetsBackInAfterACrash) {
    SignInAgain();
    // The device must be named. With its own name the second session gets in, though the first
    // never let go.
    Rejects("CheckDevice");
    Succeeds("CheckDevice", ownDevice);
}

TEST_F(AccountFunctions, AccessCarriesTheSwitches) {
    EXPECT_THAT(Succeeds("Access", Game::VersionCode),
                ElementsAre("val-getED", "areRan:20", "showingArenaPvP:5", "arenaAvailable:true",
                            "cashShopAvailable:true", "getFaceAvailable:true", "advancedRanking:false",
                            "availableAds:true", "availableQuiz:true", "availableDiscordButton:false",
                            "event-doubleGoldBounty:false", "endDate-doubleGoldBounty:1970-01-01T00:00:00+00:00"));

    backend->ChangeSettings([](Settings& settings) {
        // The settings are replaced as a whole, so what the text does not mention goes back to its
        // default. The end date is given with "Z" and sent with "+00:00".
        settings = ParseSettings("doubleBounty = true\ndoubleBountyEnd = 2026-04-01T06:00:00Z\nadsAvailable = false");
    });
    EXPECT_THAT(Succeeds("Access", Game::VersionCode),
                IsSupersetOf({"availableAds:false", "event-doubleGoldBounty:true",
                              "endDate-doubleGoldBounty:2026-04-01T06:00:00+00:00"}));
}

TEST_F(AccountFunctions, OldVersionsAndMaintenanceAreTurnedAwayEvenInMidSession) {
    EXPECT_THAT(Refuses("Access", "anolderbuildofthis"), ElementsAre("versionCode is different"));

    backend->ChangeSettings([](Settings& settings) { settings.maintenance = true; });
    EXPECT_THAT(Refuses("Access", Game::VersionCode), ElementsAre("accessDeny"));
    EXPECT_THAT(Refuses("CheckAllMails"), ElementsAre("accessDeny"));

    // Assigning a new Settings also ends the maintenance, so the refusal that follows can only
    // come from the version. The session had been admitted under the old version and is turned
    // away all the same.
    backend->ChangeSettings([](Settings& settings) { settings = {.versionCode = "thenextbuildofall"}; });
    EXPECT_THAT(Refuses("CheckAllMails"), ElementsAre("versionCode is different"));
}

TEST_F(AccountFunctions, NewPlayerDataGrantsOnceAndThenOnlyRenames) {
    // The fixture's account has a character already, and a second start would overwrite its
    // progress.
    Refuses("NewPlayerData", "HasACharacter");
    client.EnterAsGuest("a new device", Game::VersionCode);
    EXPECT_TRUE(client.Ask(request::GetUserData{}).empty());
    Rejects("CheckAllMails");
    // Too short, with a space, reserved, taken by "Tester" apart from its case, and 19 letters
    // long.
    for (const char* name : {"ab", "two words", "Admin", "tester", "NineteenLettersLong"}) {
        Refuses("NewPlayerData", name);
    }

    EXPECT_TRUE(Succeeds("NewPlayerData", "Ярослава").empty());
    const PlayerData first = Stored();
    EXPECT_GT(first.money, 0);
    EXPECT_TRUE(first.characters.empty());
    EXPECT_EQ(ParseIsoTime(first.firstPlay), Start);

    // An hour passes so that a second grant would show: it would move the date of the first play
    // as well as pay again.
    clock.Advance(std::chrono::hours{1});
    Succeeds("NewPlayerData", "Second");
    EXPECT_EQ(Stored().name, "Second");
    EXPECT_EQ(Stored().money, first.money);
    EXPECT_EQ(Stored().firstPlay, first.firstPlay);
    EXPECT_EQ(client.Ask(request::GetAccountInfo{}).displayName, "Second");
}

TEST_F(AccountFunctions, ANameThatReadsLikeATakenOneIsTaken) {
    BlockingClient other = AddPlayer("Someone");
    // Another case; Cyrillic Т, Е and е or Greek Τ among Latin letters; later a digit one for an l.
    for (const char* lookalike : {"TESTER", "\u0422ester", "T\u0435st\u0435r", "\u03A4ester", "\u0422\u0415STER"}) {
        // Asks first whether the form of the name is allowed. Otherwise the refusal below might
        // come from the letters used and say nothing about the likeness to "Tester".
        ASSERT_TRUE(AccountNameRefusal(lookalike).empty()) << lookalike << " is a name that could be taken";
        EXPECT_THROW(other.Ask(request::SetDisplayName{lookalike}), BackendFailure) << lookalike;
    }
    // Likeness is judged on the whole name: a taken name with one more letter is free.
    EXPECT_NO_THROW(other.Ask(request::SetDisplayName{"Testers"}));
    EXPECT_NO_THROW(other.Ask(request::SetDisplayName{"Ярослава"})) << "a name in another alphabet of its own";
    client.Ask(request::SetDisplayName{"Hollow1"});
    EXPECT_THROW(other.Ask(request::SetDisplayName{"Hollowl"}), BackendFailure);
}

TEST_F(AccountFunctions, DeletionLeavesNothingOfTheAccount) {
    BlockingClient other = AddPlayer("Bystander");
    const std::string id = client.AccountId();
    // Leaves traces in several places before the deletion: a score, a notice and, below, a log
    // line.
    Prepare([](Player& player) {
        player.Data().arenaScore = 900;
        player.SendArenaNotice(false, "Someone");
    });
    Succeeds("LogSaving", "a line");

    Succeeds("DeletePlayerAccount");

    // Searches a snapshot of the whole backend for the account's id, so a new table that keeps the
    // id after a deletion fails here without a change to the test.
    EXPECT_THAT(Snapshot(*backend), Not(HasSubstr(id)));
    EXPECT_THROW(client.Ask(request::GetUserData{}), BackendFailure);
    // The same device gets a new account and not the old one back, and the old name is free for
    // others.
    EXPECT_TRUE(client.Ask(request::LoginWithCustomId{ownDevice}).newlyCreated);
    EXPECT_NO_THROW(other.Ask(request::SetDisplayName{"Tester"}));
}

TEST_F(AccountFunctions, StoredLogsAreCapped) {
    Succeeds("LogSaving");
    Succeeds("ErrorCount", "something broke");
    // Uploads twice as many entries as an account may keep, each longer than the limit for one
    // entry.
    for (int upload = 0; upload < 2 * Logs::EntriesPerAccount; ++upload) {
        Succeeds("LogSaving", std::string(100'000, 'x') + std::to_string(upload));
    }
    const auto logs = Query("SELECT kind, text FROM logs ORDER BY id");
    // The extra row is the error: the two kinds are counted apart, so a flood of uploads does not
    // push an error report out.
    ASSERT_EQ(logs.size(), Logs::EntriesPerAccount + 1);
    EXPECT_EQ(logs.front().Text(1), "something broke");
    EXPECT_EQ(logs.back().Text(1).size(), Logs::MaxEntryBytes);
    // A long entry is cut at its front, since its last characters are still there. With 20 uploads
    // the last one is number 19, so this text depends on a limit of ten entries.
    EXPECT_TRUE(logs.back().Text(1).ends_with("x19"));
}

}  // namespace
}  // namespace quorvane::server
