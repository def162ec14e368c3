#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane::server {

/// The threads that carry out requests, which may wait for the database. A thread starts only when all are busy, so
/// that a server for a few friends keeps only a few. The queue before them is bounded in length and in time.
class Workers {
public:
    struct Limits {
        std::size_t threads = 1;
        /// Tasks that may wait for a thread; `Add` refuses more.
        std::size_t waiting = 1;
        /// A task that waited longer is not carried out: its `late` runs instead.
        std::chrono::milliseconds deadline{std::chrono::seconds{5}};
    };

    explicit Workers(const Limits& limits) : limits_(limits) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Finishes the tasks that have been added.
    ~Workers();

    /// Queues `task`, or returns false, taking nothing, when the queue is full. `late` runs in its place on a request
    /// thread when it waited past the deadline. Neither may throw.
    bool Add(std::function<void()> task, std::function<void()> late);

private:
    using Clock = std::chrono::steady_clock;
    struct Task {
        std::function<void()> run;
        std::function<void()> late;
        Clock::time_point queued;
    };

    void Work();

    Limits limits_;
    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<Task> tasks_;
    std::size_t idle_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace quorvane::server
