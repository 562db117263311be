// Drag and drop: the drag threshold, clicks a drag must not make, and the
// hit tests that find what a dragged card was dropped on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/PointerHandler.h"
#include "engine/runtime/Text.h"

using engine::App;
using engine::GameObject;
using engine::Harness;
using engine::Image;
using engine::PointerEvent;
using engine::Vec2;

namespace {

// Follows the pointer once dragged, lists what it heard and, when dropped,
// what lay under the drop point apart from itself.
class Card : public engine::Component, public engine::PointerHandler {
  public:
    std::vector<std::string> events;
    std::vector<std::string> droppedOn;

    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnBeginDrag(const PointerEvent& e) override {
        events.push_back("begin");
        EXPECT_TRUE(e.dragging);
    }
    void OnDrag(const PointerEvent& e) override {
        events.push_back("drag");
        gameObject().SetWorldPosition({e.position.x, e.position.y, 0});
    }
    void OnEndDrag(const PointerEvent& e) override {
        events.push_back("end");
        // This runs before OnPointerUp moves the card home. Skipping this object leaves out its
        // children as well, so a card never reports its own parts.
        for (GameObject* o : app().HitTestAll(e.position, &gameObject()))
            droppedOn.push_back(o->name());
    }
    void OnPointerUp(const PointerEvent& e) override {
        events.push_back(e.dragging ? "up after drag" : "up");
        // Home is the parent's origin, not the place where the drag began: a card started at (-2,
        // 0) ends at (0, 0). A plain click sends it there too.
        gameObject().localPosition = {0, 0, 0};
    }
};

GameObject& Box(App& app, const std::string& name, Vec2 at, Vec2 size, int order,
                GameObject* parent = nullptr) {
    GameObject& o = app.CreateObject(name, parent);
    o.localPosition = {at.x, at.y, 0};
    auto& image = o.AddComponent<Image>();
    image.size = size;
    image.order = order;
    return o;
}

class Dragging : public ::testing::Test {
  protected:
    Dragging() {
        GameObject& o = Box(app(), "Card", {0, 0}, {1, 1.4f}, 1);
        card = &o.AddComponent<Card>();
        // The drag handler and the button sit on one object, so a press concerns both, and the
        // click must be withheld once a drag has begun.
        o.AddComponent<engine::Button>().AddListener([this] { clicks.push_back("Card"); });
        Box(app(), "Done", {4, 0}, {2, 1}, 0).AddComponent<engine::Button>().AddListener([this] {
            clicks.push_back("Done");
        });
        h.Advance(1);
    }
    App& app() { return h.app(); }
    Harness h;
    Card* card = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(Dragging, APressBecomesADragPastTheThresholdAndThenClicksNothing) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // held frames after the press at (0, 0); released at the last
        std::vector<std::string> events;
        std::vector<std::string> clicks;
    };
    // A move of 0.1 is still a click and 0.13 is a drag; (0.05, 0.05) is only about 0.07 long. The
    // frame that crosses the threshold sends both begin and drag, each further move sends one
    // drag, and the release adds none. Coming back to the start does not undo a drag, and a drop
    // on Done clicks neither button.
    const Case cases[] = {
        {"still", {{0, 0}}, {"down", "up"}, {"Card"}},
        {"a jitter below the threshold", {{0.05f, 0.05f}, {0.1f, 0}}, {"down", "up"}, {"Card"}},
        {"just past it", {{0.13f, 0}}, {"down", "begin", "drag", "end", "up after drag"}, {}},
        {"out and back is still a drag",
         {{0.5f, 0}, {0.6f, 0}, {0, 0}},
         {"down", "begin", "drag", "drag", "drag", "end", "up after drag"},
         {}},
        {"dropped on another button",
         {{2, 0}, {4, 0}},
         {"down", "begin", "drag", "drag", "end", "up after drag"},
         {}},
    };
    for (const Case& c : cases) {
        card->events.clear();
        clicks.clear();
        // The press finds the card at (0, 0) in every case because OnPointerUp put it back.
        h.PressAt({0, 0});
        for (Vec2 m : c.moves)
            h.MoveTo(m);
        h.ReleaseAt(c.moves.back());
        EXPECT_EQ(card->events, c.events) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(Dragging, TheThresholdIsASetting) {
    // Half a unit starts a drag in the table above; against a threshold of 1 it stays a click.
    app().dragThreshold = 1;
    h.PressAt({0, 0});
    h.MoveTo({0.5f, 0});
    h.ReleaseAt({0.5f, 0});
    EXPECT_EQ(card->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Card"}));
}

TEST_F(Dragging, AHandlerSwitchedOffMidDragHearsNoMore) {
    h.PressAt({0, 0});
    h.MoveTo({1, 0});
    card->SetEnabled(false);
    h.MoveTo({2, 0});
    h.ReleaseAt({2, 0});
    // Neither end nor up arrives, so work done in those two hooks does not happen: this card stays
    // at (1, 0), where its last drag put it.
    EXPECT_EQ(card->events, (std::vector<std::string>{"down", "begin", "drag"}));
}

TEST(HitTestAll, ListsEverythingUnderAPointTopMostFirst) {
    Harness h;
    App& app = h.app();
    Box(app, "Slot", {0, 0}, {2, 2}, 0);
    GameObject& card = Box(app, "Card", {0, 0}, {1, 1.4f}, 5);
    Box(app, "Face", {0, 0}, {0.8f, 0.8f}, 6, &card);  // part of the card
    GameObject& caption = Box(app, "Caption", {0.5f, 0}, {1, 1}, 3);
    auto& text = caption.AddComponent<engine::Text>();  // a second graphic: listed once
    text.raycastTarget = true;
    text.hitSize = {1, 1};
    // An object takes the place of its highest graphic: the text's 9 puts Caption above Face at 6,
    // though its image at 3 lies under the card.
    text.order = 9;
    // Hidden and Ghost cover the stack with the highest orders, so either would head the list if
    // inactive objects or graphics with raycastTarget off could be hit.
    Box(app, "Hidden", {0, 0}, {3, 3}, 10).SetActive(false);
    GameObject& ghost = Box(app, "Ghost", {0, 0}, {3, 3}, 11);
    ghost.GetComponent<Image>()->raycastTarget = false;  // drawn, never hit

    struct Case {
        const char* what;
        Vec2 at;
        // Left out together with its subtree: skipping Card loses Face too, while skipping Face
        // keeps Card. Null skips nothing.
        const GameObject* skip;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a stack", {0.2f, 0}, nullptr, {"Caption", "Face", "Card", "Slot"}},
        {"without the dragged card", {0.2f, 0}, &card, {"Caption", "Slot"}},
        {"without a subtree's child only",
         {0.2f, 0},
         card.children()[0],
         {"Caption", "Card", "Slot"}},
        {"the edge of the slot", {0.95f, 0.95f}, nullptr, {"Slot"}},
        {"nothing", {5, 4}, nullptr, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (GameObject* o : app.HitTestAll(c.at, c.skip))
            names.push_back(o->name());
        EXPECT_EQ(names, c.expected) << c.what;
        // HitTest has to agree with the head of the list, and gives null where the list is empty.
        engine::Graphic* top = app.HitTest(c.at, c.skip);
        EXPECT_EQ(top ? top->gameObject().name() : "", c.expected.empty() ? "" : c.expected[0])
            << c.what;
    }

    // An open dialog puts everything under it out of reach.
    GameObject& dialog = app.CreateObject("Dialog");
    dialog.AddComponent<engine::Panel>();
    Box(app, "Ok", {0, 0}, {1, 1}, 0, &dialog);
    std::vector<std::string> names;
    for (GameObject* o : app.HitTestAll({0.2f, 0}))
        names.push_back(o->name());
    // The panel itself counts as a hit, so the list ends with Dialog. Caption is gone despite its
    // order of 9, while Ok has only 0.
    EXPECT_EQ(names, (std::vector<std::string>{"Ok", "Dialog"}));
}

TEST(DragAndDrop, ADroppedCardFindsTheSlotUnderItWithoutGeometry) {
    Harness h;
    App& app = h.app();
    for (int i = 0; i < 3; ++i)
        Box(app, "Slot" + std::to_string(i), {static_cast<float>(i) * 2 - 2, 0}, {1.2f, 1.6f}, 0);
    GameObject& o = Box(app, "Card", {-2, 0}, {1, 1.4f}, 1);
    auto& card = o.AddComponent<Card>();
    h.Advance(1);
    // Slot2 is centred at x = 2 and 1.2 wide, so it covers 1.4 to 2.6 and takes a drop at 2.3.
    ASSERT_TRUE(h.Drag("Card", {2.3f, 0.4f}));
    EXPECT_EQ(card.droppedOn, (std::vector<std::string>{"Slot2"}));
    card.droppedOn.clear();
    h.DragAt({0, 0}, {0, 3});  // the card is back home at (0, 0) of its parent: the world origin
    EXPECT_TRUE(card.droppedOn.empty());
}

// Lifted above the other cards for the length of its drag.
class LiftedCard : public Card {
  public:
    void OnBeginDrag(const PointerEvent& e) override {
        Card::OnBeginDrag(e);
        gameObject().BringToFront();
    }
    void OnEndDrag(const PointerEvent& e) override {
        // The base call fills droppedOn; without it the drop would go unrecorded.
        Card::OnEndDrag(e);
        gameObject().SendBack();
    }
};

TEST(DragAndDrop, TheDraggedCardDrawsOnTopUntilDropped) {
    Harness h;
    App& app = h.app();
    GameObject& low = Box(app, "Low", {-1, 0}, {1, 1.4f}, 0);
    low.AddComponent<LiftedCard>();
    Box(app, "High", {1, 0}, {1, 1.4f}, 12);
    h.Advance(1);
    auto topIsLow = [&] {
        const auto& items = app.drawList().items;
        // The last item is the one on top. High stays at exactly x = 1, so another x means Low.
        // That is why the drag stops at 0.9: inside High's span of 0.5 to 1.5, but not on its
        // centre.
        return items.back().sprite.center.x != 1;
    };
    h.PressAt({-1, 0});
    h.MoveTo({0.9f, 0});
    h.Advance(1);
    EXPECT_TRUE(low.inFront());
    EXPECT_TRUE(topIsLow()) << "over the card with the higher order";
    EXPECT_EQ(app.HitTest({0.9f, 0})->gameObject().name(), "Low");
    h.ReleaseAt({0.9f, 0});
    EXPECT_FALSE(low.inFront());
    EXPECT_EQ(low.GetComponent<LiftedCard>()->droppedOn, (std::vector<std::string>{"High"}));
    // With the lift over, the orders decide again and High's 12 puts it last.
    EXPECT_FALSE(topIsLow());
}

}  // namespace
