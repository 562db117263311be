/*
 * Drives an App frame by frame on a fixed-step clock, with a scripted window and recording audio.
 * Each basic input call queues one InputFrame and runs one frame straight away, so its effects can
 * be checked when the call returns. Clicks and drags are built from those calls, and the lookups
 * by name read the app's state between frames.
 */
#include "engine/runtime/Harness.h"

#include <cmath>

#include "engine/runtime/Text.h"

namespace engine {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options)
    : options_(options),
      clock_(options.framesPerSecond, options.startTicks),
      preferences_(options.preferences ? *options.preferences : ownPreferences_) {
    // The app receives bare pointers to this harness's members. They stay valid to its end because
    // app_ is declared last and so destroyed first.
    AppConfig config;
    config.window = &window_;
    config.renderer = options.renderer;
    config.drawEachFrame = options.drawEachFrame;
    config.waitForBackgroundWork = options.waitForBackgroundWork;
    config.audio = &audio_;
    config.clock = &clock_;
    config.randomSeed = options.seed;
    // Set before the App is built, so that a reading taken during its construction already gets
    // the fixed value.
    if (options.fixedMilliseconds) {
        clock_.FixMilliseconds(*options.fixedMilliseconds);
    }
    app_ = std::make_unique<App>(config);
}

bool Harness::Load(const std::string& scenePath, SceneBuilder builder) {
    if (builder)
        app_->RegisterScene(scenePath, std::move(builder));
    app_->AddLoadableScenePath(scenePath);
    if (!app_->LoadScene(App::SceneNameOf(scenePath)))
        return false;
    Advance(1);  // the load happens as the frame begins; Starts and Updates follow
    return true;
}

void Harness::Advance(int frames) {
    for (int i = 0; i < frames; ++i)
        app_->RunFrame();
}

void Harness::AdvanceSeconds(double seconds) {
    // Rounding can leave the elapsed time a hair short of the target, which would cost an extra
    // frame without this slack. At 60 frames per second, 2 seconds take 120 frames.
    const double end = clock_.Elapsed() + seconds - 1e-9;
    while (clock_.Elapsed() < end)
        app_->RunFrame();
}

// Checks before each frame and once more after the last, so a condition that already holds runs no
// frame and one met by the final frame still counts.
bool Harness::AdvanceUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        app_->RunFrame();
    }
    return done();
}

std::string Harness::TextOf(std::string_view nameOrPath) const {
    const Text* t = Get<Text>(nameOrPath);
    if (!t) {
        const GameObject* o = Find(nameOrPath);
        // Falls back to the first Text below the object, inactive ones included, so a button can
        // be asked for its label by its own name.
        t = o ? o->GetComponentInChildren<Text>(true) : nullptr;
    }
    return t ? t->text : std::string();
}

bool Harness::IsVisible(std::string_view nameOrPath) const {
    const GameObject* o = Find(nameOrPath);
    return o && o->activeInHierarchy();
}

bool Harness::Click(std::string_view nameOrPath) {
    const GameObject* o = Find(nameOrPath);
    if (!o || !o->activeInHierarchy())
        return false;
    // The click goes through the pointer, not to the object directly: another graphic lying over
    // the centre can take it. True therefore means only that an active object was found.
    ClickAt(XY(o->WorldPosition()));
    return true;
}

void Harness::ClickAt(Vec2 world) {
    PressAt(world);
    ReleaseAt(world);
}

void Harness::PressAt(Vec2 world) {
    InputFrame f;
    f.pointer = world;
    f.pointerDown = f.pointerHeld = true;
    window_.Push(f);
    Advance(1);
}

void Harness::MoveTo(Vec2 world) {
    InputFrame f;
    f.pointer = world;
    f.pointerHeld = true;
    window_.Push(f);
    Advance(1);
}

void Harness::ReleaseAt(Vec2 world) {
    InputFrame f;
    f.pointer = world;
    f.pointerUp = true;
    window_.Push(f);
    Advance(1);
}

void Harness::DragAt(Vec2 from, Vec2 to, int steps) {
    PressAt(from);
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps to 1, so the last move is already at the target before the release.
        // From x 0 to 100 in 5 steps the moves are at 20, 40, 60, 80 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    ReleaseAt(to);
}

bool Harness::Drag(std::string_view nameOrPath, Vec2 to, int steps) {
    const GameObject* o = Find(nameOrPath);
    if (!o || !o->activeInHierarchy())
        return false;
    DragAt(XY(o->WorldPosition()), to, steps);
    return true;
}

void Harness::Scroll(Vec2 world, float notches) {
    InputFrame f;
    f.pointer = world;
    // Carries the held state over; otherwise turning the wheel in the middle of a drag would look
    // like the pointer had been let go.
    f.pointerHeld = window_.held();
    f.wheel = notches;
    window_.Push(f);
    Advance(1);
}

void Harness::PressBack() {
    InputFrame f;
    f.pointer = window_.lastPointer();  // a held drag stays where it is
    f.pointerHeld = window_.held();
    f.backPressed = true;
    window_.Push(f);
    Advance(1);
}

void Harness::PressKey(KeyPress press) {
    InputFrame f;
    f.pointer = window_.lastPointer();
    f.pointerHeld = window_.held();
    f.keys.Add(press);
    window_.Push(f);
    Advance(1);
}

bool Harness::SaveFramePng(const std::string& path) {
    if (!options_.renderer) {
        return false;
    }
    if (!options_.drawEachFrame) {
        app_->DrawFrame();  // nothing changed since the frame ended
    }
    return options_.renderer->SaveFramePng(path);
}

std::vector<std::uint8_t> Harness::FramePng() {
    if (!options_.renderer) {
        return {};
    }
    // With per-frame drawing off, the renderer has not been given this frame yet.
    if (!options_.drawEachFrame) {
        app_->DrawFrame();
    }
    return options_.renderer->FramePng();
}

}  // namespace engine
