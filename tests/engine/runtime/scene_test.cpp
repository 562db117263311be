/*
 * Checks scene loading: which scenes may be loaded, when the change takes place, and what lives
 * through it. The fixture registers builder functions that fill a scene with objects, and a load
 * replaces the old scene's objects with those of the new one. Static handles in two test
 * components show the two kinds of instance, one that survives loads and one that belongs to its
 * scene. Handles taken before a load tell afterwards whether their object still lives.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Instance.h"

using engine::App;
using engine::GameObject;
using engine::Handle;
using engine::Harness;

namespace {

using Log = std::vector<std::string>;

// Registers itself as the instance when it wakes unless a live one exists,
// and keeps itself through scene loads; a later duplicate removes itself.
class Manager : public engine::Component {
  public:
    static inline Handle<Manager> instance;
    // Counts duplicates too, since it goes up before the claim is made. It is static and outlives
    // a test, so the fixture resets it.
    static inline int wakes = 0;

  protected:
    void Awake() override {
        ++wakes;
        ClaimSurvivor(instance, *this);
    }
};

// A scene controller: the instance of its scene only.
class Controller : public engine::Component {
  public:
    static inline Handle<Controller> instance;

  protected:
    void Awake() override { ClaimInstance(instance, this); }
};

class Scenes : public ::testing::Test {
  protected:
    Scenes() {
        Manager::wakes = 0;  // the instances died with the last test's app
        auto table = [this](App& app) {
            app.CreateObject("GameManager").AddComponent<Manager>();
            GameObject& ctl = app.CreateObject("Table");
            ctl.AddComponent<Controller>();
            ctl.AddComponent<enginetest::Recorder>(log, "Table");
            app.CreateObject("Card", &ctl);
        };
        // Registering gives a scene its builder, and listing its path makes it loadable. LoadScene
        // needs both, as the tests of refused names and of a path listed early show.
        h.app().RegisterScene("Assets/Scenes/GamePlay.scene", table);
        h.app().RegisterScene("Assets/Scenes/Menu.scene", [](App& app) {
            app.CreateObject("MenuRoot").AddComponent<Controller>();
        });
        h.app().AddLoadableScenePath("Assets/Scenes/GamePlay.scene");
        h.app().AddLoadableScenePath("Assets/Scenes/Menu.scene");
    }
    // Declared before h and so destroyed after it, because the recorders among h's objects write
    // to this log.
    Log log;
    Harness h;
};

TEST_F(Scenes, NameIsTheFileNameWithoutExtension) {
    // The name runs from the last slash to the last dot after it: "a.b/c.d.scene" gives "c.d", and
    // the dot in the folder name plays no part.
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Scenes/GamePlay.scene", "GamePlay"},
        {"Menu.scene", "Menu"},
        {"Assets/Scenes/NoExt", "NoExt"},
        {"a.b/c.d.scene", "c.d"},
        {"", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(App::SceneNameOf(path), name) << path;
}

TEST_F(Scenes, LoadHappensAtTheEndOfTheFrameThatAsked) {
    ASSERT_TRUE(h.app().LoadScene("GamePlay"));
    h.Advance(1);
    ASSERT_NE(h.Find("Table"), nullptr);
    EXPECT_EQ(h.app().activeScene(), "GamePlay");

    class Asker : public engine::Component {
      public:
        void Update() override {
            // Asks once only. The load waits for the end of the frame, so this object is still
            // alive when the next statement writes to it.
            if (!asked)
                app().LoadScene("Menu");
            asked = true;
        }
        bool asked = false;
    };
    h.Find("Table")->AddComponent<Asker>();
    Handle<GameObject> table = h.Find("Table");
    // One frame is enough: the request is made in its Update and carried out before RunFrame
    // returns.
    h.app().RunFrame();
    EXPECT_FALSE(table.alive());
    EXPECT_NE(h.Find("MenuRoot"), nullptr);
    EXPECT_EQ(h.app().activeScene(), "Menu");
}

TEST_F(Scenes, ReloadKillsOldObjectsKeepsSurvivorsAndAllowsNewInstances) {
    ASSERT_TRUE(h.Load("Assets/Scenes/GamePlay.scene"));
    Handle<GameObject> oldTable = h.Find("Table");
    Handle<GameObject> oldCard = h.Find("Card");
    Handle<Controller> oldController = Controller::instance;
    Handle<Manager> manager = Manager::instance;
    ASSERT_TRUE(oldController.alive());
    // Drops the entries of the first load, so that the first ones read below come from the old
    // table's removal.
    log.clear();

    ASSERT_TRUE(h.Load("Assets/Scenes/GamePlay.scene"));
    EXPECT_FALSE(oldTable.alive());
    EXPECT_FALSE(oldCard.alive());
    EXPECT_FALSE(oldController.alive());
    // The old scene is taken down before the new Table records anything, with OnDisable ahead of
    // OnDestroy.
    EXPECT_EQ(log.front(), "Table.OnDisable");
    EXPECT_EQ(log[1], "Table.OnDestroy");
    // The scene's new controller took over; the manager survived and its
    // duplicate from the reloaded scene removed itself.
    ASSERT_TRUE(Controller::instance.alive());
    EXPECT_NE(Controller::instance.get(), oldController.get());
    EXPECT_EQ(Manager::instance.get(), manager.get());
    EXPECT_TRUE(manager.alive());
    // One wake for each load. The second is the duplicate, which woke, found a live instance and
    // gave way, so one GameManager is left.
    EXPECT_EQ(Manager::wakes, 2);
    EXPECT_EQ(h.app().FindAll("GameManager").size(), 1u);
    EXPECT_EQ(h.app().FindAll("Table").size(), 1u);
}

engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(Scenes, SurvivorKeepsItsChildrenAndRoutinesThroughALoad) {
    ASSERT_TRUE(h.Load("Assets/Scenes/GamePlay.scene"));
    GameObject& keeper = h.app().CreateObject("Keeper");
    GameObject& child = h.app().CreateObject("KeeperChild", &keeper);
    auto& host = child.AddComponent<enginetest::Recorder>(log, "K");
    // Called on the child, yet it is the root Keeper that has to be kept, since the child lives
    // and dies with its parent.
    h.app().DontDestroyOnLoad(child);  // keeps its root
    int frames = 0;
    host.StartRoutine(CountFrames(&frames));
    Handle<GameObject> kept = &child;
    ASSERT_TRUE(h.Load("Assets/Scenes/Menu.scene"));
    h.Advance(2);
    EXPECT_TRUE(kept.alive());
    EXPECT_EQ(frames, 4);  // started, then the load frame and two more
    // The survivor is not switched off and on again by the load, which would also have ended its
    // routine.
    EXPECT_EQ(enginetest::Only(log, "K.OnDisable"), Log{});
}

TEST_F(Scenes, UnknownOrUnavailableNameIsRefusedAndNothingChanges) {
    ASSERT_TRUE(h.Load("Assets/Scenes/GamePlay.scene"));
    // Registered but not listed as loadable, so the name is known and still refused, with a reason
    // of its own.
    h.app().RegisterScene("Assets/Scenes/Secret.scene", [](App& app) { app.CreateObject("S"); });
    struct Case {
        const char* name;
        const char* why;
    };
    // A name with its extension is not a scene name: "GamePlay" loads, "GamePlay.scene" does not.
    const Case cases[] = {{"Nowhere", "no scene has that name"},
                          {"Secret", "it is not available"},
                          {"", "no scene has that name"},
                          {"GamePlay.scene", "no scene has that name"}};
    for (const Case& c : cases) {
        engine::LogCapture captured;
        EXPECT_FALSE(h.app().LoadScene(c.name)) << c.name;
        EXPECT_FALSE(h.app().CanLoadScene(c.name)) << c.name;
        EXPECT_TRUE(captured.Has(engine::LogLevel::Warning, c.why)) << c.name;
        // LoadScene and CanLoadScene have both been called by now, and together they leave a
        // single log entry.
        EXPECT_EQ(captured.entries().size(), 1u) << c.name;
    }
    // A load takes place at the end of a frame, so one wrongly accepted would show only after
    // this.
    h.Advance(1);
    EXPECT_EQ(h.app().activeScene(), "GamePlay");
    EXPECT_NE(h.Find("Table"), nullptr);
    EXPECT_EQ(h.Find("S"), nullptr);
}

TEST_F(Scenes, PathListedBeforeItsBuilderBecomesLoadableWhenRegistered) {
    h.app().AddLoadableScenePath("Assets/Scenes/Later.scene");
    // A listed path without a builder cannot be loaded yet; listing and registering may come in
    // either order.
    EXPECT_FALSE(h.app().CanLoadScene("Later"));
    h.app().RegisterScene("Assets/Scenes/Later.scene", [](App& app) { app.CreateObject("L"); });
    EXPECT_TRUE(h.Load("Assets/Scenes/Later.scene"));
    EXPECT_NE(h.Find("L"), nullptr);
}

TEST_F(Scenes, BuilderSeesNoLifecycleUntilItReturns) {
    // -1 means that Awake never ran, and 0 would mean that it ran before the builder set the
    // value.
    int awakeSeenBy = -1;
    class Probe : public engine::Component {
      public:
        int* seen = nullptr;
        int value = 0;

      protected:
        // Relies on the builder having set seen. Were Awake run inside AddComponent, the pointer
        // would still be null here.
        void Awake() override { *seen = value; }
    };
    h.Load("Assets/Scenes/Probe.scene", [&](App& app) {
        auto& p = app.CreateObject("P").AddComponent<Probe>();
        p.seen = &awakeSeenBy;
        p.value = 7;  // set after AddComponent, as a scene file would
    });
    EXPECT_EQ(awakeSeenBy, 7);
}

}  // namespace
