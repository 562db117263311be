/*
 * Makes the game's basic widgets by stacking small steps: Node creates and places an object,
 * Picture and Label add an image or a text to it, PictureButton makes a picture clickable, and
 * CaptionButton puts a label on that. Each returns a reference to what it made, so callers can
 * adjust it further. CaptionOf finds a caption again by the child name CaptionButton gave it.
 */
#include "game/ui/Widgets.h"

#include <cstdio>
#include <utility>

namespace NUX::TARVIO::ui {
std::string_view FontName(Font font) {
    switch (font) {
        case Font::Regular:
            return "DejaVuSans";
        case Font::Bold:
            return "DejaVuSans-Bold";
        case Font::Condensed:
            return "DejaVuSansCondensed-Bold";
    }
    // Reached only by a value outside the enumeration.
    return "DejaVuSans";
}

// Asks the current app, and gives 0 when there is none.
engine::FontId FontOf(Font font) {
    const engine::App* app = engine::App::Current();
    return app ? app->ResolveFont(std::string(FontName(font))) : 0;
}

engine::GameObject& Node(engine::App& app, engine::GameObject* parent, std::string name,
                         engine::Vec2 at) {
    engine::GameObject& o = app.CreateObject(std::move(name), parent);
    o.localPosition = {at.x, at.y, 0};
    return o;
}

engine::Image& Picture(engine::App& app, engine::GameObject* parent, std::string name,
                       const std::string& sprite, engine::Vec2 at, engine::Vec2 size) {
    engine::Image& image = Node(app, parent, std::move(name), at).AddComponent<engine::Image>();
    image.size = size;
    image.SetSprite(sprite);
    return image;
}

engine::Text& Label(engine::App& app, engine::GameObject* parent, std::string name,
                    std::string text, engine::Vec2 at, float height, engine::Color color,
                    engine::TextAlign align, Font font) {
    engine::Text& label = Node(app, parent, std::move(name), at).AddComponent<engine::Text>();
    label.text = std::move(text);
    label.lineHeight = height;
    label.color = color;
    label.align = align;
    // Looked up once, when the label is made; a later change of app does not update it.
    label.font = FontOf(font);
    return label;
}

engine::Button& PictureButton(engine::App& app, engine::GameObject* parent, std::string name,
                              const std::string& sprite, engine::Vec2 at, engine::Vec2 size) {
    engine::Image& image = Picture(app, parent, std::move(name), sprite, at, size);
    // The button goes on the picture's own object, so moving or hiding that object affects both.
    return image.gameObject().AddComponent<engine::Button>();
}

namespace {

// A caption button's text, in parts of the button's height and width: a
// little above the middle, and inside the rim.
constexpr float kCaptionRise = 0.04f;
// For a button 66 pixels high the letters are about 28 high and sit about 2.6 above the middle.
constexpr float kCaptionHeight = 0.42f;
constexpr float kCaptionFitWidth = 0.86f;
constexpr float kCaptionFitHeight = 0.7f;

}  // namespace

engine::Button& CaptionButton(engine::App& app, engine::GameObject* parent, std::string name,
                              const std::string& sprite, std::string caption, engine::Vec2 at,
                              engine::Vec2 size) {
    engine::Button& button = PictureButton(app, parent, std::move(name), sprite, at, size);
    engine::Text& text =
        Label(app, &button.gameObject(), "Caption", std::move(caption), {0, size.y * kCaptionRise},
              size.y * kCaptionHeight, kWhite, engine::TextAlign::Center, Font::Bold);
    text.fitBox = {size.x * kCaptionFitWidth, size.y * kCaptionFitHeight};
    return button;
}

// `digits` is a minimum width: 7 with 2 gives "07", while 123 with 2 stays "123".
std::string Numbered(std::string_view prefix, int index, int digits) {
    char number[24];
    std::snprintf(number, sizeof number, "%0*d", digits, index);
    return std::string(prefix) + number;
}

// Null when the button has no child "Caption" or that child has no Text, so callers must check.
engine::Text* CaptionOf(const engine::Button& button) {
    engine::GameObject* caption = button.gameObject().FindChild("Caption");
    return caption ? caption->GetComponent<engine::Text>() : nullptr;
}

void SetShown(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->SetActive(on);
    }
}

}  // namespace NUX::TARVIO::ui
