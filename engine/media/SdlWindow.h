#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/media/Backend.h"
#include "engine/media/SdlHandles.h"

namespace engine {

struct WindowOptions {
    std::string title = "Tarvio";
    int width = 1280;     // window points
    int height = 720;     // window points
    bool hidden = false;  // no on-screen window (tests, benchmarks)
};

// The resizable, HiDPI-aware desktop window. Mouse and touch both drive the
// one primary pointer: the first finger down is the pointer until it lifts,
// and the mouse events SDL synthesises from touches are ignored so a tap
// counts once. Escape is the back key; closing the window asks to quit.
class SdlWindow final : public Window {
  public:
    // Needs an SdlContext with SDL_INIT_VIDEO. Throws std::runtime_error on failure.
    explicit SdlWindow(const WindowOptions& options = {});

    InputFrame PollInput(const Camera& camera) override;
    Vec2 PixelSize() const override;

    // Window size in points (what mouse coordinates use).
    Vec2 PointSize() const;
    SDL_Window* Handle() const { return window_.get(); }

  private:
    void OnEvent(const SDL_Event& event, InputFrame& frame);
    void PointerAt(Vec2 windowPoint);

    WindowPtr window_;
    Vec2 pointerPoint_;  // last pointer position, window points
    bool held_ = false;
    bool touchActive_ = false;
    std::int64_t touchFinger_ = 0;
};

}  // namespace engine
