#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

// Consecutive quads that share a texture (or none, for plain rectangles),
// sent to SDL as one geometry call: a GL driver pays per call far more than
// per quad. Each quad carries its tint in its vertex colours. Storage is kept
// between frames, so a steady frame does not allocate.
class QuadBatch {
  public:
    // Queues a quad covering `dst` (pixels) turned counter-clockwise about its
    // centre, showing the `uv` part (0..1) of the texture; flushes first when the
    // texture differs from the queued run.
    void Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, float rotationDeg,
             SDL_Color color, const SDL_FRect& uv = {0, 0, 1, 1});
    // Texture of the queued run; nullptr when nothing is queued or it is untextured.
    SDL_Texture* Texture() const { return vertices_.empty() ? nullptr : texture_; }
    // Sends the queued run, if any.
    void Flush(SDL_Renderer* renderer);
    // Geometry calls sent since the last ResetCount.
    std::size_t Calls() const { return calls_; }
    void ResetCount() { calls_ = 0; }

  private:
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t calls_ = 0;
};

}  // namespace engine
