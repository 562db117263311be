#include "game/ui/Dialog.h"

#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

// Each size's frame picture and extent.
struct Frame {
    const char* sprite;
    engine::Vec2 extent;
};
constexpr Frame kSmall{"dialog_small", Px(560, 340)};
constexpr Frame kMedium{"dialog_medium", Px(720, 460)};
constexpr Frame kLarge{"dialog_large", Px(960, 600)};

// The gold title strip is 52 px high along the top edge; the close button
// sits on the top right corner.
constexpr float kTitleDrop = Px(27);  // from the top edge to the title's middle
constexpr float kTitleHeight = Px(28);
constexpr float kCloseInset = Px(22);  // from the corner to the button's centre
constexpr engine::Vec2 kCloseSize = Px(60, 60);

const Frame& FrameOf(DialogSize size) {
    switch (size) {
        case DialogSize::Small:
            return kSmall;
        case DialogSize::Medium:
            return kMedium;
        case DialogSize::Large:
            return kLarge;
    }
    return kMedium;
}

}  // namespace

engine::Vec2 DialogExtent(DialogSize size) {
    return FrameOf(size).extent;
}

Dialog BuildDialog(engine::App& app, engine::GameObject* parent, const std::string& name,
                   std::string title, DialogSize size) {
    Dialog d;
    d.root = &Node(app, parent, name);
    d.panel = &d.root->AddComponent<engine::Panel>();

    const engine::Vec2 extent = DialogExtent(size);
    d.frame = &Picture(app, d.root, "Frame", FrameOf(size).sprite, {}, extent).gameObject();
    d.title = &Label(app, d.frame, "Title", std::move(title), {0, extent.y / 2 - kTitleDrop},
                     kTitleHeight, kInk, engine::TextAlign::Center, Font::Bold);
    d.close = &PictureButton(app, d.frame, name + "Close", "button_close",
                             {extent.x / 2 - kCloseInset, extent.y / 2 - kCloseInset}, kCloseSize);
    engine::Handle<engine::Button> close(d.close);
    d.panel->onBack = [close] {
        if (engine::Button* b = close.get()) {
            b->Invoke();
        }
    };
    d.root->SetActive(false);
    return d;
}

}  // namespace NUX::TARVIO::ui
