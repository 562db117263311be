#include "game/table/BackgroundWork.h"

#include "core/Controller.h"
#include "game/analysis/Splits.h"
#include "game/analysis/Stream.h"
#include "game/logic/Enumerate.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANRules.h"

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

// The tables and singletons the analysis reads, made before the pools: the
// pools are then gone (their work finished) before any of them is, when the
// program ends with work still running.
bool MadeWhatTheWorkReads() {
    ZANLogic::Instance();
    ZANRules::Instance();
    ZANController::Instance();
    NUX::CORE::Controller::Instance();
    Enumerate::FiveOf(5);
    const Analysis::Splits splits(0x1FFFu, 0, ZANGameLogic());
    return splits.kCount > 0;
}

Pools& ThePools() {
    [[maybe_unused]] static const bool made = MadeWhatTheWorkReads();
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
