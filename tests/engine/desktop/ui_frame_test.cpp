// Widgets drawn by the software renderer with the real font, read back from
// the saved PNG: fitted captions stay inside their buttons. The PNGs are left
// in the test temp folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FramePicture.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/media/Viewport.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"

namespace engine {
namespace {

const Color kBackground{0.2f, 0.2f, 0.2f, 1};

// A 1280x720 frame of a scene built by the test, saved and read back.
class UiFrame : public ::testing::Test {
  protected:
    UiFrame() : runtime_(std::make_unique<HeadlessRuntime>()) {
        app().clearColor = kBackground;
        view_ = FitViewport({1280, 720}, app().camera().designAspect);
    }

    App& app() { return runtime_->app(); }

    // Draws a frame, saves it under the test's name and reads it back.
    const Picture& Shoot() {
        runtime_->harness().Advance(2);
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        png_ = (std::filesystem::path(::testing::TempDir()) / ("ui_" + name + ".png")).string();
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

}  // namespace
}  // namespace engine
