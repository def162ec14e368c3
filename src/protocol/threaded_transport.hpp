#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "protocol/transport.hpp"

namespace quorvane {

/// The game's transport: a worker thread talks to the endpoint, so that no frame waits for a disk or the network.
class ThreadedTransport final : public Transport {
public:
    explicit ThreadedTransport(std::shared_ptr<Endpoint> endpoint);
    ThreadedTransport(const ThreadedTransport&) = delete;
    ThreadedTransport& operator=(const ThreadedTransport&) = delete;
    /// Gives the requests still waiting a moment to go out; their handlers do not run.
    ~ThreadedTransport() override;

    void Send(std::string request, AnswerHandler onAnswer) override;
    void Poll() override;

private:
    void Work(const std::stop_token& stop);

    std::shared_ptr<Endpoint> endpoint_;
    /// Main thread only. Answers come in the order of their requests.
    std::deque<AnswerHandler> handlers_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The first one is under way.
    std::deque<std::string> requests_;
    std::deque<std::string> answers_;
    std::jthread worker_;
};

}  // namespace quorvane
