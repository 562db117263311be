#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace NUX::CORE {

// One thread of its own for work that must stay off the frame (decoding a
// picture from outside): each job's `work` runs there, in the order posted,
// and its `done` on the owner's thread, at the first Poll after the work
// finished. Work touches only what its closure holds; `done` may touch the
// owner. The thread starts with the first job. Going away, the worker drops
// the jobs not started and waits for the one running, whose `done` never
// runs.
class WorkerThread {
  public:
    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> work, std::function<void()> done);
    // Runs the `done` of every job whose work has finished; how many ran.
    int Poll();
    // Jobs whose `done` has not run yet.
    std::size_t Pending() const;
    // Blocks until the work of every job posted so far has finished (tests
    // that must see each outcome at a known Poll).
    void WaitIdle();

  private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    void Loop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> waiting_;
    std::vector<std::function<void()>> finished_;
    bool running_ = false;  // a job's work is under way
    bool stopping_ = false;
    std::size_t pending_ = 0;
    std::thread thread_;  // last: it starts with everything above in place
};

}  // namespace NUX::CORE
