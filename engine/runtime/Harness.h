#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Installed.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Headless.h"
#include "engine/services/MemoryPreferences.h"

namespace engine {

// Runs real scenes without a window for end-to-end tests: 60 fps fixed
// clock, seeded random, silent recording audio, scripted input, and a
// preferences store installed for its life (so IOManager::Instance() starts a
// new launch on it): a fresh in-memory one, or the one the options name.
// Everything it installs goes with it.
//
//   Harness h;
//   h.app().RegisterScene("Assets/Scenes/Menu.scene", BuildMenu);
//   h.Load("Assets/Scenes/Menu.scene");    // available + loaded + started
//   h.Click("PlayButton");
//   h.AdvanceSeconds(2);
//   EXPECT_EQ(h.TextOf("Balance"), "1,000");
class Harness {
  public:
    struct Options {
        double framesPerSecond = 60;
        std::uint64_t seed = 0x5EED;
        Renderer* renderer = nullptr;  // e.g. a software renderer to save PNGs
        // False: frames draw nothing; SaveFramePng draws the frame it writes.
        bool drawEachFrame = true;
        // Background work is read one frame after it starts, waited for
        // then (AppConfig::waitForBackgroundWork): tests never race it.
        bool waitForBackgroundWork = true;
        std::int64_t startTicks = FixedStepClock::kDefaultStartTicks;
        // A startup counter that stands still at this reading (a seeded
        // program run); none: it counts on from a fixed start with the steps.
        std::optional<std::int64_t> fixedMilliseconds;
        // The store to launch on (a fake, or what an earlier launch left);
        // null: a fresh in-memory one. It must outlive the harness.
        NUX::CORE::PreferencesStore* preferences = nullptr;
    };
    Harness();
    explicit Harness(Options options);

    App& app() { return *app_; }
    HeadlessWindow& window() { return window_; }
    RecordingAudio& audio() { return audio_; }
    FixedStepClock& clock() { return clock_; }
    // The installed store: the options' one, or the harness's own.
    NUX::CORE::PreferencesStore& preferences() { return preferences_; }

    // Registers (if a builder is given), makes available and loads a scene
    // by path, then runs one frame so that its Starts have run. False when
    // the scene cannot be loaded.
    bool Load(const std::string& scenePath, SceneBuilder builder = nullptr);
    // Runs n frames.
    void Advance(int frames = 1);
    // Runs frames until at least this much real (fixed-clock) time passed.
    void AdvanceSeconds(double seconds);
    // Runs frames until the predicate holds or maxFrames ran; true when it held.
    bool AdvanceUntil(const std::function<bool()>& done, int maxFrames = 100000);

    // Object by name or path (active or not); nullptr if none.
    GameObject* Find(std::string_view nameOrPath) const { return app_->Find(nameOrPath); }
    // First component T on the named object; nullptr if either is missing.
    template <class T>
    T* Get(std::string_view nameOrPath) const {
        GameObject* o = Find(nameOrPath);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The Text on the named object ("" when none).
    std::string TextOf(std::string_view nameOrPath) const;
    // The object exists and is active in the hierarchy.
    bool IsVisible(std::string_view nameOrPath) const;

    // Clicks the named object at its world centre: pointer down on one frame,
    // up on the next (two frames run). False when no such active object.
    bool Click(std::string_view nameOrPath);
    // Clicks a world point (two frames run).
    void ClickAt(Vec2 world);
    // Pointer down at a point (one frame runs).
    void PressAt(Vec2 world);
    // Held pointer moves to a point (one frame runs).
    void MoveTo(Vec2 world);
    // Pointer up at a point (one frame runs).
    void ReleaseAt(Vec2 world);
    // Presses at `from`, moves the held pointer to `to` in `steps` even steps
    // and releases it there (steps + 2 frames run).
    void DragAt(Vec2 from, Vec2 to, int steps = 5);
    // Drags the named object from its world centre; false when no such active object.
    bool Drag(std::string_view nameOrPath, Vec2 to, int steps = 5);
    // Turns the mouse wheel by `notches` over a world point (one frame runs;
    // a held pointer stays held).
    void Scroll(Vec2 world, float notches);
    // Press and release of the back key (one frame runs).
    void PressBack();
    // A key going down (one frame runs; a held pointer stays where it is).
    void PressKey(KeyPress press);
    void PressKey(Key key) { PressKey(KeyPress{key, false}); }
    // Writes the last frame to a PNG through the renderer of the options
    // (drawing it first when frames are not drawn as they run); false
    // without a renderer or when it fails.
    bool SaveFramePng(const std::string& path);
    // The same frame as the bytes of a PNG file; empty without a renderer
    // or when it fails.
    std::vector<std::uint8_t> FramePng();

  private:
    // Declaration order: the app goes first, while its store is installed.
    Options options_;
    FixedStepClock clock_;
    HeadlessWindow window_;
    RecordingAudio audio_;
    MemoryPreferences ownPreferences_;
    NUX::CORE::PreferencesStore& preferences_;
    NUX::CORE::Installed<NUX::CORE::PreferencesStore> preferencesInstalled_{preferences_};
    std::unique_ptr<App> app_;
};

}  // namespace engine
