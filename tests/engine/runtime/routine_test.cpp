/*
 * Checks coroutine routines against a headless app whose clock moves 1/60 s for each frame the
 * harness advances. Small coroutines write the frame number into a Marks list each time they reach
 * a point of interest, and the tests compare those numbers with the frames the waits should take.
 * StartRoutine runs a body at once up to its first co_await; after that it moves on only while
 * frames are run. The later tests cover how a routine ends: by a stop, by the loss of its owner,
 * by an error, or together with its parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/log/LogCapture.h"
#include "engine/runtime/Harness.h"
#include "tests/engine/runtime/Forever.h"

using engine::App;
using engine::GameObject;
using engine::Harness;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineId;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;
using enginetest::Forever;

namespace {

// Frames on which a routine reached each of its marks.
using Marks = std::vector<long long>;

// The first mark is made inside StartRoutine, so marks[0] is the frame the wait began on and
// marks[1] - marks[0] is its length in frames.
Routine WaitThenMark(App* app, double seconds, Marks* marks) {
    marks->push_back(app->frameCount());
    co_await WaitSeconds{seconds};
    marks->push_back(app->frameCount());
}

// Marks only its end, so an empty list means that it is still waiting. The caller has to note the
// starting frame itself.
Routine RealWaitThenMark(App* app, double seconds, Marks* marks) {
    co_await WaitRealSeconds{seconds};
    marks->push_back(app->frameCount());
}

// Marks the frame it starts on and then each frame it is resumed on: n frames after the start the
// list holds n + 1 entries. It has no end of its own, so something else has to stop it.
Routine Ticker(App* app, Marks* marks) {
    for (;;) {
        marks->push_back(app->frameCount());
        co_await NextFrame{};
    }
}

// A routine is started through a component, which then owns it. This one adds nothing, so what the
// tests see comes from the engine's own component.
class Host : public engine::Component {};

class Routines : public ::testing::Test {
  protected:
    Routines() {
        GameObject& o = h.app().CreateObject("Host");
        host = &o.AddComponent<Host>();
        h.Advance(1);  // the host has started; time is 1/60
    }
    App& app() { return h.app(); }
    Harness h;
    Host* host = nullptr;
};

TEST_F(Routines, WaitSecondsEndsOnTheFirstFrameAtOrPastItsEnd) {
    // At 60 fps: a wait of s begun on frame F ends on frame F + max(1, ceil(60 s)).
    struct Case {
        double seconds;
        long long frames;
    };
    // 0.06 s is 3.6 frames and rounds up to 4; 1.78 s is 106.8 frames and gives 107. A wait of 0
    // still costs one frame. Lengths such as 0.1 s come to a whole number of frames, where a
    // rounding error in the summed time could add one.
    const Case cases[] = {{0, 1},   {1.0 / 60, 1}, {0.05, 3},   {0.06, 4},
                          {0.1, 6}, {0.9, 54},     {1.78, 107}, {3, 180}};
    for (const Case& c : cases) {
        Marks marks;
        host->StartRoutine(WaitThenMark(&app(), c.seconds, &marks));
        // Two frames more than needed, so a wait that ends slightly late fails on the frame
        // difference and not just on a missing mark.
        h.Advance(static_cast<int>(c.frames) + 2);
        ASSERT_EQ(marks.size(), 2u) << c.seconds;
        EXPECT_EQ(marks[1] - marks[0], c.frames) << c.seconds;
    }
}

TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
    Marks scaled, real;
    host->StartRoutine(WaitThenMark(&app(), 0.5, &scaled));
    host->StartRoutine(RealWaitThenMark(&app(), 0.5, &real));
    // Read before any frame runs, so it equals the frame on which both waits began.
    const long long begun = app().frameCount();
    h.Advance(10);
    app().SetTimeScale(0);
    h.Advance(100);
    EXPECT_EQ(scaled.size(), 1u);  // still waiting
    ASSERT_EQ(real.size(), 1u);
    // 0.5 s is 30 frames: 10 before the pause and 20 during it, so the real wait ends while scaled
    // time stands still.
    EXPECT_EQ(real[0] - begun, 30);
    app().SetTimeScale(1);
    h.Advance(30);
    ASSERT_EQ(scaled.size(), 2u);
    // 10 frames before the pause, 100 paused, then the remaining 20.
    EXPECT_EQ(scaled[1] - begun, 130);
}

TEST_F(Routines, NextFrameResumesEveryFrame) {
    Marks marks;
    host->StartRoutine(Ticker(&app(), &marks));
    const long long first = app().frameCount();
    h.Advance(3);
    // Four marks from three frames, because the first is made by the start itself.
    EXPECT_EQ(marks, (Marks{first, first + 1, first + 2, first + 3}));
}

TEST_F(Routines, WaitUntilResumesOnTheFirstFrameItHolds) {
    bool flag = false;
    long long resumed = 0;
    struct Local {
        // A coroutine copies its parameters into its own frame, so the pointers stay usable across
        // the wait. The variables they point to must outlive the routine.
        static Routine Run(App* app, bool* flag, long long* resumed) {
            // The predicate holds the pointer, not the value, and so sees a change made after the
            // wait began.
            co_await WaitUntil{[flag] { return *flag; }};
            *resumed = app->frameCount();
        }
    };
    host->StartRoutine(Local::Run(&app(), &flag, &resumed));
    h.Advance(5);
    EXPECT_EQ(resumed, 0);
    flag = true;
    h.Advance(1);
    EXPECT_EQ(resumed, app().frameCount());
}

TEST_F(Routines, WaitUntilAlreadyTrueStillWaitsOneFrame) {
    long long started = app().frameCount(), resumed = 0;
    struct Local {
        static Routine Run(App* app, long long* resumed) {
            co_await WaitUntil{[] { return true; }};
            *resumed = app->frameCount();
        }
    };
    host->StartRoutine(Local::Run(&app(), &resumed));
    // The condition already holds, yet the body must not run past the wait within StartRoutine.
    EXPECT_EQ(resumed, 0);
    h.Advance(1);
    EXPECT_EQ(resumed, started + 1);
}

TEST_F(Routines, StopOneOrAll) {
    bool goneA = false, goneB = false, goneC = false;
    const RoutineId a = host->StartRoutine(Forever(&goneA));
    host->StartRoutine(Forever(&goneB));
    host->StartRoutine(Forever(&goneC));
    EXPECT_EQ(app().scheduler().Count(), 3u);
    host->StopRoutine(a);
    // The flag is set as soon as StopRoutine returns, with no frame run in between; the same holds
    // below for StopAllRoutines.
    EXPECT_TRUE(goneA);
    EXPECT_FALSE(app().scheduler().IsRunning(a));
    host->StopAllRoutines();
    EXPECT_TRUE(goneB);
    EXPECT_TRUE(goneC);
    h.Advance(1);
    EXPECT_EQ(app().scheduler().Count(), 0u);
}

// Stops all of its own component's routines and goes on to its next wait,
// as a sequence that ends itself does.
class SelfStopper : public engine::Component {
  public:
    Routine Run() {
        co_await NextFrame{};
        // This stops the very routine that is executing. Its coroutine must stay alive until the
        // next co_await, since the lines up to there still run and write to the component.
        StopAllRoutines();
        reachedAfterStop = true;
        co_await NextFrame{};
        resumedAgain = true;
    }
    bool reachedAfterStop = false, resumedAgain = false;
};

TEST_F(Routines, ARoutineCanStopItself) {
    auto& s = app().CreateObject("S").AddComponent<SelfStopper>();
    const RoutineId id = s.StartRoutine(s.Run());
    // The first frame resumes the routine and makes it stop itself; the other two would set
    // resumedAgain if it were still scheduled.
    h.Advance(3);
    EXPECT_TRUE(s.reachedAfterStop);
    EXPECT_FALSE(s.resumedAgain);
    EXPECT_FALSE(app().scheduler().IsRunning(id));
}

TEST_F(Routines, DestroyedOrDeactivatedOwnerEndsItsRoutines) {
    struct Case {
        const char* what;
        void (*act)(App&, GameObject&);
        std::size_t ticks;  // a destroy waits for the end of the frame: one more tick
    };
    // Each ticker marks once at its start and once in the frame before the act, which makes 2.
    // Deactivation, of the object or its parent, takes effect at once and leaves it at 2; a
    // destroyed owner still gets one more frame, hence 3.
    const Case cases[] = {
        {"destroyed", [](App& app, GameObject& o) { app.Destroy(&o); }, 3},
        {"deactivated", [](App&, GameObject& o) { o.SetActive(false); }, 2},
        {"parent deactivated", [](App&, GameObject& o) { o.parent()->SetActive(false); }, 2},
    };
    for (const Case& c : cases) {
        GameObject& parent = app().CreateObject("Parent");
        GameObject& o = app().CreateObject("Owner", &parent);
        auto& owner = o.AddComponent<Host>();
        bool gone = false;
        Marks marks;
        const RoutineId id = owner.StartRoutine(Forever(&gone));
        owner.StartRoutine(Ticker(&app(), &marks));
        h.Advance(1);
        c.act(app(), o);
        h.Advance(2);
        EXPECT_TRUE(gone) << c.what;
        EXPECT_FALSE(app().scheduler().IsRunning(id)) << c.what;
        EXPECT_EQ(marks.size(), c.ticks) << c.what;
        app().Destroy(&parent);
        // Lets the destroy take effect before the next case creates its own Parent and Owner.
        h.Advance(1);
    }
}

TEST_F(Routines, DisabledComponentKeepsItsRoutines) {
    Marks marks;
    host->StartRoutine(Ticker(&app(), &marks));
    host->SetEnabled(false);
    h.Advance(2);
    // One mark at the start and two while disabled: unlike deactivating the object, disabling the
    // component stops nothing.
    EXPECT_EQ(marks.size(), 3u);
}

TEST_F(Routines, InactiveObjectCannotStartARoutine) {
    GameObject& o = app().CreateObject("Off");
    auto& c = o.AddComponent<Host>();
    o.SetActive(false);
    Marks marks;
    engine::LogCapture log;
    // The id 0 means that no routine was started. Ticker's first statement would add a mark, so
    // the empty list below shows that calling a coroutine function runs none of its body.
    EXPECT_EQ(c.StartRoutine(Ticker(&app(), &marks)), 0u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "object \"Off\" is inactive"));
    h.Advance(1);
    EXPECT_TRUE(marks.empty());
}

Routine Child(App* app, Marks* marks, double seconds) {
    co_await WaitSeconds{seconds};
    marks->push_back(app->frameCount());
}

Routine Parent(App* app, Marks* marks) {
    marks->push_back(app->frameCount());
    co_await Child(app, marks, 0.1);
    marks->push_back(app->frameCount());  // same frame as the child's end
    co_await Child(app, marks, 0.05);
    marks->push_back(app->frameCount());
}

TEST_F(Routines, NestedRoutinesRunInsideTheirParent) {
    Marks marks;
    host->StartRoutine(Parent(&app(), &marks));
    h.Advance(20);
    ASSERT_EQ(marks.size(), 5u);
    const long long s = marks[0];
    // The first child waits 0.1 s, or 6 frames, and the parent goes on in the frame the child
    // ends. The second child starts in that same frame, so its 3 frames lead to s + 9.
    EXPECT_EQ(marks, (Marks{s, s + 6, s + 6, s + 9, s + 9}));
    EXPECT_EQ(app().scheduler().Count(), 0u);
}

Routine Thrower() {
    co_await NextFrame{};
    throw std::runtime_error("bad");
}

Routine Catcher(bool* caught) {
    try {
        // The child's exception comes out of this co_await, so an ordinary try block in the parent
        // can handle it.
        co_await Thrower();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

TEST_F(Routines, ErrorInANestedRoutineReachesTheParent) {
    bool caught = false;
    host->StartRoutine(Catcher(&caught));
    h.Advance(2);
    EXPECT_TRUE(caught);
}

TEST_F(Routines, UncaughtErrorEndsOnlyThatRoutineAndIsLogged) {
    engine::LogCapture log;
    Marks marks;
    host->StartRoutine(Thrower());
    host->StartRoutine(Ticker(&app(), &marks));
    h.Advance(3);
    // The thrower fails on the first of the three frames, and the ticker still gets its starting
    // mark and all three others.
    EXPECT_EQ(marks.size(), 4u);
    EXPECT_EQ(app().scheduler().Count(), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "a routine ended with an error: bad"));
}

TEST_F(Routines, StoppingAParentEndsItsNestedChild) {
    bool gone = false;
    struct Local {
        static Routine Outer(bool* gone) { co_await Forever(gone); }
    };
    const RoutineId id = host->StartRoutine(Local::Outer(&gone));
    h.Advance(2);
    // Only the outer routine has an id here; stopping it must also destroy the child it is waiting
    // for.
    host->StopRoutine(id);
    EXPECT_TRUE(gone);
}

}  // namespace
