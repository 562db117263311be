/*
 * Pushes hand-made SDL events into the queue and checks the InputFrame that the window builds from
 * them. The fixture starts SDL, opens a window and empties the queue; its helpers then queue
 * mouse, touch and key events, and each Poll stands for one frame. Down, up, key, wheel, quit and
 * redraw results belong to a single frame, while the held state and the full-screen mode last
 * across polls. The final test draws through a renderer made for that window.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "MediaTestUtil.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/SdlWindow.h"

namespace engine::test {
namespace {

// A hidden 1280x720 window on the dummy video driver; events are pushed into
// SDL's queue as the system would deliver them.
class WindowInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL picks its video driver during initialisation, so this has to come first.
        UseDummyDrivers();
        sdl_.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        WindowOptions options;
        options.hidden = true;
        window_.emplace(options);
        // Pumping first moves pending system events into the queue, where the flush can reach
        // them. Left over, they could set flags such as redraw in a test's first poll.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // drop the window's own start-up events
    }
    void TearDown() override {
        // The window must be destroyed while SDL is still running, so it goes before the context.
        window_.reset();
        sdl_.reset();
    }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are different members of the SDL_Event union with their own
        // layouts, so the coordinates must be written through the member that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window_->Handle());
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window_->Handle());
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Touch positions run from 0 to 1 across the window, unlike the mouse's window points: (0.5,
    // 0.5) is the centre.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // A non-zero repeat marks the events SDL sends while a key is held down.
    void Key(SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    // The default camera shows 10 units over 720 pixels, so one unit is 72 pixels from the centre
    // at (640, 360).
    InputFrame Poll() { return window_->PollInput(Camera{}); }

    // Both are optional so that SetUp can build them in order and a test can replace the window.
    std::optional<SdlContext> sdl_;
    std::optional<SdlWindow> window_;
};

TEST_F(WindowInputTest, OpensAtDefaultSize) {
    EXPECT_EQ(window_->PointSize().x, 1280);
    EXPECT_EQ(window_->PointSize().y, 720);
    EXPECT_EQ(window_->PixelSize().x, 1280);
    EXPECT_EQ(window_->PixelSize().y, 720);
}

TEST_F(WindowInputTest, ClickMapsToWorldAndRaisesDownHeldUp) {
    // 712 is 640 + 72 and 288 is 360 - 72, so the click lands at world (1, 1).
    Mouse(SDL_MOUSEBUTTONDOWN, 712, 288);
    InputFrame f = Poll();
    EXPECT_TRUE(f.pointerDown);
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_FALSE(f.pointerUp);
    EXPECT_NEAR(f.pointer.x, 1.0f, 1e-3f);
    EXPECT_NEAR(f.pointer.y, 1.0f, 1e-3f);

    // No button event this time: held has to be remembered from the previous poll while the
    // pointer follows to the top left corner.
    Mouse(SDL_MOUSEMOTION, 0, 0);
    f = Poll();
    EXPECT_FALSE(f.pointerDown);
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_NEAR(f.pointer.x, -80.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(f.pointer.y, 5.0f, 1e-3f);

    Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    f = Poll();
    EXPECT_TRUE(f.pointerUp);
    EXPECT_FALSE(f.pointerHeld);

    // With nothing queued, the up flag of the previous frame must be gone.
    f = Poll();
    EXPECT_FALSE(f.pointerDown || f.pointerHeld || f.pointerUp);
}

TEST_F(WindowInputTest, QuickClickInOneFrameIsDownAndUp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Mouse(SDL_MOUSEBUTTONUP, 640, 360);
    const InputFrame f = Poll();
    EXPECT_TRUE(f.pointerDown);
    EXPECT_TRUE(f.pointerUp);
    // Held describes the end of the frame, whereas down and up record what happened during it, so
    // a fast click is not lost.
    EXPECT_FALSE(f.pointerHeld);
}

TEST_F(WindowInputTest, OnlyThePrimaryButtonCounts) {
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_RIGHT);
    const InputFrame f = Poll();
    EXPECT_FALSE(f.pointerDown || f.pointerHeld);
}

TEST_F(WindowInputTest, TouchDrivesThePointerOnce) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    // SDL can also report a touch as a mouse event, marked with SDL_TOUCH_MOUSEID. Counting both
    // would handle one touch twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's twin
    Finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f);  // a second finger is ignored
    InputFrame f = Poll();
    EXPECT_TRUE(f.pointerDown);
    EXPECT_TRUE(f.pointerHeld);
    // Had the second finger been followed, the pointer would be at the top left corner, (-80/9,
    // 5).
    EXPECT_NEAR(f.pointer.x, 0.0f, 1e-3f);
    EXPECT_NEAR(f.pointer.y, 0.0f, 1e-3f);

    // (1, 1) is the bottom right corner, pixel (1280, 720), which is world (80/9, -5).
    Finger(SDL_FINGERMOTION, 7, 1.0f, 1.0f);
    Finger(SDL_FINGERUP, 8, 0.0f, 0.0f);  // lifting the other finger changes nothing
    f = Poll();
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_FALSE(f.pointerUp);
    EXPECT_NEAR(f.pointer.x, 80.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(f.pointer.y, -5.0f, 1e-3f);

    Finger(SDL_FINGERUP, 7, 1.0f, 1.0f);
    Mouse(SDL_MOUSEBUTTONUP, 1280, 720, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    f = Poll();
    EXPECT_TRUE(f.pointerUp);
    EXPECT_FALSE(f.pointerHeld);
}

TEST_F(WindowInputTest, MouseIsIgnoredWhileAFingerIsDown) {
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // Polled on its own so that the finger is already down when the mouse event arrives.
    Poll();
    Mouse(SDL_MOUSEBUTTONUP, 0, 0);
    const InputFrame f = Poll();
    EXPECT_FALSE(f.pointerUp);
    EXPECT_TRUE(f.pointerHeld);
}

struct KeyCase {
    const char* name;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
    SDL_Keycode key;
    Uint8 repeat;
    bool back;
};

class BackKeyTest : public WindowInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BackKeyTest, EscapeIsBack) {
    // Holding Escape must go back once, so the repeated event is expected to be ignored.
    Key(GetParam().key, GetParam().repeat);
    EXPECT_EQ(Poll().backPressed, GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeyTest,
                         ::testing::Values(KeyCase{"escape", SDLK_ESCAPE, 0, true},
                                           KeyCase{"heldEscapeRepeats", SDLK_ESCAPE, 1, false},
                                           KeyCase{"otherKey", SDLK_SPACE, 0, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The keys of play by keyboard, the keypad's too; held arrows and Tab repeat,
// nothing else does; Escape stays the back key and is not among them.
TEST_F(WindowInputTest, GameKeysArriveWithShiftAndInOrder) {
    const struct {
        SDL_Keycode sym;
        Uint8 repeat;
        Uint16 mod;
        // Empty when the press must not reach the key list. The engine:: prefix is needed because
        // the fixture's Key function hides the enum of the same name.
        std::optional<engine::Key> key;
        bool shift;
    } cases[] = {
        {SDLK_TAB, 0, KMOD_LSHIFT, engine::Key::Tab, true},
        {SDLK_TAB, 1, KMOD_NONE, engine::Key::Tab, false},
        {SDLK_LEFT, 1, KMOD_NONE, engine::Key::Left, false},
        {SDLK_DOWN, 0, KMOD_NONE, engine::Key::Down, false},
        {SDLK_RETURN, 0, KMOD_NONE, engine::Key::Enter, false},
        {SDLK_RETURN, 1, KMOD_NONE, std::nullopt, false},
        {SDLK_KP_ENTER, 0, KMOD_NONE, engine::Key::Enter, false},
        {SDLK_SPACE, 0, KMOD_NONE, engine::Key::Space, false},
        {SDLK_KP_3, 0, KMOD_NONE, engine::Key::Digit3, false},
        {SDLK_6, 0, KMOD_NONE, engine::Key::Digit6, false},
        {SDLK_7, 0, KMOD_NONE, std::nullopt, false},
        {SDLK_s, 0, KMOD_RSHIFT, engine::Key::S, true},
        {SDLK_ESCAPE, 0, KMOD_NONE, std::nullopt, false},
    };
    for (const auto& c : cases) {
        Key(c.sym, c.repeat, c.mod);
        const InputFrame f = Poll();
        EXPECT_EQ(f.backPressed, c.sym == SDLK_ESCAPE) << c.sym;
        // An assert, since the first press may be read only if there is one.
        ASSERT_EQ(f.keys.count, c.key ? 1 : 0) << c.sym;
        if (c.key) {
            EXPECT_EQ(f.keys.presses[0].key, *c.key) << c.sym;
            EXPECT_EQ(f.keys.presses[0].shift, c.shift) << c.sym;
        }
    }
    // Two in one frame keep their order.
    Key(SDLK_UP);
    Key(SDLK_SPACE);
    const InputFrame f = Poll();
    ASSERT_EQ(f.keys.count, 2);
    EXPECT_EQ(f.keys.presses[0].key, engine::Key::Up);
    EXPECT_EQ(f.keys.presses[1].key, engine::Key::Space);
}

TEST_F(WindowInputTest, WheelNotchesAddUpForTheFrame) {
    struct Case {
        const char* what;
        std::vector<float> turns;
        Uint32 direction;
        float wheel;
    };
    const Case cases[] = {
        {"none", {}, SDL_MOUSEWHEEL_NORMAL, 0},
        {"two notches away", {1, 1}, SDL_MOUSEWHEEL_NORMAL, 2},
        {"a touchpad's fraction towards", {-0.25f}, SDL_MOUSEWHEEL_NORMAL, -0.25f},
        {"a flipped wheel reads the same way", {1}, SDL_MOUSEWHEEL_FLIPPED, -1},
    };
    for (const Case& c : cases) {
        for (float turn : c.turns) {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.windowID = SDL_GetWindowID(window_->Handle());
            e.wheel.preciseY = turn;
            // The whole-number field drops fractions: a turn of -0.25 becomes 0 here, so the
            // expected result can come only from preciseY.
            e.wheel.y = static_cast<Sint32>(turn);
            // SDL_MOUSEWHEEL_FLIPPED says the reported values are reversed, so a turn of 1 must
            // read as -1.
            e.wheel.direction = c.direction;
            SDL_PushEvent(&e);
        }
        EXPECT_FLOAT_EQ(Poll().wheel, c.wheel) << c.what;
    }
    EXPECT_EQ(Poll().wheel, 0) << "nothing carries over";
}

TEST_F(WindowInputTest, ClosingTheWindowAsksToQuit) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_->Handle());
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    // The close event is tested without an SDL_QUIT beside it, so it has to request quitting by
    // itself.
    EXPECT_TRUE(Poll().quitRequested);

    // Cleared first, because the union still holds the fields of the window event.
    e = SDL_Event{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(Poll().quitRequested);
    EXPECT_FALSE(Poll().quitRequested);
}

// What the window showed may be gone: the app must present the same list again.
TEST_F(WindowInputTest, AnUncoveredResizedOrShownWindowAsksToBeDrawnAgain) {
    // Holds because SetUp flushed the window's start-up events.
    EXPECT_FALSE(Poll().redraw);
    for (const SDL_WindowEventID event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED,
                                          SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window_->Handle());
        e.window.event = static_cast<Uint8>(event);
        SDL_PushEvent(&e);
        EXPECT_TRUE(Poll().redraw) << static_cast<int>(event);
    }
    EXPECT_FALSE(Poll().redraw);
}

TEST_F(WindowInputTest, F11SwitchesFullScreenAndTheWindowedSizeIsKept) {
    EXPECT_FALSE(window_->IsFullscreen());
    SDL_SetWindowSize(window_->Handle(), 1024, 576);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    // The event's data1 and data2 stay 0, so taking the size from them would record 0 by 0 and not
    // 1024 by 576.
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = SDL_GetWindowID(window_->Handle());
    SDL_PushEvent(&resized);
    Poll();
    EXPECT_EQ(window_->WindowedSize().x, 1024);
    EXPECT_EQ(window_->WindowedSize().y, 576);

    Key(SDLK_F11);
    EXPECT_FALSE(Poll().backPressed);
    EXPECT_TRUE(window_->IsFullscreen());
    Key(SDLK_F11, 1);  // a held key does not switch again
    Poll();
    EXPECT_TRUE(window_->IsFullscreen());
    EXPECT_EQ(window_->WindowedSize().x, 1024) << "full screen is not the size to come back to";
    Key(SDLK_F11);
    Poll();
    EXPECT_FALSE(window_->IsFullscreen());
}

TEST_F(WindowInputTest, OpensFullScreenWhenAsked) {
    window_.reset();
    WindowOptions options;
    options.hidden = true;
    options.fullscreen = true;
    window_.emplace(options);
    EXPECT_TRUE(window_->IsFullscreen());
    // Even a window that opens full screen must know a windowed size to return to, here the
    // default width.
    EXPECT_EQ(window_->WindowedSize().x, 1280);
}

// A presented frame cannot be read back, so the window renderer draws the last
// list again when asked for pixels.
TEST_F(WindowInputTest, WindowRendererReadsBackTheLastFrame) {
    auto renderer = SdlRenderer::ForWindow(*window_);
    // Nothing has been rendered yet, so there is no list to draw again and saving must fail.
    EXPECT_FALSE(renderer->SaveFramePng(testing::TempDir() + "/window_none.png"));
    DrawList list;
    list.clear = {0, 0, 1, 1};
    DrawItem item;
    item.sprite.size = {2, 2};
    item.sprite.tint = {1, 0, 0, 1};
    list.items.push_back(item);
    renderer->Render(list);
    // The sprite of 2 by 2 units covers 144 pixels each way around the centre, so (640, 360) is
    // red and (10, 10) shows the clear colour.
    EXPECT_EQ(renderer->ReadPixel(640, 360), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(renderer->ReadPixel(10, 10), (Rgba8{0, 0, 255, 255}));
    // The process id keeps test processes running at the same time from writing the same file.
    const std::string path =
        testing::TempDir() + "/window_frame_" + std::to_string(::getpid()) + ".png";
    EXPECT_TRUE(renderer->SaveFramePng(path));
    std::remove(path.c_str());
}

}  // namespace
}  // namespace engine::test
