#include "game/table/BackgroundWork.h"

#include "game/analysis/Stream.h"

namespace NUX::TARVIO {
namespace {

// The pool, and a pair of threads beside it for work that waits on the pool
// (and for letting queries go). Made together on first use; at the end of
// the program the threads beside go first, so what they still hold can
// wait on the pool's workers.
struct Pools {
    Analysis::WorkerPool pool;
    Analysis::WorkerPool beside{2};
};

Pools& ThePools() {
    static Pools pools;
    return pools;
}

}  // namespace

Analysis::WorkerPool& AnalysisPool() {
    return ThePools().pool;
}

std::shared_ptr<Analysis::WorkerPool::Batch> RunBeside(std::function<void()> work) {
    return ThePools().beside.Start(1, [work = std::move(work)](int, int) { work(); });
}

void Retire(std::unique_ptr<Analysis::PointsQuery> query) {
    if (!query) {
        return;
    }
    query->Cancel();
    auto held = std::make_shared<std::unique_ptr<Analysis::PointsQuery>>(std::move(query));
    RunBeside([held] { held->reset(); });
}

std::uint64_t DealSeed(const std::vector<int>& cardIndexes) {
    std::uint64_t seed = 0x7A2710;
    for (const int c : cardIndexes) {
        seed = Analysis::Mix64(seed ^ static_cast<std::uint64_t>(c));
    }
    return seed;
}

}  // namespace NUX::TARVIO
