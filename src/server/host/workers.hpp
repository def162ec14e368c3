#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane::server {

/// The threads that carry out requests, which may wait for the database or hash a password. A thread starts only when
/// all are busy, so that a server for a few friends keeps only a few.
class Workers {
public:
    explicit Workers(std::size_t most) : most_(most) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Finishes the tasks that have been added.
    ~Workers();

    /// `task` must not throw.
    void Add(std::function<void()> task);

private:
    void Work();

    std::size_t most_;
    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<std::function<void()>> tasks_;
    std::size_t idle_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace quorvane::server
