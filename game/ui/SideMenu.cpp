#include "game/ui/SideMenu.h"

#include <algorithm>

#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

// Pixels of the 1280 x 720 design, centred on the view.
constexpr float kButtonX = 590, kButtonY = 312;
// The tray picture, 104 x 540, with its sockets 87.2 px apart from 52 px down.
constexpr float kTrayWidth = 104, kTrayHeight = 540;
constexpr float kSocketTop = 52, kSocketStep = 87.2f;

}  // namespace

SideMenuWidgets BuildSideMenu(engine::App& app, engine::GameObject* parent,
                              std::span<const SideMenuEntry> entries) {
    SideMenuWidgets w;
    // Under the menu button, against the right edge; away is past the edge.
    const float y = kButtonY - 48 - kTrayHeight / 2;
    const engine::Vec2 open = Px(kButtonX, y);
    const engine::Vec2 away = Px(640 + 360, y);

    w.panel = &Node(app, parent, "SidePanel", open);
    Picture(app, w.panel, "Tray", "panel_side_menu", {}, Px(kTrayWidth, kTrayHeight));
    const std::size_t count = std::min(entries.size(), kSideMenuEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const float socketY = kTrayHeight / 2 - kSocketTop - static_cast<float>(i) * kSocketStep;
        engine::Button& button = PictureButton(app, w.panel, entries[i].name, entries[i].sprite,
                                               Px(0, socketY), Px(76, 76));
        // A caption on a dark plate, left of the tray.
        engine::Image& plate =
            Picture(app, &button.gameObject(), "Plate", "", Px(-150, 0), Px(196, 40));
        plate.color = {0.05f, 0.07f, 0.14f, 0.95f};
        Label(app, &plate.gameObject(), "Caption", entries[i].caption, Px(84, 0), Px(20), kWhite,
              engine::TextAlign::Right)
            .fitBox = Px(176, 30);
        w.entries.push_back(&button);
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
