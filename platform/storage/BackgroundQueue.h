// A queue of jobs run one after another, in the order posted, on a thread of the queue's own.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wl {

// Posting costs a copy and a wake-up; the thread starts with the first job. The owner keeps whatever a job
// touches away from its own thread until Drain() returns, which is once every job posted before it has run.
class BackgroundQueue {
public:
    BackgroundQueue() = default;
    // Runs the jobs still queued, then ends the thread.
    ~BackgroundQueue();
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;

    void Post(std::function<void()> job);
    void Drain();
    // Nothing queued and nothing running.
    bool Idle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false, stop_ = false;
    std::thread thread_;
};

}  // namespace wl
