#include "server/host/workers.hpp"

#include <utility>

namespace quorvane::server {

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    added_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void Workers::Add(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    if (tasks_.size() > idle_ && threads_.size() < most_) {
        threads_.emplace_back([this] { Work(); });
    }
    added_.notify_one();
}

void Workers::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        added_.wait(lock, [this] { return !tasks_.empty() || ending_; });
        --idle_;
        if (tasks_.empty()) {
            return;
        }
        const std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace quorvane::server
