/*
 * Passes requests to one worker thread, which calls the endpoint, and runs the handlers in Poll on
 * the caller's thread. The mutex guards requests_ and answers_; handlers_ needs no lock, as only
 * Send and Poll touch it. One worker and first-in, first-out queues keep the front handler matched
 * to the front answer.
 */
#include "protocol/threaded_transport.hpp"

#include <chrono>
#include <utility>

namespace quorvane {
namespace {

constexpr std::chrono::seconds ClosingGrace{2};

}  // namespace

// worker_ is the last member declared, so the thread starts when the mutex and the queues already
// exist.
ThreadedTransport::ThreadedTransport(std::shared_ptr<Endpoint> endpoint)
    : endpoint_(std::move(endpoint)), worker_([this](const std::stop_token& stop) { Work(stop); }) {}

ThreadedTransport::~ThreadedTransport() {
    std::unique_lock lock(mutex_);
    const bool drained = changed_.wait_for(lock, ClosingGrace, [this] { return requests_.empty(); });
    lock.unlock();
    worker_.request_stop();
    if (!drained) {
        // The jthread's destructor joins the worker, and would otherwise wait for as long as the
        // exchange blocks.
        endpoint_->Interrupt();
    }
}

void ThreadedTransport::Send(std::string request, AnswerHandler onAnswer) {
    handlers_.push_back(std::move(onAnswer));
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

void ThreadedTransport::Poll() {
    std::deque<std::string> arrived;
    {
        const std::scoped_lock lock(mutex_);
        arrived.swap(answers_);
    }
    for (const std::string& answer : arrived) {
        // The handler leaves the queue before it runs, because it may call Send, which changes
        // handlers_.
        const AnswerHandler handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(answer);
    }
}

void ThreadedTransport::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !requests_.empty(); }) && !stop.stop_requested()) {
        const std::string request = std::move(requests_.front());
        // Send and Poll can take the mutex while the endpoint blocks.
        lock.unlock();
        std::string answer = endpoint_->Exchange(request);
        lock.lock();
        // Removed only now, so an empty queue tells the destructor that the last exchange has
        // ended too.
        requests_.pop_front();
        answers_.push_back(std::move(answer));
        changed_.notify_all();
    }
}

}  // namespace quorvane
