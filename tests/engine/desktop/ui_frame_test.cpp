// Widgets drawn by the software renderer with the real font, read back from
// the saved PNG: fitted captions stay inside their buttons, clipped lists,
// dialogs and ads. A failing test leaves its PNG in the test temp folder to
// be looked at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/media/Viewport.h"
#include "engine/runtime/ClipRect.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/PointerHandler.h"
#include "engine/runtime/Text.h"
#include "tests/support/PngPixels.h"

namespace engine {
namespace {

const Color kBackground{0.2f, 0.2f, 0.2f, 1};

using Picture = testing::PngPixels;
using testing::Near;
using testing::Rgb;

// A 1280x720 frame of a scene built by the test, saved and read back.
class UiFrame : public ::testing::Test {
  protected:
    UiFrame() : runtime_(std::make_unique<HeadlessRuntime>()) {
        app().clearColor = kBackground;
        view_ = FitViewport({1280, 720}, app().camera().designAspect);
    }

    ~UiFrame() override {
        if (!png_.empty() && !HasFailure())
            std::filesystem::remove(png_);
    }

    App& app() { return runtime_->app(); }

    // Draws a frame, saves it under the test's name and reads it back.
    const Picture& Shoot() {
        runtime_->harness().Advance(2);
        // The process id too: ctest also runs the whole suite beside the single tests.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        png_ = (std::filesystem::path(::testing::TempDir()) /
                ("ui_" + name + "_" + std::to_string(::getpid()) + ".png"))
                   .string();
        EXPECT_TRUE(runtime_->SaveFramePng(png_));
        picture_ = std::make_unique<Picture>(png_);
        EXPECT_TRUE(picture_->ok());
        return *picture_;
    }

    // Pixel box of a world rectangle.
    struct PixelBox {
        int left, top, right, bottom;
        bool Holds(int x, int y, int margin = 0) const {
            return x >= left - margin && x <= right + margin && y >= top - margin &&
                   y <= bottom + margin;
        }
    };
    PixelBox ToPixels(Rect r) const {
        const Vec2 a = WorldToPixel(view_, app_camera(), {r.min.x, r.max.y});
        const Vec2 b = WorldToPixel(view_, app_camera(), {r.max.x, r.min.y});
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                static_cast<int>(b.y)};
    }
    const Camera& app_camera() const { return runtime_->app().camera(); }

    std::unique_ptr<HeadlessRuntime> runtime_;
    std::unique_ptr<Picture> picture_;
    std::string png_;
    Viewport view_;
};

// Bright pixels: the white captions, nothing else in these scenes.
bool IsText(Rgb p) {
    return p.r + p.g + p.b > 450;
}

TEST_F(UiFrame, FittedCaptionsStayInsideTheirButtons) {
    const char* captions[] = {
        "Royal Straight Flush - Four Of A Kind - Three Of A Kind",
        "Flush - Straight - Pair",
        "Four Of A Kind - Full House - Pair",
        "High Card - High Card - High Card",
        "Straight Flush - Flush - Three Of A Kind",
        "Pair",
    };
    const Vec2 buttonSize{5.6f, 0.8f};
    std::vector<Rect> buttons;
    std::vector<Text*> texts;
    for (int i = 0; i < 6; ++i) {
        GameObject& button = app().CreateObject("FastChooseButton" + std::to_string(i));
        button.localPosition = {i % 2 ? 3.2f : -3.2f, 2.0f - 1.4f * static_cast<float>(i / 2), 0};
        auto& image = button.AddComponent<Image>();
        image.size = buttonSize;
        image.color = {0.1f, 0.3f, 0.35f, 1};
        auto& caption = app().CreateObject("Caption", &button).AddComponent<Text>();
        caption.text = captions[i];
        caption.lineHeight = 0.42f;
        caption.fitBox = {buttonSize.x - 0.4f, buttonSize.y - 0.1f};
        caption.order = 1;
        const Vec3 p = button.WorldPosition();
        buttons.push_back({{p.x - buttonSize.x / 2, p.y - buttonSize.y / 2},
                           {p.x + buttonSize.x / 2, p.y + buttonSize.y / 2}});
        texts.push_back(&caption);
    }
    const Picture& shot = Shoot();

    std::vector<PixelBox> boxes;
    for (const Rect& r : buttons)
        boxes.push_back(ToPixels(r));
    int stray = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (IsText(shot.At(x, y)) &&
                std::none_of(boxes.begin(), boxes.end(),
                             [&](const PixelBox& b) { return b.Holds(x, y); }))
                ++stray;
    EXPECT_EQ(stray, 0) << "caption pixels outside every button, see " << png_;

    // Each caption's pixels lie in its measured bounds and fill most of their width.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PixelBox bounds = ToPixels(texts[i]->Bounds());
        int left = 1 << 30, right = -1, lit = 0;
        for (int y = boxes[i].top; y <= boxes[i].bottom; ++y)
            for (int x = boxes[i].left; x <= boxes[i].right; ++x)
                if (IsText(shot.At(x, y))) {
                    EXPECT_TRUE(bounds.Holds(x, y, 2)) << captions[i] << " at " << x << "," << y;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    ++lit;
                }
        ASSERT_GT(lit, 20) << captions[i];
        EXPECT_GE(right - left, (bounds.right - bounds.left) * 0.85) << captions[i];
    }
    EXPECT_LT(texts[0]->DrawnLineHeight(), 0.42f) << "the long caption shrank";
    EXPECT_EQ(texts[5]->DrawnLineHeight(), 0.42f) << "the short one did not";
}

// Moves its rows by a row per wheel notch.
class Scroller : public Component, public PointerHandler {
  public:
    GameObject* rows = nullptr;
    void OnScroll(const PointerEvent& e) override { rows->localPosition.y -= e.scroll * 0.9f; }
};

TEST_F(UiFrame, AScrolledListPageShowsOnlyInsideItsClip) {
    const Color board{0.35f, 0.2f, 0.1f, 1}, row{0.1f, 0.5f, 0.2f, 1};
    GameObject& frame = app().CreateObject("HistoryBoard");
    auto& boardImage = frame.AddComponent<Image>();
    boardImage.size = {9, 7};
    boardImage.color = board;
    GameObject& page = app().CreateObject("Page", &frame);
    page.localPosition = {0, -0.3f, 0};
    page.AddComponent<ClipRect>().size = {8, 5};
    page.AddComponent<Image>().color = {0, 0, 0, 0};  // catches the wheel between rows
    page.GetComponent<Image>()->size = {8, 5};
    GameObject& rows = app().CreateObject("Rows", &page);
    page.AddComponent<Scroller>().rows = &rows;
    for (int i = 0; i < 12; ++i) {
        GameObject& r = app().CreateObject("Row" + std::to_string(i), &rows);
        r.localPosition = {0, 2.1f - 0.9f * static_cast<float>(i), 0};
        auto& image = r.AddComponent<Image>();
        image.size = {9.5f, 0.7f};  // wider than the page: the clip trims the sides too
        image.color = row;
        auto& label = app().CreateObject("Label", &r).AddComponent<Text>();
        label.text = "Match " + std::to_string(i + 1) + "    +" + std::to_string(1200 * (i + 1));
        label.lineHeight = 0.4f;
        label.order = 1;
    }
    GameObject& title = app().CreateObject("Title", &frame);
    title.localPosition = {0, 3, 0};
    title.AddComponent<Text>().text = "History";
    title.GetComponent<Text>()->lineHeight = 0.5f;

    runtime_->harness().Scroll({0, 0}, -1.5f);  // down by a row and a half: one is cut in two
    const Picture& shot = Shoot();

    const PixelBox clip = ToPixels({{-4, -2.8f}, {4, 2.2f}});
    const PixelBox boardBox = ToPixels({{-4.5f, -3.5f}, {4.5f, 3.5f}});
    auto isRow = [](Rgb p) { return Near(p, {26, 128, 51}, 6); };
    int inside = 0, leaked = 0;
    for (int y = boardBox.top + 2; y < boardBox.bottom - 2; ++y)
        for (int x = boardBox.left + 2; x < boardBox.right - 2; ++x) {
            const bool onRow = isRow(shot.At(x, y));
            if (clip.Holds(x, y))
                inside += onRow;
            else if (onRow)
                ++leaked;
        }
    EXPECT_GT(inside, 10000) << "rows show in the window, see " << png_;
    EXPECT_EQ(leaked, 0) << "rows drawn outside the window, see " << png_;
    // Just above the window, where the scrolled rows would be, the board shows.
    EXPECT_TRUE(Near(shot.At((clip.left + clip.right) / 2, clip.top - 3), {89, 51, 26}, 6))
        << shot.At((clip.left + clip.right) / 2, clip.top - 3);
}

TEST_F(UiFrame, AnOpenDialogDimsEverythingUnderItWhateverItsOrder) {
    auto box = [this](const char* name, Vec2 at, Vec2 size, Color color, int order,
                      GameObject* parent = nullptr) -> GameObject& {
        GameObject& o = app().CreateObject(name, parent);
        o.localPosition = {at.x, at.y, 0};
        auto& image = o.AddComponent<Image>();
        image.size = size;
        image.color = color;
        image.order = order;
        return o;
    };
    box("Table", {0, 0}, {17, 9}, {1, 1, 0, 1}, 0);
    box("Badge", {-6, 3}, {2, 2}, {1, 0, 0, 1}, 30000);  // the highest order of the scene
    GameObject& dialog = app().CreateObject("SettingDialog");
    dialog.AddComponent<Panel>();
    box("Frame", {0, 0}, {8, 5}, {0.1f, 0.2f, 0.8f, 1}, 0, &dialog);
    auto& title = app().CreateObject("Title", &dialog).AddComponent<Text>();
    title.text = "Settings";
    title.lineHeight = 0.6f;
    title.order = 1;
    title.gameObject().localPosition = {0, 1.8f, 0};
    const Picture& shot = Shoot();

    auto at = [&](Vec2 world) {
        const Vec2 px = WorldToPixel(view_, app_camera(), world);
        return shot.At(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    // Black at 0.6 over the scene leaves 40 % of it.
    EXPECT_TRUE(Near(at({6, -3}), {102, 102, 0}, 3)) << at({6, -3}) << ", see " << png_;
    EXPECT_TRUE(Near(at({-6, 3}), {102, 0, 0}, 3)) << at({-6, 3});
    EXPECT_TRUE(Near(at({1, -1}), {26, 51, 204}, 3)) << at({1, -1}) << ": the dialog is not dimmed";
}

TEST_F(UiFrame, AnAdCoversAnOpenDialog) {
    GameObject& dialog = app().CreateObject("SettingDialog");
    dialog.AddComponent<Panel>();
    auto& frame = app().CreateObject("Frame", &dialog).AddComponent<Image>();
    frame.size = {8, 5};
    frame.color = {0.1f, 0.2f, 0.8f, 1};
    frame.order = 5000;
    runtime_->ads().config().interstitialAvailable = true;
    runtime_->ads().Initialize();
    runtime_->ads().ShowInterstitial({});
    const Picture& shot = Shoot();
    auto at = [&](Vec2 world) {
        const Vec2 px = WorldToPixel(view_, app_camera(), world);
        return shot.At(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    // The ad's picture (no sprite: plain white) lies over the dialog's order-5000 frame,
    // and around it both backdrops darken the view.
    EXPECT_TRUE(Near(at({1, -1}), {255, 255, 255}, 3)) << at({1, -1}) << ", see " << png_;
    EXPECT_TRUE(Near(at({-7.5f, 0}), {0, 0, 0}, 6)) << at({-7.5f, 0});
    EXPECT_EQ(app().TopPanel(), app().Find(AdOverlay::kRootName)->GetComponent<Panel>());
}

}  // namespace
}  // namespace engine
