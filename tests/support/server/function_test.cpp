#include "support/server/function_test.hpp"

#include <fmt/ranges.h>

#include "data/game.hpp"
#include "platform/random.hpp"

namespace quorvane::server {
namespace {

std::string Describe(std::string_view name, std::string_view parameter, const FunctionResult& answer) {
    return fmt::format("{}({}) answered {} {}", name, parameter,
                       answer.error ? answer.error->code + ": " + answer.error->message : answer.result, answer.logs);
}

}  // namespace

FunctionTest::FunctionTest() {
    SeedRandom(1);
    client = AddPlayer("Tester");
}

FunctionTest::Lines FunctionTest::Succeeds(std::string_view name, std::string_view parameter) {
    const FunctionResult answer = client.Call(name, parameter);
    EXPECT_EQ(answer.result, "True") << Describe(name, parameter, answer);
    return answer.logs;
}

FunctionTest::Lines FunctionTest::Refuses(std::string_view name, std::string_view parameter) {
    const FunctionResult answer = CallWithoutEffect(name, parameter);
    EXPECT_EQ(answer.result, "False") << Describe(name, parameter, answer);
    return answer.logs;
}

void FunctionTest::Rejects(std::string_view name, std::string_view parameter) {
    const FunctionResult answer = CallWithoutEffect(name, parameter);
    EXPECT_TRUE(answer.error && answer.error->code == BackendText::RequestError) << Describe(name, parameter, answer);
}

BlockingClient FunctionTest::AddPlayer(const std::string& name, const std::function<void(Player&)>& prepare) {
    const std::string device = "device of " + name;
    CreatePlayer(*backend, device, name, prepare);
    BlockingClient added(backend);
    added.EnterAsGuest(device, Game::VersionCode);
    return added;
}

FunctionResult FunctionTest::CallWithoutEffect(std::string_view name, std::string_view parameter) {
    // The resets that are due come with any request, and are not the call's doing.
    client.Ask(request::GetAccountInfo{});
    const std::string before = Snapshot(*backend);
    FunctionResult answer = client.Call(name, parameter);
    EXPECT_EQ(Snapshot(*backend), before) << Describe(name, parameter, answer) << " and changed the stored state";
    return answer;
}

}  // namespace quorvane::server
