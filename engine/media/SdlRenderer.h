#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/Backend.h"
#include "engine/media/QuadBatch.h"
#include "engine/media/SdlHandles.h"
#include "engine/media/ShelfPacker.h"
#include "engine/media/TextCache.h"
#include "engine/media/Viewport.h"

namespace engine {

class SdlWindow;

struct RendererOptions {
    std::string defaultFontPath;         // empty = DejaVu Sans from the system fonts
    std::size_t textCacheEntries = 512;  // rendered texts kept between frames
    bool vsync = true;                   // window renderers only
    int atlasPageSize = 2048;            // pixels; pictures share pages so frames batch
};

// One pixel of a rendered frame.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

// Draws DrawLists with an SDL_Renderer: hardware accelerated with vsync for a
// window, or the software rasteriser over a fixed-size surface for headless
// runs (no display needed). Items are drawn in stable order of `order` inside
// the letterboxed design view; the bars are black. Texts are rendered once
// per (font, pixel size, wrap, string) and kept in an LRU cache, so a steady
// frame only draws cached textures. Runs of items that share a texture go to
// SDL as one geometry call.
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
    Vec2 TextureSize(TextureId id) const override;
    void DestroyTexture(TextureId id) override;
    FontId CreateFont(std::span<const std::uint8_t> ttf) override;
    float MeasureText(FontId font, const std::string& utf8, float lineHeight) override;
    Vec2 MeasureTextBlock(FontId font, const std::string& utf8, float lineHeight,
                          float maxWidth) override;
    void Render(const DrawList& list) override;
    bool SaveFramePng(const std::string& path) override;

    // Colour of a pixel of the last frame; transparent black outside it or before any frame.
    Rgba8 ReadPixel(int x, int y);
    // Pixel size of what the renderer draws into.
    Vec2 OutputSize() const;
    // The letterboxed design view of the current output.
    Viewport CurrentViewport(const Camera& camera) const;
    // Name of SDL's render driver ("opengl", "software", ...).
    std::string DriverName() const;
    std::size_t CachedTextCount() const { return texts_.Size(); }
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

    // One atlas page: pictures packed side by side, plus a white patch that
    // plain rectangles sample, so they join the page's run of quads.
    struct Page {
        TexturePtr texture;
        ShelfPacker packer;
        SDL_FRect white{0, 0, 0, 0};
    };

    SdlRenderer(SurfacePtr target, RendererPtr renderer, const RendererOptions& options,
                bool keepsLastList);
    void Draw(const DrawList& list);
    void DrawSprite(const SpriteDraw& sprite, const Viewport& view, const Camera& camera);
    void DrawText(const TextDraw& text, const Viewport& view, const Camera& camera);
    const TextCache::Entry* RenderedText(const TextDraw& text, int pixelSize, int wrapPixels);
    TTF_Font* FontAt(FontId font, int pixelSize);
    std::optional<Page> MakePage(int size, bool whitePatch);
    bool AddPage();
    // Packs a rendered text into a text page; when they are full, all texts are
    // dropped and the pages start over (a frame's texts always fit).
    bool PlaceText(SDL_Surface* text, TextCache::Entry& entry);
    bool PlaceInAtlas(SDL_Surface* picture, TextureSlot& slot);
    // The page whose run is queued (else the first), for a plain rectangle to join.
    const Page* PageForPlainRect() const;
    SurfacePtr Capture();

    SurfacePtr target_;  // software output; freed after the renderer that draws into it
    RendererPtr renderer_;
    TexturePtr white_;                   // 1x1 white, stretched and tinted for untextured sprites
    std::vector<TextureSlot> textures_;  // id - 1
    std::vector<Page> pages_;
    std::vector<Page> textPages_;
    int pageSize_ = 0;
    std::vector<std::uint8_t> defaultFont_;
    std::vector<std::vector<std::uint8_t>> fontBytes_;  // id - 1; fonts read from these bytes
    std::map<std::pair<FontId, int>, FontPtr> fonts_;   // opened faces by (font, pixel size)
    TextCache texts_;
    std::vector<std::uint32_t> drawOrder_;  // reused every frame
    QuadBatch batch_;
    bool keepsLastList_;  // window renderers redraw the last list to read it back
    DrawList lastList_;
    bool hasFrame_ = false;
    bool warnedNoFont_ = false;
};

}  // namespace engine
