#include "game/ui/Dialog.h"

#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

const char* FrameSprite(DialogSize size) {
    switch (size) {
        case DialogSize::Small:
            return "dialog_small";
        case DialogSize::Medium:
            return "dialog_medium";
        case DialogSize::Large:
            return "dialog_large";
    }
    return "dialog_medium";
}

}  // namespace

engine::Vec2 DialogExtent(DialogSize size) {
    switch (size) {
        case DialogSize::Small:
            return Px(560, 340);
        case DialogSize::Medium:
            return Px(720, 460);
        case DialogSize::Large:
            return Px(960, 600);
    }
    return Px(720, 460);
}

Dialog BuildDialog(engine::App& app, engine::GameObject* parent, const std::string& name,
                   std::string title, DialogSize size) {
    Dialog d;
    d.root = &Node(app, parent, name);
    d.panel = &d.root->AddComponent<engine::Panel>();

    const engine::Vec2 extent = DialogExtent(size);
    d.frame = &Picture(app, d.root, "Frame", FrameSprite(size), {}, extent).gameObject();
    // The strip is 52 px high along the top edge.
    d.title = &Label(app, d.frame, "Title", std::move(title), {0, extent.y / 2 - Px(27)}, Px(28),
                     kInk, engine::TextAlign::Center, Font::Bold);
    d.close = &PictureButton(app, d.frame, name + "Close", "button_close",
                             {extent.x / 2 - Px(22), extent.y / 2 - Px(22)}, Px(60, 60));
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
