#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DrawList.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "game/ui/Palette.h"

namespace NUX::TARVIO::ui {

// The small vocabulary every scene of the game builds its widgets with: one
// pixel scale, the palette (Palette.h), three fonts, and makers for the four kinds of
// widget the scenes use (a node, a picture, a label, a button). Positions and
// sizes are given in pixels of the 1280 x 720 design and land in world units.

// The view is 720 design pixels tall and 10 world units tall.
inline constexpr float kPixelsPerUnit = 72.0f;
constexpr float Px(float pixels) {
    return pixels / kPixelsPerUnit;
}
constexpr engine::Vec2 Px(float x, float y) {
    return {Px(x), Px(y)};
}

// A widget's place in its parent and its size, as the builders' layout
// tables give them.
struct Box {
    engine::Vec2 at;
    engine::Vec2 size;
};

// A line of text: where it is anchored and its letter height.
struct Line {
    engine::Vec2 at;
    float height;
};

enum class Font { Regular, Bold, Condensed };

// Bundle font names of the three styles.
std::string_view FontName(Font font);
// The font of a style, through the running app's font lookup (the bundles');
// with no app or no lookup every text uses the renderer's default font.
engine::FontId FontOf(Font font);

// An empty node at a point of its parent.
engine::GameObject& Node(engine::App& app, engine::GameObject* parent, std::string name,
                         engine::Vec2 at = {});
// A picture of `size` centred at `at`; drawn in tree order unless `order` is raised.
engine::Image& Picture(engine::App& app, engine::GameObject* parent, std::string name,
                       const std::string& sprite, engine::Vec2 at, engine::Vec2 size);
// A line of text of the given height anchored at `at` (left end, middle or right end).
engine::Text& Label(engine::App& app, engine::GameObject* parent, std::string name,
                    std::string text, engine::Vec2 at, float height, engine::Color color = kWhite,
                    engine::TextAlign align = engine::TextAlign::Center, Font font = Font::Bold);
// A clickable picture.
engine::Button& PictureButton(engine::App& app, engine::GameObject* parent, std::string name,
                              const std::string& sprite, engine::Vec2 at, engine::Vec2 size);
// A wide button with its caption on it (child "Caption").
engine::Button& CaptionButton(engine::App& app, engine::GameObject* parent, std::string name,
                              const std::string& sprite, std::string caption, engine::Vec2 at,
                              engine::Vec2 size);

// A name with a number: Numbered("Avatar", 7, 2) is "Avatar07".
std::string Numbered(std::string_view prefix, int index, int digits = 1);

// The Text of a button made by CaptionButton.
engine::Text* CaptionOf(const engine::Button& button);
// Shows or hides an object that may be missing.
void SetShown(engine::GameObject* object, bool on);

}  // namespace NUX::TARVIO::ui
