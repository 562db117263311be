#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/App.h"
#include "game/analysis/Expectation.h"
#include "game/analysis/WorkerPool.h"

// What the table works out beside the frame: the expected points of the
// panel, the strong robots' rows and the review of a settled match, all on
// one worker pool for the program. The frame thread starts the work, polls
// it, and lets go of what it no longer wants without waiting for it; the
// work touches no scene object, it only hands back plain values.
namespace NUX::TARVIO {

// The worker pool all of the program's analysis runs on (one thread per
// core), made on first use; its threads live as long as the program.
Analysis::WorkerPool& AnalysisPool();

// Runs `work` on a thread beside the pool's, for work that itself waits on
// the pool (the hindsight search); returns at once.
std::shared_ptr<Analysis::WorkerPool::Batch> RunBeside(std::function<void()> work);

// Lets a query go without the frame waiting for its workers: cancelled now,
// destroyed beside the pool.
void Retire(std::unique_ptr<Analysis::PointsQuery> query);

// When the frame may read a piece of background work started in a frame:
// in play as soon as the work is done; in an app that waits for background
// work (headless runs), from the next frame on, waiting for it then if need
// be, so that the frame it shows in never depends on the machine.
class FrameGate {
  public:
    FrameGate() = default;
    // Started in `app`'s current frame.
    explicit FrameGate(const engine::App& app) : started_(app.frameCount()) {}

    bool Ready(const engine::App& app, const std::function<bool()>& done,
               const std::function<void()>& wait) const {
        if (!app.waitsForBackgroundWork()) {
            return done();
        }
        if (app.frameCount() <= started_) {
            return false;
        }
        wait();
        return true;
    }

  private:
    long long started_ = 0;
};

// A value worked out beside the frame: `work` runs on a thread of its own
// (and may use AnalysisPool()); the frame reads the value once Ready. It
// should look at `cancelled` now and then. Work that throws leaves the value
// as it was made and says so (Failed). Dropping it cancels the work and
// never waits for it.
template <class T>
class Beside {
  public:
    using Work = std::function<T(const std::atomic<bool>& cancelled)>;

    Beside(const engine::App& app, Work work) : gate_(app), state_(std::make_shared<State>()) {
        std::shared_ptr<State> state = state_;
        batch_ = RunBeside([state, work = std::move(work)] {
            if (state->cancelled.load(std::memory_order_relaxed)) {
                return;
            }
            try {
                state->value = work(state->cancelled);
            } catch (const std::exception&) {
                state->failed = true;  // out of memory, say: the frame carries on without it
            }
        });
    }
    ~Beside() { Cancel(); }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    void Cancel() { state_->cancelled.store(true, std::memory_order_relaxed); }
    // The work has ended and the frame may read it (FrameGate).
    bool Ready(const engine::App& app) const {
        const std::shared_ptr<Analysis::WorkerPool::Batch>& batch = batch_;
        return gate_.Ready(
            app, [&batch] { return batch->Done(); },
            [&batch] { Analysis::WorkerPool::Wait(*batch); });
    }
    // Once Ready (and not cancelled).
    const T& Value() const { return state_->value; }
    bool Failed() const { return state_->failed; }

  private:
    struct State {
        std::atomic<bool> cancelled{false};
        T value{};
        bool failed = false;
    };
    FrameGate gate_;
    std::shared_ptr<State> state_;
    std::shared_ptr<Analysis::WorkerPool::Batch> batch_;
};

// A seed for the analysis of one deal: the same cards, the same figures,
// also for a match resumed later.
std::uint64_t DealSeed(const std::vector<int>& cardIndexes);

}  // namespace NUX::TARVIO
