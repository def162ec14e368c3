#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace quorvane::Log {
class Source;
}

namespace quorvane::server {

class Database;

/// Lets many threads use one database, first come, first served. Waiting for the disk is the slow part of a call, so
/// the calls that have queued up meanwhile run one after another, each in a nested transaction, and share one commit.
class CommitQueue {
public:
    explicit CommitQueue(Database& database) : database_(database) {}

    /// Runs `work` atomically and returns once its changes are on the disk. Throws what the work or the commit threw;
    /// then the work has changed nothing. While nobody else is waiting, it runs on the calling thread.
    void Run(const std::function<void()>& work);

    /// Whether this thread is carrying out the work of a queue, which every other write waits for.
    [[nodiscard]] static bool IsWorkingHere();

private:
    struct Job {
        const std::function<void()>& work;
        /// Whose lines the work logs, whichever thread runs it.
        const Log::Source* logSource = nullptr;
        std::exception_ptr failure;
        bool done = false;
    };

    void Commit(const std::vector<Job*>& batch);

    Database& database_;
    std::mutex mutex_;
    std::condition_variable batchEnded_;
    std::vector<Job*> waiting_;
    bool running_ = false;
};

}  // namespace quorvane::server
