#include "engine/media/TextPainter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/log/Log.h"
#include "engine/media/PixelUnits.h"

namespace engine {

namespace {

// Text bigger than this is drawn at this size and stretched: a huge surface
// per string would cost more than it shows.
constexpr int kMaxTextPixels = 512;
// Opened faces kept before they are all closed and reopened on demand
// (resizing the window walks through many sizes).
constexpr std::size_t kMaxOpenFaces = 64;
// Rendered texts share pages of their own: they come and go, so those pages are
// wiped and refilled when full instead of growing.
constexpr int kTextPageSize = 1024;
constexpr std::size_t kMaxTextPages = 2;
constexpr int kMaxAtlasTextWidth = 1024 - 2 * kPageGap;
constexpr int kMaxAtlasTextHeight = 256;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How a text of some line height lands on the pixels of a view.
struct TextPixels {
    float ppu = 0;         // pixels per world unit
    int size = 0;          // font pixel size it is rendered at (capped)
    float stretch = 1;     // drawn size / rendered size: above the cap it is stretched
    int wrap = 0;          // wrap width in rendered pixels; 0 = none
    bool visible = false;  // something to render at all
};

TextPixels PixelsOf(float lineHeight, float maxWidth, const Viewport& view, const Camera& camera) {
    TextPixels t;
    t.ppu = PixelsPerUnit(view, camera);
    const float wanted = lineHeight * t.ppu;
    t.size = Pixels(wanted, kMaxTextPixels);
    if (t.size < 1 || !(t.ppu > 0) || wanted > kMaxTextPixels * 8) {
        return t;  // invisible, or many screens tall
    }
    t.stretch = wanted / static_cast<float>(t.size);
    t.wrap =
        maxWidth > 0 ? std::max(1, Pixels(maxWidth * t.ppu / t.stretch, kMaxTextPixels * 64)) : 0;
    t.visible = true;
    return t;
}

// Texts with line breaks are rendered as wrapped blocks (wrap 0 breaks only there).
bool HasLines(const std::string& utf8, int wrap) {
    return wrap > 0 || utf8.find('\n') != std::string::npos;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, const std::string& defaultFontPath,
                         std::size_t cacheEntries, int pageSize)
    : renderer_(renderer), pageSize_(pageSize), texts_(cacheEntries) {
    const std::string path = defaultFontPath.empty() ? NUX_DEFAULT_FONT_PATH : defaultFontPath;
    defaultFont_ = ReadFile(path);
    if (defaultFont_.empty()) {
        Log::Warning("renderer", "default font ", path,
                     " cannot be read; texts of font 0 are not drawn");
    }
}

FontId TextPainter::CreateFont(std::span<const std::uint8_t> ttf) {
    if (ttf.empty()) {
        return 0;
    }
    std::vector<std::uint8_t> bytes(ttf.begin(), ttf.end());
    SDL_RWops* rw = ReadOnlyMemory(bytes);
    FontPtr probe(rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr);
    if (!probe) {
        return 0;
    }
    fontBytes_.push_back(std::move(bytes));
    return static_cast<FontId>(fontBytes_.size());
}

TTF_Font* TextPainter::FontAt(FontId font, int pixelSize) {
    const auto key = std::make_pair(font, pixelSize);
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second.get();
    }
    const std::vector<std::uint8_t>* bytes = &defaultFont_;
    if (font != 0 && font <= fontBytes_.size()) {
        bytes = &fontBytes_[font - 1];
    }
    if (bytes->empty()) {
        if (!warnedNoFont_) {
            Log::Warning("renderer", "no font to draw text with");
            warnedNoFont_ = true;
        }
        return nullptr;
    }
    if (fonts_.size() >= kMaxOpenFaces) {
        fonts_.clear();
    }
    SDL_RWops* rw = ReadOnlyMemory(*bytes);
    FontPtr face(rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr);
    if (!face) {
        return nullptr;
    }
    return fonts_.emplace(key, std::move(face)).first->second.get();
}

float TextPainter::MeasureLine(FontId font, const std::string& utf8, float lineHeight,
                               const Viewport& view, const Camera& camera) {
    const TextPixels px = PixelsOf(lineHeight, 0, view, camera);
    if (utf8.empty() || !px.visible) {
        return 0;
    }
    TTF_Font* face = FontAt(font, px.size);
    int w = 0;
    int h = 0;
    if (!face || TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) {
        return 0;
    }
    // Measured at the drawn size, then scaled back if the size was capped.
    return static_cast<float>(w) * px.stretch / px.ppu;
}

Vec2 TextPainter::MeasureBlock(FontId font, const std::string& utf8, float lineHeight,
                               float maxWidth, const Viewport& view, const Camera& camera) {
    const TextPixels px = PixelsOf(lineHeight, maxWidth, view, camera);
    if (utf8.empty() || !px.visible) {
        return {0, 0};
    }
    int w = 0;
    int h = 0;
    if (!HasLines(utf8, px.wrap)) {
        TTF_Font* face = FontAt(font, px.size);
        if (!face || TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) {
            return {0, 0};
        }
    } else {
        // A wrapped block's size is known once it is rendered; drawing it then hits the cache.
        // Outside a frame nothing is queued, so the pages may start over without a batch.
        TextDraw block;
        block.font = font;
        block.utf8 = utf8;
        const TextCache::Entry* rendered = Rendered(block, px.size, px.wrap, nullptr);
        if (!rendered) {
            return {0, 0};
        }
        w = rendered->width;
        h = rendered->height;
    }
    return {static_cast<float>(w) * px.stretch / px.ppu,
            static_cast<float>(h) * px.stretch / px.ppu};
}

bool TextPainter::Place(SDL_Surface* text, TextCache::Entry& entry, QuadBatch* batch) {
    const int size = std::min(pageSize_, kTextPageSize);
    if (text->w > kMaxAtlasTextWidth || text->h > kMaxAtlasTextHeight ||
        text->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    std::optional<PageRect> placed;
    AtlasPage* page = nullptr;
    for (AtlasPage& p : pages_) {
        if ((placed = p.packer.Place(text->w, text->h))) {
            page = &p;
            break;
        }
    }
    if (!page && pages_.size() < kMaxTextPages) {
        if (std::optional<AtlasPage> fresh = MakeAtlasPage(renderer_, size, false)) {
            pages_.push_back(std::move(*fresh));
            page = &pages_.back();
            placed = page->packer.Place(text->w, text->h);
        }
    }
    if (!page && !pages_.empty()) {
        // Start over: what this frame queued so far goes out first, then every cached
        // text is forgotten and rendered again when next drawn.
        if (batch) {
            batch->Flush(renderer_);
        }
        texts_.Clear();
        for (AtlasPage& p : pages_) {
            ClearAtlasPage(p.texture.get(), size);
            p.packer = ShelfPacker(size, kPageGap);
        }
        page = &pages_.front();
        placed = page->packer.Place(text->w, text->h);
    }
    if (!page || !placed) {
        return false;
    }
    const SDL_Rect rect{placed->x, placed->y, placed->w, placed->h};
    if (SDL_UpdateTexture(page->texture.get(), &rect, text->pixels, text->pitch) != 0) {
        return false;
    }
    const float s = static_cast<float>(size);
    entry.page = page->texture.get();
    entry.uv = {placed->x / s, placed->y / s, placed->w / s, placed->h / s};
    return true;
}

const TextCache::Entry* TextPainter::Rendered(const TextDraw& text, int pixelSize, int wrapPixels,
                                              QuadBatch* batch) {
    // Alignment changes the picture only for blocks of lines; one line is placed by the anchor.
    const bool lines = HasLines(text.utf8, wrapPixels);
    const int align = lines ? static_cast<int>(text.align) : 0;
    const TextKey key{text.font, pixelSize, wrapPixels, align, text.utf8};
    if (const TextCache::Entry* hit = texts_.Find(key)) {
        return hit;
    }
    TextCache::Entry entry;
    if (TTF_Font* face = FontAt(text.font, pixelSize)) {
        const SDL_Color white{255, 255, 255, 255};
        SurfacePtr surface;
        if (lines) {
            TTF_SetFontWrappedAlign(face, text.align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                                          : text.align == TextAlign::Right
                                              ? TTF_WRAPPED_ALIGN_RIGHT
                                              : TTF_WRAPPED_ALIGN_CENTER);
            surface.reset(TTF_RenderUTF8_Blended_Wrapped(face, text.utf8.c_str(), white,
                                                         static_cast<std::uint32_t>(wrapPixels)));
        } else {
            surface.reset(TTF_RenderUTF8_Blended(face, text.utf8.c_str(), white));
        }
        if (surface) {
            entry.width = surface->w;
            entry.height = surface->h;
            if (!Place(surface.get(), entry, batch)) {
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                if (entry.texture) {
                    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                }
            }
        }
    }
    // A text that failed to render is remembered too, so it is not retried every frame.
    return texts_.Insert(key, std::move(entry));
}

void TextPainter::Draw(const TextDraw& text, const Viewport& view, const Camera& camera,
                       QuadBatch& batch) {
    if (text.utf8.empty() || !(text.color.a > 0)) {
        return;
    }
    const TextPixels px = PixelsOf(text.lineHeight, text.maxWidth, view, camera);
    if (!px.visible) {
        return;
    }
    const TextCache::Entry* rendered = Rendered(text, px.size, px.wrap, &batch);
    if (!rendered || !rendered->Drawn()) {
        return;
    }
    const float w = static_cast<float>(rendered->width) * px.stretch;
    const float h = static_cast<float>(rendered->height) * px.stretch;
    const Vec2 a = WorldToPixel(view, camera, text.anchor);
    float x = a.x - w * 0.5f;
    if (text.align == TextAlign::Left) {
        x = a.x;
    } else if (text.align == TextAlign::Right) {
        x = a.x - w;
    }
    const SDL_FRect dst{x, a.y - h * 0.5f, w, h};
    if (!(dst.x + w >= view.x && dst.x <= view.x + view.width && dst.y + h >= view.y &&
          dst.y <= view.y + view.height)) {
        return;  // off the view (or not a number)
    }
    const SDL_Color color{Channel(text.color.r), Channel(text.color.g), Channel(text.color.b),
                          Channel(text.color.a)};
    batch.Add(renderer_, rendered->Drawn(), dst, 0, color, rendered->uv);
}

}  // namespace engine
