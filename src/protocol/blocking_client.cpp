/*
 * Encodes a request, waits for the endpoint's answer and decodes it in one call. Ask does this for
 * every request type and keeps the latest sign-in, whose token goes into the requests that follow.
 * Call numbers function calls and sends them through Ask, and EnterAsGuest chains a sign-in with
 * two such calls.
 */
#include "protocol/blocking_client.hpp"

#include "protocol/wire.hpp"

namespace quorvane {

template <class Request>
typename Request::Response BlockingClient::Ask(const Request& request) {
    using Response = typename Request::Response;
    // Decoding throws on an error answer, so a failed sign-in leaves the earlier session in place.
    auto response = wire::DecodeAnswer<Response>(endpoint_->Exchange(wire::EncodeRequest(request, login_.token)));
    if constexpr (std::same_as<Response, LoginResult>) {
        login_ = response;
    }
    return response;
}

// The body of Ask is visible only in this file, so a request type used elsewhere needs its own
// line here or the program does not link.
template Acknowledgement BlockingClient::Ask(const request::Ping&);
template LoginResult BlockingClient::Ask(const request::LoginWithCustomId&);
template LoginResult BlockingClient::Ask(const request::LoginWithGameServices&);
template LoginResult BlockingClient::Ask(const request::LoginWithEmail&);
template Acknowledgement BlockingClient::Ask(const request::LinkEmail&);
template Acknowledgement BlockingClient::Ask(const request::SetDisplayName&);
template AccountInfo BlockingClient::Ask(const request::GetAccountInfo&);
template KeyedTexts BlockingClient::Ask(const request::GetTitleData&);
template KeyedTexts BlockingClient::Ask(const request::GetUserData&);
template Currencies BlockingClient::Ask(const request::GetCurrencies&);
template Leaderboard BlockingClient::Ask(const request::GetLeaderboard&);
template Leaderboard BlockingClient::Ask(const request::GetLeaderboardAroundPlayer&);
template FunctionResult BlockingClient::Ask(const request::ExecuteFunction&);

FunctionResult BlockingClient::Call(std::string_view name, std::string_view parameter,
                                    std::optional<request::BattleProof> battle) {
    request::ExecuteFunction call{
        .requestId = ++lastRequestId_, .name = std::string(name), .battle = std::move(battle)};
    // An empty parameter stays absent instead of being sent as an empty text.
    if (!parameter.empty()) {
        call.parameter = parameter;
    }
    return Ask(call);
}

void BlockingClient::EnterAsGuest(const std::string& deviceId, std::string_view versionCode) {
    Ask(request::LoginWithCustomId{deviceId});
    // The second call is made only when the first answered "True". A script error carries no
    // result, so it counts as a refusal too.
    if (Call("CheckDevice", deviceId).result != "True" || Call("Access", versionCode).result != "True") {
        throw BackendFailure(BackendError::Code::NotSignedIn, "The back end turned this device away");
    }
}

}  // namespace quorvane
