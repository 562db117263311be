#include "engine/media/SdlRenderer.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/media/GpuDrawing.h"
#include "engine/media/PixelUnits.h"
#include "engine/media/SdlWindow.h"

namespace engine {

namespace {

// Larger than any real sprite; beyond this SDL's integer rasterisers could overflow.
constexpr float kMaxSpritePixels = 1 << 20;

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

// Settings every texture made from now on must see (the atlas pages are made
// while the renderer is built).
RendererPtr Prepared(RendererPtr renderer) {
    // Card art is scaled on every frame; linear filtering keeps it smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return renderer;
}

// An OpenGL renderer whose OpenGL is a software rasteriser.
bool DrawsWithSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr && IsSoftwareGlRenderer(reinterpret_cast<const char*>(name));
}

// The atlas page size, no larger than the renderer's biggest texture.
int PageSizeFor(SDL_Renderer* renderer, int wanted) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
        return std::min({wanted, info.max_texture_width, info.max_texture_height});
    }
    return wanted;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SdlWindow& window,
                                                    const RendererOptions& options) {
    std::uint32_t flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Window* handle = window.Handle();
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;  // the player chose one
    RendererPtr renderer;
    if (named || (SDL_GetWindowFlags(handle) & SDL_WINDOW_OPENGL) != 0) {
        renderer.reset(SDL_CreateRenderer(handle, -1, flags));
        if (renderer && DrawsWithSoftwareGl(renderer.get())) {
            if (named) {
                KeepHeapTop();
            } else {
                renderer.reset();  // OpenGL without a card: SDL's own rasteriser is far cheaper
            }
        }
    }
    if (!renderer) {
        // Frames go to the display as they are, not through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(handle, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        Fail("cannot create a renderer for the window");
    }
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
      renderer_(Prepared(std::move(renderer))),
      atlas_(renderer_.get(), PageSizeFor(renderer_.get(), options.atlasPageSize)),
      text_(renderer_.get(), options.defaultFontPath, options.textCacheEntries, atlas_.pageSize()),
      keepsLastList_(keepsLastList) {}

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
    return AddPicture(decoded.get());
}

TextureId SdlRenderer::CreateTextureFromPixels(int width, int height,
                                               std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return 0;
    }
    // SDL only reads through the pointer here.
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()),
                                                         width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
    return pixels ? AddPicture(pixels.get()) : 0;
}

TextureId SdlRenderer::AddPicture(SDL_Surface* decoded) {
    SurfacePtr picture(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!picture) {
        return 0;
    }
    TextureSlot slot;
    slot.width = picture->w;
    slot.height = picture->h;
    if (const auto placed = atlas_.Place(picture.get())) {
        slot.texture = placed->texture;
        slot.uv = placed->uv;
    } else {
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
    return text_.CreateFont(ttf);
}

// Measured at the default camera size, in the view the current output gives.
float SdlRenderer::MeasureText(FontId font, const std::string& utf8, float lineHeight) {
    const Camera camera;
    return text_.MeasureLine(font, utf8, lineHeight, CurrentViewport(camera), camera);
}

Vec2 SdlRenderer::MeasureTextBlock(FontId font, const std::string& utf8, float lineHeight,
                                   float maxWidth) {
    const Camera camera;
    return text_.MeasureBlock(font, utf8, lineHeight, maxWidth, CurrentViewport(camera), camera);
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
            text_.Draw(item.text, view, list.camera, batch_);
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
    } else if (const AtlasPage* page = atlas_.PageForPlainRect(batch_.Texture())) {
        batch_.Add(renderer_.get(), page->texture.get(), dst, sprite.rotationDeg, color,
                   page->white);
    } else {
        batch_.Add(renderer_.get(), nullptr, dst, sprite.rotationDeg, color);
    }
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

namespace {

// An SDL stream that appends what is written to a byte vector.
Sint64 VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(
        static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}

Sint64 VectorSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // libpng only asks where the stream is; writes always append.
    return whence == RW_SEEK_CUR && offset == 0 ? VectorSize(rw) : -1;
}

size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

int VectorClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::vector<std::uint8_t> SdlRenderer::FramePng() {
    std::vector<std::uint8_t> png;
    SurfacePtr frame = Capture();
    SDL_RWops* rw = frame ? SDL_AllocRW() : nullptr;
    if (rw == nullptr) {
        return {};
    }
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->write = VectorWrite;
    rw->close = VectorClose;
    rw->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(frame.get(), rw, 1) != 0) {
        Log::Error("renderer", "cannot encode the frame: ", IMG_GetError());
        return {};
    }
    return png;
}

bool SdlRenderer::SaveFramePng(const std::string& path) {
    SurfacePtr frame = Capture();
    if (!frame) {
        return false;
    }
    if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
        Log::Error("renderer", "cannot write ", path, ": ", IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
