// Clipping a subtree to a rectangle, and the mouse wheel reaching pointer
// handlers: what a scrolling list page needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Button.h"
#include "engine/runtime/ClipRect.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/PointerHandler.h"
#include "engine/runtime/Text.h"

using engine::App;
using engine::ClipRect;
using engine::GameObject;
using engine::Harness;
using engine::Image;
using engine::Rect;
using engine::Vec2;

namespace {

// Moves its content by one row per wheel notch.
class Scroller : public engine::Component, public engine::PointerHandler {
  public:
    GameObject* content = nullptr;
    float rowHeight = 1;
    void OnScroll(const engine::PointerEvent& e) override {
        // Wheel down is negative, so subtracting raises the content and brings lower rows into the
        // window: -2 notches from y = 0 give y = 2.
        content->localPosition.y -= e.scroll * rowHeight;
    }
};

// A page at (1, 1) showing a 4 x 2 window onto a column of five rows, 1 unit
// apart, row 0 at the page's centre and the others below it.
class ListPage : public ::testing::Test {
  protected:
    ListPage() {
        page = &app().CreateObject("HistoryPage");
        page->localPosition = {1, 1, 0};
        clip = &page->AddComponent<ClipRect>();
        clip->size = {4, 2};
        content = &app().CreateObject("Rows", page);
        for (int i = 0; i < 5; ++i) {
            GameObject& row = app().CreateObject("Row" + std::to_string(i), content);
            row.localPosition = {0, -static_cast<float>(i), 0};
            // At 6 wide a row spans x from -2 to 4, past the window's -1 to 3, which leaves a
            // clipped-off part to click on. The 0.8 height leaves gaps of 0.2 between rows, where
            // only the background is under the pointer.
            row.AddComponent<Image>().size = {6, 0.8f};
            row.AddComponent<engine::Button>().AddListener([this, i] { clicks.push_back(i); });
        }
        scroller = &page->AddComponent<Scroller>();
        scroller->content = content;
        page->AddComponent<Image>().size = {4, 2};  // the page's background takes the wheel
        // Gives the tests a draw list to start from; the first one reads it without running a
        // frame of its own.
        h.Advance(1);
    }
    App& app() { return h.app(); }
    const engine::DrawItem& ItemAt(std::size_t i) { return app().drawList().items.at(i); }

    Harness h;
    GameObject* page = nullptr;
    GameObject* content = nullptr;
    ClipRect* clip = nullptr;
    Scroller* scroller = nullptr;
    std::vector<int> clicks;
};

TEST_F(ListPage, TheSubtreeIsClippedToTheRectangle) {
    const auto& items = app().drawList().items;
    // The background and all five rows: clipping marks items but drops none, so row 4, wholly
    // below the window, is still listed.
    ASSERT_EQ(items.size(), 6u);
    for (const auto& item : items) {
        ASSERT_TRUE(item.clipped);
        EXPECT_FLOAT_EQ(item.clip.min.x, -1);
        EXPECT_FLOAT_EQ(item.clip.max.x, 3);
        EXPECT_FLOAT_EQ(item.clip.min.y, 0);
        EXPECT_FLOAT_EQ(item.clip.max.y, 2);
    }

    struct Case {
        const char* what;
        Vec2 scale;      // of the page
        Vec2 innerSize;  // a second clip on the rows; {0, 0}: none
        Rect expected;   // what a row's item is clipped to
    };
    // Scaling turns 4 x 2 into 8 x 1 around (1, 1), so x runs from -3 to 5 and y from 0.5 to 1.5.
    // Nesting: the inner 2 x 4 covers (0, -1) to (2, 3), and the page's own clip cuts its y to 0
    // to 2.
    const Case cases[] = {
        {"scaled with its object", {2, 0.5f}, {0, 0}, {{-3, 0.5f}, {5, 1.5f}}},
        {"nested clips meet", {1, 1}, {2, 4}, {{0, 0}, {2, 2}}},
    };
    for (const Case& c : cases) {
        page->localScale = {c.scale.x, c.scale.y, 1};
        ClipRect* inner = nullptr;
        if (c.innerSize.x > 0) {
            inner = &content->AddComponent<ClipRect>();
            inner->size = c.innerSize;
        }
        h.Advance(1);
        const Rect r = ItemAt(1).clip;  // Row0; item 0 is the page's background
        EXPECT_FLOAT_EQ(r.min.x, c.expected.min.x) << c.what;
        EXPECT_FLOAT_EQ(r.min.y, c.expected.min.y) << c.what;
        EXPECT_FLOAT_EQ(r.max.x, c.expected.max.x) << c.what;
        EXPECT_FLOAT_EQ(r.max.y, c.expected.max.y) << c.what;
        // The inner clip and the scale are undone so that the next case is measured from the plain
        // page.
        if (inner)
            inner->SetEnabled(false);
        page->localScale = {1, 1, 1};
    }

    clip->SetEnabled(false);
    h.Advance(1);
    EXPECT_FALSE(ItemAt(0).clipped);
    GameObject& loose = app().CreateObject("Loose");
    loose.AddComponent<Image>();
    clip->SetEnabled(true);
    h.Advance(1);
    EXPECT_FALSE(app().drawList().items.back().clipped) << "outside the page";
}

TEST_F(ListPage, WhatIsClippedAwayIsNotHit) {
    struct Case {
        const char* what;
        Vec2 at;
        std::vector<int> clicks;
    };
    // Row i is centred at y = 1 - i. Row 1 reaches from -0.4 to 0.4 and the window ends at 0, so
    // 0.2 still hits it; (1, -1) is the middle of row 2, which is cut away whole.
    const Case cases[] = {
        {"a shown row", {1, 1}, {0}},
        {"the part of a row beside the window", {3.5f, 1}, {}},
        {"the second row, half shown", {1, 0.2f}, {1}},
        {"a row below the window", {1, -1}, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        h.ClickAt(c.at);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ListPage, TheWheelReachesTheHandlerUnderThePointer) {
    struct Case {
        const char* what;
        Vec2 at;
        float notches;
        float contentY;  // afterwards
    };
    // The cases share one page, each starting where the last left the content: 0, 2, 1, 0.5. With
    // the content at 1, the point (0, 0.5) falls between row 1 (from 0.6 up) and row 2 (up to
    // 0.4), so the background has to catch the wheel there.
    const Case cases[] = {
        {"down over the page", {1, 1}, -2, 2},
        {"up over the page", {1, 1}, 1, 1},
        {"a fraction (a touchpad)", {0, 0.5f}, 0.5f, 0.5f},
        {"beside the page", {6, 1}, -3, 0.5f},
    };
    for (const Case& c : cases) {
        h.Scroll(c.at, c.notches);
        // The app reports the notches even when the pointer is beside the page and no handler
        // moves.
        EXPECT_FLOAT_EQ(app().wheel(), c.notches) << c.what;
        EXPECT_FLOAT_EQ(content->localPosition.y, c.contentY) << c.what;
    }
    h.Advance(1);
    EXPECT_EQ(app().wheel(), 0);

    // Scrolled by two rows, row 2 is in the window and row 0 above it.
    content->localPosition.y = 2;
    clicks.clear();
    h.ClickAt({1, 1});
    EXPECT_EQ(clicks, (std::vector<int>{2}));

    // A dialog over the page takes the wheel away from it.
    app().CreateObject("Dialog").AddComponent<engine::Panel>();
    h.Scroll({1, 1}, -1);
    EXPECT_FLOAT_EQ(content->localPosition.y, 2);
}

TEST(Clipping, ADialogUnderAClippedParentIsClippedToo) {
    Harness h;
    App& app = h.app();
    GameObject& board = app.CreateObject("Board");
    board.AddComponent<ClipRect>().size = {2, 2};
    GameObject& dialog = app.CreateObject("Dialog", &board);
    dialog.AddComponent<engine::Panel>();
    app.CreateObject("Ok", &dialog).AddComponent<Image>();
    h.Advance(1);
    const auto& items = app.drawList().items;
    // The backdrop and Ok: the board has a clip but no graphic of its own.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].clipped) << "the backdrop covers the view";
    EXPECT_TRUE(items[1].clipped);
    EXPECT_FLOAT_EQ(items[1].clip.max.x, 1);
}

}  // namespace
