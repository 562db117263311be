#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Backend.h"
#include "engine/base/DrawList.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/DrawOrder.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/InputRouter.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Tweens.h"

namespace engine {

class Graphic;
class Panel;

// What the app runs on. Null members fall back to headless ones: no input,
// silent recording audio, a fixed 60 fps clock, no drawing.
struct AppConfig {
    Window* window = nullptr;
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    Clock* clock = nullptr;
    std::uint64_t randomSeed = 0x5EED;
    bool installCoreHooks = true;  // route the card library's clock and random through us
    // False: frames build no draw list and draw nothing until DrawFrame() is
    // called (a headless run that only needs the odd picture).
    bool drawEachFrame = true;
    // True: work a scene runs on threads of its own is read in the frame
    // after it started, waited for then if need be, so a run's frames never
    // depend on how fast the machine is (headless runs). False: read as soon
    // as it is done, never waited for (play).
    bool waitForBackgroundWork = false;
};

// Builds a scene's objects; runs with lifecycle calls held until it returns.
using SceneBuilder = std::function<void(App&)>;

// The application: owns the scene tree, the routines, the tweens and time,
// and runs one frame at a time. RunFrame does, in order:
//   1 time step    2 poll input    3 input routing (InputRouter: back key, keys
//                                     and focus, wheel, pointer handlers, buttons)
//   4 Start of new components, then Update of all
//   5 routines     6 tweens        7 deferred destroys
//   8 pending scene load           9 build the DrawList; present it when it
//                                     differs from the one on screen (unless
//                                     drawEachFrame is off)
//  10 the saves asked for during the frame, made once (a SaveBatch)
// After a frame, IdleSeconds() tells a loop how long it may wait for input
// before the next one is due. One app is current at a time (App::Current),
// reachable from anywhere.
class App {
  public:
    explicit App(AppConfig config = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app being run (the last one made), or nullptr.
    static App* Current();
    // Tells the apps of a process apart, also one made where an old one stood.
    std::uint64_t serial() const { return serial_; }

    // --- Frame loop ---
    // Runs one frame.
    void RunFrame();
    // Runs frames until quit is asked (window closed or Quit()).
    void Run();
    // Asks the loop to end.
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // --- Idle ---
    // How long, in real seconds, a loop may wait for input after this frame
    // before the next frame is due: 0 while anything moves or reacts (input,
    // a tween, a routine waiting for the next frame or on a predicate, an
    // animation, a change on screen, a scene load, a wake request of 0), else
    // the time to the nearest routine timer or wake request, at most
    // kLongestIdle. Input that arrives sooner is due at once.
    double IdleSeconds() const { return idleSeconds_; }
    // The longest wait with nothing pending: what polls without asking is
    // still heard within it.
    static constexpr double kLongestIdle = 0.5;
    // Asks for a frame within `seconds` of real time (0: the next frame at
    // the usual pace), for what polls a clock, a file or a transfer in its
    // Update. It holds for the frame it is asked in; ask again each frame.
    void WakeWithin(double seconds);
    // Frames presented so far: only those whose draw list changed, or whose
    // window asked to be drawn again (counted without a renderer too).
    long long framesPresented() const { return framesPresented_; }
    // The last frame was presented.
    bool presentedLastFrame() const { return presentedLastFrame_; }

    // --- Objects ---
    // Makes an active object under `parent` (nullptr: a root of the current scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys an object and its subtree at the end of this frame (OnDisable,
    // OnDestroy, then handles go dead). Null or already-dying objects are ignored.
    void Destroy(GameObject* object);
    // Keeps a root object (the object's root if it is a child) through scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // A new root object that survives scene loads, holding a new T.
    template <class T>
    T& CreatePersistent(std::string name) {
        GameObject& object = CreateObject(std::move(name));
        DontDestroyOnLoad(object);
        return object.AddComponent<T>();
    }
    // First object, active or not, with this name; a path "A/B" walks from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    // Every object with this name.
    std::vector<GameObject*> FindAll(std::string_view name) const;
    // Every component of type T on live objects, active or not.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const;
    // Root objects, in creation order (persistent ones included).
    const std::vector<GameObject*>& roots() const { return roots_; }

    // --- Scenes ---
    // Registers a builder under a scene path such as "Assets/Scenes/Menu.scene".
    void RegisterScene(const std::string& path, SceneBuilder builder);
    // Makes a registered path loadable (a loaded bundle lists it).
    void AddLoadableScenePath(const std::string& path);
    // True when a scene of this name is registered and loadable.
    bool CanLoadScene(std::string_view name) const;
    // Asks for a load at the end of this frame (or at the start of the next
    // one when asked between frames). An unknown or unavailable name is
    // logged as a warning and answers false; nothing else changes.
    bool LoadScene(std::string_view name);
    // Name of the scene last loaded ("" before any).
    const std::string& activeScene() const { return activeScene_; }
    // The scene name of a path: its file name without extension.
    static std::string SceneNameOf(std::string_view path);

    // --- Time ---
    float deltaTime() const { return static_cast<float>(deltaTime_); }              // scaled, s
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }  // seconds
    double time() const { return time_; }                  // scaled since start
    double unscaledTime() const { return unscaledTime_; }  // real since start
    float timeScale() const { return timeScale_; }
    // 0 stops scaled waits, tweens and animations; 1 is normal speed.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    long long frameCount() const { return frame_; }
    // How the frame reads background work (AppConfig::waitForBackgroundWork).
    bool waitsForBackgroundWork() const { return waitForBackgroundWork_; }
    void SetWaitForBackgroundWork(bool wait) { waitForBackgroundWork_ = wait; }
    // Local date and time, ticks of 100 ns since 1 January of year 1.
    std::int64_t LocalNowTicks() const { return clock_->LocalNowTicks(); }
    // Milliseconds since the system started.
    std::int64_t MillisecondsSinceStartup() const { return clock_->MillisecondsSinceStartup(); }

    // --- Input (this frame) ---
    const InputFrame& input() const { return input_; }
    Vec2 pointer() const { return input_.pointer; }
    bool pointerDown() const { return input_.pointerDown; }
    bool pointerHeld() const { return input_.pointerHeld; }
    bool pointerUp() const { return input_.pointerUp; }
    // Mouse-wheel notches this frame, positive away from the player.
    float wheel() const { return input_.wheel; }
    // The back key went down this frame and no open panel took it.
    bool backPressed() const { return input_.backPressed && !inputRouter_.backTaken(); }
    // The focus of play by keyboard: the focused button, whether focus shows.
    KeyboardFocus& focus() { return inputRouter_.focus(); }
    const KeyboardFocus& focus() const { return inputRouter_.focus(); }
    // The top-most raycast-target graphic under a world point, or nullptr;
    // the graphics of `skip` and its subtree are passed over (a dragged card).
    Graphic* HitTest(Vec2 world, const GameObject* skip = nullptr) const;
    // Every object with a raycast-target graphic under a world point, top-most
    // first, each once, without `skip` and its subtree. While a panel is open
    // the list ends at the top panel's own object: what lies under it is out
    // of reach. For drop targets:
    //   for (GameObject* o : app.HitTestAll(e.position, &gameObject())) ...
    std::vector<GameObject*> HitTestAll(Vec2 world, const GameObject* skip = nullptr) const;
    // A press that moves farther than this (world units) from where it went
    // down becomes a drag: its handler gets OnBeginDrag and the press clicks
    // no button. About 9 pixels at 1280x720.
    float dragThreshold = 0.12f;

    // --- Panels (modal dialogs, see Panel.h) ---
    // The open panel on top, or nullptr.
    Panel* TopPanel() const { return panels_.empty() ? nullptr : panels_.back(); }
    // Open panels, bottom first.
    const std::vector<Panel*>& openPanels() const { return panels_; }

    // --- Services ---
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Audio& audio() { return *audio_; }
    Renderer* renderer() { return renderer_; }
    Window* window() { return window_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    // Background colour of every frame.
    Color clearColor{0, 0, 0, 1};
    // Resolves sprite names to textures (set by start-up code once bundles load).
    void SetSpriteResolver(std::function<TextureId(const std::string&)> resolver);
    // The texture for a sprite name; 0 when unknown or no resolver is set.
    TextureId ResolveSprite(const std::string& name) const;
    // Resolves font names likewise, beside the sprites.
    void SetFontResolver(std::function<FontId(const std::string&)> resolver);
    // The font for a font name; 0 (the renderer's default font) when unknown or
    // no resolver is set.
    FontId ResolveFont(const std::string& name) const;
    // Widest line and height, in world units, of the block a text draws at a
    // line height (maxWidth > 0 wraps): through the renderer, or with fixed
    // metrics when there is none (TextMetrics.h).
    Vec2 MeasureTextBlock(FontId font, const std::string& utf8, float lineHeight,
                          float maxWidth) const;
    // The list the last frame built (presented or, when equal to the one on
    // screen, not).
    const DrawList& drawList() const { return drawList_; }
    // Builds this moment's draw list (the frame does it itself).
    void BuildDrawList();
    // Builds the draw list and renders it: what the last frame would have drawn.
    void DrawFrame();

  private:
    friend class GameObject;
    friend class Component;
    friend class Panel;

    struct SceneEntry {
        std::string path, name;
        SceneBuilder builder;
        bool loadable = false;
    };

    // Lifecycle plumbing called by objects and components.
    void Attached(Component& c);
    void ActivityChanged(GameObject& root);
    void EnabledChanged(Component& c);
    void Wake(Component& c);
    void Goodbye(Component& c);
    void GoLive(Component& c);
    void LeaveLive(Component& c);
    void RaisePanel(Panel& p);
    void RefreshActivity(GameObject& o, bool parentActive, std::vector<GameObject*>& changed);
    void Detach(GameObject& o);

    // True when a component started.
    bool StartAndUpdate();
    void Present(bool always);
    double NextIdleSeconds(bool active) const;
    bool Hits(const DrawOrder::Drawn& d, Vec2 world) const;
    bool FlushDestroys();  // true when anything went
    void PerformSceneLoad();
    void Teardown(GameObject& o);
    const SceneEntry* FindScene(std::string_view name) const;

    Window* window_;
    Renderer* renderer_;
    Audio* audio_;
    Clock* clock_;
    std::unique_ptr<Window> ownWindow_;
    std::unique_ptr<Audio> ownAudio_;
    std::unique_ptr<Clock> ownClock_;
    struct CoreHooks;
    std::unique_ptr<CoreHooks> coreHooks_;  // while installCoreHooks asks for them
    std::uint64_t serial_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order: the update order
    std::vector<GameObject*> pendingDestroy_;
    bool building_ = false;
    bool inFrame_ = false;
    bool quit_ = false;
    bool drawEachFrame_ = true;
    bool waitForBackgroundWork_ = false;

    std::vector<SceneEntry> scenes_;
    std::string pendingScene_;
    std::string activeScene_;

    Scheduler scheduler_;
    Tweens tweens_;

    double deltaTime_ = 0, unscaledDelta_ = 0;  // doubles: long runs must not drift
    float timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    long long frame_ = 0;
    double idleSeconds_ = 0;  // after the last frame; its sleep is not a stall
    double wakeAt_ = 1e300;   // unscaled time a wake request asks a frame by
    long long framesPresented_ = 0;
    bool presentedLastFrame_ = false;
    bool shown_ = false;  // the window was shown before the first present

    InputFrame input_;
    std::vector<Panel*> panels_;    // open panels, bottom first
    std::uint64_t frontCount_ = 0;  // BringToFront calls so far: the later one is in front
    InputRouter inputRouter_;

    Camera camera_;
    DrawList drawList_;
    DrawList shownList_;  // what the screen shows: the list last presented
    DrawOrder drawOrder_;
    mutable DrawOrder hitOrder_;  // rebuilt for each hit test: the tree may change between
    std::function<TextureId(const std::string&)> spriteResolver_;
    std::function<FontId(const std::string&)> fontResolver_;
};

template <class T>
std::vector<T*> App::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* root : roots_) {
        if (root->destroying())
            continue;
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace engine
