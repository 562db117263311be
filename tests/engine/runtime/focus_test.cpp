// Play by keyboard: the focus walks the buttons of the open screen, presses
// them, hides when the pointer moves; key handlers hear keys first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/KeyHandler.h"
#include "engine/runtime/Panel.h"

using engine::App;
using engine::Button;
using engine::GameObject;
using engine::Harness;
using engine::Image;
using engine::Key;
using engine::KeyPress;

namespace {

// Takes one key and notes it; declines every other.
class Taker : public engine::Component, public engine::KeyHandler {
  public:
    Key wanted = Key::S;
    int taken = 0;
    bool OnKey(const KeyPress& press) override {
        if (press.key != wanted)
            return false;
        ++taken;
        return true;
    }
};

// Two rows of buttons as a menu lays them out: A B C across the top, D under
// B, and E at the bottom right; each click is noted by name.
//      A   B   C
//          D
//                  E
class Focus : public ::testing::Test {
  protected:
    Focus() {
        for (const auto& [name, x, y] : std::vector<std::tuple<const char*, float, float>>{
                 {"C", 3, 2}, {"A", -3, 2.1f}, {"B", 0, 1.95f}, {"D", 0, 0}, {"E", 6, -3}})
            MakeButton(name, x, y);
        h.Advance(1);
    }

    Button& MakeButton(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        GameObject& o = app().CreateObject(name, parent);
        o.localPosition = {x, y, 0};
        o.AddComponent<Image>().size = {2, 1};
        auto& b = o.AddComponent<Button>();
        b.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    // The focused button's name, or "" for none.
    std::string Focused() {
        const Button* b = h.app().focus().focused(h.app());
        return b ? b->gameObject().name() : "";
    }
    // The names the focus visits from pressing these keys, one after another.
    std::vector<std::string> Walk(std::initializer_list<KeyPress> keys) {
        std::vector<std::string> seen;
        for (const KeyPress& k : keys) {
            h.PressKey(k);
            seen.push_back(Focused());
        }
        return seen;
    }

    App& app() { return h.app(); }
    Harness h;
    std::vector<std::string> clicks;
};

const KeyPress kTab{Key::Tab, false};
const KeyPress kBackTab{Key::Tab, true};
const KeyPress kLeft{Key::Left, false};
const KeyPress kRight{Key::Right, false};
const KeyPress kUp{Key::Up, false};
const KeyPress kDown{Key::Down, false};

TEST_F(Focus, TabWalksTheButtonsInReadingOrderAndWraps) {
    EXPECT_FALSE(app().focus().shown());
    EXPECT_EQ(Walk({kTab, kTab, kTab, kTab, kTab, kTab}),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "A"}));
    EXPECT_TRUE(app().focus().shown());
    EXPECT_EQ(Walk({kBackTab, kBackTab}), (std::vector<std::string>{"E", "D"}));
}

TEST_F(Focus, ShiftTabFirstFocusesTheLastButton) {
    EXPECT_EQ(Walk({kBackTab, kBackTab}), (std::vector<std::string>{"E", "D"}));
}

TEST_F(Focus, ArrowsGoToTheNearestButtonThatWayAndStopAtTheEdge) {
    // Up from B stays: A and C lie beside it, not above.
    EXPECT_EQ(Walk({kRight, kRight, kRight, kDown, kDown, kLeft, kUp, kUp}),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "D", "B", "B"}));
    EXPECT_EQ(Walk({kRight, kRight, kDown}), (std::vector<std::string>{"C", "E", "E"}));
}

TEST_F(Focus, EnterAndSpacePressTheFocusedButton) {
    h.PressKey(Key::Enter);  // nothing shown yet: only shows
    EXPECT_TRUE(clicks.empty());
    Walk({kTab, kTab});  // B
    h.PressKey(Key::Enter);
    h.PressKey(Key::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B"}));
}

TEST_F(Focus, ThePointerMovingHidesTheFocusAndTheNextKeyOnlyShowsItAgain) {
    Walk({kTab, kTab});  // B
    h.MoveTo({5, 5});
    EXPECT_FALSE(app().focus().shown());
    h.PressKey(Key::Enter);  // shows B, presses nothing
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(app().focus().shown());
    EXPECT_EQ(Walk({kTab}), (std::vector<std::string>{"C"}));
    h.ClickAt({6, -3});  // E, by the pointer
    EXPECT_FALSE(app().focus().shown());
    EXPECT_EQ(clicks, (std::vector<std::string>{"E"}));
}

TEST_F(Focus, OnlyButtonsAClickWouldPressTakeTheFocus) {
    app().Find("B")->GetComponent<Button>()->SetInteractable(false);
    app().Find("C")->SetActive(false);
    MakeButton("Away", 20, 2);  // slid out of the view
    // A picture drawn over D covers it.
    GameObject& cover = app().CreateObject("Cover");
    auto& image = cover.AddComponent<Image>();
    image.size = {3, 2};
    image.order = 5;
    h.Advance(1);
    EXPECT_EQ(Walk({kTab, kTab, kTab}), (std::vector<std::string>{"A", "E", "A"}));
}

TEST_F(Focus, AnOpenDialogHoldsTheFocusAndItsKeyHandlersAlone) {
    Taker& scene = app().CreateObject("SceneKeys").AddComponent<Taker>();
    GameObject& dialog = app().CreateObject("Dialog");
    dialog.AddComponent<engine::Panel>();
    MakeButton("Yes", -1, 0, &dialog);
    MakeButton("No", 1, 0, &dialog);
    Taker& own = app().CreateObject("DialogKeys", &dialog).AddComponent<Taker>();
    h.Advance(1);
    EXPECT_EQ(Walk({kTab, kTab, kTab}), (std::vector<std::string>{"Yes", "No", "Yes"}));
    h.PressKey(Key::S);
    EXPECT_EQ(own.taken, 1);
    EXPECT_EQ(scene.taken, 0);

    dialog.SetActive(false);
    h.Advance(1);
    h.PressKey(Key::S);
    EXPECT_EQ(scene.taken, 1);
    EXPECT_EQ(Focused(), "") << "the dialog's button left with it";
    EXPECT_EQ(Walk({kTab}), (std::vector<std::string>{"A"}));
}

TEST_F(Focus, AKeyHandlerThatTakesAKeyKeepsItFromTheFocus) {
    Taker& taker = app().CreateObject("Keys").AddComponent<Taker>();
    taker.wanted = Key::Enter;
    Walk({kTab});  // A
    h.PressKey(Key::Enter);
    EXPECT_EQ(taker.taken, 1);
    EXPECT_TRUE(clicks.empty());
    taker.SetEnabled(false);
    h.PressKey(Key::Enter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(Focus, TheRimFramesTheFocusedButtonOnlyWhileShown) {
    auto rimItems = [this] {
        std::vector<engine::DrawItem> items;
        app().focus().AppendRim(app(), items);
        return items;
    };
    EXPECT_TRUE(rimItems().empty());
    Walk({kTab, kTab});  // B: 2 x 1 at (0, 1.95)
    const std::vector<engine::DrawItem> rim = rimItems();
    ASSERT_FALSE(rim.empty());
    for (const engine::DrawItem& item : rim) {
        const engine::Vec2 c = item.sprite.center, s = item.sprite.size;
        // Every strip lies round the button's picture, none over its middle.
        EXPECT_FALSE(c.x - s.x / 2 > -0.9f && c.x + s.x / 2 < 0.9f && c.y - s.y / 2 > 1.55f &&
                     c.y + s.y / 2 < 2.35f);
        EXPECT_LT(std::abs(c.x), 1.2f);
        EXPECT_LT(std::abs(c.y - 1.95f), 0.7f);
    }
    h.MoveTo({-5, -5});
    EXPECT_TRUE(rimItems().empty());
}

}  // namespace
