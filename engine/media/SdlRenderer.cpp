#include "engine/media/SdlRenderer.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "engine/media/SdlWindow.h"

namespace engine {

namespace {

// Text bigger than this is drawn at this size and stretched: a huge surface
// per string would cost more than it shows.
constexpr int kMaxTextPixels = 512;
// Opened faces kept before they are all closed and reopened on demand
// (resizing the window walks through many sizes).
constexpr std::size_t kMaxOpenFaces = 64;

// Colour channel 0..1 -> 0..255; NaN counts as 0.
std::uint8_t Channel(float v) {
    if (!(v > 0)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

// Whole pixels for a size, 0 for NaN or negative, at most `max` (no float-to-int overflow).
int Pixels(float v, int max) {
    if (!(v > 0)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(v, static_cast<float>(max))));
}

// Pictures larger than this on either side get a texture of their own.
constexpr int kMaxAtlasPicture = 512;
// Transparent pixels between pictures of a page, so filtering never mixes two.
constexpr int kPageGap = 2;
// Rendered texts share pages of their own: they come and go, so those pages are
// wiped and refilled when full instead of growing.
constexpr int kTextPageSize = 1024;
constexpr std::size_t kMaxTextPages = 2;
constexpr int kMaxAtlasTextWidth = 1024 - 2 * kPageGap;
constexpr int kMaxAtlasTextHeight = 256;

// Larger than any real sprite; beyond this SDL's integer rasterisers could overflow.
constexpr float kMaxSpritePixels = 1 << 20;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// GL drivers that rasterise on the CPU (Mesa's, under Xvfb or without a GPU)
// allocate and free 64 KB blocks many times a frame; with glibc's default trim
// threshold each free hands the heap top back to the kernel and the next
// allocation faults it in again, which doubles the frame's CPU. Keeping the
// top of the heap costs a few megabytes.
void KeepHeapTop() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SdlWindow& window,
                                                    const RendererOptions& options) {
    std::uint32_t flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    RendererPtr renderer(SDL_CreateRenderer(window.Handle(), -1, flags));
    if (!renderer) {
        // No GPU driver: the window still works with SDL's software renderer.
        renderer.reset(SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        Fail("cannot create a renderer for the window");
    }
    KeepHeapTop();
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(nullptr, std::move(renderer), options, true));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Software(int width, int height,
                                                   const RendererOptions& options) {
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("software renderer needs a positive size");
    }
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Fail("cannot create the frame surface");
    }
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        Fail("cannot create the software renderer");
    }
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(std::move(target), std::move(renderer), options, false));
}

SdlRenderer::SdlRenderer(SurfacePtr target, RendererPtr renderer, const RendererOptions& options,
                         bool keepsLastList)
    : target_(std::move(target)),
      renderer_(std::move(renderer)),
      texts_(options.textCacheEntries),
      keepsLastList_(keepsLastList) {
    // Card art is scaled on every frame; linear filtering keeps it smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);

    SDL_RendererInfo info{};
    pageSize_ = options.atlasPageSize;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.max_texture_width > 0) {
        pageSize_ = std::min({pageSize_, info.max_texture_width, info.max_texture_height});
    }
    AddPage();  // plain rectangles sample its white patch from the first frame on

    const std::string fontPath =
        options.defaultFontPath.empty() ? NUX_DEFAULT_FONT_PATH : options.defaultFontPath;
    defaultFont_ = ReadFile(fontPath);
    if (defaultFont_.empty()) {
        std::fprintf(stderr,
                     "renderer: default font %s cannot be read; texts of font 0 are not drawn\n",
                     fontPath.c_str());
    }
}

SdlRenderer::~SdlRenderer() = default;

TextureId SdlRenderer::CreateTexture(std::span<const std::uint8_t> png) {
    SDL_RWops* rw = ReadOnlyMemory(png);
    if (!rw) {
        return 0;
    }
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded) {
        return 0;
    }
    SurfacePtr picture(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!picture) {
        return 0;
    }
    TextureSlot slot;
    slot.width = picture->w;
    slot.height = picture->h;
    if (!PlaceInAtlas(picture.get(), slot)) {
        slot.own.reset(SDL_CreateTextureFromSurface(renderer_.get(), picture.get()));
        if (!slot.own) {
            return 0;
        }
        SDL_SetTextureBlendMode(slot.own.get(), SDL_BLENDMODE_BLEND);
        slot.texture = slot.own.get();
    }
    textures_.push_back(std::move(slot));
    return static_cast<TextureId>(textures_.size());
}

namespace {

// New textures hold whatever memory held; the gaps between pictures must be transparent.
void ClearPage(SDL_Texture* texture, int size) {
    constexpr int kRows = 64;
    const std::vector<std::uint32_t> clear(static_cast<std::size_t>(size) * kRows, 0);
    for (int y = 0; y < size; y += kRows) {
        const SDL_Rect strip{0, y, size, std::min(kRows, size - y)};
        SDL_UpdateTexture(texture, &strip, clear.data(), size * 4);
    }
}

}  // namespace

std::optional<SdlRenderer::Page> SdlRenderer::MakePage(int size, bool whitePatch) {
    if (size < 64) {
        return std::nullopt;
    }
    TexturePtr texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, size, size));
    if (!texture) {
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ClearPage(texture.get(), size);
    Page page{std::move(texture), ShelfPacker(size, kPageGap), {}};
    if (whitePatch) {
        const auto patch = page.packer.Place(4, 4);
        std::uint32_t white[16];
        std::fill(std::begin(white), std::end(white), 0xFFFFFFFFu);
        const SDL_Rect rect{patch->x, patch->y, 4, 4};
        SDL_UpdateTexture(page.texture.get(), &rect, white, 16);
        // The patch's centre: every filtered sample there is white.
        const float s = static_cast<float>(size);
        page.white = {(patch->x + 2) / s, (patch->y + 2) / s, 0, 0};
    }
    return page;
}

bool SdlRenderer::AddPage() {
    std::optional<Page> page = MakePage(pageSize_, true);
    if (!page) {
        return false;
    }
    pages_.push_back(std::move(*page));
    return true;
}

bool SdlRenderer::PlaceText(SDL_Surface* text, TextCache::Entry& entry) {
    const int size = std::min(pageSize_, kTextPageSize);
    if (text->w > kMaxAtlasTextWidth || text->h > kMaxAtlasTextHeight ||
        text->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    std::optional<PageRect> placed;
    Page* page = nullptr;
    for (Page& p : textPages_) {
        if ((placed = p.packer.Place(text->w, text->h))) {
            page = &p;
            break;
        }
    }
    if (!page && textPages_.size() < kMaxTextPages) {
        if (std::optional<Page> fresh = MakePage(size, false)) {
            textPages_.push_back(std::move(*fresh));
            page = &textPages_.back();
            placed = page->packer.Place(text->w, text->h);
        }
    }
    if (!page && !textPages_.empty()) {
        // Start over: what this frame queued so far goes out first, then every cached
        // text is forgotten and rendered again when next drawn.
        batch_.Flush(renderer_.get());
        texts_.Clear();
        for (Page& p : textPages_) {
            ClearPage(p.texture.get(), size);
            p.packer = ShelfPacker(size, kPageGap);
        }
        page = &textPages_.front();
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

bool SdlRenderer::PlaceInAtlas(SDL_Surface* picture, TextureSlot& slot) {
    if (picture->w > kMaxAtlasPicture || picture->h > kMaxAtlasPicture) {
        return false;
    }
    std::optional<PageRect> placed;
    Page* page = nullptr;
    for (Page& p : pages_) {
        if ((placed = p.packer.Place(picture->w, picture->h))) {
            page = &p;
            break;
        }
    }
    if (!page) {
        if (!AddPage() || !(placed = pages_.back().packer.Place(picture->w, picture->h))) {
            return false;
        }
        page = &pages_.back();
    }
    const SDL_Rect rect{placed->x, placed->y, placed->w, placed->h};
    if (SDL_UpdateTexture(page->texture.get(), &rect, picture->pixels, picture->pitch) != 0) {
        return false;
    }
    slot.texture = page->texture.get();
    // Half a texel in from each edge, so filtering never reaches the gap around the picture.
    const float size = static_cast<float>(pageSize_);
    slot.uv = {(placed->x + 0.5f) / size, (placed->y + 0.5f) / size, (placed->w - 1) / size,
               (placed->h - 1) / size};
    return true;
}

const SdlRenderer::Page* SdlRenderer::PageForPlainRect() const {
    if (pages_.empty()) {
        return nullptr;
    }
    const SDL_Texture* queued = batch_.Texture();
    for (const Page& page : pages_) {
        if (page.texture.get() == queued) {
            return &page;
        }
    }
    return &pages_.front();
}

Vec2 SdlRenderer::TextureSize(TextureId id) const {
    if (id == 0 || id > textures_.size() || !textures_[id - 1].texture) {
        return {};  // a destroyed picture's part of its page stays unused
    }
    const TextureSlot& slot = textures_[id - 1];
    return {static_cast<float>(slot.width), static_cast<float>(slot.height)};
}

void SdlRenderer::DestroyTexture(TextureId id) {
    if (id != 0 && id <= textures_.size()) {
        textures_[id - 1] = TextureSlot{};
    }
}

FontId SdlRenderer::CreateFont(std::span<const std::uint8_t> ttf) {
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

TTF_Font* SdlRenderer::FontAt(FontId font, int pixelSize) {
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
            std::fprintf(stderr, "renderer: no font to draw text with\n");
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

namespace {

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

float SdlRenderer::MeasureText(FontId font, const std::string& utf8, float lineHeight) {
    const Camera camera;
    const TextPixels px = PixelsOf(lineHeight, 0, CurrentViewport(camera), camera);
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

Vec2 SdlRenderer::MeasureTextBlock(FontId font, const std::string& utf8, float lineHeight,
                                   float maxWidth) {
    const Camera camera;
    const TextPixels px = PixelsOf(lineHeight, maxWidth, CurrentViewport(camera), camera);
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
        TextDraw block;
        block.font = font;
        block.utf8 = utf8;
        const TextCache::Entry* rendered = RenderedText(block, px.size, px.wrap);
        if (!rendered) {
            return {0, 0};
        }
        w = rendered->width;
        h = rendered->height;
    }
    return {static_cast<float>(w) * px.stretch / px.ppu,
            static_cast<float>(h) * px.stretch / px.ppu};
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Viewport SdlRenderer::CurrentViewport(const Camera& camera) const {
    return FitViewport(OutputSize(), camera.designAspect);
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) {
        return "unknown";
    }
    return info.name;
}

void SdlRenderer::Render(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(renderer_.get());
    if (keepsLastList_) {
        lastList_ = list;  // reuses the copy's storage from frame to frame
    }
    hasFrame_ = true;
}

namespace {

// The pixels of a world clip box inside the view's; false when nothing is left.
bool ClipToItem(const Rect& world, const Viewport& view, const Camera& camera,
                const SDL_Rect& viewClip, SDL_Rect& out) {
    const Vec2 a = WorldToPixel(view, camera, {world.min.x, world.max.y});
    const Vec2 b = WorldToPixel(view, camera, {world.max.x, world.min.y});
    if (!(a.x <= b.x) || !(a.y <= b.y)) {
        return false;  // empty, or not a number
    }
    const auto edge = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, -1e6f, 1e6f)));
    };
    const SDL_Rect box{edge(a.x), edge(a.y), edge(b.x) - edge(a.x), edge(b.y) - edge(a.y)};
    return SDL_IntersectRect(&box, &viewClip, &out) == SDL_TRUE;
}

}  // namespace

void SdlRenderer::Draw(const DrawList& list) {
    SDL_Renderer* r = renderer_.get();
    const Viewport view = CurrentViewport(list.camera);

    const SDL_Rect clip{
        static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
        static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height))};
    const Vec2 output = OutputSize();
    const bool bars = clip.x > 0 || clip.y > 0 || clip.w < static_cast<int>(output.x) ||
                      clip.h < static_cast<int>(output.y);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    if (bars) {
        // Black bars first, then the view's own background: two fills only when needed.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    SDL_SetRenderDrawColor(r, Channel(list.clear.r), Channel(list.clear.g), Channel(list.clear.b),
                           Channel(list.clear.a));
    if (bars) {
        SDL_RenderFillRect(r, &clip);
    } else {
        SDL_RenderClear(r);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r, &clip);

    // Sorting by (order, index) is a stable sort that needs no scratch buffer.
    drawOrder_.resize(list.items.size());
    for (std::uint32_t i = 0; i < drawOrder_.size(); ++i) {
        drawOrder_[i] = i;
    }
    std::sort(drawOrder_.begin(), drawOrder_.end(), [&list](std::uint32_t a, std::uint32_t b) {
        const int oa = list.items[a].order;
        const int ob = list.items[b].order;
        return oa != ob ? oa < ob : a < b;
    });

    batch_.ResetCount();
    SDL_Rect current = clip;  // the clip rectangle SDL has now
    for (const std::uint32_t i : drawOrder_) {
        const DrawItem& item = list.items[i];
        SDL_Rect wanted = clip;
        if (item.clipped && !ClipToItem(item.clip, view, list.camera, clip, wanted)) {
            continue;  // clipped away entirely
        }
        if (!SDL_RectEquals(&wanted, &current)) {
            batch_.Flush(r);  // queued quads keep the clip they were queued under
            SDL_RenderSetClipRect(r, &wanted);
            current = wanted;
        }
        if (item.kind == DrawItem::Kind::Sprite) {
            DrawSprite(item.sprite, view, list.camera);
        } else {
            DrawText(item.text, view, list.camera);
        }
    }
    batch_.Flush(r);
    SDL_RenderSetClipRect(r, nullptr);
}

void SdlRenderer::DrawSprite(const SpriteDraw& sprite, const Viewport& view, const Camera& camera) {
    if (!(sprite.tint.a > 0)) {
        return;
    }
    const float ppu = PixelsPerUnit(view, camera);
    const float w = sprite.size.x * ppu;
    const float h = sprite.size.y * ppu;
    if (!(w > 0) || !(h > 0) || w > kMaxSpritePixels || h > kMaxSpritePixels ||
        !std::isfinite(sprite.rotationDeg)) {
        return;
    }
    const Vec2 c = WorldToPixel(view, camera, sprite.center);
    // Whatever the turn, the sprite stays within this distance of its centre.
    const float reach = 0.5f * std::hypot(w, h);
    if (!(c.x + reach >= view.x && c.x - reach <= view.x + view.width && c.y + reach >= view.y &&
          c.y - reach <= view.y + view.height)) {
        return;  // off the view (or not a number): nothing to draw
    }
    const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    const SDL_Color color{Channel(sprite.tint.r), Channel(sprite.tint.g), Channel(sprite.tint.b),
                          Channel(sprite.tint.a)};
    if (sprite.texture != 0 && sprite.texture <= textures_.size() &&
        textures_[sprite.texture - 1].texture) {
        const TextureSlot& slot = textures_[sprite.texture - 1];
        batch_.Add(renderer_.get(), slot.texture, dst, sprite.rotationDeg, color, slot.uv);
    } else if (const Page* page = PageForPlainRect()) {
        batch_.Add(renderer_.get(), page->texture.get(), dst, sprite.rotationDeg, color,
                   page->white);
    } else {
        batch_.Add(renderer_.get(), nullptr, dst, sprite.rotationDeg, color);
    }
}

const TextCache::Entry* SdlRenderer::RenderedText(const TextDraw& text, int pixelSize,
                                                  int wrapPixels) {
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
            if (!PlaceText(surface.get(), entry)) {
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
                if (entry.texture) {
                    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                }
            }
        }
    }
    // A text that failed to render is remembered too, so it is not retried every frame.
    return texts_.Insert(key, std::move(entry));
}

void SdlRenderer::DrawText(const TextDraw& text, const Viewport& view, const Camera& camera) {
    if (text.utf8.empty() || !(text.color.a > 0)) {
        return;
    }
    const TextPixels px = PixelsOf(text.lineHeight, text.maxWidth, view, camera);
    if (!px.visible) {
        return;
    }
    const TextCache::Entry* rendered = RenderedText(text, px.size, px.wrap);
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
    batch_.Add(renderer_.get(), rendered->Drawn(), dst, 0, color, rendered->uv);
}

SurfacePtr SdlRenderer::Capture() {
    if (!hasFrame_) {
        return nullptr;
    }
    if (target_) {
        return SurfacePtr(SDL_ConvertSurfaceFormat(target_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // A presented back buffer is undefined, so draw the last frame again and read it before
    // it is shown.
    Draw(lastList_);
    const Vec2 size = OutputSize();
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGBA32));
    if (!frame || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       frame->pixels, frame->pitch) != 0) {
        return nullptr;
    }
    return frame;
}

Rgba8 SdlRenderer::ReadPixel(int x, int y) {
    if (!hasFrame_) {
        return {};
    }
    if (target_) {
        if (x < 0 || y < 0 || x >= target_->w || y >= target_->h) {
            return {};
        }
        const auto* row = static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch;
        std::uint32_t value = 0;
        std::memcpy(&value, row + x * 4, sizeof value);
        Rgba8 p;
        SDL_GetRGBA(value, target_->format, &p.r, &p.g, &p.b, &p.a);
        return p;
    }
    SurfacePtr frame = Capture();
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) {
        return {};
    }
    const auto* px = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
}

bool SdlRenderer::SaveFramePng(const std::string& path) {
    SurfacePtr frame = Capture();
    if (!frame) {
        return false;
    }
    if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
        std::fprintf(stderr, "renderer: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
