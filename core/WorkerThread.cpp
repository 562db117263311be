/*
 * Runs posted jobs one at a time on a background thread. A job moves from waiting_ through Loop,
 * and its callback then sits in finished_ until Poll takes it; mutex_ guards the queues, flags and
 * count.
 */
#include "core/WorkerThread.h"

#include <utility>

namespace NUX::CORE {

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that Loop cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void WorkerThread::Post(std::function<void()> work, std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(work), std::move(done)});
        ++pending_;
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Loop(); });
        }
    }
    wake_.notify_one();
}

void WorkerThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        // Released during the work so that Post and Poll need not wait for it; running_ tells
        // WaitIdle about the job that has already left the queue.
        lock.unlock();
        job.work();
        lock.lock();
        running_ = false;
        finished_.push_back(std::move(job.done));
        if (waiting_.empty()) {
            idle_.notify_all();
        }
    }
}

int WorkerThread::Poll() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets the callbacks run without the lock, so one may call Post
        // without deadlock.
        ready.swap(finished_);
        pending_ -= ready.size();
    }
    for (auto& done : ready) {
        if (done) {
            done();
        }
    }
    return static_cast<int>(ready.size());
}

std::size_t WorkerThread::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void WorkerThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && !running_; });
}

}  // namespace NUX::CORE
