#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DrawList.h"
#include "engine/media/AtlasPage.h"
#include "engine/media/QuadBatch.h"
#include "engine/media/SdlHandles.h"
#include "engine/media/TextCache.h"
#include "engine/media/Viewport.h"

namespace engine {

// The text side of the SDL renderer: fonts, rendered texts and their pages,
// measuring and drawing. A text is rendered once per (font, pixel size, wrap,
// alignment of lines, string) in white, kept in an LRU cache, packed into one
// of two text pages of its own and tinted when drawn; when both pages are full
// every cached text is dropped and the pages start over (a frame's texts
// always fit). Above 512 pixels a text is rendered at 512 and stretched.
class TextPainter {
  public:
    // `defaultFontPath` empty: DejaVu Sans from the system fonts. A font that
    // cannot be read is logged; texts of font 0 are then not drawn.
    TextPainter(SDL_Renderer* renderer, const std::string& defaultFontPath,
                std::size_t cacheEntries, int pageSize);

    // Loads a TrueType font from bytes; 0 when they are not one.
    FontId CreateFont(std::span<const std::uint8_t> ttf);
    // Width in world units of one line drawn in this view.
    float MeasureLine(FontId font, const std::string& utf8, float lineHeight, const Viewport& view,
                      const Camera& camera);
    // Widest line and height in world units of the block drawn in this view.
    Vec2 MeasureBlock(FontId font, const std::string& utf8, float lineHeight, float maxWidth,
                      const Viewport& view, const Camera& camera);
    // Queues a text's quad on the batch (the batch may be flushed first when
    // the text pages start over).
    void Draw(const TextDraw& text, const Viewport& view, const Camera& camera, QuadBatch& batch);
    std::size_t CachedCount() const { return texts_.Size(); }

  private:
    TTF_Font* FontAt(FontId font, int pixelSize);
    const TextCache::Entry* Rendered(const TextDraw& text, int pixelSize, int wrapPixels,
                                     QuadBatch* batch);
    // Packs a rendered text into a text page; false when it needs a texture of its own.
    bool Place(SDL_Surface* text, TextCache::Entry& entry, QuadBatch* batch);

    SDL_Renderer* renderer_;
    int pageSize_;
    std::vector<std::uint8_t> defaultFont_;
    std::vector<std::vector<std::uint8_t>> fontBytes_;  // id - 1; fonts read from these bytes
    std::map<std::pair<FontId, int>, FontPtr> fonts_;   // opened faces by (font, pixel size)
    TextCache texts_;
    std::vector<AtlasPage> pages_;
    bool warnedNoFont_ = false;
};

}  // namespace engine
