#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "protocol/messages.hpp"

namespace quorvane {

/// A back end that answers encoded requests, in this process or across the network.
class Endpoint {
public:
    Endpoint() = default;
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;
    virtual ~Endpoint() = default;

    /// Blocks until the encoded answer is there. Every failure is an encoded error, never an exception.
    virtual std::string Exchange(const std::string& request) = 0;

    /// Called from another thread to make a blocked exchange give up.
    virtual void Interrupt() {}
};

/// Carries requests to an endpoint, in order, and brings their answers back to the main thread.
class Transport {
public:
    using AnswerHandler = std::function<void(const std::string& answer)>;

    Transport() = default;
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    virtual ~Transport() = default;

    /// Returns at once; the handler runs in a later Poll.
    virtual void Send(std::string request, AnswerHandler onAnswer) = 0;

    /// Runs the handlers of the answers that have arrived. What they send is answered in a later Poll.
    virtual void Poll() = 0;
};

/// The encoded error that stands in for a lost answer.
std::string UnreachableAnswer(std::string details, std::string_view message = BackendText::Unreachable);

}  // namespace quorvane
