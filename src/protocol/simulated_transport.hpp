#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "protocol/requests.hpp"
#include "protocol/transport.hpp"

namespace quorvane {

/// A transport for tests and simulations. It has no thread and never waits: a request reaches the endpoint in the
/// next Poll, and delays pass on the platform's clock. Any request can be made to go wrong.
class SimulatedTransport final : public Transport {
public:
    enum class Fault : std::uint8_t {
        None,
        LoseRequest,    ///< The back end never sees it.
        LoseAnswer,     ///< The back end acts, but the client gets a transport failure.
        RequestError,   ///< A function answers with that script error; any other service with a server fault.
        InternalError,  ///< Likewise.
        AnswerFalse,    ///< A function answers "False" without running; any other service with a server fault.
        ServerFault,    ///< Any service fails as a server fails that cannot store the change, without running.
    };

    /// What happens to one request.
    struct Mishap {
        Fault fault = Fault::None;
        /// How long the answer, or the failure, takes to arrive.
        Seconds delay{0};
    };

    struct SentRequest {
        /// The server function's name, or else the service's ("GetUserData").
        std::string name;
        std::optional<std::string> parameter;
        /// A battle's claim carries its proof.
        std::optional<request::BattleProof> battle;
    };

    explicit SimulatedTransport(std::shared_ptr<Endpoint> endpoint) : endpoint_(std::move(endpoint)) {}

    void Send(std::string request, AnswerHandler onAnswer) override;
    void Poll() override;

    /// Lets the next `times` requests of this function or service go wrong.
    void Inject(std::string name, Mishap mishap, int times = 1);
    void Inject(std::string name, Fault fault, int times = 1) { Inject(std::move(name), {.fault = fault}, times); }
    /// Decides the fate of every request for which nothing is injected.
    void SetMishapSource(std::function<Mishap(const SentRequest&)> source) { source_ = std::move(source); }
    /// While offline, every request is lost.
    void SetOffline(bool offline) { offline_ = offline; }

    /// No request waits for its answer.
    [[nodiscard]] bool Idle() const { return exchanges_.empty(); }
    [[nodiscard]] const std::vector<SentRequest>& Sent() const { return sent_; }
    [[nodiscard]] int CountSent(std::string_view name) const;

private:
    struct Injection {
        std::string name;
        Mishap mishap;
        int times = 0;
    };

    struct Exchange {
        std::string request;
        AnswerHandler onAnswer;
        bool isFunction = false;
        Fault fault = Fault::None;
        Seconds due{0};
        std::optional<std::string> answer;
    };

    Mishap MishapFor(const SentRequest& request);
    std::string Answer(const Exchange& exchange);

    std::shared_ptr<Endpoint> endpoint_;
    std::vector<Injection> injections_;
    std::function<Mishap(const SentRequest&)> source_;
    bool offline_ = false;
    std::vector<Exchange> exchanges_;
    std::vector<SentRequest> sent_;
};

}  // namespace quorvane
