// Tweens awaited from routines: every kind, under time scale 0, and several
// at once (all of them or the first).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Tweens.h"

using engine::App;
using engine::Color;
using engine::Delay;
using engine::GameObject;
using engine::Harness;
using engine::Routine;
using engine::Tween;
using engine::Vec3;
using engine::WhenAll;
using engine::WhenAny;

namespace {

// Frames on which a routine began and went on past its wait, and what WhenAny answered.
struct Marks {
    // Frame -1 means the point was not reached. The index starts at -2 because WhenAny itself
    // answers -1 for an empty list.
    long long begun = -1, ended = -1;
    int index = -2;
};

// Takes a function rather than a finished Tween, so the tween is created when the routine runs, in
// the same frame that begun records. The function is held by value in the routine, but whatever it
// captures by reference, and app and marks, must outlive the wait.
Routine Await(std::function<Tween()> start, App* app, Marks* marks) {
    marks->begun = app->frameCount();
    co_await start();
    marks->ended = app->frameCount();
}

Routine AwaitSeconds(double seconds, App* app, Marks* marks) {
    marks->begun = app->frameCount();
    co_await engine::WaitSeconds{seconds};
    marks->ended = app->frameCount();
}

Routine AwaitAll(std::function<std::vector<Tween>()> start, App* app, Marks* marks) {
    marks->begun = app->frameCount();
    co_await WhenAll(start());
    marks->ended = app->frameCount();
}

// Besides the two frames, keeps the position in the list of the tween that ended the wait.
Routine AwaitAny(std::function<std::vector<Tween>()> start, App* app, Marks* marks) {
    marks->begun = app->frameCount();
    marks->index = co_await WhenAny(start());
    marks->ended = app->frameCount();
}

// Starts the routines it is given during its next Update, as a scene's
// controller would: inside a frame, not between two.
class Host : public engine::Component {
  public:
    void Queue(Routine r) { pending_.push_back(std::move(r)); }

  protected:
    // The loop leaves moved-from routines behind, so the list is cleared before the next Update
    // could start them again. Routines queued together begin in the same frame, which lets a test
    // compare their end frames directly.
    void Update() override {
        for (Routine& r : pending_)
            StartRoutine(std::move(r));
        pending_.clear();
    }

  private:
    std::vector<Routine> pending_;
};

// The card sits under a parent at (1, 1, 0), so a tween that confused local with world positions
// would land in the wrong place. The raw pointers refer to objects made through the app inside h
// and are good only while h lives.
class Tweens : public ::testing::Test {
  protected:
    Tweens() {
        GameObject& parent = app().CreateObject("Seat");
        parent.localPosition = {1, 1, 0};
        card = &app().CreateObject("Card", &parent);
        image = &card->AddComponent<engine::Image>();
        host = &card->AddComponent<Host>();
        h.Advance(1);
    }
    // The card back home, at world (1, 1), untouched.
    void Reset() {
        // One fixture serves a whole table of cases, so the end state of one, such as alpha 0
        // after the fade, must not be the start of the next. Local zero is world (1, 1, 0) because
        // of the parent.
        card->localPosition = {0, 0, 0};
        card->localRotation = 0;
        card->localScale = {1, 1, 1};
        card->alpha = 1;
        image->color = {};
    }
    App& app() { return h.app(); }
    Harness h;
    GameObject* card = nullptr;
    engine::Image* image = nullptr;
    Host* host = nullptr;
};

// Each kind of tween, what it starts and the state it must land on exactly.
struct KindCase {
    const char* what;
    std::function<Tween(GameObject&, engine::Image&)> start;
    std::function<bool(const GameObject&, const engine::Image&)> landed;
};

const KindCase kKinds[] = {
    {"move",
     [](GameObject& o, engine::Image&) {
         // The goal is a world position: under the parent at (1, 1, 0) the card's local position
         // ends at (2, -3, 0).
         return engine::MoveTo(o, {3, -2, 0}, 0.5f);
     },
     [](const GameObject& o, const engine::Image&) {
         return o.WorldPosition() == Vec3{3, -2, 0};
     }},
    {"move x",
     [](GameObject& o, engine::Image&) { return engine::MoveX(o, 4, 0.5f, engine::Ease::OutQuad); },
     [](const GameObject& o, const engine::Image&) {
         // Y must still be 1, the height given by the parent, since this tween may change x alone.
         return o.WorldPosition() == Vec3{4, 1, 0};
     }},
    {"rotate", [](GameObject& o, engine::Image&) { return engine::RotateTo(o, 360, 0.5f); },
     [](const GameObject& o, const engine::Image&) { return o.localRotation == 360; }},
    {"scale",
     [](GameObject& o, engine::Image&) {
         return engine::ScaleTo(o, {1.5f, 1.5f, 1}, 0.5f);
     },
     [](const GameObject& o, const engine::Image&) {
         return o.localScale == Vec3{1.5f, 1.5f, 1};
     }},
    {"fade", [](GameObject& o, engine::Image&) { return engine::FadeTo(o, 0, 0.5f); },
     [](const GameObject& o, const engine::Image&) { return o.alpha == 0; }},
    {"tint",
     [](GameObject&, engine::Image& i) {
         // The goal and the check below use the same float expression, so an exact comparison is
         // fair provided the tween ends by storing its goal.
         return engine::TintTo(i, {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1}, 0.5f);
     },
     [](const GameObject&, const engine::Image& i) {
         return i.color.r == 100 / 255.0f && i.color.b == 100 / 255.0f && i.color.a == 1;
     }},
    {"delay", [](GameObject&, engine::Image&) { return Delay(0.5f); },
     [](const GameObject&, const engine::Image&) { return true; }},
};

TEST_F(Tweens, EveryKindWakesItsRoutineWithTheMatchingWaitAndLandsExactly) {
    for (const KindCase& c : kKinds) {
        Reset();
        Marks tween, wait;
        // The lambda captures the loop's case by reference. That holds because the routine
        // finishes within the 31 frames of this pass.
        host->Queue(Await([&] { return c.start(*card, *image); }, &app(), &tween));
        host->Queue(AwaitSeconds(0.5, &app(), &wait));
        h.Advance(30);  // they start on the first of these frames
        EXPECT_EQ(tween.ended, -1) << c.what;
        // Half a second is 30 frames, and the frame that starts the tween does not count. Started
        // on frame 1 of this pass, the routine wakes on frame 31, a difference of 30.
        h.Advance(1);
        EXPECT_EQ(tween.ended - tween.begun, 30) << c.what;
        EXPECT_EQ(tween.ended, wait.ended) << c.what << ": as WaitSeconds of the same length";
        EXPECT_TRUE(c.landed(*card, *image)) << c.what;
        EXPECT_EQ(app().tweens().Count(), 0u) << c.what;
    }
}

TEST_F(Tweens, TimeScaleZeroHoldsEveryKindAndItsRoutine) {
    for (const KindCase& c : kKinds) {
        Reset();
        Marks tween;
        host->Queue(Await([&] { return c.start(*card, *image); }, &app(), &tween));
        // The first of these 10 frames starts the tween and the other 9 advance it. After the
        // pause it needs 21 more to make 30, so the routine wakes 9 + 100 + 21 = 130 frames after
        // it began.
        h.Advance(10);
        app().SetTimeScale(0);
        // Taken in the middle of the tween, so the checks after 100 stopped frames catch any drift
        // as well as a jump to the goal.
        const Vec3 position = card->WorldPosition(), scale = card->localScale;
        const float rotation = card->localRotation, alpha = card->alpha;
        const Color tint = image->color;
        h.Advance(100);
        EXPECT_EQ(tween.ended, -1) << c.what;
        EXPECT_EQ(card->WorldPosition(), position) << c.what;
        EXPECT_EQ(card->localRotation, rotation) << c.what;
        EXPECT_EQ(card->localScale, scale) << c.what;
        EXPECT_EQ(card->alpha, alpha) << c.what;
        EXPECT_EQ(image->color.r, tint.r) << c.what;
        app().SetTimeScale(1);
        h.Advance(21);
        EXPECT_EQ(tween.ended - tween.begun, 130) << c.what;
        EXPECT_TRUE(c.landed(*card, *image)) << c.what;
    }
}

TEST_F(Tweens, WhenAllWaitsForTheLastAndWhenAnyForTheFirst) {
    struct Case {
        const char* what;
        bool any;
        std::vector<float> seconds;  // a move, a turn, then delays
        long long frames;
        int index;  // WhenAny's answer
    };
    // At 60 frames a second the 1 s tween gives 60 frames for WhenAll and the 0.25 s one gives 15
    // for WhenAny. An empty list does not hang or resume at once: the routine goes on one frame
    // later, and WhenAny answers -1.
    const Case cases[] = {
        {"all: the longest", false, {0.5f, 1, 0.25f}, 60, -2},
        {"all of none", false, {}, 1, -2},
        {"any: the shortest", true, {1, 0.5f, 0.25f}, 15, 2},
        {"any: ties go to the first", true, {0.5f, 0.5f}, 30, 0},
        {"any of none", true, {}, 1, -1},
    };
    for (const Case& c : cases) {
        auto start = [&] {
            std::vector<Tween> list;
            for (std::size_t i = 0; i < c.seconds.size(); ++i) {
                if (i == 0)
                    list.push_back(engine::MoveTo(*card, {2, 2, 0}, c.seconds[i]));
                else if (i == 1)
                    list.push_back(engine::RotateTo(*card, 90, c.seconds[i]));
                else
                    list.push_back(Delay(c.seconds[i]));
            }
            return list;
        };
        Marks marks;
        host->Queue(c.any ? AwaitAny(start, &app(), &marks) : AwaitAll(start, &app(), &marks));
        // The slowest case needs about 61 frames. The cap of 200 turns a routine that never wakes
        // into a failed expectation instead of an endless loop.
        h.AdvanceUntil([&] { return marks.ended >= 0; }, 200);
        EXPECT_EQ(marks.ended - marks.begun, c.frames) << c.what;
        EXPECT_EQ(marks.index, c.index) << c.what;
        // WhenAny can answer while a longer move or turn has time left, so the card is cleared of
        // tweens before the next case starts its own on it.
        app().tweens().KillAll(*card);
        h.Advance(1);
    }
}

TEST_F(Tweens, AKilledTweenOrADestroyedTargetEndsTheWait) {
    Marks killed, gone;
    Tween move;
    // The assignment inside the lambda keeps a handle to the very tween the routine awaits, so the
    // test can kill it from outside.
    host->Queue(Await([&] { return move = engine::MoveTo(*card, {5, 0, 0}, 2); }, &app(), &killed));
    // The routine begins on the first frame, so 10 have passed since then when the tween is
    // killed. It wakes on the following frame, not inside Kill, which makes 11.
    h.Advance(11);
    EXPECT_TRUE(move.running());
    move.Kill();
    EXPECT_FALSE(move.running());
    h.Advance(1);
    EXPECT_EQ(killed.ended - killed.begun, 11);

    GameObject& other = app().CreateObject("Other");
    GameObject* target = &other;
    host->Queue(Await([target] { return engine::FadeTo(*target, 0, 2); }, &app(), &gone));
    // Five frames have passed since the start when Destroy is called. The target goes at the end
    // of the sixth and the routine wakes on the seventh.
    h.Advance(6);
    app().Destroy(target);  // gone at the end of the next frame
    h.Advance(2);
    EXPECT_EQ(gone.ended - gone.begun, 7);
}

TEST_F(Tweens, CallbacksAndIdsKeepWorking) {
    int completed = 0;
    const engine::TweenId id =
        app().tweens().ScaleTo(*card, {2, 2, 1}, 0.1f, engine::Ease::Linear, [&] { ++completed; });
    EXPECT_TRUE(app().tweens().IsRunning(id));
    // The tween is created between frames, so the first frame already advances it and 0.1 s is
    // over after exactly six.
    h.Advance(6);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(app().tweens().IsRunning(id));
    // A default handle refers to no tween and must answer false.
    EXPECT_FALSE(Tween().running());
}

}  // namespace
