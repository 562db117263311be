/*
 * Runs the game's frames over a tree of objects and their components, and calls the lifecycle
 * hooks in a fixed order. Changes to activity, enabled state and panels all meet in Wake, Goodbye,
 * GoLive and LeaveLive, which keep live_ and the panel stack in step. Destroys and scene loads are
 * queued, so objects stay allocated while hooks, routines and tweens run, and go at set points of
 * RunFrame. Each frame also gathers whether anything was active, from which NextIdleSeconds works
 * out how long the loop may rest.
 */
#include "engine/runtime/App.h"

#include <algorithm>
#include <limits>

#include "base/Hooks.h"
#include "base/Random.h"
#include "base/SaveBatch.h"
#include "engine/log/Log.h"
#include "engine/runtime/ClipRect.h"
#include "engine/runtime/Graphic.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/SortingGroup.h"
#include "engine/runtime/TextMetrics.h"

namespace engine {

namespace {

App* g_current = nullptr;
// Incremented before use, so the first app gets serial 1 and 0 belongs to no app.
std::uint64_t g_lastSerial = 0;

// A long stall (debugger, window drag) must not fast-forward the game.
constexpr double kMaxFrameDelta = 1.0 / 3.0;

// Infinity drops out of every std::min, so a frame without wake requests needs no special case.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Input that something may answer on the next frame as well. A pointer that
// only moves is not: nothing follows it unless it is held.
bool Acts(const InputFrame& in) {
    return in.pointerDown || in.pointerHeld || in.pointerUp || in.backPressed || in.wheel != 0 ||
           !in.keys.empty() || in.quitRequested || in.redraw;
}

}  // namespace

// The card library's clock and random source, installed for the app's life.
struct App::CoreHooks {
    // The two hooks are declared ahead of the Installed members built from them. Members are
    // destroyed in reverse order, so the hooks outlast their installation.
    explicit CoreHooks(Clock* source)
        : clock([source] { return source->MillisecondsSinceStartup(); }),
          random([](int lo, int hi) { return NUX::CORE::Random::Range(lo, hi); }) {}

    NUX::CORE::Hooks::MillisecondsClock clock;
    NUX::CORE::Hooks::RandomRange random;
    NUX::CORE::Installed<NUX::CORE::Hooks::MillisecondsClock> clockInstalled{clock};
    NUX::CORE::Installed<NUX::CORE::Hooks::RandomRange> randomInstalled{random};
};

App::App(AppConfig config)
    : window_(config.window),
      renderer_(config.renderer),
      audio_(config.audio),
      clock_(config.clock),
      drawEachFrame_(config.drawEachFrame),
      waitForBackgroundWork_(config.waitForBackgroundWork) {
    if (!window_) {
        ownWindow_ = std::make_unique<HeadlessWindow>();
        window_ = ownWindow_.get();
    }
    if (!audio_) {
        ownAudio_ = std::make_unique<RecordingAudio>();
        audio_ = ownAudio_.get();
    }
    if (!clock_) {
        ownClock_ = std::make_unique<FixedStepClock>();
        clock_ = ownClock_.get();
    }
    // Seeded whether or not the core hooks are installed, so the same seed starts the same random
    // sequence in both cases.
    NUX::CORE::Random::Seed(config.randomSeed);
    if (config.installCoreHooks)
        coreHooks_ = std::make_unique<CoreHooks>(clock_);
    serial_ = ++g_lastSerial;
    g_current = this;
}

App::~App() {
    // Quit: everything gets its OnDisable / OnDestroy, persistent objects too.
    const auto roots = roots_;
    // Walks a copy, because Teardown takes each root out of roots_. The gone_ check skips a root
    // that an earlier hook already brought down.
    for (GameObject* r : roots)
        if (!r->gone_)
            Teardown(*r);
    scheduler_.Clear();
    tweens_.Clear();
    // The raw pointer lists are emptied before objects_ frees what they point to. The core hooks
    // go last, so destructors of objects still find them installed.
    components_.clear();
    roots_.clear();
    objects_.clear();
    coreHooks_.reset();
    // A newer app may have become current in the meantime; it stays so.
    if (g_current == this)
        g_current = nullptr;
}

App* App::Current() {
    return g_current;
}

// ---------------------------------------------------------------- objects

GameObject& App::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& o = *objects_.back();
    // A parent that is already torn down is treated like none, and the object becomes a root.
    if (parent && !parent->gone_) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&o);
    }
    return o;
}

// Marks the whole subtree at once, so Find and FindAll pass over it from now on, but queues only
// the top object, since Teardown walks down from there. A child queued before its parent is met
// twice, and the gone_ check in FlushDestroys skips the second.
void App::Destroy(GameObject* object) {
    if (!object || object->destroying_)
        return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
    pendingDestroy_.push_back(object);
}

void App::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    root->persistent_ = true;
}

GameObject* App::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view first = nameOrPath.substr(0, slash);
        // Several roots may share the first name, so the search goes on to the next one when the
        // rest of the path is not found under this one.
        for (GameObject* r : roots_)
            if (!r->destroying_ && r->name_ == first)
                if (GameObject* hit = r->FindChild(nameOrPath.substr(slash + 1)))
                    return hit;
        return nullptr;
    }
    for (const auto& o : objects_)
        if (!o->destroying_ && o->name_ == nameOrPath)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> App::FindAll(std::string_view name) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroying_ && o->name_ == name)
            out.push_back(o.get());
    return out;
}

// -------------------------------------------------------------- lifecycle

void App::Attached(Component& c) {
    // The casts are done once here and kept as bits, so GoLive and LeaveLive need only test a
    // flag.
    if (dynamic_cast<Graphic*>(&c))
        c.roles_ |= Component::kGraphic;
    if (dynamic_cast<Panel*>(&c))
        c.roles_ |= Component::kPanel;
    if (dynamic_cast<SortingGroup*>(&c))
        c.roles_ |= Component::kSortingGroup;
    if (dynamic_cast<ClipRect*>(&c))
        c.roles_ |= Component::kClipRect;
    components_.push_back(&c);
    // While a scene is being built nothing wakes here; PerformSceneLoad wakes the new objects once
    // the builder has returned.
    if (!building_ && c.owner_->activeInHierarchy_ && !c.owner_->gone_)
        Wake(c);
}

// Brings a component to life as far as its state allows. Awake runs once, on the first call under
// an active object, even for a disabled component; OnEnable runs each time it goes live. Calling
// this on a live component does nothing.
void App::Wake(Component& c) {
    if (c.destroyed_)
        return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have switched things off again.
    if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy_ && !c.destroyed_) {
        // Live before the hook runs, so a panel is already on the stack inside its own OnEnable.
        GoLive(c);
        c.OnEnable();
    }
}

void App::Goodbye(Component& c) {
    if (!c.live_)
        return;
    LeaveLive(c);
    // Stopped before OnDisable, so no routine of the component is left over while the hook runs.
    scheduler_.StopAll(&c);
    c.OnDisable();
}

// A panel is on the stack exactly while it is live: opened last, on top.
void App::GoLive(Component& c) {
    c.live_ = true;
    if (c.roles_ & Component::kPanel)
        panels_.push_back(static_cast<Panel*>(&c));
}

void App::LeaveLive(Component& c) {
    c.live_ = false;
    if (c.roles_ & Component::kPanel)
        std::erase(panels_, static_cast<Panel*>(&c));
}

void App::RaisePanel(Panel& p) {
    // std::erase returns how many it removed; a panel that is not open gives 0 and is not put on
    // the stack.
    if (std::erase(panels_, &p))
        panels_.push_back(&p);
}

void App::EnabledChanged(Component& c) {
    if (building_ || !c.owner_->activeInHierarchy_)
        return;
    if (c.enabled_) {
        Wake(c);
    } else if (c.live_) {
        // Switching a component off keeps its routines; deactivating the object ends them.
        LeaveLive(c);
        c.OnDisable();
    }
}

// Brings activeInHierarchy_ up to date for the whole subtree before any hook runs, and collects
// the objects that flipped, parents first. Under a parent switched off, a child that is itself
// switched off does not change and gets no hook.
void App::RefreshActivity(GameObject& o, bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && o.activeSelf_;
    if (now != o.activeInHierarchy_) {
        o.activeInHierarchy_ = now;
        changed.push_back(&o);
    }
    for (GameObject* c : o.children_)
        RefreshActivity(*c, now, changed);
}

void App::ActivityChanged(GameObject& root) {
    std::vector<GameObject*> changed;
    RefreshActivity(root, root.parent_ ? root.parent_->activeInHierarchy_ : true, changed);
    if (building_)
        return;
    // The state is read again for each component, so if an earlier hook switched the object back,
    // the call made here fits what holds now.
    for (GameObject* o : changed) {
        if (o->gone_)
            continue;
        // Index loop: a hook may add components to the object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (o->activeInHierarchy_)
                Wake(c);
            else
                Goodbye(c);
        }
    }
}

void App::Detach(GameObject& o) {
    auto& list = o.parent_ ? o.parent_->children_ : roots_;
    std::erase(list, &o);
    o.parent_ = nullptr;
}

// Ends a subtree in passes: OnDisable for all of it, then OnDestroy for all of it, then gone_. In
// its OnDestroy a component can therefore still reach the others in the subtree, which are
// disabled but not yet freed. The memory is released later, by the sweep of objects_.
void App::Teardown(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    // The list grows as it is walked, which puts parents ahead of their children; an index
    // survives the reallocation where an iterator would not.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        subtree.insert(subtree.end(), subtree[i]->children_.begin(), subtree[i]->children_.end());
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Goodbye(*o->components_[i]);
    }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_)
                continue;
            c.destroyed_ = true;
            // Catches routines started since Goodbye, and those of a component that was disabled
            // on its own and so kept them.
            scheduler_.StopAll(&c);
            // A component that never woke, such as one on an object that was never active, gets no
            // OnDestroy.
            if (c.awoken_)
                c.OnDestroy();
        }
    for (GameObject* o : subtree)
        o->gone_ = true;
    Detach(root);
}

bool App::FlushDestroys() {
    bool any = false;
    // Hooks may destroy further objects, which land in the emptied queue and are taken by the next
    // round, until none are left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* o : batch)
            if (!o->gone_)
                Teardown(*o);
        any = true;
    }
    if (!any)
        return false;
    // Components first: the test reads through pointers that dangle once objects_ has freed their
    // owners.
    std::erase_if(components_, [](const Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->gone_; });
    return true;
}

// ----------------------------------------------------------------- scenes

std::string App::SceneNameOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.rfind('.');
    // "Assets/Scenes/Menu.scene" gives "Menu". Only the last extension goes, so "a.b.scene" gives
    // "a.b", and a name whose only dot comes first stays whole.
    if (dot != std::string_view::npos && dot > 0)
        file = file.substr(0, dot);
    return std::string(file);
}

void App::RegisterScene(const std::string& path, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.path == path) {
            // Only the builder is replaced. The loadable flag stays, so the path may be listed
            // before or after its builder is registered.
            s.builder = std::move(builder);
            return;
        }
    scenes_.push_back({path, SceneNameOf(path), std::move(builder), false});
}

void App::AddLoadableScenePath(const std::string& path) {
    for (auto& s : scenes_)
        if (s.path == path) {
            s.loadable = true;
            return;
        }
    // A bundle may list a scene before its builder is registered.
    scenes_.push_back({path, SceneNameOf(path), nullptr, true});
}

const App::SceneEntry* App::FindScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s.name == name && s.builder && s.loadable)
            return &s;
    return nullptr;
}

bool App::CanLoadScene(std::string_view name) const {
    return FindScene(name) != nullptr;
}

bool App::LoadScene(std::string_view name) {
    if (CanLoadScene(name)) {
        // Only one request is kept: a later one in the same frame replaces it.
        pendingScene_ = std::string(name);
        return true;
    }
    const bool known = std::any_of(scenes_.begin(), scenes_.end(),
                                   [name](const SceneEntry& s) { return s.name == name; });
    Log::Warning("engine", "cannot load scene \"", name, "\": ",
                 known ? "it is not available (no loaded bundle lists it, or it has no builder)"
                       : "no scene has that name");
    return false;
}

void App::PerformSceneLoad() {
    const SceneEntry* scene = FindScene(pendingScene_);
    // Cleared before the builder runs, so a load asked for by the builder or a hook is kept for
    // the next check.
    pendingScene_.clear();
    if (!scene)
        return;
    const SceneBuilder builder = scene->builder;  // the builder may register scenes
    const std::string name = scene->name;

    const auto roots = roots_;
    for (GameObject* r : roots)
        if (!r->persistent_ && !r->gone_)
            Teardown(*r);
    FlushDestroys();
    // FlushDestroys returns before its sweep when nothing was queued, so the objects torn down
    // just above are swept here.
    std::erase_if(components_, [](const Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->gone_; });

    // CreateObject appends, so whatever the builder makes sits from this index on. Persistent
    // objects lie before it and are not woken again.
    const std::size_t firstNew = objects_.size();
    building_ = true;
    builder(*this);
    building_ = false;
    activeScene_ = name;

    // Awake (and OnEnable) every active object of the new scene, in tree
    // order; their Starts come on the next frame, after all of these.
    std::vector<GameObject*> fresh;
    for (std::size_t i = firstNew; i < objects_.size(); ++i)
        fresh.push_back(objects_[i].get());
    std::vector<GameObject*> ordered;
    // Pushed in reverse so that the first root is popped first: the walk goes parent, first child
    // and its subtree, then the next child.
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (std::find(fresh.begin(), fresh.end(), o) != fresh.end())
            ordered.push_back(o);
        stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
    }
    // Activity is read at each object's turn, because the Awake of an earlier one may have
    // switched it off.
    for (GameObject* o : ordered) {
        if (!o->activeInHierarchy_ || o->gone_)
            continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Wake(*o->components_[i]);
    }
}

// ------------------------------------------------------------------ frame

bool App::StartAndUpdate() {
    bool started = false;
    // The count is fixed before each loop, and indices are used because hooks may append. A
    // component added by a Start is not started yet, so the second loop passes it over and its
    // first Update comes next frame.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->live_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            started = true;
            c->Start();
        }
    }
    n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->live_ && c->started_ && !c->destroyed_)
            c->Update();
    }
    return started;
}

void App::SetSpriteResolver(std::function<TextureId(const std::string&)> resolver) {
    spriteResolver_ = std::move(resolver);
}

TextureId App::ResolveSprite(const std::string& name) const {
    return spriteResolver_ ? spriteResolver_(name) : 0;
}

void App::SetFontResolver(std::function<FontId(const std::string&)> resolver) {
    fontResolver_ = std::move(resolver);
}

FontId App::ResolveFont(const std::string& name) const {
    return fontResolver_ ? fontResolver_(name) : 0;
}

Vec2 App::MeasureTextBlock(FontId font, const std::string& utf8, float lineHeight,
                           float maxWidth) const {
    if (renderer_)
        return renderer_->MeasureTextBlock(font, utf8, lineHeight, maxWidth);
    return FallbackTextBlock(utf8, lineHeight, maxWidth);
}

void App::BuildDrawList() {
    drawList_.camera = camera_;
    drawList_.clear = clearColor;
    drawList_.items.clear();
    // Sort the pointers, not the items: items carry strings and are large. The
    // items leave in drawing order, all with order 0, so the renderer keeps it.
    drawOrder_.Build(roots_, panels_);
    auto& items = drawList_.items;
    for (const DrawOrder::Drawn& d : drawOrder_.graphics()) {
        if (!(d.alpha > 0))
            continue;  // faded out: nothing to draw
        // One graphic may append several items; those from this index on are its own and share its
        // alpha and clip.
        const std::size_t first = items.size();
        d.graphic()->AppendDraw(items);
        const Rect* clip = drawOrder_.ClipOf(d);
        if (d.alpha >= 1 && !clip)
            continue;  // the common item: as the graphic drew it
        for (std::size_t i = first; i < items.size(); ++i) {
            DrawItem& item = items[i];
            // The object's alpha multiplies the item's: a tint of 0.5 under an alpha of 0.5 is
            // drawn at 0.25.
            if (d.alpha < 1)
                (item.kind == DrawItem::Kind::Sprite ? item.sprite.tint : item.text.color).a *=
                    d.alpha;
            if (clip) {
                item.clipped = true;
                item.clip = *clip;
            }
        }
    }
    // Appended after the loop, so it follows all graphics in the list and takes no alpha or clip
    // from them.
    focus().AppendRim(*this, items);
}

void App::RunFrame() {
    // Every save the frame asks for is made once, as it ends.
    const NUX::CORE::SaveBatch saves;
    inFrame_ = true;
    // Whatever happened this frame may make something react on the next one.
    bool active = false;
    if (!pendingScene_.empty()) {
        PerformSceneLoad();  // asked for between frames
        active = true;
    }

    // A wait the loop was allowed is not a stall: its time counts in full.
    unscaledDelta_ = std::clamp(clock_->FrameDelta(), 0.0, kMaxFrameDelta + idleSeconds_);
    // With an idle wait of 0.5 s the cap above is about 0.83 s: a frame after 0.52 s counts in
    // full, a stall of 10 s counts as 0.83 s.
    deltaTime_ = unscaledDelta_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta_;
    ++frame_;
    scheduler_.BeginFrame(frame_, time_, unscaledTime_);
    // Old wake requests lapse here, ahead of routing and Update, so that those made during this
    // frame count.
    wakeAt_ = kNever;

    input_ = window_->PollInput(camera_);
    if (input_.quitRequested)
        quit_ = true;
    active |= Acts(input_);
    inputRouter_.Route(*this, input_);
    active |= StartAndUpdate();
    scheduler_.Advance();
    active |= scheduler_.resumedLastAdvance() > 0;
    // Counted before the tweens advance, so the frame in which the last one ends is still followed
    // by another without delay.
    active |= tweens_.Count() > 0 && deltaTime_ > 0;
    tweens_.Update(deltaTime_);
    active |= FlushDestroys();
    if (!pendingScene_.empty()) {
        PerformSceneLoad();
        active = true;
    }

    // Comes after a scene load, so the new scene is drawn in the frame that loads it, after its
    // Awake calls but before its Starts.
    if (drawEachFrame_) {
        BuildDrawList();
        Present(false);
        active |= presentedLastFrame_;
    }
    idleSeconds_ = NextIdleSeconds(active);
    inFrame_ = false;
}

void App::DrawFrame() {
    BuildDrawList();
    Present(true);
}

// Skips the picture when the list equals the one on screen, unless it is the first, the window
// asked for a redraw, or the caller insists. Without a renderer the list is still remembered and
// counted.
void App::Present(bool always) {
    presentedLastFrame_ = false;
    if (!always && framesPresented_ > 0 && !input_.redraw && drawList_ == shownList_)
        return;  // the screen already shows this
    if (!shown_) {
        shown_ = true;
        window_->Show();
    }
    if (renderer_)
        renderer_->Render(drawList_);
    shownList_ = drawList_;
    ++framesPresented_;
    presentedLastFrame_ = true;
}

double App::NextIdleSeconds(bool active) const {
    // Tweens keep the loop awake only while time runs; at a time scale of 0 they cannot move.
    if (active || quit_ || !pendingScene_.empty() || (tweens_.Count() > 0 && timeScale_ > 0))
        return 0;
    const Scheduler::Resume next = scheduler_.NextResume();
    if (next.everyFrame)
        return 0;
    // Takes the nearest of the longest idle, the wake request and both routine timers. A scaled
    // timer is turned into real seconds: 0.3 s ahead at a time scale of 2 is due in 0.15 s. With
    // time stopped it never falls due and is left out, which also avoids dividing by zero.
    double wait = std::min(kLongestIdle, wakeAt_ - unscaledTime_);
    wait = std::min(wait, next.realTime - unscaledTime_);
    if (timeScale_ > 0)
        wait = std::min(wait, (next.scaledTime - time_) / timeScale_);
    return std::max(wait, 0.0);
}

void App::WakeWithin(double seconds) {
    seconds = std::max(seconds, 0.0);
    // The earliest request wins; a later, longer one cannot postpone it.
    wakeAt_ = std::min(wakeAt_, unscaledTime_ + seconds);
    if (!inFrame_)
        idleSeconds_ = std::min(idleSeconds_, seconds);  // asked between frames
}

void App::Run() {
    // Frames follow one another without waiting out idleSeconds_ here. A quit asked during a frame
    // takes effect once that frame has finished.
    while (!quit_)
        RunFrame();
}

}  // namespace engine
