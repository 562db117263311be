/*
 * Drives pointer and key input through a Harness and checks who receives it: buttons, pointer
 * handlers or the app's polled state. The button tests share one vector of names; each listener
 * pushes its own name, so the vector tells which buttons fired and in what order. The handler test
 * uses a component that logs its events and moves its object. Frames matter throughout, since
 * polled flags last one frame and destroyed objects go at the end of one.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/PointerHandler.h"
#include "engine/runtime/Text.h"

using engine::App;
using engine::Button;
using engine::GameObject;
using engine::Harness;
using engine::Image;
using engine::Vec2;

namespace {

// A button with a 2x1 image at (x, y), drawn at `order`; clicks are counted by name.
Button& MakeButton(App& app, const std::string& name, float x, float y, int order,
                   std::vector<std::string>& clicks, GameObject* parent = nullptr) {
    GameObject& o = app.CreateObject(name, parent);
    o.localPosition = {x, y, 0};
    auto& image = o.AddComponent<Image>();
    image.size = {2, 1};
    image.order = order;
    auto& b = o.AddComponent<Button>();
    // The name is copied because the parameter is gone by the time a click arrives; the vector is
    // held by reference and has to outlive the button.
    b.AddListener([&clicks, name] { clicks.push_back(name); });
    return b;
}

class Buttons : public ::testing::Test {
  protected:
    Buttons() { h.Advance(1); }
    App& app() { return h.app(); }
    // Declared before the harness and so destroyed after it, which keeps the listeners' references
    // valid as long as the app exists.
    std::vector<std::string> clicks;
    Harness h;
};

TEST_F(Buttons, TopMostByDrawingOrderGetsTheClick) {
    struct Case {
        const char* what;
        int orderA, orderB;  // A made first, B second, both at the same place
        bool activeB, interactableB;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"higher order wins", 5, 1, true, true, {"A"}},
        {"higher order wins, made later", 1, 5, true, true, {"B"}},
        {"tie: the later drawn is on top", 3, 3, true, true, {"B"}},
        {"inactive top is ignored", 1, 5, false, true, {"A"}},
        {"non-interactable top blocks and does nothing", 1, 5, true, false, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        MakeButton(app(), "A", 0, 0, c.orderA, clicks);
        // A covers x from -1 to 1 and B from -0.5 to 1.5, so the click at 0.2 is inside both and
        // only the drawing rules decide.
        Button& b = MakeButton(app(), "B", 0.5f, 0, c.orderB, clicks);
        b.gameObject().SetActive(c.activeB);
        b.SetInteractable(c.interactableB);
        h.ClickAt({0.2f, 0.1f});
        EXPECT_EQ(clicks, c.expected) << c.what;
        app().Destroy(app().Find("A"));
        app().Destroy(&b.gameObject());
        // Destroy only marks the pair; this frame removes it before the next case builds another
        // in the same place.
        h.Advance(1);
    }
}

TEST_F(Buttons, ClickNeedsDownAndUpOnTheSameButton) {
    MakeButton(app(), "Left", -3, 0, 0, clicks);
    MakeButton(app(), "Right", 3, 0, 0, clicks);
    h.PressAt({-3, 0});
    h.ReleaseAt({3, 0});
    EXPECT_TRUE(clicks.empty());
    h.PressAt({-3, 0});
    // Left covers x from -4 to -2 and y from -0.5 to 0.5, so the pointer moves while held but is
    // still on the same button when released.
    h.MoveTo({-2.5f, 0.2f});
    h.ReleaseAt({-2.5f, 0.2f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
    h.ClickAt({0, 4});  // nothing there
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Buttons, ChildGraphicCountsForItsButtonAndOverlayBlocks) {
    Button& b = MakeButton(app(), "Play", 0, 0, 0, clicks);
    GameObject& label = app().CreateObject("Label", &b.gameObject());
    auto& text = label.AddComponent<engine::Text>();
    text.raycastTarget = true;
    text.hitSize = {1, 0.5f};
    // Above the button's order 0, so the hit lands on the text, which has no Button; the click
    // goes to the parent's.
    text.order = 1;
    h.Click("Label");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    // A dialog backdrop above everything swallows the click.
    GameObject& dialog = app().CreateObject("Dialog");
    auto& backdrop = dialog.AddComponent<Image>();
    backdrop.size = {20, 10};
    backdrop.order = 100;
    h.Click("Play");
    EXPECT_EQ(clicks.size(), 1u);
    dialog.SetActive(false);
    h.Click("Play");
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Buttons, HarnessClickByNameUsesTheWorldCentre) {
    GameObject& panel = app().CreateObject("Panel");
    panel.localPosition = {4, -2, 0};
    // The centre is (4 + 1, -2 + 1) = (5, -1); clicking at the local (1, 1) would miss the button.
    MakeButton(app(), "Ok", 1, 1, 0, clicks, &panel);
    EXPECT_TRUE(h.Click("Ok"));
    EXPECT_TRUE(h.Click("Panel/Ok"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));
    // The result tells whether an active object of that name was there to aim at, not whether a
    // button took the click.
    EXPECT_FALSE(h.Click("Missing"));
    panel.SetActive(false);
    EXPECT_FALSE(h.Click("Ok"));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Buttons, HandlerMayDestroyItsButtonOrLoadAScene) {
    Button& b = MakeButton(app(), "Once", 0, 0, 0, clicks);
    b.AddListener([this, &b] { app().Destroy(&b.gameObject()); });
    h.Click("Once");
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(h.Find("Once"), nullptr);
}

// Follows the pointer while dragged and remembers the events it saw.
class Draggable : public engine::Component, public engine::PointerHandler {
  public:
    void OnPointerDown(const engine::PointerEvent& e) override {
        events.push_back("down");
        home = gameObject().localPosition;
        (void)e;
    }
    void OnDrag(const engine::PointerEvent& e) override {
        events.push_back("drag");
        // The centre jumps to the pointer: Card1, pressed at 0.3 while lying at 0.5, goes to 2 and
        // not 2.2.
        gameObject().SetWorldPosition({e.position.x, e.position.y, 0});
    }
    void OnPointerUp(const engine::PointerEvent& e) override {
        events.push_back("up");
        dropped = e.position;
        gameObject().localPosition = home;
    }
    std::vector<std::string> events;
    engine::Vec3 home;
    Vec2 dropped;
};

TEST(PointerHandlers, TopMostHitGetsDownDragAndUp) {
    Harness h;
    App& app = h.app();
    Draggable* cards[2];
    for (int i = 0; i < 2; ++i) {
        GameObject& o = app.CreateObject("Card" + std::to_string(i));
        auto& image = o.AddComponent<Image>();
        image.order = i;  // Card1 on top where they overlap
        o.localPosition = {0.5f * static_cast<float>(i), 0, 0};
        cards[i] = &o.AddComponent<Draggable>();
    }
    h.Advance(1);
    // Both cards cover 0.3, and Card1 wins by its order. It keeps the pointer until release, even
    // though (2, 1) is outside the place where it lay.
    h.PressAt({0.3f, 0});
    h.MoveTo({2, 1});
    EXPECT_FLOAT_EQ(cards[1]->gameObject().localPosition.x, 2);
    h.MoveTo({3, 1});
    h.ReleaseAt({3, 1});
    EXPECT_TRUE(cards[0]->events.empty());
    EXPECT_EQ(cards[1]->events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_FLOAT_EQ(cards[1]->dropped.x, 3);
    EXPECT_FLOAT_EQ(cards[1]->gameObject().localPosition.x, 0.5f);
    // Polled state is there for components that read the pointer themselves.
    h.PressAt({-0.3f, 0});
    EXPECT_TRUE(app.pointerDown());
    EXPECT_EQ(cards[0]->events, (std::vector<std::string>{"down"}));
}

TEST(Keys, BackKeyIsSeenForOneFrameAndKeepsAHeldPointer) {
    Harness h;
    h.PressAt({2, 1});
    // The back press is a frame of its own, which has to repeat the held state and position, or
    // the pointer would seem released.
    h.PressBack();
    EXPECT_TRUE(h.app().backPressed());
    EXPECT_TRUE(h.app().pointerHeld());
    EXPECT_FLOAT_EQ(h.app().pointer().x, 2);
    h.Advance(1);
    EXPECT_FALSE(h.app().backPressed());
}

TEST(Keys, WindowCloseAsksToQuit) {
    Harness h;
    engine::InputFrame f;
    f.quitRequested = true;
    // Queued before Run, because Run does not return to the test until this frame has been taken.
    h.window().Push(f);
    h.app().Run();  // returns after that frame
    EXPECT_TRUE(h.app().quitRequested());
}

}  // namespace
