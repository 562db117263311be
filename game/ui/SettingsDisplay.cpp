/*
 * Draws the settings dialog's state onto widgets that are already built, from an index, a style or
 * a flag. The tab and choice functions change which objects are shown, along with sprites and
 * positions. The switch functions share the two hidden markers on the sound page, which supply a
 * switch's picture and its knob's x. That picture doubles as state: a flip reads it back to learn
 * the current setting, so a switch has to be drawn from its stored value before it is flipped.
 */
#include "game/ui/SettingsDisplay.h"

#include <cstddef>

#include "game/state/ZANGameManager.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

engine::GameObject* ChildAt(const engine::GameObject* o, std::size_t index) {
    const auto& children = o->children();
    return index < children.size() ? children[index] : nullptr;
}

}  // namespace

// The page order must match that of `_BoardIcon`. An index outside 0 to 3 shows no page, dims the
// icons and leaves the marker where it was.
void ShowSettingTab(const SettingsDialogWidgets& w, int index) {
    engine::GameObject* pages[kSettingTabs] = {w._TabAvatar, w._TabPack, w._TabSound, w.tabGame};
    for (int i = 0; i < kSettingTabs; ++i) {
        SetShown(pages[i], i == index);
        if (engine::Image* icon = w._BoardIcon[static_cast<std::size_t>(i)]) {
            icon->SetAlpha(i == index ? 1.0f : kDimTabAlpha);
            if (i == index && w.tabMarker != nullptr) {
                // Icon and marker share the dialog frame as parent, so local x carries over; tab 2
                // puts the bar at (2 - 1.5) * 210 = 105 pixels.
                w.tabMarker->localPosition.x = icon->gameObject().localPosition.x;
            }
        }
    }
}

void ShowChoice(const ChoiceList& list, int selected) {
    // A damaged index means entry 0, as the pictures read it.
    const int shown = ChoiceIndex(selected, static_cast<int>(list.entries.size()));
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const bool chosen = static_cast<int>(i) == shown;
        SetShown(ChildAt(list.entries[i], 0), !chosen);
        SetShown(ChildAt(list.entries[i], 1), chosen);
    }
}

void ShowAvatarChoice(const SettingsDialogWidgets& w, int index) {
    if (w._CurrentAvatar != nullptr) {
        w._CurrentAvatar->SetSprite(AvatarSprite(index));
    }
    if (w._BoardIcon[0] != nullptr) {
        w._BoardIcon[0]->SetSprite(BoardAvatarSprite(index));
    }
    const int shown = ChoiceIndex(index, static_cast<int>(w._AvatarMainPlayer.size()));
    // In an empty list even the fallback entry 0 does not exist.
    if (w.avatarSelected != nullptr && !w._AvatarMainPlayer.empty()) {
        // Both hang from the avatar page. Avatar 7 is column 1 of the lower row: x = 110 + (1 -
        // 2.5) * 114 = -61, y = -56 pixels.
        w.avatarSelected->localPosition =
            w._AvatarMainPlayer[static_cast<std::size_t>(shown)]->gameObject().localPosition;
    }
}

void ShowBackgroundChoice(const SettingsDialogWidgets& w, int index) {
    ShowChoice(w._BackGroundIconGamePlay, index);
    if (w._BoardIcon[1] != nullptr) {
        w._BoardIcon[1]->SetSprite(BoardBackgroundSprite(index));
    }
}

void ShowCardBackChoice(const SettingsDialogWidgets& w, int index) {
    ShowChoice(w._CardBackChoose, index);
}

void ShowCardFaceChoice(const SettingsDialogWidgets& w, int style) {
    // The mapping comes first so that a style of 5 marks entry 1; ShowChoice alone would take it
    // as out of range and mark entry 0.
    ShowChoice(w._CardIconChoose, ShownFaceStyle(style));
}

void ShowSwitch(engine::App& app, const SettingsDialogWidgets& w, const SlideSwitch& s, bool on,
                float knobSeconds) {
    const engine::Image* marker = on ? w._PositionButtonOn : w._PositionButtonOff;
    if (s.image != nullptr && marker != nullptr) {
        s.image->SetSprite(marker->sprite());
    }
    if (s.caption != nullptr) {
        // The caption sits in the half the knob leaves free.
        const float inset = Px(16);
        s.caption->text = on ? "ON" : "OFF";
        s.caption->align = on ? engine::TextAlign::Left : engine::TextAlign::Right;
        // With a half width of 75 pixels, "ON" starts at -59 and "OFF" ends at 59.
        s.caption->gameObject().localPosition.x = on ? -s.halfWidth + inset : s.halfWidth - inset;
    }
    if (s.knob == nullptr || marker == nullptr) {
        return;
    }
    // A slide still running from an earlier flip would otherwise pull the knob away from its new
    // place.
    app.tweens().KillAll(*s.knob);
    // World x, because the parents differ: the marker is placed on the sound page, the knob inside
    // its switch.
    const float x = marker->gameObject().WorldPosition().x;
    if (knobSeconds <= 0) {
        engine::Vec3 p = s.knob->WorldPosition();
        p.x = x;
        s.knob->SetWorldPosition(p);
        return;
    }
    app.tweens().MoveX(*s.knob, x, knobSeconds, engine::Ease::OutQuad);
}

void ShowGameSwitches(engine::App& app, const SettingsDialogWidgets& w, float knobSeconds) {
    ZANGameManager& m = GameManager();
    ShowSwitch(app, w, w.expectedPointsSwitch, m.GetShowExpectedPoints(), knobSeconds);
    ShowSwitch(app, w, w.strongRobotsSwitch, m.GetStrongRobots(), knobSeconds);
}

bool FlipGameSwitch(engine::App& app, const SettingsDialogWidgets& w, const SlideSwitch& s,
                    float knobSeconds) {
    // Read before ShowSwitch replaces the picture.
    const bool on = SwitchShowsOff(w, s);
    ShowSwitch(app, w, s, on, knobSeconds);
    // Matched by address: `s` must be the member of `w` itself, as a copy would be redrawn but not
    // stored.
    if (&s == &w.expectedPointsSwitch) {
        GameManager().SetShowExpectedPoints(on);
    } else if (&s == &w.strongRobotsSwitch) {
        GameManager().SetStrongRobots(on);
    }
    return on;
}

bool SwitchShowsOff(const SettingsDialogWidgets& w, const SlideSwitch& s) {
    // A missing image or marker counts as on, so a flip then turns the setting off.
    return s.image != nullptr && w._PositionButtonOff != nullptr &&
           s.image->sprite() == w._PositionButtonOff->sprite();
}

}  // namespace NUX::TARVIO::ui
