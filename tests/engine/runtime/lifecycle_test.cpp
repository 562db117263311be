/*
 * Checks when component hooks run, how destruction is put off, what happens when the tree changes
 * during an update, and how transforms and lookups work. Recorders write entries such as "A.Awake"
 * into a log owned by the test, which is compared with the exact sequence expected. Many tests
 * clear the log first, so that only the effects of the next action remain. Load has already run
 * the scene's first frame when it returns, so later counts start from there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/runtime/Harness.h"

using engine::GameObject;
using engine::Handle;
using engine::Harness;
using enginetest::Only;
using enginetest::Recorder;

namespace {

using Log = std::vector<std::string>;

// An entry that is absent gives log.size(), which is greater than each real index. Of repeated
// entries, the first counts.
std::size_t IndexOf(const Log& log, const std::string& entry) {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

class Lifecycle : public ::testing::Test {
  protected:
    // A scene of two roots; B has a child C.
    void LoadAbc() {
        h.Load("Assets/Scenes/Abc.scene", [this](engine::App& app) {
            app.CreateObject("A").AddComponent<Recorder>(log, "A");
            GameObject& b = app.CreateObject("B");
            b.AddComponent<Recorder>(log, "B");
            app.CreateObject("C", &b).AddComponent<Recorder>(log, "C");
        });
    }
    Log log;  // outlives the harness: quitting calls OnDisable / OnDestroy
    Harness h;
};

TEST_F(Lifecycle, AllAwakesOfASceneComeBeforeAnyStartAndStartBeforeUpdate) {
    LoadAbc();
    for (const char* tag : {"A", "B", "C"}) {
        const std::string t = tag;
        EXPECT_LT(IndexOf(log, t + ".Awake"), IndexOf(log, t + ".OnEnable")) << t;
        EXPECT_LT(IndexOf(log, t + ".Start"), IndexOf(log, t + ".Update")) << t;
        // The inner loop includes the tag itself, so all nine pairs are compared: no Start may
        // come before the last Awake.
        for (const char* other : {"A", "B", "C"})
            EXPECT_LT(IndexOf(log, t + ".Awake"), IndexOf(log, std::string(other) + ".Start"));
    }
    EXPECT_EQ(Only(log, ".Update").size(), 3u);
    h.Advance(2);
    // Three updates came from the load's own frame and two frames add three each, so 9; Start and
    // Awake stay at one per component.
    EXPECT_EQ(Only(log, ".Update").size(), 9u);
    EXPECT_EQ(Only(log, ".Start").size(), 3u);
    EXPECT_EQ(Only(log, ".Awake").size(), 3u);
}

// A component is on only while it is enabled and its object and all parents are active, and hooks
// follow changes of that combined state. After the first step C is already off through B, so
// clearing its own flag logs nothing.
TEST_F(Lifecycle, HookCallsFollowActivityChanges) {
    LoadAbc();
    GameObject* b = h.Find("B");
    GameObject* c = h.Find("C");
    struct Step {
        const char* what;
        std::function<void()> act;
        Log expected;
    };
    // Each step starts from the state the one before it left, so the order of this list matters.
    const std::vector<Step> steps = {
        {"deactivate parent", [&] { b->SetActive(false); }, {"B.OnDisable", "C.OnDisable"}},
        {"child off under inactive parent", [&] { c->SetActive(false); }, {}},
        {"parent back, child stays off", [&] { b->SetActive(true); }, {"B.OnEnable"}},
        {"child back", [&] { c->SetActive(true); }, {"C.OnEnable"}},
        {"component off", [&] { c->GetComponent<Recorder>()->SetEnabled(false); }, {"C.OnDisable"}},
        {"object off with component off", [&] { c->SetActive(false); }, {}},
        {"object on with component off", [&] { c->SetActive(true); }, {}},
        {"component on", [&] { c->GetComponent<Recorder>()->SetEnabled(true); }, {"C.OnEnable"}},
    };
    for (const auto& s : steps) {
        log.clear();
        s.act();
        EXPECT_EQ(log, s.expected) << s.what;
    }
}

TEST_F(Lifecycle, ObjectFirstActivatedLaterAwakesThenAndStartsNextFrame) {
    h.Load("Assets/Scenes/Late.scene", [this](engine::App& app) {
        GameObject& o = app.CreateObject("Hidden");
        o.AddComponent<Recorder>(log, "H");
        // No hook has run yet although the object was active until now: during a load, Awake waits
        // until the builder has returned.
        o.SetActive(false);
    });
    EXPECT_TRUE(log.empty());
    h.Find("Hidden")->SetActive(true);
    EXPECT_EQ(log, (Log{"H.Awake", "H.OnEnable"}));
    h.Advance(1);
    EXPECT_EQ(log, (Log{"H.Awake", "H.OnEnable", "H.Start", "H.Update"}));
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeAwakesAtOnce) {
    LoadAbc();
    log.clear();
    // Outside a load, Awake and OnEnable run inside AddComponent itself; no frame is advanced
    // here, so there is no Start.
    h.Find("A")->AddComponent<Recorder>(log, "X");
    EXPECT_EQ(log, (Log{"X.Awake", "X.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndKillsHandles) {
    LoadAbc();
    GameObject* b = h.Find("B");
    // The raw pointer b may be used only until the next frame has run; after that, only the
    // handles can still be asked.
    Handle<GameObject> hb = b;
    Handle<GameObject> hc = h.Find("C");
    Handle<Recorder> rc = h.Find("C")->GetComponent<Recorder>();
    log.clear();
    h.app().Destroy(b);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(hb.alive());
    EXPECT_TRUE(b->destroying());
    EXPECT_EQ(h.Find("B"), nullptr);  // lookups skip the dying
    // The whole subtree is disabled, parent first, before any of it is destroyed, so C.OnDisable
    // comes before B.OnDestroy.
    h.Advance(1);
    // B and C still updated on the frame, then went away at its end.
    EXPECT_EQ(log, (Log{"A.Update", "B.Update", "C.Update", "B.OnDisable", "C.OnDisable",
                        "B.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(hb.alive());
    EXPECT_FALSE(hc.alive());
    EXPECT_FALSE(rc.alive());
    EXPECT_EQ(hb.get(), nullptr);
    log.clear();
    h.Advance(1);
    EXPECT_EQ(log, (Log{"A.Update"}));
}

TEST_F(Lifecycle, DestroyTwiceOrNullIsHarmless) {
    LoadAbc();
    GameObject* a = h.Find("A");
    h.app().Destroy(a);
    // The second call has to come before the frame is advanced, while the pointer still refers to
    // a live object that is already marked.
    h.app().Destroy(a);
    h.app().Destroy(nullptr);
    h.Advance(1);
    EXPECT_EQ(Only(log, ".OnDestroy"), (Log{"A.OnDestroy"}));
}

// Adds a child and destroys a sibling while the app walks the components.
class Mutator : public engine::Component {
  public:
    void Update() override {
        if (done)
            return;
        // Limits the change to one frame; otherwise the next update would spawn another child and
        // its Awake would show up in the second log.
        done = true;
        app().CreateObject("Spawned", &gameObject()).AddComponent<Recorder>(*log, "S");
        app().Destroy(app().Find("Victim"));
    }
    // Has to be set before the first Update, which dereferences it; the scene builder does so
    // right after adding the component.
    Log* log = nullptr;
    bool done = false;
};

TEST_F(Lifecycle, TreeChangesDuringTheWalkAreSafe) {
    h.Load("Assets/Scenes/Mut.scene", [this](engine::App& app) {
        // Created before Victim so that its Update runs first and changes the tree while the walk
        // still has Victim ahead.
        app.CreateObject("M").AddComponent<Mutator>().log = &log;
        app.CreateObject("Victim").AddComponent<Recorder>(log, "V");
    });
    // The spawned component woke at once but starts next frame; the victim
    // still had its update this frame.
    EXPECT_EQ(log, (Log{"V.Awake", "V.OnEnable", "V.Start", "S.Awake", "S.OnEnable", "V.Update",
                        "V.OnDisable", "V.OnDestroy"}));
    log.clear();
    h.Advance(1);
    EXPECT_EQ(log, (Log{"S.Start", "S.Update"}));
}

TEST(Transform, WorldPositionGoesThroughParents) {
    Harness h;
    engine::App& app = h.app();
    GameObject& parent = app.CreateObject("P");
    parent.localPosition = {1, 2, 0};
    parent.localRotation = 90;
    parent.localScale = {2, 2, 1};
    GameObject& child = app.CreateObject("C", &parent);
    child.localPosition = {1, 0, 0};
    // The parent scales (1, 0) to (2, 0), turns it 90 degrees to (0, 2) and adds its position (1,
    // 2), giving (1, 4).
    const engine::Vec3 w = child.WorldPosition();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(child.WorldRotation(), 90);
    // The way back: (-3, 2) less (1, 2) is (-4, 0), turned by -90 degrees it is (0, 4), and halved
    // it gives the local position (0, 2).
    child.SetWorldPosition({-3, 2, 0});
    const engine::Vec3 back = child.WorldPosition();
    EXPECT_NEAR(back.x, -3, 1e-5);
    EXPECT_NEAR(back.y, 2, 1e-5);
    // With true the world position is kept, so the local one has to change from (0, 2) to (-3, 2).
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.WorldPosition().x, -3, 1e-5);
    EXPECT_EQ(child.parent(), nullptr);
}

TEST(Transform, FindByNameAndPath) {
    Harness h;
    engine::App& app = h.app();
    GameObject& panel = app.CreateObject("Panel");
    GameObject& row = app.CreateObject("Row", &panel);
    GameObject& card = app.CreateObject("Card3", &row);
    card.SetActive(false);
    EXPECT_EQ(app.Find("Card3"), &card);  // inactive objects are found too
    EXPECT_EQ(app.Find("Panel/Row/Card3"), &card);
    // The path is relative to the panel and leaves out its name. Each part must be a direct child
    // of the one before, which is why "Panel/Card3" finds nothing.
    EXPECT_EQ(panel.FindChild("Row/Card3"), &card);
    EXPECT_EQ(app.Find("Panel/Card3"), nullptr);
    EXPECT_EQ(app.Find("Nope"), nullptr);
    EXPECT_EQ(card.Path(), "Panel/Row/Card3");
    EXPECT_EQ(row.SiblingIndex(), 0);
}

}  // namespace
