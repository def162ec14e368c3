#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "protocol/requests.hpp"
#include "protocol/transport.hpp"

namespace quorvane {

/// A client for tools, benchmarks and tests: it waits for each answer and throws each error as a `BackendFailure`.
class BlockingClient {
public:
    explicit BlockingClient(std::shared_ptr<Endpoint> endpoint) : endpoint_(std::move(endpoint)) {}

    /// A sign-in starts the session that later requests use.
    template <class Request>
    typename Request::Response Ask(const Request& request);

    /// Calls a server function under a new request id; a claim for a battle carries its proof.
    FunctionResult Call(std::string_view name, std::string_view parameter = {},
                        std::optional<request::BattleProof> battle = std::nullopt);

    /// Signs in as a device's guest and passes "CheckDevice" and "Access", as the game does.
    void EnterAsGuest(const std::string& deviceId, std::string_view versionCode);

    [[nodiscard]] const std::string& AccountId() const { return login_.accountId; }
    [[nodiscard]] std::int64_t LastRequestId() const { return lastRequestId_; }

    /// Goes on with the same session at another address.
    void Reconnect(std::shared_ptr<Endpoint> endpoint) { endpoint_ = std::move(endpoint); }

private:
    std::shared_ptr<Endpoint> endpoint_;
    LoginResult login_;
    std::int64_t lastRequestId_ = 0;
};

}  // namespace quorvane
