// The background queue's thread: take a job, run it without the lock, tell waiters when all is done.
#include "platform/storage/BackgroundQueue.h"

#include <utility>

namespace wl {

// Hands jobs from Post to a single worker thread through jobs_, with mutex_ guarding the queue,
// busy_ and stop_ so that Drain and Idle judge them together.
BackgroundQueue::~BackgroundQueue() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void BackgroundQueue::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundQueue::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool BackgroundQueue::Idle() {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !busy_;
}

void BackgroundQueue::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return !jobs_.empty() || stop_; });
        // stop_ alone does not end the loop: with two jobs still queued, both run before this
        // returns.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so Drain cannot see an empty queue while the last
        // job has yet to run.
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace wl
