#include "game/ui/SideMenu.h"

#include <algorithm>

#include "game/services/ZANSoundManager.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

// Pixels of the 1280 x 720 design, centred on the view.
constexpr float kViewTop = 360;
constexpr float kViewRight = 640;
// The menu button in the top right corner.
constexpr float kButtonX = 590, kButtonY = 312;
constexpr float kButtonSize = 76;
constexpr float kButtonHalf = 38;

// The column: the tray picture, 104 x 540, with its sockets 87.2 px apart
// from 52 px down, hanging 48 px under the button's centre; each entry's
// caption on a plate left of its socket. Away is a tray's length past the
// right edge.
constexpr float kTrayWidth = 104, kTrayHeight = 540;
constexpr float kSocketTop = 52, kSocketStep = 87.2f;
constexpr float kTrayDrop = 48;
constexpr float kTrayAway = 360;
constexpr float kEntrySize = 76;
constexpr Box kCaptionPlate{Px(-150, 0), Px(196, 40)};
constexpr engine::Vec2 kPlateCaptionAt = Px(84, 0);  // the plate's right end, less a margin
constexpr float kPlateCaptionHeight = Px(20);
constexpr engine::Vec2 kPlateCaptionFit = Px(176, 30);

// The row picture, 464 x 108, with its sockets 76 px apart from 42 px in, 42 px
// down, and the captions' middle line 88 px down; it ends 8 px left of the
// button, 4 px under the top edge. Away is 200 px higher.
constexpr float kRowWidth = 464, kRowHeight = 108;
constexpr float kRowFirst = 42, kRowStep = 76, kRowSocketY = 42, kRowCaptionY = 88;
constexpr float kRowButton = 60;
constexpr float kRowGap = 8, kRowTopGap = 4;
constexpr float kRowAway = 200;
constexpr float kRowCaptionHeight = Px(16);
constexpr float kRowCaptionFitHeight = 22;

}  // namespace

namespace {

// The column: the tray against the right edge under the button, captions on
// dark plates left of it; away is past the right edge.
void BuildColumn(engine::App& app, std::span<const SideMenuEntry> entries, SideMenuWidgets& w,
                 engine::Vec2& open, engine::Vec2& away) {
    const float y = kButtonY - kTrayDrop - kTrayHeight / 2;
    open = Px(kButtonX, y);
    away = Px(kViewRight + kTrayAway, y);
    Picture(app, w.panel, "Tray", "panel_side_menu", {}, Px(kTrayWidth, kTrayHeight));
    const std::size_t count = std::min(entries.size(), kSideMenuEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const float socketY = kTrayHeight / 2 - kSocketTop - static_cast<float>(i) * kSocketStep;
        engine::Button& button = PictureButton(app, w.panel, entries[i].name, entries[i].sprite,
                                               Px(0, socketY), Px(kEntrySize, kEntrySize));
        engine::Image& plate =
            Picture(app, &button.gameObject(), "Plate", "", kCaptionPlate.at, kCaptionPlate.size);
        plate.color = kPlate;
        Label(app, &plate.gameObject(), "Caption", entries[i].caption, kPlateCaptionAt,
              kPlateCaptionHeight, kWhite, engine::TextAlign::Right)
            .fitBox = kPlateCaptionFit;
        w.entries.push_back(&button);
    }
}

// The row: the strip along the top edge, its right end by the button,
// captions under the buttons inside it; away is above the top edge.
void BuildRow(engine::App& app, std::span<const SideMenuEntry> entries, SideMenuWidgets& w,
              engine::Vec2& open, engine::Vec2& away) {
    const float centreX = kButtonX - kButtonHalf - kRowGap - kRowWidth / 2;
    const float centreY = kViewTop - kRowTopGap - kRowHeight / 2;
    open = Px(centreX, centreY);
    away = Px(centreX, centreY + kRowAway);
    Picture(app, w.panel, "Tray", "panel_side_menu_row", {}, Px(kRowWidth, kRowHeight));
    const std::size_t count = std::min(entries.size(), kSideMenuEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = -kRowWidth / 2 + kRowFirst + static_cast<float>(i) * kRowStep;
        engine::Button& button =
            PictureButton(app, w.panel, entries[i].name, entries[i].sprite,
                          Px(x, kRowHeight / 2 - kRowSocketY), Px(kRowButton, kRowButton));
        Label(app, &button.gameObject(), "Caption", entries[i].caption,
              Px(0, kRowSocketY - kRowCaptionY), kRowCaptionHeight, kWhite,
              engine::TextAlign::Center, Font::Condensed)
            .fitBox = Px(kRowStep, kRowCaptionFitHeight);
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
                                   Px(kButtonX, kButtonY), Px(kButtonSize, kButtonSize));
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
