#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Backend.h"
#include "engine/media/SdlHandles.h"

namespace engine {

struct WindowOptions {
    std::string title = "Tarvio";
    int width = 1280;         // window points
    int height = 720;         // window points
    bool hidden = false;      // never on screen (tests, benchmarks)
    bool fullscreen = false;  // borderless full screen on the current display
    // Made for OpenGL on a graphics card; unset: when the display seems to
    // have one (GpuDrawingLikely), else SDL's software renderer draws it.
    std::optional<bool> gpu;
};

// The resizable, HiDPI-aware desktop window. It is made hidden, with OpenGL
// when a graphics card will draw it (so the renderer never has to make it
// again), and goes on screen once the first frame is ready (Show). Mouse and touch both drive the
// one primary pointer: the first finger down is the pointer until it lifts,
// and the mouse events SDL synthesises from touches are ignored so a tap
// counts once. Escape is the back key; closing the window asks to quit; F11
// switches between the window and full screen.
class SdlWindow final : public Window {
  public:
    // Needs an SdlContext with SDL_INIT_VIDEO. Throws std::runtime_error on failure.
    explicit SdlWindow(const WindowOptions& options = {});

    InputFrame PollInput(const Camera& camera) override;
    Vec2 PixelSize() const override;
    // Maps the window unless it was made hidden for good.
    void Show() override;
    // Sleeps until an event arrives or `seconds` pass; the event stays
    // queued for the next PollInput.
    void WaitForInput(double seconds);

    // Window size in points (what mouse coordinates use).
    Vec2 PointSize() const;
    // Borderless full screen on the window's display, or back to the window.
    // The window manager does it; with none, the window itself covers the
    // display and comes back to where it was, so what SDL knows of its size
    // and place stays true (the picture and the pointer with it).
    void SetFullscreen(bool on);
    bool IsFullscreen() const;
    // The picture the desktop shows for the window (PNG bytes); false when
    // they are not a picture.
    bool SetIcon(std::span<const std::uint8_t> png);
    // Size in points the window last had while it was neither full screen nor
    // maximised: what to open with next time.
    Vec2 WindowedSize() const { return windowedSize_; }
    SDL_Window* Handle() const { return window_.get(); }

  private:
    void OnEvent(const SDL_Event& event, InputFrame& frame);
    void PointerAt(Vec2 windowPoint);

    WindowPtr window_;
    void RememberWindowedSize();
    void CoverDisplay();
    void Uncover();

    // Full screen done by hand (no window manager), and the window it left.
    // A window opened so covers the display once its first events are in:
    // the server does not take the move sooner.
    bool covering_ = false;
    bool coverPending_ = false;
    SDL_Rect uncovered_{};

    bool neverShown_ = false;
    Vec2 pointerPoint_;  // last pointer position, window points
    Vec2 windowedSize_;
    bool held_ = false;
    bool touchActive_ = false;
    std::int64_t touchFinger_ = 0;
};

}  // namespace engine
