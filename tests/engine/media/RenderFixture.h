/*
 * Gives rendering tests a fresh software renderer per test, short builders for draw items and a
 * way to look at the result. A test fills a draw list, renders it, then reads pixels back by world
 * position with At and compares them loosely with Near. SDL is started before the renderer and
 * stopped after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "MediaTestUtil.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Rgba8& p) {
    // The casts print channels as numbers; a byte would be streamed as a character.
    return os << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine

namespace engine::test {

inline DrawItem Sprite(Vec2 center, Vec2 size, Color tint, int order = 0, float rotationDeg = 0,
                       TextureId texture = 0) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.order = order;
    item.sprite.center = center;
    item.sprite.size = size;
    item.sprite.tint = tint;
    item.sprite.rotationDeg = rotationDeg;
    item.sprite.texture = texture;
    return item;
}

inline DrawItem Text(const char* utf8, Vec2 anchor, float lineHeight, TextAlign align,
                     Color color = {1, 1, 1, 1}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.utf8 = utf8;
    item.text.anchor = anchor;
    item.text.lineHeight = lineHeight;
    item.text.align = align;
    item.text.color = color;
    return item;
}

// A 320x180 software frame: the 16:9 view fills it at 18 pixels per world
// unit, world (0,0) at pixel (160,90).
class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    static constexpr float kPpu = 18.0f;

    void SetUp() override {
        // Has to come before SDL starts, or a real driver could be picked.
        UseDummyDrivers();
        sdl_.emplace(SDL_INIT_VIDEO);
        renderer_ = SdlRenderer::Software(kWidth, kHeight);
    }
    void TearDown() override {
        // The renderer rests on SDL, so it goes while SDL is still up.
        renderer_.reset();
        sdl_.reset();
    }

    // Pixel at a world point of the 320x180 frame.
    Rgba8 At(Vec2 world) {
        // World y points up and pixel y down, hence the minus: world (1,1) gives 160 + 18 = 178
        // and 90 - 18 = 72.
        return renderer_->ReadPixel(static_cast<int>(kWidth / 2 + world.x * kPpu),
                                    static_cast<int>(kHeight / 2 - world.y * kPpu));
    }

    static bool Near(Rgba8 p, int r, int g, int b, int tol = 3) {
        // Alpha is left out of the comparison.
        return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
    }

    std::optional<SdlContext> sdl_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine::test
