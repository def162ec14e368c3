/*
 * Runs queued tasks on threads that are started on demand. Add queues a task and may start a
 * thread, Work takes the oldest task and runs it without the lock, and mutex_ guards the queue and
 * the counts that both use. The destructor joins the threads after they have emptied the queue.
 */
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

bool Workers::Add(std::function<void()> task, std::function<void()> late) {
    const std::scoped_lock lock(mutex_);
    // Those that an idle thread or one yet to start will take at once do not wait.
    const std::size_t takers = idle_ + limits_.threads - threads_.size();
    if (tasks_.size() >= takers + limits_.waiting) {
        return false;
    }
    tasks_.push_back({.run = std::move(task), .late = std::move(late), .queued = Clock::now()});
    // A woken thread counts as idle until it holds the lock again, so lengths are compared: 2
    // queued with 1 idle starts another.
    if (tasks_.size() > idle_ && threads_.size() < limits_.threads) {
        threads_.emplace_back([this] { Work(); });
    }
    added_.notify_one();
    return true;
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
        const Task task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        if (Clock::now() - task.queued > limits_.deadline) {
            task.late();
        } else {
            task.run();
        }
        lock.lock();
    }
}

}  // namespace quorvane::server
