/*
 * Opens, closes and draws a modal dialog. Opening and closing only switch the object, while the
 * open and top queries read the app's panel stack, so no open flag is kept here. The backdrop is
 * one rectangle sized from the camera.
 */
#include "engine/runtime/Panel.h"

#include <algorithm>

#include "engine/runtime/App.h"

namespace engine {

namespace {

// A little more than the view, so rounding never leaves an undimmed edge.
constexpr float kBackdropMargin = 1.02f;

}  // namespace

void Panel::Open() {
    GameObject& o = gameObject();
    if (isOpen()) {
        app().RaisePanel(*this);
        return;
    }
    SetEnabled(true);
    o.SetActive(true);
}

void Panel::Close() {
    gameObject().SetActive(false);
}

bool Panel::isOpen() const {
    const auto& stack = app().openPanels();
    return std::find(stack.begin(), stack.end(), this) != stack.end();
}

bool Panel::isTop() const {
    return app().TopPanel() == this;
}

void Panel::AppendDraw(std::vector<DrawItem>& items) const {
    // Negated so that a NaN alpha draws nothing either.
    if (!(color.a > 0))
        return;
    const Camera& camera = app().camera();
    DrawItem& item = items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    item.sprite.center = camera.center;
    // Camera size is half the view's height: size 5 and aspect 1.6 give 16.32 by 10.2.
    item.sprite.size = {2 * camera.size * camera.designAspect * kBackdropMargin,
                        2 * camera.size * kBackdropMargin};
    item.sprite.tint = color;
}

}  // namespace engine
