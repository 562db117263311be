/*
 * Checks how jobs travel between a worker and its owner: Post takes a work function and a report
 * function, the work runs on another thread, and the report waits for the owner's Poll. The second
 * test destroys the worker in mid-job.
 */
#include "core/WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace NUX::CORE {
namespace {

TEST(WorkerThread, WorksOffTheOwnersThreadInOrderAndReportsAtPoll) {
    WorkerThread worker;
    std::vector<int> done;
    // Sized beforehand, so each job writes its own slot and the vector never grows across threads.
    std::vector<std::thread::id> workedOn(3);
    for (int i = 0; i < 3; ++i) {
        worker.Post([&workedOn, i] { workedOn[i] = std::this_thread::get_id(); },
                    [&done, i] { done.push_back(i); });
    }
    // Jobs count as pending until reported, so this holds even if some have already run.
    EXPECT_EQ(worker.Pending(), 3u);
    worker.WaitIdle();
    EXPECT_TRUE(done.empty()) << "nothing is reported before a poll";
    EXPECT_EQ(worker.Poll(), 3);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(worker.Pending(), 0u);
    for (const std::thread::id id : workedOn) {
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

// Going away it waits for the job under way; nothing is reported after.
TEST(WorkerThread, GoingAwayWaitsForTheRunningJobAndReportsNothing) {
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    std::atomic<int> worked{0};
    int reported = 0;
    std::thread releaser;
    {
        WorkerThread worker;
        worker.Post(
            [&, go] {
                started.set_value();
                go.wait();
                ++worked;
            },
            [&] { ++reported; });
        // Without this wait the worker could be destroyed before its job had begun, and the test
        // would prove nothing.
        started.get_future().wait();
        releaser = std::thread([&] { release.set_value(); });
    }
    releaser.join();
    EXPECT_GE(worked, 1);
    EXPECT_EQ(reported, 0);
}

}  // namespace
}  // namespace NUX::CORE
