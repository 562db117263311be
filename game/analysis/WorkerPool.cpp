/*
 * Runs batches of numbered tasks on a fixed set of threads. Start queues a batch and wakes the
 * workers; Work picks the front batch, Drain claims its numbers one by one, and Finish counts the
 * ended tasks until the last one wakes the waiters. mutex_ guards the queue and stopping_, while
 * each batch has its own counters, lock and signal.
 */
#include "game/analysis/WorkerPool.h"

namespace NUX::TARVIO::Analysis {

WorkerPool::WorkerPool(int threads) {
    const int n = threads > 0 ? threads : DefaultThreads();
    threads_.reserve(static_cast<std::size_t>(n));
    for (int w = 0; w < n; ++w) {
        threads_.emplace_back([this, w] { Work(w); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (const std::shared_ptr<Batch>& batch : queue_) {
            // Cancel may take the batch's doneMutex_ while mutex_ is held here, so code holding a
            // doneMutex_ must never ask for mutex_.
            batch->Cancel();
        }
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
}

int WorkerPool::DefaultThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

std::shared_ptr<WorkerPool::Batch> WorkerPool::Start(int count, Task task) {
    auto batch = std::make_shared<Batch>(count > 0 ? count : 0, std::move(task));
    if (batch->count_ == 0) {
        return batch;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            batch->Cancel();
        }
        queue_.push_back(batch);
    }
    wake_.notify_all();
    return batch;
}

void WorkerPool::Wait(Batch& batch) {
    std::unique_lock<std::mutex> lock(batch.doneMutex_);
    batch.doneSignal_.wait(lock, [&] { return batch.Done(); });
}

bool WorkerPool::WaitFor(Batch& batch, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(batch.doneMutex_);
    return batch.doneSignal_.wait_for(lock, timeout, [&] { return batch.Done(); });
}

void WorkerPool::Run(int count, Task task) {
    const std::shared_ptr<Batch> batch = Start(count, std::move(task));
    Wait(*batch);
}

void WorkerPool::Work(int worker) {
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // When stopping, a worker leaves only once the queue is empty; cancelled batches have
            // no numbers left and drain at once.
            if (queue_.empty()) {
                return;
            }
            // The batch stays at the front while it is drained, so that other workers can join in.
            batch = queue_.front();
        }
        Drain(*batch, worker);
        // Its numbers are all taken: the next batch may start on this worker
        // while others finish their last tasks of this one.
        const std::lock_guard<std::mutex> lock(mutex_);
        // Several workers may come back from the same batch. Only the first removes it; without
        // the comparison, the next would drop a batch nobody has run.
        if (!queue_.empty() && queue_.front() == batch) {
            queue_.pop_front();
        }
    }
}

void WorkerPool::Drain(Batch& batch, int worker) {
    for (;;) {
        const int index = batch.next_.fetch_add(1, std::memory_order_relaxed);
        if (index >= batch.count_) {
            return;
        }
        // A number claimed just before a Cancel is skipped but still counted, or Wait would never
        // return.
        if (!batch.Cancelled()) {
            batch.task_(worker, index);
        }
        batch.Finish(1);
    }
}

void WorkerPool::Batch::Cancel() {
    cancelled_.store(true, std::memory_order_relaxed);
    // Take every number not yet handed out, and count those tasks as ended.
    const int taken = next_.exchange(count_, std::memory_order_acq_rel);
    // With 10 tasks and 4 handed out, this counts 6 as ended and the other 4 report themselves.
    // After a second Cancel, or once all numbers are out, next_ is already at count_ or beyond and
    // nothing is counted twice.
    if (taken < count_) {
        Finish(count_ - taken);
    }
}

void WorkerPool::Batch::Finish(int n) {
    if (finished_.fetch_add(n, std::memory_order_acq_rel) + n == count_) {
        // Taking the lock orders the wake-up after the waiter's check.
        { const std::lock_guard<std::mutex> lock(doneMutex_); }
        doneSignal_.notify_all();
    }
}

}  // namespace NUX::TARVIO::Analysis
