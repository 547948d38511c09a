/*
 * Gathers jobs under a mutex and runs them in batches on the thread that calls RunPending. Close
 * discards the waiting jobs and makes later posts fail.
 */
#include "engine/core/main_thread_queue.hpp"

#include <utility>

namespace qw {

bool MainThreadQueue::Post(Job job) {
    if (!job) return false;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return false;
    jobs_.push_back(std::move(job));
    return true;
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<Job> due;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole list lets jobs run with the mutex free, so a job can call Post without
        // deadlock.
        due.swap(jobs_);
    }
    for (Job& job : due) job();
    return due.size();
}

void MainThreadQueue::Close() {
    std::vector<Job> dropped;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        dropped.swap(jobs_);
    }
    // The jobs are destroyed outside the lock: what they hold may post again.
}

std::size_t MainThreadQueue::pending() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.size();
}

bool MainThreadQueue::closed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return closed_;
}

}  // namespace qw
