/*
 * Builds repeatable test content: a draw list of sprites and labels, and a PNG made in memory.
 * Each item's look comes from its index through remainders, so no random source or clock is
 * involved. The picture is independent of the scene; a caller that wants it shown passes its
 * texture id to the scene.
 */
#include "engine/media/DemoScene.h"

#include <SDL_image.h>

#include <string>

#include "engine/media/SdlHandles.h"

namespace engine {

DrawList MakeDemoScene(int sprites, int texts, TextureId texture) {
    DrawList list;
    list.clear = {0.05f, 0.35f, 0.15f, 1};  // table felt
    const float halfWidth = list.camera.size * list.camera.designAspect;
    const float halfHeight = list.camera.size;

    for (int i = 0; i < sprites; ++i) {
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.order = i % 7;
        SpriteDraw& s = item.sprite;
        s.texture = (i % 2 == 0) ? texture : 0;
        // Twenty columns have 19 gaps and ten rows have 9, hence the divisors below. Sprite 200
        // lands on sprite 0's spot again.
        const int column = i % 20;
        const int row = (i / 20) % 10;
        s.center = {-halfWidth + 0.9f + column * (2 * halfWidth - 1.8f) / 19.0f,
                    halfHeight - 0.8f - row * (2 * halfHeight - 1.6f) / 9.0f};
        s.size = {1.0f, 1.4f};
        // Every fifth sprite turns by -45 to 44 degrees: for i = 5, 185 % 90 - 45 gives -40.
        s.rotationDeg = (i % 5 == 0) ? static_cast<float>((i * 37) % 90 - 45) : 0.0f;
        s.tint = {0.6f + 0.4f * static_cast<float>(i % 3) / 2, 0.7f, 1.0f,
                  (i % 4 == 0) ? 0.6f : 1.0f};
        list.items.push_back(item);
    }

    static const char* const kSuits[] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    for (int i = 0; i < texts; ++i) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.order = 10;
        TextDraw& t = item.text;
        t.utf8 = std::string(kSuits[i % 4]) + " Player " + std::to_string(i) + " 1,250";
        t.lineHeight = 0.3f;
        t.color = (i % 4 == 1 || i % 4 == 2) ? Color{0.9f, 0.1f, 0.1f, 1} : Color{1, 1, 1, 1};
        t.align = static_cast<TextAlign>(i % 3);
        // Labels fill rows of five and do not wrap: label 50 starts an eleventh row.
        t.anchor = {-halfWidth + 1.5f + (i % 5) * (2 * halfWidth - 3.0f) / 4.0f,
                    halfHeight - 0.5f - (i / 5) * (2 * halfHeight - 1.0f) / 9.0f};
        list.items.push_back(item);
    }
    return list;
}

std::vector<std::uint8_t> MakeDemoCardPng() {
    SurfacePtr card(SDL_CreateRGBSurfaceWithFormat(0, 100, 140, 32, SDL_PIXELFORMAT_RGBA32));
    if (!card) {
        return {};
    }
    SDL_FillRect(card.get(), nullptr, SDL_MapRGBA(card->format, 250, 250, 245, 255));
    const SDL_Rect inner{8, 8, 84, 124};
    SDL_FillRect(card.get(), &inner, SDL_MapRGBA(card->format, 180, 30, 40, 255));
    std::vector<std::uint8_t> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!rw) {
        return {};
    }
    // The 0 keeps the stream open, so its position can still be read as the encoded length.
    const bool saved = IMG_SavePNG_RW(card.get(), rw, 0) == 0;
    buffer.resize(saved ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    return buffer;
}

}  // namespace engine
