#include "game/ui/SideMenu.h"

#include <algorithm>

#include "game/services/ZANSoundManager.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

// Pixels of the 1280 x 720 design, centred on the view.
constexpr float kButtonX = 590, kButtonY = 312;
// The tray picture, 104 x 540, with its sockets 87.2 px apart from 52 px down.
constexpr float kTrayWidth = 104, kTrayHeight = 540;
constexpr float kSocketTop = 52, kSocketStep = 87.2f;
// The row picture, 464 x 108, with its sockets 76 px apart from 42 px in, 42 px
// down, and the captions' middle line 88 px down.
constexpr float kRowWidth = 464, kRowHeight = 108;
constexpr float kRowFirst = 42, kRowStep = 76, kRowSocketY = 42, kRowCaptionY = 88;
constexpr float kRowButton = 60;

}  // namespace

namespace {

// The column: the tray against the right edge under the button, captions on
// dark plates left of it; away is past the right edge.
void BuildColumn(engine::App& app, std::span<const SideMenuEntry> entries, SideMenuWidgets& w,
                 engine::Vec2& open, engine::Vec2& away) {
    const float y = kButtonY - 48 - kTrayHeight / 2;
    open = Px(kButtonX, y);
    away = Px(640 + 360, y);
    Picture(app, w.panel, "Tray", "panel_side_menu", {}, Px(kTrayWidth, kTrayHeight));
    const std::size_t count = std::min(entries.size(), kSideMenuEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const float socketY = kTrayHeight / 2 - kSocketTop - static_cast<float>(i) * kSocketStep;
        engine::Button& button = PictureButton(app, w.panel, entries[i].name, entries[i].sprite,
                                               Px(0, socketY), Px(76, 76));
        engine::Image& plate =
            Picture(app, &button.gameObject(), "Plate", "", Px(-150, 0), Px(196, 40));
        plate.color = kPlate;
        Label(app, &plate.gameObject(), "Caption", entries[i].caption, Px(84, 0), Px(20), kWhite,
              engine::TextAlign::Right)
            .fitBox = Px(176, 30);
        w.entries.push_back(&button);
    }
}

// The row: the strip along the top edge, its right end by the button,
// captions under the buttons inside it; away is above the top edge.
void BuildRow(engine::App& app, std::span<const SideMenuEntry> entries, SideMenuWidgets& w,
              engine::Vec2& open, engine::Vec2& away) {
    const float centreX = kButtonX - 38 - 8 - kRowWidth / 2;
    const float centreY = 360 - 4 - kRowHeight / 2;
    open = Px(centreX, centreY);
    away = Px(centreX, centreY + 200);
    Picture(app, w.panel, "Tray", "panel_side_menu_row", {}, Px(kRowWidth, kRowHeight));
    const std::size_t count = std::min(entries.size(), kSideMenuEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = -kRowWidth / 2 + kRowFirst + static_cast<float>(i) * kRowStep;
        engine::Button& button =
            PictureButton(app, w.panel, entries[i].name, entries[i].sprite,
                          Px(x, kRowHeight / 2 - kRowSocketY), Px(kRowButton, kRowButton));
        Label(app, &button.gameObject(), "Caption", entries[i].caption,
              Px(0, kRowSocketY - kRowCaptionY), Px(16), kWhite, engine::TextAlign::Center,
              Font::Condensed)
            .fitBox = Px(kRowStep, 22);
        w.entries.push_back(&button);
    }
}

}  // namespace

SideMenuWidgets BuildSideMenu(engine::App& app, engine::GameObject* parent,
                              std::span<const SideMenuEntry> entries, SideMenuLayout layout) {
    SideMenuWidgets w;
    w.panel = &Node(app, parent, "SidePanel");
    engine::Vec2 open, away;
    if (layout == SideMenuLayout::Row) {
        BuildRow(app, entries, w, open, away);
    } else {
        BuildColumn(app, entries, w, open, away);
    }
    w.panel->localPosition = {open.x, open.y, 0};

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

void ToggleSideMenu(engine::Animator* slide) {
    PlayEffect(SoundClips::kClick);
    if (slide != nullptr) {
        slide->SetBool("Run", true);
    }
    SlideSideMenu(slide);
}

void SlideSideMenu(engine::Animator* slide) {
    if (slide != nullptr) {
        slide->SetBool("Up", !slide->GetBool("Up"));
    }
}

void TuckSideMenu(engine::Animator* slide) {
    if (slide != nullptr && !slide->GetBool("Up")) {
        slide->SetBool("Up", true);
    }
}

}  // namespace NUX::TARVIO::ui
