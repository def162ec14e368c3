/*
 * Gathers the work of many threads into batches that share one transaction. A caller that finds no
 * batch running takes all waiting jobs, its own included, and runs them with the mutex released,
 * so that others can queue up meanwhile.
 */
#include "server/storage/commit_queue.hpp"

#include <utility>

#include "platform/log.hpp"
#include "server/storage/database.hpp"

namespace quorvane::server {
namespace {

thread_local bool workingHere = false;

/// Marks the thread as working for a queue while it lives.
class Working {
public:
    Working() { workingHere = true; }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
    Working(Working&&) = delete;
    Working& operator=(Working&&) = delete;
    ~Working() { workingHere = false; }
};

}  // namespace

bool CommitQueue::IsWorkingHere() {
    return workingHere;
}

void CommitQueue::Run(const std::function<void()>& work) {
    Job job{.work = work, .logSource = Log::CurrentSource()};
    std::unique_lock lock(mutex_);
    // The queue points into this stack frame, which stays valid because Run returns only once the
    // job is done.
    waiting_.push_back(&job);
    // If B and C queue up while A commits, A wakes both, and whichever gets the mutex first runs
    // both jobs in order of arrival.
    batchEnded_.wait(lock, [&] { return job.done || !running_; });
    if (!job.done) {
        running_ = true;
        const std::vector<Job*> batch = std::exchange(waiting_, {});
        lock.unlock();
        Commit(batch);
        lock.lock();
        for (Job* const finished : batch) {
            finished->done = true;
        }
        running_ = false;
        batchEnded_.notify_all();
    }
    if (job.failure) {
        std::rethrow_exception(job.failure);
    }
}

void CommitQueue::Commit(const std::vector<Job*>& batch) {
    const Working working;
    try {
        Database::Transaction transaction(database_);
        for (Job* const job : batch) {
            Database::Savepoint savepoint(database_);
            const Log::BorrowedSource source(job->logSource);
            try {
                job->work();
                savepoint.Keep();
            } catch (...) {
                job->failure = std::current_exception();
            }
        }
        transaction.Commit();
    } catch (const std::exception&) {
        // The rollback also undid the jobs that had succeeded, so they get this error, while a job
        // that failed by itself keeps its own.
        for (Job* const job : batch) {
            job->failure = job->failure ? job->failure : std::current_exception();
        }
    }
}

}  // namespace quorvane::server
