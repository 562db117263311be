/*
 * Steps tweens and the Animator frame by frame at 60 frames per second and checks positions, alpha
 * and callbacks. Tweens are started through the app and tied to an object, so they end when it is
 * destroyed or its tweens are killed. Animators instead move toward whichever end their named
 * bools select. Midway values are compared with a tolerance, but a finished motion has to sit on
 * its target exactly.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Animator.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"

using engine::App;
using engine::Ease;
using engine::GameObject;
using engine::Harness;
using engine::Vec3;

namespace {

class Motion : public ::testing::Test {
  protected:
    App& app() { return h.app(); }
    Harness h;
};

TEST_F(Motion, TweensLandExactlyOnTheirTargetAndCompleteOnce) {
    struct Case {
        const char* what;
        Ease ease;
        float duration;
        int framesToEnd;  // at 60 fps
    };
    // The frame count is the duration times 60: 0.9 s gives 54, 0.5 s gives 30. A zero duration
    // completes on the next frame, not inside the call that starts it.
    const Case cases[] = {
        {"linear 0.9 s", Ease::Linear, 0.9f, 54},
        {"ease-out 0.5 s", Ease::OutQuad, 0.5f, 30},
        {"zero duration", Ease::Linear, 0, 1},
    };
    for (const Case& c : cases) {
        GameObject& parent = app().CreateObject("Seat");
        // Keeps world and local space apart: the world target (3, -2) is (2, -3) below this
        // parent.
        parent.localPosition = {1, 1, 0};
        GameObject& card = app().CreateObject("Card", &parent);
        int moved = 0, turned = 0;
        app().tweens().MoveTo(card, {3, -2, 0}, c.duration, c.ease, [&] { ++moved; });
        app().tweens().RotateTo(card, 360, c.duration, c.ease, [&] { ++turned; });
        h.Advance(c.framesToEnd - 1);
        EXPECT_EQ(moved, 0) << c.what;
        h.Advance(1);
        EXPECT_EQ(moved, 1) << c.what;
        EXPECT_EQ(turned, 1) << c.what;
        EXPECT_EQ(card.WorldPosition(), (Vec3{3, -2, 0})) << c.what;  // world target, exact
        EXPECT_EQ(card.localRotation, 360) << c.what;
        h.Advance(5);
        EXPECT_EQ(moved, 1) << c.what;
        EXPECT_EQ(app().tweens().Count(), 0u);
        // Takes the card with it, and the following frame carries the removal out before the next
        // case starts.
        app().Destroy(&parent);
        h.Advance(1);
    }
}

TEST_F(Motion, MoveXKeepsYAndEaseOutLeadsLinear) {
    GameObject& a = app().CreateObject("A");
    GameObject& b = app().CreateObject("B");
    a.localPosition = b.localPosition = {0, 2, 0};
    app().tweens().MoveX(a, 6, 1, Ease::Linear);
    app().tweens().MoveX(b, 6, 1, Ease::OutQuad);
    // Half of the second has passed: linear is at 3, while the usual quadratic ease-out, 1 - 0.5 *
    // 0.5 = 0.75 of the way, would be at 4.5.
    h.Advance(30);
    EXPECT_NEAR(a.localPosition.x, 3, 1e-4);
    EXPECT_GT(b.localPosition.x, a.localPosition.x);
    EXPECT_EQ(a.localPosition.y, 2);
    h.Advance(30);
    EXPECT_EQ(b.localPosition.x, 6);
}

TEST_F(Motion, TimeScaleZeroHoldsTweens) {
    GameObject& o = app().CreateObject("O");
    app().tweens().MoveTo(o, {1, 0, 0}, 1);
    h.Advance(30);
    app().SetTimeScale(0);
    const float held = o.localPosition.x;
    // Far more frames than the 30 the tween still needs, so any progress while time stands still
    // would show.
    h.Advance(100);
    EXPECT_EQ(o.localPosition.x, held);
    app().SetTimeScale(1);
    h.Advance(30);
    EXPECT_EQ(o.localPosition.x, 1);
}

TEST_F(Motion, TweenOfADestroyedObjectEndsWithoutItsCallback) {
    GameObject& o = app().CreateObject("O");
    bool completed = false;
    const auto id =
        app().tweens().MoveTo(o, {1, 0, 0}, 0.5f, Ease::Linear, [&] { completed = true; });
    h.Advance(5);
    app().Destroy(&o);
    // Only 5 of 30 frames had run, so 60 more would be enough for a surviving tween to complete
    // and set the flag.
    h.Advance(60);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(app().tweens().IsRunning(id));
}

TEST_F(Motion, KilledTweenStopsWhereItIs) {
    GameObject& o = app().CreateObject("O");
    bool completed = false;
    app().tweens().MoveTo(o, {1, 0, 0}, 1, Ease::Linear, [&] { completed = true; });
    h.Advance(15);
    app().tweens().KillAll(o);
    const float x = o.localPosition.x;
    h.Advance(60);
    EXPECT_EQ(o.localPosition.x, x);
    EXPECT_FALSE(completed);
}

TEST_F(Motion, CallbackMayChainTheNextTween) {
    GameObject& o = app().CreateObject("O");
    // The first tween ends on frame 15 and its callback starts the second, which ends on frame 30,
    // so no frame is lost between them.
    app().tweens().MoveTo(o, {1, 0, 0}, 0.25f, Ease::Linear, [&] {
        app().tweens().MoveTo(o, {1, 1, 0}, 0.25f);
    });
    h.Advance(30);
    EXPECT_EQ(o.localPosition, (Vec3{1, 1, 0}));
}

TEST_F(Motion, AnimatorSlidesByItsBoolAndOnlyWhileTheGateIsOpen) {
    GameObject& menu = app().CreateObject("SideMenu");
    auto& anim = menu.AddComponent<engine::Animator>();
    anim.AddSlide("Up", {0, -4, 0}, {0, 0, 0}, 0.5f, Ease::Linear, "Run");
    h.Advance(1);
    EXPECT_EQ(menu.localPosition, (Vec3{0, -4, 0}));
    anim.SetBool("Up", true);
    // Twice the length of the slide, yet nothing moves: the bool only chooses the end, and the
    // gate has to be true for any motion.
    h.Advance(60);
    EXPECT_EQ(menu.localPosition.y, -4);  // "Run" still false
    anim.SetBool("Run", true);
    EXPECT_TRUE(anim.GetBool("Run"));
    EXPECT_FALSE(anim.GetBool("Unknown"));
    // The slide begins when the gate opens: 15 of 30 frames cover half of the 4 units, from -4 to
    // -2.
    h.Advance(15);
    EXPECT_NEAR(menu.localPosition.y, -2, 1e-4);
    EXPECT_TRUE(anim.IsPlaying());
    h.Advance(15);
    EXPECT_EQ(menu.localPosition.y, 0);
    EXPECT_FALSE(anim.IsPlaying());
    anim.SetBool("Up", false);  // turns back from wherever it is
    // 6 of 30 frames are a fifth of the way, so 0.8 down from 0.
    h.Advance(6);
    EXPECT_NEAR(menu.localPosition.y, -0.8f, 1e-4);
    // Jumps to the end the bool now selects, without waiting for a frame.
    anim.Snap();
    EXPECT_EQ(menu.localPosition.y, -4);
}

TEST_F(Motion, AnimatorFadesImagesAndTextsBelowItAndKeepsTheirOwnAlpha) {
    GameObject& panel = app().CreateObject("Panel");
    panel.AddComponent<engine::Image>();
    GameObject& caption = app().CreateObject("Caption", &panel);
    auto& text = caption.AddComponent<engine::Text>();
    text.text = "Tab";
    text.color.a = 180.0f / 255;  // a dimmed tab: the fade must not overwrite it
    auto& anim = panel.AddComponent<engine::Animator>();
    anim.AddFade("Show", 0, 1, 0.25f);
    h.Advance(1);
    EXPECT_TRUE(app().drawList().items.empty()) << "faded out: nothing drawn";
    anim.SetBool("Show", true);
    // The fade has reached 0.1 / 0.25 = 0.4, which multiplies each item's own alpha: 1 for the
    // image and 180 / 255 for the text, about 0.28.
    h.Advance(6);  // 0.1 s of 0.25
    ASSERT_EQ(app().drawList().items.size(), 2u);
    EXPECT_NEAR(app().drawList().items[0].sprite.tint.a, 0.4f, 1e-4);
    EXPECT_NEAR(app().drawList().items[1].text.color.a, 0.4f * 180 / 255, 1e-4);
    h.Advance(9);
    EXPECT_FLOAT_EQ(app().drawList().items[0].sprite.tint.a, 1);
    EXPECT_FLOAT_EQ(app().drawList().items[1].text.color.a, 180.0f / 255);
    // The stored colour is untouched, because the fade is kept in the panel object's alpha and
    // applied only to what is drawn.
    EXPECT_FLOAT_EQ(text.color.a, 180.0f / 255);
    EXPECT_EQ(panel.alpha, 1);
}

}  // namespace
