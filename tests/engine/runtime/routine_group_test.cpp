// Routines run side by side with RunAll: the frame the caller goes on in,
// what the members may wait on, and what becomes of them when one fails or
// the caller ends first.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Harness.h"
#include "engine/runtime/Tweens.h"
#include "tests/engine/runtime/Forever.h"

using engine::App;
using engine::GameObject;
using engine::Harness;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineId;
using engine::RunAll;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using enginetest::Forever;

namespace {

// Must differ from 0, because a wait of zero seconds still suspends the routine until the next
// frame, while this value skips the wait altogether.
constexpr double kNoWait = -1;

// Waits `seconds` (none for kNoWait), then notes the frame it ended on.
Routine Member(App* app, double seconds, long long* end) {
    if (seconds != kNoWait)
        co_await WaitSeconds{seconds};
    *end = app->frameCount();
}

// Notes the frames it began and went on past the group.
Routine Caller(App* app, std::vector<Routine> members, long long* begun, long long* ended) {
    *begun = app->frameCount();
    // Members do not run when they are created, only once the group is awaited, so none of them
    // can note a frame earlier than `begun`.
    co_await RunAll(std::move(members));
    *ended = app->frameCount();
}

// With 0 frames it throws as soon as it is started, before it has ever waited; with 1 it throws
// when resumed a frame later.
Routine Thrower(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    throw std::runtime_error("bad");
}

class Crew : public engine::Component {
  public:
    // Ends every routine of its component, the group it runs in included.
    Routine StopsAll() {
        co_await NextFrame{};
        // The call returns into this routine, which goes on as far as the next co_await and is
        // never resumed from there, so the flag below stays false.
        StopAllRoutines();
        co_await NextFrame{};
        resumedAfterStop = true;
    }
    bool resumedAfterStop = false;
};

class RoutineGroups : public ::testing::Test {
  protected:
    RoutineGroups() {
        GameObject& o = h.app().CreateObject("Crew");
        crew = &o.AddComponent<Crew>();
        h.Advance(1);
    }
    App& app() { return h.app(); }
    Harness h;
    Crew* crew = nullptr;
};

TEST_F(RoutineGroups, TheCallerGoesOnInTheFrameTheLastMemberEnds) {
    // Frames at 60 fps after the start: each member's end, then the caller's.
    struct Case {
        const char* name;
        std::vector<double> waits;
        std::vector<long long> memberFrames;
        long long callerFrames;
    };
    // Waits become frames at 60 per second: 0.05 s is 3 and 0.1 s is 6. A group that never has to
    // wait lets its caller go on in the frame it was started.
    const Case cases[] = {
        {"no members", {}, {}, 0},
        {"all end at once", {kNoWait, kNoWait}, {0, 0}, 0},
        {"a zero wait still takes a frame", {0}, {1}, 1},
        {"one", {0.1}, {6}, 6},
        {"the longest decides", {0.05, 0.1, kNoWait}, {3, 6, 0}, 6},
    };
    for (const Case& c : cases) {
        // Sized in full before the members are made, since each keeps a pointer to its own element
        // and growing the vector would leave those dangling.
        std::vector<long long> ends(c.waits.size(), -1);
        std::vector<Routine> members;
        for (std::size_t i = 0; i < c.waits.size(); ++i)
            members.push_back(Member(&app(), c.waits[i], &ends[i]));
        long long begun = -1, ended = -1;
        crew->StartRoutine(Caller(&app(), std::move(members), &begun, &ended));
        h.Advance(10);
        // Turns absolute frame numbers into offsets from the caller's start. A member that never
        // ended still holds -1 and becomes negative, which matches no case.
        for (long long& end : ends)
            end -= begun;
        EXPECT_EQ(ends, c.memberFrames) << c.name;
        EXPECT_EQ(ended - begun, c.callerFrames) << c.name;
        EXPECT_EQ(app().scheduler().Count(), 0u) << c.name;
    }
}

Routine AwaitTween(GameObject* card, long long* end) {
    co_await engine::MoveTo(*card, {100, 0, 0}, 0.5f);
    *end = engine::App::Current()->frameCount();
}

Routine AwaitNested(App* app, long long* end) {
    co_await Member(app, 0.1, end);
}

Routine AwaitGroup(App* app, long long* first, long long* second) {
    co_await RunAll(Member(app, 0.2, first), Member(app, 0.3, second));
}

TEST_F(RoutineGroups, MembersMayAwaitTweensNestedRoutinesAndGroups) {
    GameObject& card = app().CreateObject("Card");
    long long tween = -1, nested = -1, first = -1, second = -1, begun = -1, ended = -1;
    std::vector<Routine> members;
    members.push_back(AwaitTween(&card, &tween));
    members.push_back(AwaitNested(&app(), &nested));
    members.push_back(AwaitGroup(&app(), &first, &second));
    crew->StartRoutine(Caller(&app(), std::move(members), &begun, &ended));
    h.Advance(40);
    // 0.1, 0.2 and 0.3 s give 6, 12 and 18 frames, the same as for direct members: neither a
    // nested routine nor an inner group adds a frame.
    EXPECT_EQ(nested - begun, 6);
    EXPECT_EQ(first - begun, 12);
    EXPECT_EQ(second - begun, 18);
    // The tween takes 0.5 s, about 30 frames. Its exact frame is left open; it only has to outlast
    // the others and be the frame the caller goes on in.
    EXPECT_GT(tween, second);
    EXPECT_EQ(ended, tween);
    EXPECT_FLOAT_EQ(card.WorldPosition().x, 100);
}

Routine Catcher(std::vector<Routine> members, App* app, long long* caught) {
    try {
        // The member's exception is thrown again out of this co_await, so an ordinary catch in the
        // caller can handle it.
        co_await RunAll(std::move(members));
    } catch (const std::runtime_error&) {
        *caught = app->frameCount();
    }
}

TEST_F(RoutineGroups, AnErrorEndsTheOtherMembersAndReachesTheCaller) {
    // Thrown on the start or a frame later: the members after it do not run
    // in that frame (on the start they never begin), the others end, and the
    // caller catches it at once.
    for (const int frames : {0, 1}) {
        bool before = false, after = false;
        long long late = -1, caught = -1;
        std::vector<Routine> members;
        members.push_back(Forever(&before));
        members.push_back(Thrower(frames));
        members.push_back(Member(&app(), kNoWait, &late));
        members.push_back(Forever(&after));
        const long long start = app().frameCount();
        // StartRoutine runs the routine at once up to its first wait, so with 0 frames the error
        // is caught before any frame is advanced.
        crew->StartRoutine(Catcher(std::move(members), &app(), &caught));
        h.Advance(3);
        EXPECT_EQ(caught - start, frames) << frames;
        EXPECT_TRUE(before) << frames;
        // With 0 frames the throw comes before the fourth member has begun; with 1 it began in the
        // start frame and is ended by the error.
        EXPECT_EQ(after, frames > 0) << frames;
        // The third member has no wait, so it notes its frame during the start unless the thrower,
        // which is ahead of it, fails there first.
        EXPECT_EQ(late == -1, frames == 0) << frames;
        EXPECT_EQ(app().scheduler().Count(), 0u) << frames;
    }
}

Routine Hold(bool* goneA, bool* goneB) {
    co_await RunAll(Forever(goneA), Forever(goneB));
}

TEST_F(RoutineGroups, WhenTheCallerEndsEveryMemberEndsWithIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // act on comes in as arguments.
        void (*end)(App&, Crew&, RoutineId);
    };
    const Case cases[] = {
        {"stopped", [](App&, Crew& c, RoutineId id) { c.StopRoutine(id); }},
        {"all stopped", [](App&, Crew& c, RoutineId) { c.StopAllRoutines(); }},
        {"owner destroyed", [](App& a, Crew& c, RoutineId) { a.Destroy(&c.gameObject()); }},
    };
    for (const Case& c : cases) {
        // Each case has an owner of its own, since the last one destroys it and the fixture's crew
        // has to stay.
        Crew& owner = app().CreateObject(c.name).AddComponent<Crew>();
        h.Advance(1);
        bool goneA = false, goneB = false;
        const RoutineId id = owner.StartRoutine(Hold(&goneA, &goneB));
        h.Advance(2);
        // Shows that the group is still waiting after two frames, so that its end can only come
        // from the call below.
        ASSERT_TRUE(app().scheduler().IsRunning(id)) << c.name;
        c.end(app(), owner, id);
        h.Advance(2);  // a destroy waits for the end of the frame
        EXPECT_TRUE(goneA) << c.name;
        EXPECT_TRUE(goneB) << c.name;
        EXPECT_EQ(app().scheduler().Count(), 0u) << c.name;
    }
}

Routine StopFromInside(Crew* crew, bool* gone) {
    co_await RunAll(Forever(gone), crew->StopsAll());
}

TEST_F(RoutineGroups, AMemberCanEndItsWholeGroup) {
    bool gone = false;
    crew->StartRoutine(StopFromInside(crew, &gone));
    // The first frame reaches StopAllRoutines; the other two would resume the member, and set its
    // flag, if it were still scheduled.
    h.Advance(3);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(crew->resumedAfterStop);
    EXPECT_EQ(app().scheduler().Count(), 0u);
}

Routine AwaitFrame() {
    co_await NextFrame{};
}

Routine AwaitReal(double seconds) {
    co_await WaitRealSeconds{seconds};
}

Routine AwaitScaled(double seconds) {
    co_await WaitSeconds{seconds};
}

// The earliest scaled wait is placed last and a real one lies between, so the answer has to be the
// minimum for each clock and not just the first member's wait.
Routine ScaledRealScaled() {
    co_await RunAll(AwaitScaled(0.5), AwaitReal(0.2), AwaitScaled(0.3));
}

Routine ScaledAndFrame() {
    co_await RunAll(AwaitScaled(0.5), AwaitFrame());
}

TEST_F(RoutineGroups, TheIdleLoopSeesTheMembersWaits) {
    const double scaled = app().time();
    const double real = app().unscaledTime();
    crew->StartRoutine(ScaledRealScaled());
    // Asked before any frame runs, so the two times read above are still the moments from which
    // the waits count.
    const engine::Scheduler::Resume next = app().scheduler().NextResume();
    EXPECT_FALSE(next.everyFrame);
    EXPECT_NEAR(next.scaledTime, scaled + 0.3, 1e-9);
    EXPECT_NEAR(next.realTime, real + 0.2, 1e-9);

    // The first group is still waiting as well; one member that waits for the next frame is enough
    // to require every frame.
    crew->StartRoutine(ScaledAndFrame());
    EXPECT_TRUE(app().scheduler().NextResume().everyFrame);
}

}  // namespace
