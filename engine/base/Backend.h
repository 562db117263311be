#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/DrawList.h"
#include "engine/base/Keys.h"

namespace engine {

// Raw input gathered by a backend during one frame, in world units.
struct InputFrame {
    Vec2 pointer;                // last known pointer position (world)
    bool pointerDown = false;    // primary button went down this frame
    bool pointerHeld = false;    // primary button is down now
    bool pointerUp = false;      // primary button went up this frame
    bool backPressed = false;    // Escape / device back key
    KeyPresses keys;             // the other keys that went down this frame
    float wheel = 0;             // mouse-wheel notches this frame; positive: away from the player
    bool quitRequested = false;  // window closed
    bool redraw = false;         // the window was shown, uncovered or resized: draw it again
};

// Draws frames and owns GPU/software resources. Implemented by the SDL2
// window renderer and by the software renderer used headless.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Decodes PNG bytes into a texture; 0 when the bytes are not a picture.
    virtual TextureId CreateTexture(std::span<const std::uint8_t> png) = 0;
    // A texture of pixels decoded already (RGBA, four bytes a pixel, rows top
    // down): nothing is decoded on the caller's thread. 0 when the sizes do
    // not agree or the renderer cannot make it.
    virtual TextureId CreateTextureFromPixels(int /*width*/, int /*height*/,
                                              std::span<const std::uint8_t> /*rgba*/) {
        return 0;
    }
    // Size in pixels of a texture, {0,0} for an unknown id.
    virtual Vec2 TextureSize(TextureId id) const = 0;
    // Frees a texture; its id then draws as a plain rectangle. Unknown ids are ignored.
    virtual void DestroyTexture(TextureId /*id*/) {}
    // Loads a TrueType font from bytes; 0 on failure (the default font is used).
    virtual FontId CreateFont(std::span<const std::uint8_t> ttf) = 0;
    // Width in world units of one line of text at the given line height.
    virtual float MeasureText(FontId font, const std::string& utf8, float lineHeight) = 0;
    // Size in world units of the block a text draws: its widest line and the
    // height of all its lines; maxWidth > 0 wraps as drawing does. A renderer
    // without it answers one line of MeasureText, kLineBox line heights tall.
    virtual Vec2 MeasureTextBlock(FontId font, const std::string& utf8, float lineHeight,
                                  float /*maxWidth*/) {
        return {MeasureText(font, utf8, lineHeight), utf8.empty() ? 0 : lineHeight * kLineBox};
    }
    // Height of a line's box in line heights (DejaVu Sans: ascent plus descent).
    static constexpr float kLineBox = 1.17f;
    // Draws one frame and presents it.
    virtual void Render(const DrawList& list) = 0;
    // Writes the last rendered frame to a PNG file; false on failure.
    virtual bool SaveFramePng(const std::string& path) = 0;
    // The last rendered frame as the bytes of a PNG file; empty on failure
    // or when the renderer keeps no frame.
    virtual std::vector<std::uint8_t> FramePng() { return {}; }
};

// Effects and music. The headless implementation is silent.
using ClipId = std::uint32_t;  // 0 = none

class Audio {
  public:
    virtual ~Audio() = default;
    // Decodes WAV/OGG bytes; 0 on failure.
    virtual ClipId CreateClip(std::span<const std::uint8_t> bytes) = 0;
    // Plays an effect once; effects may overlap.
    virtual void PlayEffect(ClipId clip) = 0;
    // Starts the looping music source with this clip (replacing any).
    virtual void PlayMusic(ClipId clip) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    // 0..1
    virtual void SetMusicVolume(float volume) = 0;
    // 0..1, for effects played from now on; a backend without it ignores it.
    virtual void SetEffectVolume(float /*volume*/) {}
};

// A window (or none) that pumps events once per frame.
class Window {
  public:
    virtual ~Window() = default;
    // Gathers this frame's input; the camera maps pixels to world units.
    virtual InputFrame PollInput(const Camera& camera) = 0;
    // Pixel size of the drawable area.
    virtual Vec2 PixelSize() const = 0;
    // Puts the window on screen; the app calls it once, just before it
    // presents its first frame, so nothing unfinished is ever shown.
    virtual void Show() {}
};

}  // namespace engine
