/*
 * Opens a resizable SDL window and turns SDL's event queue into one InputFrame per poll. The
 * constructor creates the window hidden, and Show reveals it unless the options asked for a hidden
 * one. PollInput drains the queue through OnEvent, which updates the pointer, press and touch
 * state kept between polls, then maps the pointer to world coordinates. Full screen takes one of
 * two routes: SDL's desktop mode when the display has a window manager, or a borderless window
 * stretched over the display when it has none. The flags covering_ and coverPending_ track the
 * second route, and size tracking ignores the window while either is set.
 */
#include "engine/media/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/media/GpuDrawing.h"
#include "engine/media/Viewport.h"
#include "engine/media/WindowManager.h"
#include "engine/media/WindowPlacement.h"

namespace engine {

namespace {

// The game key of an SDL key, if it is one (the keypad's too).
std::optional<Key> GameKey(SDL_Keycode sym) {
    // Escape and F11 are absent here because OnEvent handles them before it looks at the mapped
    // key.
    switch (sym) {
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return Key::Digit4;
        case SDLK_5:
        case SDLK_KP_5:
            return Key::Digit5;
        case SDLK_6:
        case SDLK_KP_6:
            return Key::Digit6;
        case SDLK_s:
            return Key::S;
        default:
            return std::nullopt;
    }
}

bool Repeats(Key key) {
    return key == Key::Tab || key == Key::Left || key == Key::Right || key == Key::Up ||
           key == Key::Down;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : neverShown_(options.hidden) {
    // Hidden until the first frame is drawn, and with OpenGL from the start
    // when it will draw: a renderer that needs it would otherwise destroy the
    // window and make a new one.
    const std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // A remembered size may be from a larger screen, or written by hand:
    // the window opens inside the display's usable area.
    ScreenRect placed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                      options.height};
    // With no usable area reported, the requested size stands and SDL centres the window.
    if (const auto usable = UsableDisplayArea()) {
        placed = FitWindow(options.width, options.height, *usable);
    }
    const auto make = [&options, &placed](std::uint32_t f) {
        return SDL_CreateWindow(options.title.c_str(), placed.x, placed.y, placed.width,
                                placed.height, f);
    };
    if (options.gpu.value_or(GpuDrawingLikely())) {
        window_.reset(make(flags | SDL_WINDOW_OPENGL));
    }
    if (!window_) {
        window_.reset(make(flags));  // no OpenGL here: SDL's software renderer draws it
    }
    if (!window_) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    // Small enough for any laptop, large enough that the table stays readable.
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWindowWidth, kMinimumWindowHeight);
    // Until the first mouse or finger event the pointer rests mid-window: a 1280x720 window starts
    // it at (640, 360).
    pointerPoint_ = {placed.width * 0.5f, placed.height * 0.5f};
    // Taken before any switch to full screen, so there is a windowed size to report even if the
    // window starts covered.
    windowedSize_ = PointSize();
    if (options.fullscreen) {
        // Made hidden, the window goes full screen as it is shown.
        if (DisplayHasWindowManager(window_.get())) {
            SetFullscreen(true);
        } else {
            // The cover waits for the first PollInput, but IsFullscreen already answers true from
            // here on.
            coverPending_ = true;
        }
    }
}

void SdlWindow::Show() {
    if (!neverShown_) {
        SDL_ShowWindow(window_.get());
    }
}

void SdlWindow::WaitForInput(double seconds) {
    // Zero, negative and NaN waits return at once. The cap of an hour keeps the milliseconds
    // within int, and 0.0101 s becomes 11 ms. With a null event pointer SDL leaves the event
    // queued, so the next PollInput still sees it.
    if (seconds > 0) {
        // Rounded up: waking a little early would only find the timer not yet due.
        SDL_WaitEventTimeout(nullptr,
                             static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000)));
    }
}

bool SdlWindow::SetIcon(std::span<const std::uint8_t> png) {
    SDL_RWops* source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream whether or not decoding succeeds. SDL keeps its own
    // copy of the icon, so the surface can go when this returns.
    SurfacePtr icon(source != nullptr ? IMG_Load_RW(source, 1) : nullptr);
    if (!icon) {
        return false;
    }
    SDL_SetWindowIcon(window_.get(), icon.get());
    return true;
}

void SdlWindow::SetFullscreen(bool on) {
    if (on == IsFullscreen()) {
        return;
    }
    // IsFullscreen counts a pending or active cover, so past the check above these first two
    // branches only run when `on` is false.
    if (coverPending_) {
        coverPending_ = false;  // back to the window before it ever left it
    } else if (covering_) {
        Uncover();
    } else if (on && !DisplayHasWindowManager(window_.get())) {
        CoverDisplay();
    } else {
        SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void SdlWindow::CoverDisplay() {
    SDL_Rect display{};
    // SDL gives a negative index on error, and max turns that into the first display. If the
    // bounds can't be read, covering_ stays false and the window remains as it was.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &display) !=
        0) {
        return;
    }
    // Position and size must be saved before the calls below change them, since Uncover restores
    // from uncovered_.
    SDL_GetWindowPosition(window_.get(), &uncovered_.x, &uncovered_.y);
    SDL_GetWindowSize(window_.get(), &uncovered_.w, &uncovered_.h);
    covering_ = true;
    SDL_SetWindowBordered(window_.get(), SDL_FALSE);
    SDL_SetWindowPosition(window_.get(), display.x, display.y);
    SDL_SetWindowSize(window_.get(), display.w, display.h);
}

void SdlWindow::Uncover() {
    SDL_SetWindowBordered(window_.get(), SDL_TRUE);
    SDL_SetWindowSize(window_.get(), uncovered_.w, uncovered_.h);
    SDL_SetWindowPosition(window_.get(), uncovered_.x, uncovered_.y);
    covering_ = false;
}

bool SdlWindow::IsFullscreen() const {
    return covering_ || coverPending_ ||
           (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::RememberWindowedSize() {
    const std::uint32_t flags = SDL_GetWindowFlags(window_.get());
    // Only an ordinary window's size is remembered; full-screen, maximised, minimised and covering
    // sizes would otherwise replace the one to go back to.
    if (!covering_ && !coverPending_ &&
        (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0) {
        windowedSize_ = PointSize();
    }
}

Vec2 SdlWindow::PixelSize() const {
    // Pixels can outnumber window points on high-DPI displays: at a scale of 2, 1280x720 points
    // are 2560x1440 pixels. Drawing uses pixels, while mouse events arrive in points.
    int w = 0;
    int h = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::PointSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

InputFrame SdlWindow::PollInput(const Camera& camera) {
    InputFrame frame;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        OnEvent(event, frame);
    }
    // Runs after the queue is drained, so an F11 in the same poll can still cancel the cover.
    if (coverPending_) {
        coverPending_ = false;
        CoverDisplay();
    }
    // A press and release within one poll set both pointerDown and pointerUp while pointerHeld is
    // false. The position reported is the last one seen in the poll, not where the press happened.
    frame.pointerHeld = held_;
    const Vec2 pixels = PixelSize();
    const Vec2 drawable = WindowToDrawable(pointerPoint_, PointSize(), pixels);
    frame.pointer = PixelToWorld(FitViewport(pixels, camera.designAspect), camera, drawable);
    return frame;
}

void SdlWindow::PointerAt(Vec2 windowPoint) {
    // Kept in window points and converted only in PollInput, so a still pointer maps correctly
    // after a resize or a camera change.
    pointerPoint_ = windowPoint;
}

void SdlWindow::OnEvent(const SDL_Event& event, InputFrame& frame) {
    switch (event.type) {
        case SDL_QUIT:
            frame.quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                frame.quitRequested = true;
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                RememberWindowedSize();
                frame.redraw = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                frame.redraw = true;  // what was on screen may be gone
            }
            break;
        case SDL_KEYDOWN: {
            const std::optional<Key> key = GameKey(event.key.keysym.sym);
            // A held arrow or Tab keeps moving the focus; nothing else repeats.
            if (event.key.repeat != 0 && !(key && Repeats(*key))) {
                break;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                frame.backPressed = true;
            } else if (event.key.keysym.sym == SDLK_F11) {
                SetFullscreen(!IsFullscreen());
            } else if (key) {
                frame.keys.Add({*key, (event.key.keysym.mod & KMOD_SHIFT) != 0});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL can synthesise mouse events from touches; taking them as well would count each
            // touch twice. Real mouse input is ignored while a finger holds the pointer.
            if (event.motion.which != SDL_TOUCH_MOUSEID && !touchActive_) {
                PointerAt({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                touchActive_) {
                break;
            }
            PointerAt({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Edges are reported only when held_ changes, so a release with no press seen before
            // it produces no pointerUp.
            if (down && !held_) {
                frame.pointerDown = true;
            } else if (!down && held_) {
                frame.pointerUp = true;
            }
            held_ = down;
            break;
        }
        case SDL_MOUSEWHEEL: {
            const float notches = event.wheel.preciseY;
            // Events add up over the poll, and a flipped direction is negated first: 1 and then a
            // flipped -0.5 give 1.5.
            frame.wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool isPrimary = touchActive_ && event.tfinger.fingerId == touchFinger_;
            // The first finger owns the pointer until it lifts. One that lands while the mouse
            // button is held is never adopted, so its later motion and release fall into the
            // branch below too.
            if (event.type == SDL_FINGERDOWN && !touchActive_ && !held_) {
                touchActive_ = true;
                touchFinger_ = event.tfinger.fingerId;
            } else if (!isPrimary) {
                break;  // a second finger does not move the pointer
            }
            // Finger coordinates are normalised to the window.
            const Vec2 points = PointSize();
            // In a 1280x720 window, a finger at (0.5, 0.25) lands on point (640, 180).
            PointerAt({event.tfinger.x * points.x, event.tfinger.y * points.y});
            if (event.type == SDL_FINGERDOWN) {
                frame.pointerDown = true;
                held_ = true;
            } else if (event.type == SDL_FINGERUP) {
                frame.pointerUp = true;
                held_ = false;
                // Frees the pointer for the mouse or a new touch. A second finger still resting on
                // the screen does not take over; it has to lift and land again.
                touchActive_ = false;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
