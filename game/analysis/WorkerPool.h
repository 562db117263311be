#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace NUX::TARVIO::Analysis {

// A fixed pool of worker threads for the analysis. Work comes in batches of
// numbered tasks; a worker takes the next number from the batch's atomic
// counter and runs the task, so nothing is locked while tasks run: the lock
// is taken only to pick a batch up and to report it finished. Each task gets
// its worker's number too, so it can keep scratch space per worker.
//
// A batch can be cancelled: tasks not yet started are skipped, and a running
// task sees the flag (Batch::Cancelled) and returns early. Results are
// written per task number and combined by the caller once the batch is done,
// so they never depend on which worker ran which task.
//
// The pool joins its threads when destroyed; batches still queued are
// cancelled first. Start, Wait and Cancel may be called from any thread.
class WorkerPool {
  public:
    // task(worker, index) for index in [0, count); worker in [0, Threads()).
    using Task = std::function<void(int worker, int index)>;

    class Batch {
      public:
        Batch(int count, Task task) : count_(count), task_(std::move(task)) {}

        // Stops the batch: tasks not started never will be, and Wait returns
        // as soon as the running ones end.
        void Cancel();
        bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
        // Every task has ended (run, or skipped after Cancel).
        bool Done() const { return finished_.load(std::memory_order_acquire) == count_; }
        // The flag tasks poll to return early.
        const std::atomic<bool>& CancelFlag() const { return cancelled_; }

      private:
        friend class WorkerPool;
        // Counts n tasks as ended; the last one wakes the waiters.
        void Finish(int n);

        const int count_;
        const Task task_;
        std::atomic<int> next_{0};
        std::atomic<int> finished_{0};
        std::atomic<bool> cancelled_{false};
        std::mutex doneMutex_;
        std::condition_variable doneSignal_;
    };

    // threads <= 0: one per core.
    explicit WorkerPool(int threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(threads_.size()); }

    // Queues a batch and returns at once.
    std::shared_ptr<Batch> Start(int count, Task task);
    // Blocks until every task of the batch has ended.
    static void Wait(Batch& batch);
    // Waits at most `timeout`; true when every task has ended.
    static bool WaitFor(Batch& batch, std::chrono::milliseconds timeout);
    // Start, then Wait.
    void Run(int count, Task task);

    // One per core, at least one.
    static int DefaultThreads();

  private:
    void Work(int worker);
    // Runs tasks of the batch until its numbers run out.
    static void Drain(Batch& batch, int worker);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Batch>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace NUX::TARVIO::Analysis
