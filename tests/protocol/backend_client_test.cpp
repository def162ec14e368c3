/*
 * Drives the backend client over a simulated transport, with a virtual clock in place of waiting.
 * A call is queued by the client, goes through the transport, which may delay it or make it fail,
 * and reaches an endpoint that stands in for the server. Answers and errors come back to the
 * handlers during Poll, so the tests poll before they look at results. The last test concerns only
 * which server addresses are accepted.
 */
#include "protocol/backend_client.hpp"

#include <gmock/gmock.h>

#include "protocol/http_endpoint.hpp"
#include "protocol/simulated_transport.hpp"
#include "protocol/wire.hpp"
#include "support/log_watch.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using Fault = SimulatedTransport::Fault;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Answers "True" to everything, and notes the calls that reach it.
struct Recorder final : Endpoint {
    std::string Exchange(const std::string& request) override {
        const wire::Json json = wire::Parse(request);
        if (json.at("service") == "ExecuteFunction") {
            // Other services, such as the client's own pings, are answered but not noted, so the
            // list holds function calls only.
            calls.push_back(wire::Read<request::ExecuteFunction>(json.at("body"), "body"));
        }
        return wire::EncodeResult(FunctionResult{.result = "True"});
    }

    std::vector<request::ExecuteFunction> calls;
};

class Client : public ::testing::Test {
protected:
    // Gathers each way a call can end in one list: the code of an error inside an answer, the
    // plain result, or the message of a call that failed as a whole.
    void Call(const std::string& name, const std::string& parameter = {}) {
        client.ExecuteFunction(
            name, parameter,
            [this](const FunctionResult& answer) {
                outcomes.push_back(answer.error ? answer.error->code : answer.result);
            },
            [this](const BackendError& error) { outcomes.push_back(error.message); });
    }

    // Returns the id that the endpoint saw last. That holds for a lost answer, since the request
    // has arrived by then; with a lost request it would give the id of an earlier call.
    std::int64_t IdOfCall(const std::string& name, const std::string& parameter) {
        Call(name, parameter);
        client.Poll();
        return endpoint->calls.back().requestId;
    }

    LogWatch log;
    VirtualClock clock{UtcTime{}};
    std::shared_ptr<Recorder> endpoint = std::make_shared<Recorder>();
    // The endpoint, the transport and the client are each built from the one before, so their
    // order of declaration matters.
    std::shared_ptr<SimulatedTransport> transport = std::make_shared<SimulatedTransport>(endpoint);
    BackendClient client{transport};
    std::vector<std::string> outcomes;
};

TEST_F(Client, OnlyAPromptRetryOfAnUnansweredCallReusesItsId) {
    // Two answers are lost: those of the first "sword" call and of its retry. The other function
    // and the other parameter get ids of their own meanwhile. The third "sword" call still reuses
    // the id and is answered, which settles it, so the fourth is a new purchase with a new id.
    transport->Inject("Buy", Fault::LoseAnswer, 2);
    const std::int64_t lost = IdOfCall("Buy", "sword");
    EXPECT_EQ(IdOfCall("Buy", "sword"), lost);
    EXPECT_NE(IdOfCall("Buy", "shield"), lost);
    EXPECT_NE(IdOfCall("Sell", "sword"), lost);
    EXPECT_EQ(IdOfCall("Buy", "sword"), lost);
    EXPECT_NE(IdOfCall("Buy", "sword"), lost);

    transport->Inject("Buy", Fault::LoseAnswer);
    const std::int64_t old = IdOfCall("Buy", "sword");
    // After two minutes the same call counts as a new wish of the player and not as a retry.
    clock.Advance(2min);
    EXPECT_NE(IdOfCall("Buy", "sword"), old);
}

TEST_F(Client, AHandlersOwnRequestAndFailureWaitForTheNextFrame) {
    client.ExecuteFunction("First", "",
                           [this](const FunctionResult&) {
                               Call("Second");
                               throw std::runtime_error("a handler's bug");
                           },
                           {});
    // The handler queues "Second" and then throws. Poll has to survive the exception, log it and
    // leave the new call for the next round.
    client.Poll();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(log.Take("a handler's bug"));
    // An empty parameter is sent as an absent one.
    EXPECT_FALSE(endpoint->calls.at(0).parameter);
    client.Poll();
    EXPECT_THAT(outcomes, ElementsAre("True"));
}

TEST_F(Client, SimulatedFaultsAndDelaysDoWhatTheySay) {
    // Faults queue up by function name and are used one for each call, in order: the first call is
    // delayed and the next four fail in the order of the list.
    transport->Inject("Call", {.delay = 2s});
    for (const Fault fault : {Fault::LoseRequest, Fault::RequestError, Fault::InternalError, Fault::AnswerFalse}) {
        transport->Inject("Call", fault);
    }
    for (int call = 0; call < 5; ++call) {
        Call("Call");
    }
    client.Poll();
    EXPECT_THAT(outcomes,
                ElementsAre(BackendText::Unreachable, BackendText::RequestError, BackendText::InternalError, "False"));
    // One of the five calls has reached the endpoint so far, and the delayed call is still absent
    // from the outcomes.
    EXPECT_EQ(endpoint->calls.size(), 1);
    clock.Advance(2s);
    client.Poll();
    EXPECT_EQ(outcomes.back(), "True");
    EXPECT_TRUE(transport->Idle());
}

TEST_F(Client, ReachabilityComesBackWithoutAnotherCall) {
    // Polls after each second, because the client can send its pings and notice their answers only
    // while it is polled.
    const auto pass = [&](int seconds) {
        for (; seconds > 0; --seconds) {
            clock.Advance(1s);
            client.Poll();
        }
    };
    transport->SetOffline(true);
    Call("Call");
    pass(20);
    EXPECT_FALSE(client.IsReachable());
    transport->SetOffline(false);
    pass(20);
    EXPECT_TRUE(client.IsReachable());
    // Over some 40 polls at most five pings go out, so the client spaces them and does not send
    // one each frame.
    EXPECT_LE(transport->CountSent("Ping"), 5);
}

TEST(DeviceTaken, ATakenAccountEndsTheGameWhateverWasAsked) {
    struct Taken final : Endpoint {
        std::string Exchange(const std::string& /*request*/) override {
            return wire::EncodeError(BackendFailure(BackendError::Code::DeviceTaken, "taken").Error());
        }
    };
    BackendClient client{std::make_shared<SimulatedTransport>(std::make_shared<Taken>())};
    std::vector<std::string> told;
    const auto onError = [&](const BackendError& error) { told.push_back(error.message); };
    client.GetCurrencies({}, onError);
    client.Poll();
    EXPECT_THAT(told, ElementsAre("taken")) << "without a handler, the request's own";

    told.clear();
    int ended = 0;
    // Once this handler is set it replaces the request's own error handler. It runs for each
    // refused request, hence two for the two calls below.
    client.OnDeviceTaken([&] { ++ended; });
    client.GetCurrencies({}, onError);
    client.GetLeaderboard("ArenaScore", 0, 5, {}, onError);
    client.Poll();
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(told, IsEmpty());
}

TEST(ServerAddress, PlainHttpIsForLoopbackOnly) {
    for (const char* url : {"http://localhost:1", "http://127.0.0.9:1/", "http://[::1]:1", "https://example.org"}) {
        EXPECT_NO_THROW(ConnectTo(url)) << url;
    }
    for (const char* url : {"http://example.org", "http://192.0.2.1:1", "http://127.0.0.1.example.org",
                            "http://localhost@example.org", "ftp://localhost", "localhost:1", ""}) {
        EXPECT_THROW(ConnectTo(url), std::invalid_argument) << url;
    }
}

}  // namespace
}  // namespace quorvane
