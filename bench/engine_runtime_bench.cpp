// One headless frame of a table-sized scene: 200 images and 50 texts, a few
// updating components, routines and tweens; the DrawList is built but not drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"

namespace {

// Stands in for a controller that touches a few objects every frame.
class Spinner : public engine::Component {
  protected:
    void Update() override { gameObject().localRotation += 1; }
};

// Never finishes. The wait is what hands control back; without it the endless loop would never
// return to the frame.
engine::Routine Loop() {
    for (;;)
        co_await engine::WaitSeconds{0.06};
}

// Makes 250 drawable components: 4 * 50 images, 4 * 12 labels and 2 texts on the hud.
// BM_HeadlessFrame waits for that number of draw items, so a change here needs the same change
// there.
void BuildTable(engine::App& app) {
    for (int seat = 0; seat < 4; ++seat) {
        engine::GameObject& pile = app.CreateObject("Seat" + std::to_string(seat));
        pile.localPosition = {static_cast<float>(seat) * 2 - 3, 0, 0};
        for (int i = 0; i < 50; ++i) {
            // Card and label names repeat under each seat; the seat names are unique, and the
            // lookups by name use those.
            engine::GameObject& card = app.CreateObject("Card" + std::to_string(i), &pile);
            card.localPosition = {0.3f * static_cast<float>(i % 13),
                                  0.5f * static_cast<float>(i / 13), 0};
            auto& image = card.AddComponent<engine::Image>();
            image.size = {1, 1.4f};
            // Steps of 7 modulo 20 give 0, 7, 14, 1, 8 and so on, so the orders do not follow the
            // order of creation.
            image.order = (i * 7) % 20;
        }
        for (int i = 0; i < 12; ++i) {
            engine::GameObject& label = app.CreateObject("Label" + std::to_string(i), &pile);
            auto& text = label.AddComponent<engine::Text>();
            text.text = "Seat " + std::to_string(seat) + " row " + std::to_string(i);
            text.order = 30;
        }
    }
    engine::GameObject& hud = app.CreateObject("Hud");
    hud.AddComponent<engine::Text>().text = "1,000,000";
    hud.AddComponent<engine::Text>().text = "Stake 10";
    for (int i = 0; i < 4; ++i) {
        auto& s = app.Find("Seat" + std::to_string(i))->AddComponent<Spinner>();
        (void)s;
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    engine::Harness h;
    h.Load("Assets/Scenes/Bench.scene", BuildTable);
    engine::App& app = h.app();
    auto* seat = app.Find("Seat0")->GetComponent<Spinner>();
    for (int i = 0; i < 8; ++i)
        seat->StartRoutine(Loop());
    // Runs frames untimed until all 250 items are in the draw list; the loop has no other exit, so
    // a scene that settles on another count would stay here for good.
    for (;;) {
        h.Advance(1);
        if (app.drawList().items.size() == 250)
            break;
    }
    for (auto _ : state) {
        app.RunFrame();
        benchmark::DoNotOptimize(app.drawList().items.data());
    }
    // Taken after the last frame: 250 shows that the scene was still listed whole.
    state.counters["items"] = static_cast<double>(app.drawList().items.size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
