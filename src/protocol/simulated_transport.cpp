/*
 * Plays the back end on the caller's own thread, failures included. Send reads the request's name,
 * settles its fate through MishapFor and queues it; Poll fetches the answer and runs the handler
 * once the request's delay has passed. As the fate is settled in Send, a later Inject or
 * SetOffline does not change requests already queued.
 */
#include "protocol/simulated_transport.hpp"

#include <algorithm>

#include "protocol/wire.hpp"

namespace quorvane {
namespace {

constexpr std::string_view Simulated = "Simulated fault";

FunctionResult ScriptFailure(std::string_view code) {
    return {
        .error = ScriptError{.code = std::string(code), .message = std::string(Simulated)}, .logs = {}, .result = {}};
}

}  // namespace

void SimulatedTransport::Send(std::string request, AnswerHandler onAnswer) {
    const wire::Json json = wire::Parse(request);
    SentRequest sent{.name = json.at("service").get<std::string>(), .parameter = {}, .battle = {}};
    const bool isFunction = sent.name == request::ExecuteFunction::Service;
    if (isFunction) {
        auto call = wire::Read<request::ExecuteFunction>(json.at("body"), "body");
        // A function call is recorded under the function's own name instead of "ExecuteFunction",
        // so Inject and CountSent match it by that name.
        sent = {.name = std::move(call.name), .parameter = std::move(call.parameter), .battle = std::move(call.battle)};
    }
    const Mishap mishap = MishapFor(sent);
    sent_.push_back(std::move(sent));
    exchanges_.push_back({.request = std::move(request),
                          .onAnswer = std::move(onAnswer),
                          .isFunction = isFunction,
                          .fault = mishap.fault,
                          .due = Clock::Monotonic() + mishap.delay,
                          .answer = {}});
}

void SimulatedTransport::Poll() {
    std::vector<Exchange> arrived;
    // The queue is emptied first, so that exchanges not yet due can go back into it, in their old
    // order, while the loop walks the old list.
    for (Exchange& exchange : std::exchange(exchanges_, {})) {
        // The answer is made once, in the first Poll after Send, even if it is not due. With a
        // delay of 2 seconds the back end acts at once, and only the handler waits.
        if (!exchange.answer) {
            exchange.answer = Answer(exchange);
        }
        (exchange.due <= Clock::Monotonic() ? arrived : exchanges_).push_back(std::move(exchange));
    }
    // Handlers run after the queue is rebuilt: they may call Send, which adds to exchanges_ but
    // leaves `arrived` alone.
    for (const Exchange& exchange : arrived) {
        exchange.onAnswer(exchange.answer.value_or(""));
    }
}

void SimulatedTransport::Inject(std::string name, Mishap mishap, int times) {
    injections_.push_back({.name = std::move(name), .mishap = mishap, .times = times});
}

int SimulatedTransport::CountSent(std::string_view name) const {
    return static_cast<int>(std::ranges::count(sent_, name, &SentRequest::name));
}

SimulatedTransport::Mishap SimulatedTransport::MishapFor(const SentRequest& request) {
    if (offline_) {
        return {.fault = Fault::LoseRequest};
    }
    // The first injection under this name with uses left wins. After Inject("Ping",
    // Fault::LoseRequest, 2) two pings are lost, and the third goes on to source_.
    for (Injection& injection : injections_) {
        if (injection.times > 0 && injection.name == request.name) {
            --injection.times;
            return injection.mishap;
        }
    }
    return source_ ? source_(request) : Mishap{};
}

std::string SimulatedTransport::Answer(const Exchange& exchange) {
    // A function's failure travels inside a successful answer, as a FunctionResult. Other services
    // have no such place for it, so they get an encoded server fault.
    const auto refuse = [&](const FunctionResult& result) {
        return exchange.isFunction
                   ? wire::EncodeResult(result)
                   : wire::EncodeError(BackendFailure(BackendError::Code::ServerFault, Simulated).Error());
    };
    switch (exchange.fault) {
        case Fault::None:
            return endpoint_->Exchange(exchange.request);
        case Fault::RequestError:
            return refuse(ScriptFailure(BackendText::RequestError));
        case Fault::InternalError:
            return refuse(ScriptFailure(BackendText::InternalError));
        case Fault::AnswerFalse:
            return refuse({.error = {}, .logs = {}, .result = "False"});
        case Fault::ServerFault:
            return wire::EncodeError(BackendFailure(BackendError::Code::ServerFault, Simulated).Error());
        case Fault::LoseAnswer:
            // The endpoint runs the request, so its changes stand; its answer is dropped for the
            // unreachable error below.
            endpoint_->Exchange(exchange.request);
            break;
        case Fault::LoseRequest:
            break;
    }
    return UnreachableAnswer(std::string(Simulated));
}

}  // namespace quorvane
