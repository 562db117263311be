// Own binary: it replaces the global allocator to count what a steady frame allocates.

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "MediaTestUtil.h"
#include "engine/media/DemoScene.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/SdlWindow.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine::test {
namespace {

// Our side of a frame (sorting, text lookups, the kept copy of the list) must not
// allocate once the texts are cached; SDL's own buffers are not counted here.
long AllocationsOfSteadyFrame(SdlRenderer& renderer) {
    const TextureId card = renderer.CreateTexture(MakeDemoCardPng());
    DrawList scene = MakeDemoScene(200, 50, card);
    scene.items[3].text.utf8 = "a text much longer than any small-string buffer";
    renderer.Render(scene);
    renderer.Render(scene);
    const long before = allocations.load();
    renderer.Render(scene);
    return allocations.load() - before;
}

TEST(SteadyFrameTest, SoftwareFrameAllocatesNothing) {
    UseDummyDrivers();
    SdlContext sdl(SDL_INIT_VIDEO);
    auto renderer = SdlRenderer::Software(640, 360);
    EXPECT_EQ(AllocationsOfSteadyFrame(*renderer), 0);
}

TEST(SteadyFrameTest, WindowFrameAllocatesNothing) {
    UseDummyDrivers();
    SdlContext sdl(SDL_INIT_VIDEO);
    WindowOptions options;
    options.hidden = true;
    SdlWindow window(options);
    auto renderer = SdlRenderer::ForWindow(window);
    EXPECT_EQ(AllocationsOfSteadyFrame(*renderer), 0);
}

}  // namespace
}  // namespace engine::test
