// The panel stack: modal dialogs above the scene, pointer input only for the
// top one, the back key to the top panel before the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/Text.h"

using engine::App;
using engine::Button;
using engine::GameObject;
using engine::Harness;
using engine::Image;
using engine::Panel;

namespace {

// Notes every frame on which the scene saw the back key.
class BackListener : public engine::Component {
  public:
    int seen = 0;

  protected:
    void Update() override {
        // Reads the app's filtered flag, which stays false when a panel has taken the key;
        // input().backPressed would be true in both cases.
        if (app().backPressed())
            ++seen;
    }
};

// A scene with a big button under where the dialogs open, and two hidden
// dialogs, each with an "Ok" button of its own.
class Panels : public ::testing::Test {
  protected:
    Panels() {
        GameObject& play = app().CreateObject("Play");
        auto& image = play.AddComponent<Image>();
        // Covers x from -10 to 10, so the dialogs' buttons at 3 and -3 both lie over it, and a
        // click that gets past a dialog would be counted here.
        image.size = {20, 10};
        image.order = 500;  // a high order does not lift it over a dialog
        play.AddComponent<Button>().AddListener([this] { clicks.push_back("Play"); });
        scene = &play.AddComponent<BackListener>();
        a = &MakeDialog("DialogA", 3);
        b = &MakeDialog("DialogB", -3);
        h.Advance(1);
    }

    Panel& MakeDialog(const std::string& name, float x) {
        GameObject& dialog = app().CreateObject(name);
        auto& panel = dialog.AddComponent<Panel>();
        GameObject& ok = app().CreateObject(name + "Ok", &dialog);
        ok.localPosition = {x, 0, 0};
        ok.AddComponent<Image>().size = {2, 1};
        ok.AddComponent<Button>().AddListener([this, name] { clicks.push_back(name + "Ok"); });
        // A Panel added to an active object is open at once, so the object is switched off to
        // begin closed. Open() later switches it back on.
        dialog.SetActive(false);
        return panel;
    }

    // Names of the open panels' objects, bottom first.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const Panel* p : h.app().openPanels())
            names.push_back(p->gameObject().name());
        return names;
    }

    App& app() { return h.app(); }
    Harness h;
    std::vector<std::string> clicks;
    BackListener* scene = nullptr;
    Panel* a = nullptr;
    Panel* b = nullptr;
};

TEST_F(Panels, OnlyTheTopPanelAndItsChildrenGetThePointer) {
    struct Case {
        const char* what;
        std::string open;  // dialogs opened, in this order
        const char* clicked;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no dialog: the scene", "", "Play", {"Play"}},
        {"a dialog's own button", "A", "DialogAOk", {"DialogAOk"}},
        {"the scene under a dialog's backdrop", "A", "Play", {}},
        {"a dialog under another", "AB", "DialogAOk", {}},
        {"the dialog on top", "AB", "DialogBOk", {"DialogBOk"}},
        {"opened last is on top", "BA", "DialogAOk", {"DialogAOk"}},
        {"re-opening raises it", "ABA", "DialogAOk", {"DialogAOk"}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // Opens the dialogs one letter at a time. In "ABA" the last letter finds A already open
        // and moves it to the top without a second entry, so one Close per panel still empties the
        // stack.
        for (char p : c.open)
            (p == 'A' ? a : b)->Open();
        // Click succeeds when there is an active object to aim at, even if something covers it. An
        // empty result below therefore means the click was blocked, not that the target was
        // absent.
        ASSERT_TRUE(h.Click(c.clicked)) << c.what;
        EXPECT_EQ(clicks, c.expected) << c.what;
        // Both are closed whatever was opened; closing a panel that is not open leaves the stack
        // as it is.
        a->Close();
        b->Close();
        EXPECT_TRUE(Stack().empty()) << c.what;
    }
}

TEST_F(Panels, DialogsDrawAboveTheSceneWhateverTheOrder) {
    a->Open();
    h.Advance(1);
    const auto& items = app().drawList().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0].sprite.size.x, 20) << "the scene's button first";
    EXPECT_FLOAT_EQ(items[1].sprite.tint.a, 0.6f) << "then the dim backdrop";
    EXPECT_GT(items[1].sprite.size.x, 17.7f) << "over the whole view";
    EXPECT_FLOAT_EQ(items[2].sprite.center.x, 3) << "then the dialog";
    // Play's image asks for order 500 and the dialog's graphics set none, so the orders written to
    // the draw list have to be raised for the dialog. Otherwise a sort by them would put Play on
    // top again.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LE(items[i - 1].order, items[i].order) << "the renderer keeps this order";

    b->color.a = 0;  // a clear backdrop is not drawn, but still blocks
    b->Open();
    h.Advance(1);
    // Three items from before plus DialogB's button; its clear backdrop adds none.
    ASSERT_EQ(app().drawList().items.size(), 4u);
    EXPECT_FLOAT_EQ(app().drawList().items[3].sprite.center.x, -3);
    // DialogAOk lies at x = 3, away from DialogB's own button at -3, so it can only be the undrawn
    // backdrop that stops this click.
    h.Click("DialogAOk");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Panels, BackKeyGoesToTheTopPanelBeforeTheScene) {
    struct Case {
        const char* what;
        bool openA, openB;
        bool handlerA, handlerB;  // the handler closes its panel
        bool sceneSees;
        std::vector<std::string> stackAfter;
    };
    const Case cases[] = {
        {"no dialog", false, false, false, false, true, {}},
        {"top closes itself", true, false, true, false, false, {}},
        {"top has no handler", true, false, false, false, true, {"DialogA"}},
        {"only the top is asked", true, true, true, false, true, {"DialogA", "DialogB"}},
        {"top of two closes", true, true, false, true, false, {"DialogA"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> handled;
        // A handler left from the case before refers to that case's `handled`, which no longer
        // exists, so both are cleared before any key is pressed.
        a->onBack = nullptr;
        b->onBack = nullptr;
        if (c.handlerA)
            a->onBack = [&] { handled.push_back("A"), a->Close(); };
        if (c.handlerB)
            b->onBack = [&] { handled.push_back("B"), b->Close(); };
        if (c.openA)
            a->Open();
        if (c.openB)
            b->Open();
        // Counts up over the whole test, so it starts again from zero for each key press.
        scene->seen = 0;
        h.PressBack();
        EXPECT_EQ(scene->seen, c.sceneSees ? 1 : 0) << c.what;
        EXPECT_EQ(Stack(), c.stackAfter) << c.what;
        // A's handler may run only while B is closed. With both open and only A handling, the
        // count is 0: the key passes from B straight to the scene and skips A.
        EXPECT_EQ(handled.size(), (c.handlerA && !c.openB) || c.handlerB ? 1u : 0u) << c.what;
        EXPECT_TRUE(app().input().backPressed) << "the raw key stays readable";
        a->Close();
        b->Close();
    }
}

TEST_F(Panels, TheStackFollowsWhatIsShown) {
    a->gameObject().SetActive(true);  // showing the object opens it
    b->Open();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DialogA", "DialogB"}));
    EXPECT_TRUE(b->isTop());
    EXPECT_EQ(app().TopPanel(), b);
    // A is at the bottom of the stack here, so an entry can leave from below while the top one
    // stays in place.
    a->gameObject().SetActive(false);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DialogB"}));
    EXPECT_FALSE(a->isOpen());

    // A switched-off panel is no dialog: its subtree sorts with the scene, where
    // the big button's order 500 is above it.
    b->SetEnabled(false);
    EXPECT_TRUE(Stack().empty());
    // The object itself is still active, so Click finds it and aims at x = -3, but Play's order
    // 500 now takes the hit.
    h.Click("DialogBOk");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    // Open also switches the component back on, since SetEnabled(false) had turned it off.
    b->Open();
    EXPECT_TRUE(b->isTop());

    // After the next frame b points to a destroyed panel, so the checks below use only the stack
    // and the clicks.
    app().Destroy(&b->gameObject());
    h.Advance(1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(h.Click("Play"));
    // One click was the one aimed at DialogBOk that Play took, the other is the one just made.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(PanelScenes, ADialogBuiltOpenIsOnTopAfterTheLoadAndGoesWithItsScene) {
    Harness h;
    App& app = h.app();
    h.Load("Assets/Scenes/Menu.scene", [](App& scene) {
        scene.CreateObject("Menu");
        GameObject& reward = scene.CreateObject("DailyRewardPanel");
        // Opens as part of the load, before Load returns, so the panel added to Notice afterwards
        // is placed above it.
        reward.AddComponent<Panel>();
    });
    GameObject& kept = app.CreateObject("Notice");
    app.DontDestroyOnLoad(kept);
    kept.AddComponent<Panel>();
    ASSERT_EQ(app.openPanels().size(), 2u);
    EXPECT_EQ(app.TopPanel()->gameObject().name(), "Notice");

    app.RegisterScene("Assets/Scenes/GamePlay.scene",
                      [](App& scene) { scene.CreateObject("Table"); });
    app.AddLoadableScenePath("Assets/Scenes/GamePlay.scene");
    // The short name is enough here, because the full path was registered with its builder and
    // listed as loadable before.
    app.LoadScene("GamePlay");
    // The switch happens in this frame: the reward panel goes with its scene and leaves the stack,
    // while Notice was marked to be kept.
    h.Advance(1);
    ASSERT_EQ(app.openPanels().size(), 1u);
    EXPECT_EQ(app.TopPanel()->gameObject().name(), "Notice");
}

}  // namespace
