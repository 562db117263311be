// The real window on a bare X server (Xvfb with no window manager, as
// CMakeLists runs it): in the window, in full screen after F11 and back
// after a second F11, SDL's idea of the window is the window the server
// shows, and the pointer over a piece of the picture reads that piece's
// world point. Full screen is asked of the window manager, so with none the
// window has to do it itself.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/SdlWindow.h"
#include "engine/media/Viewport.h"
#include "engine/media/WindowManager.h"

// Last: Xlib's macros (KeyPress, None ...) would clash with the engine's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace engine::test {
namespace {

struct ScreenBox {
    int x = 0, y = 0, width = 0, height = 0;
};

class BareXWindowTest : public ::testing::Test {
  protected:
    // One connection to the server for all the cases, kept to the end of the
    // process: closing it unloads the X libraries SDL loaded, and the leak
    // checker then finds their last allocations with nothing to name them.
    static void SetUpTestSuite() {
        if (std::getenv("DISPLAY") != nullptr && sdl_ == nullptr) {
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            sdl_ = new SdlContext(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }

    void SetUp() override {
        if (!sdl_) {
            GTEST_SKIP() << "needs an X server (CMakeLists runs it under Xvfb)";
        }
        window_.emplace(WindowOptions{});
        renderer_ = SdlRenderer::ForWindow(*window_);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(window_->Handle(), &info));
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        display_ = info.info.x11.display;
        xwindow_ = info.info.x11.window;
        root_ = DefaultRootWindow(display_);
        Settle();
    }
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    // Frames until the server has caught up with every change. The window is
    // shown just before a frame is presented, as the app does.
    void Settle(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            last_ = window_->PollInput(camera_);
            window_->Show();
            renderer_->Render(Picture());
            SDL_Delay(10);
        }
    }
    // A white square on black at kMarker.
    DrawList Picture() const {
        DrawList list;
        list.camera = camera_;
        DrawItem& item = list.items.emplace_back();
        item.sprite.center = kMarker;
        item.sprite.size = {0.5f, 0.5f};
        item.sprite.tint = {1, 1, 1, 1};
        return list;
    }
    void PressF11() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        e.key.windowID = SDL_GetWindowID(window_->Handle());
        SDL_PushEvent(&e);
        Settle(40);
    }
    // Where the server has the window, on the screen.
    ScreenBox ServerWindow() const {
        XWindowAttributes a;
        XGetWindowAttributes(display_, xwindow_, &a);
        int x = 0, y = 0;
        ::Window child = 0;
        XTranslateCoordinates(display_, xwindow_, root_, 0, 0, &x, &y, &child);
        return {x, y, a.width, a.height};
    }
    // Middle of the marker's white on the screen, found in what the server
    // shows where it has the window (a window manager's frame may be white too).
    std::optional<SDL_Point> MarkerOnScreen() const {
        // GetImage takes only what lies on the screen.
        XWindowAttributes root;
        XGetWindowAttributes(display_, root_, &root);
        ScreenBox w = ServerWindow();
        const int right = std::min(w.x + w.width, root.width);
        const int bottom = std::min(w.y + w.height, root.height);
        w.x = std::max(w.x, 0);
        w.y = std::max(w.y, 0);
        w.width = right - w.x;
        w.height = bottom - w.y;
        if (w.width <= 0 || w.height <= 0) {
            return std::nullopt;
        }
        XImage* image = XGetImage(display_, root_, w.x, w.y, static_cast<unsigned>(w.width),
                                  static_cast<unsigned>(w.height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return std::nullopt;
        }
        long sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < w.height; y += 2) {
            for (int x = 0; x < w.width; x += 2) {
                if ((XGetPixel(image, x, y) & 0xFFFFFF) == 0xFFFFFF) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
            }
        }
        XDestroyImage(image);
        if (count == 0) {
            return std::nullopt;
        }
        return SDL_Point{w.x + static_cast<int>(sumX / count),
                         w.y + static_cast<int>(sumY / count)};
    }
    // The pointer moved to a screen point by the server, as a mouse would.
    Vec2 PointerWorldAt(SDL_Point screen) {
        XWarpPointer(display_, None, root_, 0, 0, 0, 0, screen.x, screen.y);
        XSync(display_, False);
        Settle(5);
        return last_.pointer;
    }
    void ExpectPictureAndPointerAgree(const char* mode) {
        SCOPED_TRACE(mode);
        const ScreenBox server = ServerWindow();
        SCOPED_TRACE(::testing::Message()
                     << "the server has the window at " << server.x << "," << server.y << " "
                     << server.width << "x" << server.height);
        const Vec2 points = window_->PointSize();
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_->Handle(), &x, &y);
        EXPECT_EQ(server.width, static_cast<int>(points.x));
        EXPECT_EQ(server.height, static_cast<int>(points.y));
        EXPECT_EQ(server.x, x);
        EXPECT_EQ(server.y, y);
        // The marker is where the viewport puts it in the window the server shows...
        const std::optional<SDL_Point> marker = MarkerOnScreen();
        ASSERT_TRUE(marker.has_value());
        const Viewport view =
            FitViewport({static_cast<float>(server.width), static_cast<float>(server.height)},
                        camera_.designAspect);
        const Vec2 expected = WorldToPixel(view, camera_, kMarker);
        EXPECT_NEAR(marker->x - server.x, expected.x, 3);
        EXPECT_NEAR(marker->y - server.y, expected.y, 3);
        // ...and the pointer over it reads the marker's world point.
        const Vec2 world = PointerWorldAt(*marker);
        EXPECT_NEAR(world.x, kMarker.x, 0.05f);
        EXPECT_NEAR(world.y, kMarker.y, 0.05f);
    }

    void ExpectCoversTheScreen() const {
        XWindowAttributes root;
        XGetWindowAttributes(display_, root_, &root);
        const ScreenBox full = ServerWindow();
        EXPECT_EQ(full.x, 0);
        EXPECT_EQ(full.y, 0);
        EXPECT_EQ(full.width, root.width);
        EXPECT_EQ(full.height, root.height);
    }

    static constexpr Vec2 kMarker{-5.0f, 2.5f};
    Camera camera_{};
    static inline SdlContext* sdl_ = nullptr;
    std::optional<SdlWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    InputFrame last_{};
    Display* display_ = nullptr;
    ::Window xwindow_ = 0;
    ::Window root_ = 0;
};

TEST_F(BareXWindowTest, ThePointerFindsThePictureInEveryMode) {
    EXPECT_FALSE(DisplayHasWindowManager(window_->Handle())) << "run it on a bare server";
    ExpectPictureAndPointerAgree("window");
    const ScreenBox before = ServerWindow();

    PressF11();
    EXPECT_TRUE(window_->IsFullscreen());
    ExpectCoversTheScreen();
    ExpectPictureAndPointerAgree("full screen");

    PressF11();
    EXPECT_FALSE(window_->IsFullscreen());
    const ScreenBox after = ServerWindow();
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(window_->WindowedSize().x, static_cast<float>(before.width))
        << "full screen is not what the next start opens with";
    ExpectPictureAndPointerAgree("window again");
}

// Opened in full screen (window.json said so), it comes back to a window.
TEST_F(BareXWindowTest, OpenedInFullScreenItComesBackToTheWindow) {
    renderer_.reset();
    window_.reset();
    WindowOptions options;
    options.fullscreen = true;
    window_.emplace(options);
    renderer_ = SdlRenderer::ForWindow(*window_);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_->Handle(), &info));
    xwindow_ = info.info.x11.window;
    Settle(40);
    EXPECT_TRUE(window_->IsFullscreen());
    ExpectCoversTheScreen();
    ExpectPictureAndPointerAgree("full screen");
    PressF11();
    EXPECT_FALSE(window_->IsFullscreen());
    EXPECT_EQ(ServerWindow().width, 1280);
    EXPECT_EQ(ServerWindow().height, 720);
    ExpectPictureAndPointerAgree("window");
}

}  // namespace
}  // namespace engine::test
