/*
 * Calls the server's functions through a signed-in test client and compares the answers with what
 * the database then holds. The tests show that a failed call leaves nothing behind, that a request
 * id sent again gets its kept answer for a limited time, and that a player decoded ahead of a call
 * is used only while it matches the stored records. Many rest on ProbeEarn, which adds one iron
 * ore and logs the new total, so a log of "3" means that exactly three calls took effect. Where a
 * test needs a state that no call produces, it writes through the back end's own transaction, and
 * throws inside it to force a rollback. The last test parses parameters alone, without a back end.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "data/game.hpp"
#include "data/json_mapping.hpp"
#include "server/parameter.hpp"
#include "server/storage/database.hpp"
#include "server/storage/records.hpp"
#include "server/storage/sessions.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using Dispatcher = FunctionTest;

TEST_F(Dispatcher, EveryWayOfFailingRollsBackBothPlayers) {
    const std::string other = AddPlayer("Other").AccountId();
    // The parameter holds the way to end and the account of the second player, separated by a
    // slash.
    EXPECT_THAT(Refuses("ProbeEnding", "refuse/" + other), ElementsAre("refused"));
    EXPECT_THAT(Refuses("ProbeEnding", "require/" + other), ElementsAre("required"));
    // The caller's own account is not accepted as the other player.
    EXPECT_THAT(Refuses("ProbeEnding", "fine/" + client.AccountId()), ElementsAre("nobody"));
    Rejects("ProbeEnding", "invalid/" + other);

    const std::string before = Snapshot(*backend);
    // These endings are internal errors: the client gets one general code, and the log gets the
    // entry that names the function.
    for (const std::string ending : {"throw", "overdraw", "a line with fsq"}) {
        const FunctionResult answer = client.Call("ProbeEnding", ending + "/" + other);
        ASSERT_TRUE(answer.error) << ending;
        EXPECT_EQ(answer.error->code, BackendText::InternalError);
        EXPECT_TRUE(log.Take("ProbeEnding"));
    }
    EXPECT_EQ(Snapshot(*backend), before);

    // The counterpart that succeeds. The other player then holds exactly one mail, so none of the
    // failed endings before it left one.
    Succeeds("ProbeEnding", "fine/" + other);
    EXPECT_EQ(StoredPlayer(*backend, other).arenaScore, 795);
    EXPECT_EQ(StoredMails(*backend, other).size(), 1);
    EXPECT_EQ(client.Ask(request::GetLeaderboard{.name = "ArenaScore", .count = 5}).size(), 2);
}

TEST_F(Dispatcher, AResentCallActsOnceEvenAfterOthers) {
    Succeeds("ProbeEarn");
    const std::int64_t id = client.LastRequestId();
    Succeeds("ProbeEarn");

    // The answer is still "1" although a newer call has raised the total to 2: it is the kept
    // answer, not a new run.
    EXPECT_THAT(client.Ask(request::ExecuteFunction{.requestId = id, .name = "ProbeEarn"}).logs, ElementsAre("1"));
    // The id belongs to a ProbeEarn call, so using it for another function is an error and the
    // account is not deleted.
    EXPECT_TRUE(client.Ask(request::ExecuteFunction{.requestId = id, .name = "DeletePlayerAccount"}).error);
    EXPECT_EQ(Stored().itemList.ironOre, 2);
}

TEST_F(Dispatcher, AResendFindsItsAnswerAfterManyNewerCallsUntilItsTimeIsOver) {
    Succeeds("ProbeEarn");
    const std::int64_t id = client.LastRequestId();
    // With the first call this makes 81, and the resend below must not make it 82.
    for (int call = 0; call < 80; ++call) {
        Succeeds("ProbeEarn");
    }
    EXPECT_THAT(client.Ask(request::ExecuteFunction{.requestId = id, .name = "ProbeEarn"}).logs, ElementsAre("1"));
    EXPECT_EQ(Stored().itemList.ironOre, 81);

    // Relies on the test back end running with the default settings.
    clock.Advance(std::chrono::minutes{Settings{}.answerMinutes});
    // This call brings the total to 82. The old id, no longer known, then counts as a new call and
    // earns the 83rd.
    Succeeds("ProbeEarn");
    EXPECT_THAT(client.Ask(request::ExecuteFunction{.requestId = id, .name = "ProbeEarn"}).logs, ElementsAre("83"))
        << "so old an id is a new call, and the answers of a session do not pile up";
}

TEST_F(Dispatcher, KeepingAnAnswerCostsNoMoreWhenTheSessionKeepsManyOthers) {
    // A session keeps an answer for each of its latest calls, and each call that is answered keeps its own. A database
    // of a server whose sessions kept more has them trimmed by the first call; after that, a call costs as before.
    const auto keepAnswers = [&](std::int64_t firstId) {
        // Measures real time with the steady clock, since the virtual one does not move by itself.
        // Each run needs a range of 100 ids not used before.
        std::chrono::steady_clock::duration spent{};
        backend->WithWorld([&](const World& world) {
            // The newest session is the one of this test's client.
            const Session session{.id = world.database.Run("SELECT max(id) FROM sessions").front().Int(0)};
            const auto start = std::chrono::steady_clock::now();
            for (std::int64_t id = firstId; id < firstId + 100; ++id) {
                Sessions::KeepAnswer(world.database, session, id, {.callHash = "a call", .answer = "an answer"},
                                     world.now, std::chrono::minutes{Settings{}.answerMinutes},
                                     Settings{}.answersPerSession);
            }
            spent = std::chrono::steady_clock::now() - start;
        });
        return spent;
    };
    const auto few = keepAnswers(100000);
    // Adds 300,001 answers, ids 200000 to 500000. They carry the current time, so none is old
    // enough to go by age and only the limit per session can trim them.
    backend->WithWorld([](const World& world) {
        world.database.Run(
            "WITH RECURSIVE ids(id) AS (SELECT 200000 UNION ALL SELECT id + 1 FROM ids WHERE id < 500000)"
            " INSERT INTO answers SELECT (SELECT max(id) FROM sessions), id, 'a call', 'an answer', ? FROM ids",
            {world.now});
    });
    // Not measured: this run pays for trimming the surplus.
    keepAnswers(550000);
    const auto many = keepAnswers(600000);
    // The factor and the 50 milliseconds absorb the noise of a busy machine, so only a cost that
    // grows with the number of rows should fail here.
    EXPECT_LT(many, 10 * few + std::chrono::milliseconds{50});
}

TEST_F(Dispatcher, ServerStateIsKeptButNeverServed) {
    // Server state is stored with the player's records, so it could slip into what GetUserData
    // returns.
    Prepare([](Player& player) { player.SetState("probePending", "mythril-3"); });
    for (const auto& [key, text] : client.Ask(request::GetUserData{})) {
        EXPECT_THAT(text, Not(HasSubstr("probePending"))) << key;
    }
    // The pending entry is worth 3 mythril. After two calls the player has 3 and not 6, so it is
    // paid out once.
    Succeeds("Access", Game::VersionCode);
    Succeeds("Access", Game::VersionCode);
    EXPECT_EQ(Stored().itemList.mythril, 3);
}

TEST_F(Dispatcher, PiecesThatTheTablesNoLongerKnowAreNotDestroyed) {
    // Leaves one piece worn and one spare under codes that the tables do not have, next to a known
    // "sword1" at index 0.
    Prepare([](Player& player) {
        player.AddEquipment("sword1");
        player.CharacterAt(0).weapon = player.EquipmentAt(0).Copy();
        player.CharacterAt(0).weapon->itemCode = "retiredWorn";
        player.AddEquipment("sword1").itemCode = "retiredSpare";
    });
    // A new load of the player. Using the unknown piece is refused, and removing the known one
    // changes the inventory so that it must be written again; the unknown piece has to survive
    // that rewrite.
    Prepare([](Player& player) {
        EXPECT_THROW(player.EquipmentAt(1), BadRequest);
        player.Data().equipInventory.erase(player.Data().equipInventory.begin());
    });
    const KeyedTexts records = client.Ask(request::GetUserData{});
    EXPECT_THAT(records.at("Characters"), HasSubstr("retiredWorn"));
    EXPECT_THAT(records.at("EquipInventory"), ::testing::AllOf(HasSubstr("retiredSpare"), Not(HasSubstr("sword1"))));
    EXPECT_TRUE(log.Take("reading a stored piece"));
}

TEST_F(Dispatcher, APlayerDecodedAheadIsTakenOnlyWhileItsTextsAreStillStored) {
    const int storedMoney = Stored().money;
    backend->WithWorld([&](const World& world) {
        const Account account = Accounts::Find(world.database, client.AccountId()).value();
        const auto moneyWhenDecodedAheadFrom = [&](KeyedTexts texts) {
            std::unique_ptr<Player::Loaded> ahead = Player::Decode(std::move(texts), world.content.tables);
            // A marker that is never stored: seeing 12345 means the player was built from the
            // decoded data, seeing the stored amount means it was read afresh.
            ahead->data.money = 12345;
            return Player(world, account, std::move(ahead)).Data().money;
        };
        KeyedTexts texts = Records::All(world.database, account.id);
        EXPECT_EQ(moneyWhenDecodedAheadFrom(texts), 12345);
        // One differing record, here the server state, is enough to discard everything decoded
        // ahead.
        texts[Records::StateKey] = R"({"open":"yes"})";
        EXPECT_EQ(moneyWhenDecodedAheadFrom(texts), storedMoney);
    });

    // A write that was rolled back drew a stamp that the next write never draws again.
    KeyedTexts rolledBack;
    Records::Stamp rolledBackStamp;
    const auto earnAndRollBack = [&](const World& world) {
        Player player(world, Accounts::Find(world.database, client.AccountId()).value());
        player.Data().money += 1;
        player.Save();
        // Texts and stamp are read after the save but before the throw, so they describe a state
        // that is never committed.
        rolledBack = Records::All(world.database, client.AccountId());
        rolledBackStamp = Records::StampOf(world.database, client.AccountId());
        throw std::runtime_error("rolled back");
    };
    EXPECT_THROW(backend->WithWorld(earnAndRollBack), std::runtime_error);
    // A real write follows the rollback. If it drew the same stamp, the player below would pass
    // for current and show one more than the stored money instead of two.
    backend->WithPlayer(client.AccountId(), [](Player& player) { player.Data().money += 2; });
    backend->WithWorld([&](const World& world) {
        std::unique_ptr<Player::Loaded> ahead = Player::Decode(rolledBack, world.content.tables);
        ahead->stamp = rolledBackStamp;
        Player player(world, Accounts::Find(world.database, client.AccountId()).value(), std::move(ahead));
        EXPECT_EQ(player.Data().money, storedMoney + 2);
    });
}

TEST_F(Dispatcher, ARecordDecodedAheadIsWrittenWhenChangedInPlaceAndKeptAsStoredOtherwise) {
    Prepare([](Player& player) {
        player.AddEquipment("sword1");
        player.AddEquipment("helm1");
        player.Data().jewelInventory.push_back(player.EquipmentAt(1).Copy());
    });
    const auto change = [&](const std::function<void(Player&)>& action) {
        backend->WithWorld([&](const World& world) {
            const Account account = Accounts::Find(world.database, client.AccountId()).value();
            std::unique_ptr<Player::Loaded> ahead =
                Player::DecodeWithCopies(Records::All(world.database, account.id), world.content.tables);
            // The stamp is taken in the same transaction as the texts, so it vouches for exactly
            // what was decoded.
            ahead->stamp = Records::StampOf(world.database, account.id);
            Player player(world, account, std::move(ahead));
            action(player);
            player.Save();
        });
    };
    // These changes go through references into the decoded data, including pieces nested in lists,
    // so Save has to find them by itself. The assertions below check one change in each of four
    // records.
    change([](Player& player) {
        ++player.EquipmentAt(0).upgrade;
        player.Data().jewelInventory.at(0)->locker = true;
        ++player.Data().itemList.ironOre;
        player.AddFace("b1");
    });
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.equipInventory.at(0)->upgrade, 1);
    EXPECT_TRUE(stored.jewelInventory.at(0)->locker);
    EXPECT_EQ(stored.itemList.ironOre, 1);
    EXPECT_EQ(stored.faceInven.GetCount("b1"), 1);

    // A record stored otherwise than this build writes it is written afresh, as before, though it has not changed.
    const std::string indented = nlohmann::json::parse(ToJsonText(stored.itemList)).dump(1);
    backend->WithWorld([&](const World& world) {
        static_cast<void>(Records::Put(world.database, client.AccountId(), {{UserDataKey::ItemInventory, indented}}));
    });
    // Only the money changes, yet the item record must come back in its usual form.
    change([](Player& player) { player.Data().money += 1; });
    KeyedTexts records;
    backend->WithWorld([&](const World& world) { records = Records::All(world.database, client.AccountId()); });
    EXPECT_EQ(records.at(UserDataKey::ItemInventory), ToJsonText(stored.itemList));
}

TEST_F(Dispatcher, ACallStartsFromWhatIsStoredAfterARefusalOrARollBack) {
    const std::string other = AddPlayer("Other").AccountId();
    EXPECT_THAT(Succeeds("ProbeEarn"), ElementsAre("1"));
    // The refusal falls between two earnings, so a player left over from it would show in the next
    // total.
    EXPECT_THAT(Refuses("ProbeEnding", "refuse/" + other), ElementsAre("refused"));
    EXPECT_THAT(Succeeds("ProbeEarn"), ElementsAre("2"));

    // Records that were written and then rolled back, as when a commit fails, were seen by the queue all the same.
    const auto writeAndRollBack = [&](const World& world) {
        Player player(world, Accounts::Find(world.database, client.AccountId()).value());
        // If the next call started from these records, it would log "103"; from what is stored it
        // logs "3".
        player.Data().itemList.ironOre += 100;
        player.Save();
        throw std::runtime_error("rolled back");
    };
    EXPECT_THROW(backend->WithWorld(writeAndRollBack), std::runtime_error);
    EXPECT_THAT(Succeeds("ProbeEarn"), ElementsAre("3"));
    EXPECT_EQ(Stored().itemList.ironOre, 3);
}

TEST(ParameterText, OnlyExactValuesPass) {
    // Without an argument, Integer takes neither signs nor spaces, and 2147483648 is one more than
    // a 32-bit int can hold.
    for (const char* text : {"", " 1", "1 ", "+1", "-1", "1.0", "0x1", "2147483648", "True"}) {
        EXPECT_THROW(static_cast<void>(Parameter(text).Integer()), BadRequest) << text;
    }
    // With a count of 3 the valid indexes are 0 to 2, so "1/3" is out of range. "1/1" repeats an
    // index, and the others have an empty part.
    for (const char* text : {"", "1/1", "1/3", "1//2", "1/"}) {
        EXPECT_THROW(static_cast<void>(Parameter(text).DistinctIndexes('/', 3)), BadRequest) << text;
    }
    // The indexes come back in the order written, not sorted.
    EXPECT_THAT(Parameter("2/0").DistinctIndexes('/', 3), ElementsAre(2, 0));

    // Splits into "-1", "true", an empty field and "False". Passing -1 as the lower bound admits
    // the negative number, and the empty field is an error rather than false.
    const auto fields = Parameter("-1/true//False").Split('/', 4);
    EXPECT_EQ(fields[0].Integer(-1), -1);
    EXPECT_TRUE(fields[1].Boolean());
    EXPECT_THROW(static_cast<void>(fields[2].Boolean()), BadRequest);
    EXPECT_FALSE(fields[3].Boolean());
    // The number of fields must match exactly: two do not pass for three.
    EXPECT_THROW(static_cast<void>(Parameter("1/2").Split('/', 3)), BadRequest);
}

}  // namespace
}  // namespace quorvane::server
