// CPU time of one software-rendered frame of the busy demo scene (200 card
// sprites, 50 texts), the headless path that renders frames to PNG.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/media/DemoScene.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"

namespace {

void SoftwareFrame(benchmark::State& state, int width, int height) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlContext sdl(SDL_INIT_VIDEO);
    auto renderer = engine::SdlRenderer::Software(width, height);
    const engine::TextureId card = renderer->CreateTexture(engine::MakeDemoCardPng());
    const engine::DrawList scene = engine::MakeDemoScene(static_cast<int>(state.range(0)),
                                                         static_cast<int>(state.range(1)), card);
    renderer->Render(scene);  // texts are rendered into the cache once, as in a running game
    for (auto _ : state) {
        renderer->Render(scene);
    }
    state.counters["cachedTexts"] = static_cast<double>(renderer->CachedTextCount());
}

void BM_SoftwareFrame1280x720(benchmark::State& state) {
    SoftwareFrame(state, 1280, 720);
}
void BM_SoftwareFrame640x360(benchmark::State& state) {
    SoftwareFrame(state, 640, 360);
}

}  // namespace

BENCHMARK(BM_SoftwareFrame1280x720)
    ->Args({200, 50})
    ->Args({200, 0})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrame640x360)->Args({200, 50})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
