#include "engine/media/QuadBatch.h"

#include <cmath>

namespace engine {

void QuadBatch::Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst,
                    float rotationDeg, SDL_Color color, const SDL_FRect& uv) {
    // A run is also cut at a bound, keeping SDL's int counts and one call's size in range.
    constexpr std::size_t kMaxVertices = 4 * 16384;
    if (!vertices_.empty() && (texture != texture_ || vertices_.size() >= kMaxVertices)) {
        Flush(renderer);
    }
    texture_ = texture;

    const float cx = dst.x + dst.w * 0.5f;
    const float cy = dst.y + dst.h * 0.5f;
    const float hw = dst.w * 0.5f;
    const float hh = dst.h * 0.5f;
    float cs = 1;
    float sn = 0;
    if (rotationDeg != 0) {
        const float rad = rotationDeg * 3.14159265358979f / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    // Top-left, top-right, bottom-right, bottom-left, in y-up offsets from the centre.
    static constexpr float kCorners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const float x = kCorners[i][0] * hw;
        const float y = kCorners[i][1] * hh;
        SDL_Vertex v;
        v.position = {cx + x * cs - y * sn, cy - (x * sn + y * cs)};  // screen y grows downwards
        v.color = color;
        // Corner -1 takes the uv rectangle's near edge, +1 its far edge (v grows downwards).
        v.tex_coord = {uv.x + uv.w * (kCorners[i][0] + 1) * 0.5f,
                       uv.y + uv.h * (1 - kCorners[i][1]) * 0.5f};
        vertices_.push_back(v);
    }
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(base + i);
    }
}

void QuadBatch::Flush(SDL_Renderer* renderer) {
    if (vertices_.empty()) {
        return;
    }
    SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++calls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
