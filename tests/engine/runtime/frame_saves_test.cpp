// A frame writes the preferences once, however many saves it asks for: the
// updates, a scene's teardown and the next scene's build all included.
#include <gtest/gtest.h>

#include "core/io/IOManager.h"
#include "engine/runtime/Harness.h"
#include "tests/core/io/FakePreferencesStore.h"

namespace engine {
namespace {

using NUX::CORE::IOManager;

// Saves on waking, every frame and on its way out.
struct Saver : Component {
    int value = 0;
    void Awake() override { IOManager::Instance().Set("KEY_AWAKE", value, true); }
    void Update() override {
        IOManager::Instance().Set("KEY_UPDATE", ++value, true);
        IOManager::Instance().SaveAll();
    }
    void OnDestroy() override { IOManager::Instance().Set("KEY_GONE", value, true); }
};

TEST(FrameSaves, AFrameWritesOnceAsItEnds) {
    NUX::CORE::testing::FakePreferencesStore store;
    Harness::Options options;
    options.preferences = &store;
    Harness h(options);
    for (const char* scene : {"scenes/A.scene", "scenes/B.scene"}) {
        h.app().RegisterScene(scene,
                              [](App& app) { app.CreateObject("Saver").AddComponent<Saver>(); });
        h.app().AddLoadableScenePath(scene);
    }
    ASSERT_TRUE(h.Load("scenes/A.scene"));
    const int afterLoad = store.saves;
    EXPECT_EQ(afterLoad, 1) << "the build's and the first update's saves";
    h.Advance(3);
    EXPECT_EQ(store.saves, afterLoad + 3);

    // One frame: A's saver updates and goes, B's is built and wakes.
    h.app().LoadScene("B");
    h.Advance(1);
    EXPECT_EQ(store.saves, afterLoad + 4);
    IOManager& io = IOManager::Instance();
    EXPECT_EQ(store.Flushed().count(io.ParseKey("KEY_GONE")), 1u);
    EXPECT_EQ(store.Flushed().count(io.ParseKey("KEY_AWAKE")), 1u);

    io.SaveAll();  // between frames: at once
    EXPECT_EQ(store.saves, afterLoad + 5);
}

}  // namespace
}  // namespace engine
