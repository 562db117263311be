#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Backend.h"
#include "engine/media/PictureAtlas.h"
#include "engine/media/QuadBatch.h"
#include "engine/media/SdlHandles.h"
#include "engine/media/TextPainter.h"
#include "engine/media/Viewport.h"

namespace engine {

class SdlWindow;

struct RendererOptions {
    std::string defaultFontPath;         // empty = DejaVu Sans from the system fonts
    std::size_t textCacheEntries = 512;  // rendered texts kept between frames
    bool vsync = true;                   // window renderers only
    int atlasPageSize = 1024;            // pixels; pictures share pages so frames batch
};

// One pixel of a rendered frame.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

// Draws DrawLists with an SDL_Renderer: hardware accelerated with vsync for a
// window, or the software rasteriser over a fixed-size surface for headless
// runs (no display needed). Items are drawn in stable order of `order` inside
// the letterboxed design view; the bars are black. Pictures share atlas pages
// (PictureAtlas) and texts are rendered once and cached (TextPainter), so a
// steady frame only draws what it has; runs of items that share a texture go
// to SDL as one geometry call.
class SdlRenderer final : public Renderer {
  public:
    // Renderer for a window. Throws std::runtime_error when SDL has none.
    static std::unique_ptr<SdlRenderer> ForWindow(SdlWindow& window,
                                                  const RendererOptions& options = {});
    // Offscreen software renderer of width x height pixels. Throws std::runtime_error on failure.
    static std::unique_ptr<SdlRenderer> Software(int width, int height,
                                                 const RendererOptions& options = {});
    ~SdlRenderer() override;

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId CreateTexture(std::span<const std::uint8_t> png) override;
    TextureId CreateTextureFromPixels(int width, int height,
                                      std::span<const std::uint8_t> rgba) override;
    Vec2 TextureSize(TextureId id) const override;
    void DestroyTexture(TextureId id) override;
    FontId CreateFont(std::span<const std::uint8_t> ttf) override;
    float MeasureText(FontId font, const std::string& utf8, float lineHeight) override;
    Vec2 MeasureTextBlock(FontId font, const std::string& utf8, float lineHeight,
                          float maxWidth) override;
    void Render(const DrawList& list) override;
    bool SaveFramePng(const std::string& path) override;
    std::vector<std::uint8_t> FramePng() override;

    // Colour of a pixel of the last frame; transparent black outside it or before any frame.
    Rgba8 ReadPixel(int x, int y);
    // Pixel size of what the renderer draws into.
    Vec2 OutputSize() const;
    // The letterboxed design view of the current output.
    Viewport CurrentViewport(const Camera& camera) const;
    // Name of SDL's render driver ("opengl", "software", ...).
    std::string DriverName() const;
    std::size_t CachedTextCount() const { return text_.CachedCount(); }
    // Geometry calls the last frame took: one per run of items sharing a texture.
    std::size_t DrawCallsLastFrame() const { return batch_.Calls(); }

  private:
    struct TextureSlot {
        TexturePtr own;                  // set for pictures too big for a page
        SDL_Texture* texture = nullptr;  // what to draw with: `own` or an atlas page
        SDL_FRect uv{0, 0, 1, 1};        // the picture's part of `texture`
        int width = 0;
        int height = 0;
    };

    SdlRenderer(SurfacePtr target, RendererPtr renderer, const RendererOptions& options,
                bool keepsLastList);
    void Draw(const DrawList& list);
    void DrawSprite(const SpriteDraw& sprite, const Viewport& view, const Camera& camera);
    SurfacePtr Capture();
    // A texture of a decoded picture, in the atlas when it fits a page.
    TextureId AddPicture(SDL_Surface* decoded);

    SurfacePtr target_;  // software output; freed after the renderer that draws into it
    RendererPtr renderer_;
    PictureAtlas atlas_;
    TextPainter text_;
    std::vector<TextureSlot> textures_;     // id - 1
    std::vector<std::uint32_t> drawOrder_;  // reused every frame
    QuadBatch batch_;
    bool keepsLastList_;  // window renderers redraw the last list to read it back
    DrawList lastList_;
    bool hasFrame_ = false;
};

}  // namespace engine
