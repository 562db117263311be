// One frame of the headless desktop runtime with a table-sized scene: 200
// sprites resolved from a bundle through the asset library and 50 texts,
// without drawing and drawn by the software renderer at 1280x720.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/desktop/HeadlessRuntime.h"
#include "engine/media/SdlHandles.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "engine/services/BundleWriter.h"

namespace {

// Fills a 64x90 surface with one colour and encodes it as PNG in memory. Red rises with the shade
// as green falls, so shade 19 gives (19, 236, 128) and the thirteen sprites differ.
std::vector<std::uint8_t> CardPng(std::uint8_t shade) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 64, 90, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, shade, 255 - shade, 128, 255));
    // SDL_RWFromMem cannot grow its buffer, so it is sized well above the 23,040 bytes of raw
    // pixels (64 * 90 * 4).
    std::vector<std::uint8_t> out(256 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The final 0 keeps the stream open, since its position is read next as the length of the PNG.
    IMG_SavePNG_RW(s.get(), rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

void BuildTable(engine::App& app) {
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& card = app.CreateObject("Card" + std::to_string(i));
        // 25 cards a row: card 199 falls in column 24 of row 7, at x 6.9 and y 3.7.
        card.localPosition = {0.6f * static_cast<float>(i % 25) - 7.5f,
                              1.1f * static_cast<float>(i / 25) - 4, 0};
        auto& image = card.AddComponent<engine::Image>();
        // Thirteen names in rotation, which must match those the benchmark puts in the bundle.
        image.SetSprite("card_" + std::to_string(i % 13));
        image.size = {1, 1.4f};
        image.order = i % 20;
    }
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& label = app.CreateObject("Label" + std::to_string(i));
        label.localPosition = {3.0f * static_cast<float>(i % 5) - 6,
                               0.8f * static_cast<float>(i / 5) - 4, 0};
        auto& text = label.AddComponent<engine::Text>();
        text.text = "Seat " + std::to_string(i % 4) + " 1,000,000";
        text.order = 30;
    }
}

void BM_DesktopHeadlessFrame(benchmark::State& state) {
    engine::HeadlessOptions options;
    options.draw = state.range(0) != 0;
    engine::HeadlessRuntime rt(options);
    if (options.draw) {
        engine::BundleWriter w;
        // The shades run from 0 to 228 (12 * 19), within a byte.
        for (int i = 0; i < 13; ++i)
            w.Add("card_" + std::to_string(i), engine::AssetKind::Sprite,
                  CardPng(static_cast<std::uint8_t>(i * 19)));
        rt.AddBundle(w.ToBytes());
    }
    // The scene is loaded before the timed loop, so the figure leaves out building it.
    rt.harness().Load("Assets/Scenes/Bench.scene", BuildTable);
    for (auto _ : state)
        rt.harness().Advance(1);
    state.SetLabel(options.draw ? "software renderer 1280x720" : "no drawing");
}
BENCHMARK(BM_DesktopHeadlessFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
