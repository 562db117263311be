/*
 * Drives a WorkerPool through Run, which has finished its tasks when it returns, and through
 * Start, which hands back a shared batch to wait on, cancel or ask whether it is done. Tasks
 * report through atomics, since they run on the pool's threads while the test's own thread reads.
 * Where order matters, a task spins on a release flag, so the test decides when a worker comes
 * free instead of relying on timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "game/analysis/WorkerPool.h"

namespace NUX::TARVIO::Analysis {
namespace {

TEST(WorkerPoolTest, EveryTaskRunsOnceOnSomeWorker) {
    for (int threads : {1, 3, 8}) {
        WorkerPool pool(threads);
        EXPECT_EQ(pool.Threads(), threads);
        // One counter for each index: a skipped task shows as 0 and a repeated one as 2, which a
        // single total could hide.
        std::vector<std::atomic<int>> runs(500);
        std::atomic<bool> badWorker{false};
        pool.Run(500, [&](int worker, int index) {
            runs[static_cast<std::size_t>(index)].fetch_add(1);
            badWorker = badWorker || worker < 0 || worker >= threads;
        });
        for (const auto& r : runs) {
            ASSERT_EQ(r.load(), 1) << threads << " threads";
        }
        EXPECT_FALSE(badWorker);
    }
}

TEST(WorkerPoolTest, EmptyBatchesAreDoneAtOnce) {
    WorkerPool pool(2);
    // A count of 0 gives a batch that is already done, so Wait returns although no task will ever
    // finish it; Run takes a negative count the same way.
    const auto batch = pool.Start(0, [](int, int) { FAIL() << "no task to run"; });
    EXPECT_TRUE(batch->Done());
    WorkerPool::Wait(*batch);
    pool.Run(-3, [](int, int) { FAIL() << "no task to run"; });
}

TEST(WorkerPoolTest, BatchesQueueBehindEachOther) {
    WorkerPool pool(2);
    std::atomic<int> sum{0};
    std::vector<std::shared_ptr<WorkerPool::Batch>> batches;
    for (int b = 1; b <= 5; ++b) {
        // b is captured by value because Start returns before the tasks have run, when the loop
        // may have moved on.
        batches.push_back(pool.Start(100, [&, b](int, int) { sum += b; }));
    }
    for (const auto& batch : batches) {
        WorkerPool::Wait(*batch);
        EXPECT_TRUE(batch->Done());
    }
    EXPECT_EQ(sum.load(), 100 * (1 + 2 + 3 + 4 + 5));
}

// A cancelled batch skips what has not started; a running task sees the
// flag and ends early; Wait returns either way.
TEST(WorkerPoolTest, CancelSkipsTheRestAndWaitReturns) {
    WorkerPool pool(2);
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    const auto batch = pool.Start(1000000, [&](int, int) {
        ++started;
        while (!release.load()) {
            std::this_thread::yield();
        }
    });
    // Cancelling before a task runs would test only the skipping, not a task caught half-way.
    while (started.load() == 0) {
        std::this_thread::yield();
    }
    batch->Cancel();
    EXPECT_TRUE(batch->Cancelled());
    release = true;
    WorkerPool::Wait(*batch);
    EXPECT_TRUE(batch->Done());
    // Until release is set, each of the two workers is held by its first task, so at most two
    // start before the cancel; the bound leaves room for two more.
    EXPECT_LE(started.load(), 4);
}

// A pool going away cancels what it still holds and lets its waiters go.
TEST(WorkerPoolTest, DestroyingThePoolEndsQueuedBatches) {
    std::shared_ptr<WorkerPool::Batch> queued;
    // Outlives the pool, because queued tasks may still add to it while the pool is being
    // destroyed.
    std::atomic<int> ran{0};
    {
        WorkerPool pool(1);
        std::atomic<bool> release{false};
        const auto busy = pool.Start(1, [&](int, int) {
            while (!release.load()) {
                std::this_thread::yield();
            }
        });
        // The only worker is held by the busy batch, so this one has to queue. Once released, the
        // worker may get to some of it before the pool goes.
        queued = pool.Start(1000, [&](int, int) { ++ran; });
        release = true;
        WorkerPool::Wait(*busy);
    }
    EXPECT_TRUE(queued->Done());
    EXPECT_LE(ran.load(), 1000);
}

}  // namespace
}  // namespace NUX::TARVIO::Analysis
