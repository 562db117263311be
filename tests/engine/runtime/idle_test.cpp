/*
 * Checks when the app's loop may sleep and when it draws. IdleSeconds() tells how long the loop
 * may wait before its next frame, from 0 up to App::kLongestIdle, and framesPresented() counts the
 * frames really drawn, which should grow only when the picture changes or the window asks. Most
 * tests settle a still scene, start one thing and read both values. The last two build an App
 * directly, with their own window, renderer or clock, to see the order of calls and to feed in
 * chosen frame times.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Animator.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "engine/runtime/Tweens.h"

using engine::App;
using engine::GameObject;
using engine::Harness;

namespace {

// A small scene: a card and a label, nothing moving.
struct Scene {
    // Keeps references into the harness's app, so the harness must outlive it. One frame is
    // already spent here, which is why the counts in the tests start from 1.
    explicit Scene(Harness& h) : app(h.app()) {
        card = &app.CreateObject("Card");
        card->AddComponent<engine::Image>().size = {1, 1.4f};
        label = &app.CreateObject("Label").AddComponent<engine::Text>();
        label->text = "1,000";
        h.Advance(1);  // the first frame is always presented
    }
    App& app;
    GameObject* card = nullptr;
    engine::Text* label = nullptr;
};

// Runs a routine on its own component.
class Runner : public engine::Component {
  public:
    // Has to be set before the frame that runs Start, which reads it once. Left empty, no routine
    // starts; calling an empty std::function would throw.
    std::function<engine::Routine(Runner&)> body;
    engine::Text* label = nullptr;
    // Negative means no request; 0 is a real one, asking for the next frame at once.
    double wakeWithin = -1;  // asked on every Update when set

  protected:
    void Start() override {
        if (body)
            StartRoutine(body(*this));
    }
    void Update() override {
        if (wakeWithin >= 0)
            app().WakeWithin(wakeWithin);
    }
};

engine::Routine EveryFrame(Runner&) {
    for (;;)
        co_await engine::NextFrame{};
}

// In the table of cases nobody changes the label, so this stays pending and its predicate has to
// be asked on every frame.
engine::Routine UntilTextChanges(Runner& r) {
    co_await engine::WaitUntil{[&r] { return r.label->text != "1,000"; }};
}

// Waits in scaled time, so a time scale of 0 holds it; TwoRealSeconds below waits in real time.
engine::Routine TwoSecondsThenText(Runner& r) {
    co_await engine::WaitSeconds{2};
    r.label->text = "2,000";
}

engine::Routine TwoRealSeconds(Runner&) {
    co_await engine::WaitRealSeconds{2};
}

TEST(Idle, NothingPendingPresentsNothingAndWaitsTheLongest) {
    Harness h;
    Scene s(h);
    EXPECT_EQ(s.app.framesPresented(), 1);
    // Two seconds of frames run without a single one being drawn: running a frame and presenting
    // it are counted apart.
    h.Advance(120);
    EXPECT_EQ(s.app.framesPresented(), 1);
    EXPECT_FALSE(s.app.presentedLastFrame());
    EXPECT_DOUBLE_EQ(s.app.IdleSeconds(), App::kLongestIdle);
    // A change is presented once, then nothing again.
    s.label->text = "1,500";
    h.Advance(10);
    EXPECT_EQ(s.app.framesPresented(), 2);
}

TEST(Idle, WhatKeepsTheLoopAwake) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> start;
        double idleAtLeast, idleAtMost;  // the wait allowed after the next frames
    };
    // A range of 0 to 0 means the loop may not sleep at all. The 0.2 s request gets a little slack
    // below, and the 2 s wait is cut to the longest idle because more than that is still left.
    const std::vector<Case> cases = {
        {"a tween",
         [](Scene& s) {
             // One second of flight outlasts the three frames run after the start, 0.05 s, so the
             // tween is still moving when the idle time is read. The fade below relies on the same
             // margin.
             s.app.tweens().MoveTo(*s.card, {2, 0, 0}, 1.0f);
         },
         0, 0},
        {"a routine waiting for the next frame",
         [](Scene& s) { s.app.CreateObject("R").AddComponent<Runner>().body = EveryFrame; }, 0, 0},
        {"a routine waiting on a predicate (asked each frame)",
         [](Scene& s) {
             auto& r = s.app.CreateObject("R").AddComponent<Runner>();
             r.label = s.label;
             r.body = UntilTextChanges;
         },
         0, 0},
        {"a wake request of 0",
         [](Scene& s) { s.app.CreateObject("R").AddComponent<Runner>().wakeWithin = 0; }, 0, 0},
        {"a playing animation",
         [](Scene& s) {
             auto& a = s.card->AddComponent<engine::Animator>();
             a.AddFade("Shown", 0, 1, 1.0f);
             a.SetBool("Shown", true);
         },
         0, 0},
        {"a wake request of 0.2 s",
         [](Scene& s) { s.app.CreateObject("R").AddComponent<Runner>().wakeWithin = 0.2; }, 0.19,
         0.2},
        {"a real-time wait of 2 s",
         [](Scene& s) { s.app.CreateObject("R").AddComponent<Runner>().body = TwoRealSeconds; },
         App::kLongestIdle, App::kLongestIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh app for each case, so that what one case leaves running cannot keep the next one
        // awake.
        Harness h;
        Scene s(h);
        // Lets the loop go idle first, so that a zero afterwards comes from the case itself.
        h.Advance(5);
        c.start(s);
        h.Advance(3);  // started, then past the frames that react to starting
        EXPECT_GE(s.app.IdleSeconds(), c.idleAtLeast - 1e-9);
        EXPECT_LE(s.app.IdleSeconds(), c.idleAtMost + 1e-9);
    }
}

TEST(Idle, ATimerSleepsUntilItIsDueThenPresentsItsChange) {
    Harness h;
    Scene s(h);
    auto& runner = s.app.CreateObject("R").AddComponent<Runner>();
    runner.label = s.label;
    runner.body = TwoSecondsThenText;
    h.Advance(2);  // started; the next frame settles
    EXPECT_DOUBLE_EQ(s.app.IdleSeconds(), App::kLongestIdle);
    // With the two frames above, about 1.78 s of the 2 s are gone, leaving just over 0.2 s.
    h.AdvanceSeconds(1.75);
    // Less than the longest wait is left: the loop sleeps exactly that long.
    EXPECT_GT(s.app.IdleSeconds(), 0.2);
    EXPECT_LT(s.app.IdleSeconds(), App::kLongestIdle);
    const long long before = s.app.framesPresented();
    // Carries the clock past the due time. Only the changed text may add a presented frame; the
    // waiting before it and the calm after it add none.
    h.AdvanceSeconds(0.5);
    EXPECT_EQ(s.label->text, "2,000");
    EXPECT_EQ(s.app.framesPresented(), before + 1);

    // Stopped scaled time holds a scaled timer: it sets no wake.
    Harness stopped;
    Scene t(stopped);
    auto& held = t.app.CreateObject("R").AddComponent<Runner>();
    held.label = t.label;
    held.body = TwoSecondsThenText;
    t.app.SetTimeScale(0);
    // Had the timer counted these 1.9 s, about 0.1 s would be left and the idle time would be
    // shorter than the longest.
    stopped.AdvanceSeconds(1.9);
    EXPECT_DOUBLE_EQ(t.app.IdleSeconds(), App::kLongestIdle);
}

TEST(Idle, InputWakesTheLoopAPointerThatOnlyMovesDoesNot) {
    Harness h;
    Scene s(h);
    h.Advance(2);
    engine::InputFrame move;
    move.pointer = {3, 2};
    // Pushed by hand to get a frame where the pointer moves and nothing is pressed; the next
    // Advance reads it.
    h.window().Push(move);
    h.Advance(1);
    EXPECT_GT(s.app.IdleSeconds(), 0);

    h.ClickAt({-5, -3});  // on nothing: still, something may answer a press
    EXPECT_EQ(s.app.IdleSeconds(), 0);
    // A frame without input lets the loop sleep again, so the back press and the key below are
    // each tried from a calm loop.
    h.Advance(1);
    EXPECT_GT(s.app.IdleSeconds(), 0);
    h.PressBack();
    EXPECT_EQ(s.app.IdleSeconds(), 0);
    h.Advance(1);
    engine::InputFrame tab;
    tab.keys.Add({engine::Key::Tab, false});
    h.window().Push(tab);
    h.Advance(1);
    EXPECT_EQ(s.app.IdleSeconds(), 0);
    EXPECT_EQ(s.app.framesPresented(), 1);  // nothing on screen changed
}

// A window that logs when it is shown, and a renderer that logs its frames.
class ShowLog : public engine::Window {
  public:
    // The log is shared by reference with the renderer below, so one list shows the order of calls
    // across both. It must outlive the two.
    explicit ShowLog(std::vector<std::string>& log) : log_(log) {}
    // The redraw request is spent by the poll that reports it, so setting redrawNext once affects
    // a single frame.
    engine::InputFrame PollInput(const engine::Camera&) override {
        engine::InputFrame f;
        f.redraw = redrawNext;
        redrawNext = false;
        return f;
    }
    engine::Vec2 PixelSize() const override { return {1280, 720}; }
    void Show() override { log_.push_back("show"); }
    bool redrawNext = false;

  private:
    std::vector<std::string>& log_;
};

class FrameLog : public engine::Renderer {
  public:
    explicit FrameLog(std::vector<std::string>& log) : log_(log) {}
    engine::TextureId CreateTexture(std::span<const std::uint8_t>) override { return 0; }
    engine::Vec2 TextureSize(engine::TextureId) const override { return {}; }
    engine::FontId CreateFont(std::span<const std::uint8_t>) override { return 0; }
    float MeasureText(engine::FontId, const std::string&, float) override { return 0; }
    void Render(const engine::DrawList&) override { log_.push_back("render"); }
    bool SaveFramePng(const std::string&) override { return false; }

  private:
    std::vector<std::string>& log_;
};

// Five frames leave only "show" and "render": the window appears before the first drawing, and the
// four unchanged frames draw nothing. After the redraw request two frames run but one is drawn,
// which shows that the request does not linger.
TEST(Idle, TheWindowIsShownOnceBeforeTheFirstFrameAndRedrawnWhenItAsks) {
    std::vector<std::string> log;
    ShowLog window(log);
    FrameLog renderer(log);
    engine::AppConfig config;
    config.window = &window;
    config.renderer = &renderer;
    App app(config);
    app.CreateObject("Card").AddComponent<engine::Image>();
    for (int i = 0; i < 5; ++i)
        app.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "render"}));
    window.redrawNext = true;  // uncovered or resized: the same list, drawn again
    app.RunFrame();
    app.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "render", "render"}));
    EXPECT_EQ(app.framesPresented(), 2);
}

// Hands out the deltas it is given.
class StepClock : public engine::FixedStepClock {
  public:
    // The base call keeps the fixed clock's own count moving; its result is dropped in favour of
    // the chosen delta.
    double FrameDelta() override {
        FixedStepClock::FrameDelta();
        return next;
    }
    double next = 1.0 / 60;
};

// The same kind of long delta is treated in two ways, depending on the idle time the app gave out
// before it. After an allowed sleep it counts in full, or timers would fall behind by the time
// slept. When the loop was meant to run on at once, a long delta is a stall and is cut, here from
// 5 s to 1/3 s.
TEST(Idle, AWaitTheLoopWasAllowedCountsInFullAStallDoesNot) {
    StepClock clock;
    engine::AppConfig config;
    config.clock = &clock;
    App app(config);
    app.RunFrame();
    app.RunFrame();
    ASSERT_DOUBLE_EQ(app.IdleSeconds(), App::kLongestIdle);
    const double before = app.unscaledTime();
    clock.next = App::kLongestIdle;  // slept as allowed: no time is lost
    app.RunFrame();
    EXPECT_NEAR(app.unscaledTime() - before, App::kLongestIdle, 1e-9);

    // A routine that wants every frame brings the allowed wait down to 0, so the long delta that
    // follows cannot pass for a sleep.
    auto& runner = app.CreateObject("R").AddComponent<Runner>();
    runner.body = EveryFrame;
    clock.next = 1.0 / 60;
    app.RunFrame();
    ASSERT_EQ(app.IdleSeconds(), 0);
    clock.next = 5;  // a stall (a debugger, a dragged window) is cut short
    app.RunFrame();
    EXPECT_NEAR(app.unscaledDeltaTime(), 1.0 / 3, 1e-6);
}

}  // namespace
