#include "game/ui/SideMenu.h"

#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

// Pixels of the 1280 x 720 design, centred on the view.
constexpr float kButtonX = 590, kButtonY = 312;
constexpr float kPanelWidth = 300;
constexpr float kRowHeight = 76;

}  // namespace

SideMenuWidgets BuildSideMenu(engine::App& app, engine::GameObject* parent,
                              std::span<const SideMenuEntry> entries) {
    SideMenuWidgets w;
    const float height = static_cast<float>(entries.size()) * kRowHeight + 24;
    const float top = kButtonY - 52;
    const float y = top - height / 2;
    const engine::Vec2 open = Px(640 - 12 - kPanelWidth / 2, y);
    const engine::Vec2 away = Px(640 + kPanelWidth / 2 + 24, y);

    w.panel = &Node(app, parent, "SidePanel", open);
    Picture(app, w.panel, "Back", "panel_dark", {}, Px(kPanelWidth, height));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float rowY = height / 2 - 12 - kRowHeight / 2 - static_cast<float>(i) * kRowHeight;
        engine::Button& row = PictureButton(app, w.panel, entries[i].name, "panel_light",
                                            Px(0, rowY), Px(kPanelWidth - 20, kRowHeight - 8));
        Picture(app, &row.gameObject(), "Icon", entries[i].sprite, Px(-kPanelWidth / 2 + 48, 0),
                Px(56, 56));
        Label(app, &row.gameObject(), "Caption", entries[i].caption, Px(-kPanelWidth / 2 + 88, 0),
              Px(24), kWhite, engine::TextAlign::Left);
        w.entries.push_back(&row);
    }

    w.animatorSlide = &w.panel->AddComponent<engine::Animator>();
    w.animatorSlide->AddSlide("Up", {open.x, open.y, 0}, {away.x, away.y, 0}, kSideMenuSeconds,
                              engine::Ease::OutQuad, "Run");
    // Tucked away until the first press.
    w.animatorSlide->SetBool("Up", true);
    w.animatorSlide->SetBool("Run", true);
    w.animatorSlide->Snap();
    w.animatorSlide->SetBool("Run", false);

    // After the panel: the button stays on top of it.
    w.smenuButton = &PictureButton(app, parent, "SmenuButton", "button_menu",
                                   Px(kButtonX, kButtonY), Px(76, 76));
    return w;
}

}  // namespace NUX::TARVIO::ui
