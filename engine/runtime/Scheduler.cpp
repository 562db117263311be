/*
 * Drives coroutines frame by frame from one list of entries, each holding the root of a chain of
 * nested awaits. BeginFrame must set the clock before Advance, which passes entries to Step; Step
 * resumes what is due through Wake, then either finishes the entry or has Arm turn new waits into
 * absolute targets. Routines can start and stop others while they run, so entries are addressed by
 * index and a running one is only flagged as stopped. Emptied slots stay in place while Advance
 * loops.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Component.h"

namespace engine {

namespace {

// Ten steps of 0.1 add up to 0.9999999999999999, so a wait for 1.0 would end a frame late without
// it.
constexpr double kTolerance = 1e-6;

// Only the innermost unfinished routine holds the wait that counts; a finished child is passed
// over, which makes its awaiter the leaf.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.done())
        h = h.promise().child;
    return h;
}

void Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("engine", "a routine ended with an error: ", e.what());
    } catch (...) {
        Log::Error("engine", "a routine ended with an unknown error");
    }
}

}  // namespace

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::BeginFrame(long long frame, double scaledTime, double realTime) {
    frame_ = frame;
    scaledTime_ = scaledTime;
    realTime_ = realTime;
}

void Scheduler::Arm(Routine::Handle h) {
    Routine::Wait& w = Leaf(h).promise().wait;
    if (w.kind == Routine::Wait::Kind::All) {
        // A group has no target time of its own; the leaf of each member is armed instead.
        for (const Routine& member : w.group->routines)
            if (member.valid())
                Arm(member.h_);
        return;
    }
    // Step arms again even when nothing ran, so a wait must keep its first target: 0.5 s begun at
    // 10.0 stays due at 10.5 instead of sliding on with the clock.
    if (w.armed)
        return;
    w.armed = true;
    w.armedFrame = frame_;
    if (w.kind == Routine::Wait::Kind::Scaled)
        w.target = scaledTime_ + w.seconds;
    if (w.kind == Routine::Wait::Kind::Real)
        w.target = realTime_ + w.seconds;
}

bool Scheduler::Ready(Routine::Wait& w) const {
    if (frame_ <= w.armedFrame)
        return false;
    switch (w.kind) {
        case Routine::Wait::Kind::Scaled:
            return scaledTime_ + kTolerance >= w.target;
        case Routine::Wait::Kind::Real:
            return realTime_ + kTolerance >= w.target;
        case Routine::Wait::Kind::Until:
            return !w.until || w.until();
        case Routine::Wait::Kind::All:
            return w.group->Over();
        case Routine::Wait::Kind::Frame:
        case Routine::Wait::Kind::None:
            return true;
    }
    return true;
}

RoutineId Scheduler::Start(Routine routine, const Component* owner) {
    if (!routine.valid())
        return 0;
    Entry e;
    e.id = nextId_++;
    e.root = routine.release();
    e.owner = owner;
    if (owner) {
        e.hasOwner = true;
        e.ownerLife = owner->LifeToken();
    }
    entries_.push_back(std::move(e));
    const std::size_t index = entries_.size() - 1;
    Step(index, true);
    return entries_[index].root ? entries_[index].id : 0;
}

bool Scheduler::Step(std::size_t index, bool start) {
    Routine::Handle root = entries_[index].root;
    entries_[index].running = true;
    // May start or stop routines: entries_ may grow, so re-index after.
    bool ran = true;
    if (start)
        root.resume();
    else
        ran = Wake(root, index);
    Entry& e = entries_[index];
    e.running = false;
    // A routine stopped during its own run is suspended by now, so its frame can be destroyed
    // here.
    if (root.done() || e.stopped) {
        if (root.done() && root.promise().error)
            Report(root.promise().error);
        Finish(e);
        return ran;
    }
    Arm(root);
    return ran;
}

bool Scheduler::Wake(Routine::Handle h, std::size_t index) {
    const Routine::Handle leaf = Leaf(h);
    Routine::Wait& w = leaf.promise().wait;
    bool ran = false;
    if (w.kind == Routine::Wait::Kind::All) {
        for (const Routine& member : w.group->routines) {
            if (member.valid())
                ran = Wake(member.h_, index) || ran;
            if (entries_[index].stopped || w.group->Over())
                break;
        }
        if (entries_[index].stopped || !w.group->Over())
            return ran;
    } else if (!Ready(w)) {
        return false;
    }
    // Cleared before resuming, because the routine's next wait is stored in the same place;
    // clearing afterwards would erase it.
    leaf.promise().wait = {};
    leaf.resume();
    return true;
}

void Scheduler::Advance() {
    const std::size_t count = entries_.size();  // routines started now wait a frame
    resumed_ = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.root)
            continue;
        if (e.stopped || (e.hasOwner && e.ownerLife.expired())) {
            Finish(e);
            continue;
        }
        if (Step(i, false))
            ++resumed_;
    }
    // Erasing waits until the loop is over, as it would shift the indices that Step and Wake use.
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

void Scheduler::Finish(Entry& e) {
    if (e.root)
        e.root.destroy();  // destroys nested children through their awaiters
    e.root = {};
}

Scheduler::Entry* Scheduler::Find(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id && e.root)
            return &e;
    return nullptr;
}

void Scheduler::Stop(RoutineId id) {
    Entry* e = Find(id);
    if (!e)
        return;
    // Destroying a coroutine while it executes is undefined, so a running one is only marked, and
    // Step ends it once control returns.
    e->stopped = true;
    if (!e->running)
        Finish(*e);
}

// Matches by address, so a null owner ends the routines started without one.
void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (!e.root || e.owner != owner)
            continue;
        e.stopped = true;
        if (!e.running)
            Finish(e);
    }
}

void Scheduler::Clear() {
    for (auto& e : entries_) {
        e.stopped = true;
        if (!e.running)
            Finish(e);
    }
    // A running entry must keep its slot, since Step still reads it by index; the erase in Advance
    // drops the emptied slots later.
    const bool anyRunning =
        std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; });
    if (!anyRunning)
        entries_.clear();
}

Scheduler::Resume Scheduler::NextResume() const {
    Resume next;
    for (const Entry& e : entries_) {
        if (!e.root || e.stopped || (e.hasOwner && e.ownerLife.expired()))
            continue;
        Gather(e.root, next);
        if (next.everyFrame)
            return next;
    }
    return next;
}

// Keeps the two clocks apart: scaled targets 3.0 and 2.5 with a real target of 7.0 give 2.5 and
// 7.0. A group adds only the waits of its members.
void Scheduler::Gather(Routine::Handle h, Resume& next) {
    const Routine::Wait& w = Leaf(h).promise().wait;
    switch (w.kind) {
        case Routine::Wait::Kind::Scaled:
            next.scaledTime = std::min(next.scaledTime, w.target);
            break;
        case Routine::Wait::Kind::Real:
            next.realTime = std::min(next.realTime, w.target);
            break;
        case Routine::Wait::Kind::All:
            for (const Routine& member : w.group->routines)
                if (member.valid())
                    Gather(member.h_, next);
            break;
        case Routine::Wait::Kind::Frame:
        case Routine::Wait::Kind::Until:
        case Routine::Wait::Kind::None:
            next.everyFrame = true;
            break;
    }
}

// A routine that stopped itself counts as ended at once, though it still executes up to its next
// wait.
bool Scheduler::IsRunning(RoutineId id) const {
    for (const auto& e : entries_)
        if (e.id == id && e.root && !e.stopped)
            return true;
    return false;
}

std::size_t Scheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& e) { return e.root && !e.stopped; });
}

}  // namespace engine
