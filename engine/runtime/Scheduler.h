#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

class Component;

using RoutineId = std::uint64_t;  // 0 = none

// Runs routines. A routine starts at once and runs to its first wait; from
// then on Advance resumes it on the first frame its wait is over. A wait never
// ends on the frame it began:
//   WaitSeconds(s) begun at scaled time t ends on the first later frame whose
//   scaled time >= t + s (a 1e-6 s tolerance absorbs float sums);
//   WaitRealSeconds the same with unscaled time; NextFrame on the next frame;
//   WaitUntil on the first later frame where the predicate holds.
// A routine awaiting RunAll resumes in the frame its last member ends; the
// members are resumed, in order, before it.
class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Sets the clock the waits compare against; the app calls it each frame.
    void BeginFrame(long long frame, double scaledTime, double realTime);
    // Starts a routine owned by `owner` (may be null); 0 when nothing to run
    // or it finished before its first wait.
    RoutineId Start(Routine routine, const Component* owner);
    // Resumes every routine whose wait is over.
    void Advance();
    // Ends a routine; a routine may stop itself (it then ends at its next wait).
    void Stop(RoutineId id);
    // Ends every routine of one owner.
    void StopAll(const Component* owner);
    // Ends everything.
    void Clear();
    // True while the routine has not ended.
    bool IsRunning(RoutineId id) const;
    // Routines not yet ended.
    std::size_t Count() const;

    // When the earliest routine can resume, for a loop that sleeps between
    // frames: on every frame (it waits for the next one, or on a predicate
    // that only a frame can ask), else at the nearest scaled and real times.
    struct Resume {
        bool everyFrame = false;
        double scaledTime = std::numeric_limits<double>::infinity();
        double realTime = std::numeric_limits<double>::infinity();
    };
    Resume NextResume() const;
    // Routines the last Advance resumed.
    std::size_t resumedLastAdvance() const { return resumed_; }

  private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle root;
        const Component* owner = nullptr;
        bool hasOwner = false;
        std::weak_ptr<const int> ownerLife;
        bool stopped = false;
        bool running = false;
    };

    // Runs one entry from its start, or resumes what in it is due; true when
    // anything ran. An entry that ends is finished.
    bool Step(std::size_t index, bool start);
    // Resumes what under `h` is due: its innermost routine once its wait is
    // over; when that routine awaits a group, first the members that are
    // due, then the routine itself once the group is over.
    bool Wake(Routine::Handle h, std::size_t index);
    // Gives the new waits under `h` their targets.
    void Arm(Routine::Handle h);
    bool Ready(Routine::Wait& wait) const;
    // Folds the waits under `h` into `next`.
    static void Gather(Routine::Handle h, Resume& next);
    void Finish(Entry& e);
    Entry* Find(RoutineId id);

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    long long frame_ = 0;
    double scaledTime_ = 0;
    double realTime_ = 0;
    std::size_t resumed_ = 0;
};

}  // namespace engine
