#include "game/ui/SettingsDialog.h"

#include <array>
#include <cstdio>
#include <string>

#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

using engine::App;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;

// Positions in pixels of the 960 x 600 frame, centred on it.

// The tabs along the top, evenly spaced, each with its caption below it; a
// divider under them and a bar under the open one.
constexpr float kTabsY = 196;
constexpr float kTabSpacing = 210;
constexpr float kTabIconY = kTabsY + 10;
constexpr Line kTabCaption{Px(0, -60), Px(20)};
constexpr float kTabRuleY = kTabsY - 86;
constexpr Vec2 kTabDividerSize = Px(880, 2);
constexpr float kTabMarkerX = -1.5f * kTabSpacing;  // under the first tab
constexpr Vec2 kTabMarkerSize = Px(120, 6);

struct Tab {
    const char* caption;
    const char* sprite;
    Vec2 size;  // the avatar and background icons keep their own shapes
};

constexpr std::array<Tab, kSettingTabs> kTabs = {{
    {"Avatar", "tab_avatar", Px(84, 84)},
    {"Card pack", "tab_pack", Px(150, 84)},
    {"Sound", "tab_sound", Px(100, 84)},
    {"Game", "tab_game", Px(100, 84)},
}};

// The avatar tab: the current avatar at the left, the twelve to choose from
// in two rows of six right of it.
constexpr Vec2 kAvatarPage = Px(0, -82);
constexpr Box kCurrentFrame{Px(-340, 20), Px(186, 186)};
constexpr Box kCurrentAvatar{Px(-340, 20), Px(168, 168)};
constexpr Line kCurrentCaption{Px(-340, -100), Px(22)};
constexpr int kAvatarColumns = 6;
constexpr float kAvatarGridX = 110;
constexpr float kAvatarMiddle = 2.5f;  // (6 - 1) / 2: a row's middle, in avatars
constexpr float kAvatarStep = 114;
constexpr float kAvatarTopY = 62, kAvatarBottomY = -56;
constexpr Vec2 kAvatarSize = Px(100, 100);
constexpr Vec2 kAvatarSelectedSize = Px(116, 116);

// The card pack tab: a titled row of choices for the table, the card back
// and the card faces.
constexpr float kRowTitleX = -430;
constexpr float kRowTitleHeight = Px(24);
constexpr float kChoiceFirstX = -170, kChoiceStep = 180;

struct PackRow {
    const char* node;
    float y;
    const char* title;
    ChoiceList SettingsDialogWidgets::*list;
    const char* prefix;
    std::string (*sprite)(int);
    int count;
    const char* shape;
    Vec2 size;
};

const std::array<PackRow, 3> kPackRows = {{
    {"Tables", 58, "Table", &SettingsDialogWidgets::_BackGroundIconGamePlay, "BackGround",
     BackgroundIconSprite, kBackgroundCount, "background", Px(160, 90)},
    {"Backs", -70, "Card back", &SettingsDialogWidgets::_CardBackChoose, "CardBack",
     CardBackThumbSprite, kCardBackCount, "card_thumb", Px(72, 100)},
    {"Faces", -200, "Card faces", &SettingsDialogWidgets::_CardIconChoose, "CardIcon",
     CardFaceStyleSprite, kCardFaceStyles, "face_style", Px(120, 100)},
}};

// The sound and game tabs: two switches each, one above and one below a
// separator; a switch's title at the left, a note under it for some.
constexpr Vec2 kSwitchPage = Px(0, -60);
constexpr Box kSeparator{Px(-20, 0), Px(640, 2)};
constexpr float kSwitchTitleX = -300;
constexpr float kNotedTitleLift = 14;  // a title with a note under it stands higher
constexpr float kNoteDrop = 24;
constexpr float kSwitchTitleHeight = Px(30);
constexpr float kNoteHeight = Px(20);
constexpr Vec2 kNoteFit = Px(380, 28);
constexpr float kSwitchX = 170;
constexpr Vec2 kSwitchSize = Px(150, 60);
constexpr float kSwitchHalfWidth = Px(75);
constexpr float kSwitchCaptionHeight = Px(22);
constexpr float kKnobTravel = 47;  // from the switch's centre to either end
constexpr Vec2 kKnobSize = Px(54, 54);

struct Switch {
    const char* name;
    const char* title;
    float y;
    const char* note;
    SlideSwitch SettingsDialogWidgets::*widgets;
};

constexpr std::array<Switch, 2> kSoundSwitches = {{
    {"SlideBoxBackGroundSound", "Music", 62, "",
     &SettingsDialogWidgets::_SlideBoxBackGroundSoundButton},
    {"SlideBoxEffectSound", "Sound effects", -62, "",
     &SettingsDialogWidgets::_SlideBoxEffectSoundButton},
}};
constexpr std::array<Switch, 2> kGameSwitches = {{
    {"SlideBoxExpectedPoints", "Show expected points", 62, "What each arrangement is worth",
     &SettingsDialogWidgets::expectedPointsSwitch},
    {"SlideBoxStrongRobots", "Strong robots", -62, "Tougher robots, from the next deal",
     &SettingsDialogWidgets::strongRobotsSwitch},
}};

// One entry of a choice list: the picture as a button, then its cover and its
// selected rim, both drawn for the entry's shape (`shape`: "background" ...).
void AddChoice(App& app, GameObject* page, ChoiceList& list, std::string name,
               const std::string& sprite, const std::string& shape, Vec2 at, Vec2 size) {
    engine::Button& button = PictureButton(app, page, std::move(name), sprite, at, size);
    GameObject* entry = &button.gameObject();
    Picture(app, entry, "Cover", "choice_cover_" + shape, {}, size);
    Picture(app, entry, "Selected", "choice_selected_" + shape, {}, size);
    list.entries.push_back(entry);
    list.buttons.push_back(&button);
}

void RowTitle(App& app, GameObject* page, std::string text, float y) {
    Label(app, page, "Title", std::move(text), Px(kRowTitleX, y), kRowTitleHeight, kGold,
          TextAlign::Left);
}

void BuildTabs(App& app, SettingsDialogWidgets& w) {
    for (int i = 0; i < kSettingTabs; ++i) {
        const Tab& t = kTabs[static_cast<std::size_t>(i)];
        const float x =
            (static_cast<float>(i) - static_cast<float>(kSettingTabs - 1) / 2) * kTabSpacing;
        engine::Button& tab = PictureButton(app, w.dialog.frame, Numbered("BoardIcon", i), t.sprite,
                                            Px(x, kTabIconY), t.size);
        Label(app, &tab.gameObject(), "Caption", t.caption, kTabCaption.at, kTabCaption.height,
              kWhite);
        w._BoardIcon[static_cast<std::size_t>(i)] = tab.GetComponent<engine::Image>();
        w.tabButtons[static_cast<std::size_t>(i)] = &tab;
    }
    // Plain rectangles: a divider under the tabs, a bar under the open one.
    Picture(app, w.dialog.frame, "TabDivider", "", Px(0, kTabRuleY), kTabDividerSize).color =
        kTabDivider;
    engine::Image& marker =
        Picture(app, w.dialog.frame, "TabMarker", "", Px(kTabMarkerX, kTabRuleY), kTabMarkerSize);
    marker.color = kGold;
    w.tabMarker = &marker.gameObject();
}

void BuildAvatarTab(App& app, SettingsDialogWidgets& w) {
    GameObject* page = &Node(app, w.dialog.frame, "TabAvatar", kAvatarPage);
    w._TabAvatar = page;
    Picture(app, page, "CurrentFrame", "avatar_frame", kCurrentFrame.at, kCurrentFrame.size);
    w._CurrentAvatar = &Picture(app, page, "CurrentAvatar", AvatarSprite(0), kCurrentAvatar.at,
                                kCurrentAvatar.size);
    Label(app, page, "CurrentCaption", "Your avatar", kCurrentCaption.at, kCurrentCaption.height,
          kGold);

    for (int i = 0; i < kAvatarCount; ++i) {
        const float x =
            kAvatarGridX + (static_cast<float>(i % kAvatarColumns) - kAvatarMiddle) * kAvatarStep;
        const float y = i < kAvatarColumns ? kAvatarTopY : kAvatarBottomY;
        engine::Button& button = PictureButton(app, page, Numbered("Avatar", i, 2), AvatarSprite(i),
                                               Px(x, y), kAvatarSize);
        w._AvatarMainPlayer.push_back(button.GetComponent<engine::Image>());
        w.avatarButtons.push_back(&button);
    }
    w.avatarSelected =
        &Picture(app, page, "AvatarSelected", "avatar_frame", {}, kAvatarSelectedSize).gameObject();
    // The frame only shows; clicks go to the avatar under it.
    w.avatarSelected->GetComponent<engine::Image>()->raycastTarget = false;
}

void BuildPackTab(App& app, SettingsDialogWidgets& w) {
    GameObject* page = &Node(app, w.dialog.frame, "TabPack");
    w._TabPack = page;
    for (const PackRow& row : kPackRows) {
        GameObject* node = &Node(app, page, row.node, Px(0, row.y));
        RowTitle(app, node, row.title, 0);
        for (int i = 0; i < row.count; ++i) {
            AddChoice(app, node, w.*row.list, Numbered(row.prefix, i), row.sprite(i), row.shape,
                      Px(kChoiceFirstX + static_cast<float>(i) * kChoiceStep, 0), row.size);
        }
    }
}

// A switch with its title left of it, and a line saying what it does under the title.
SlideSwitch BuildSwitch(App& app, GameObject* page, const Switch& at) {
    const std::string name = at.name;
    const std::string note = at.note;
    const float y = at.y;
    const float titleY = note.empty() ? y : y + kNotedTitleLift;
    Label(app, page, name + "Title", at.title, Px(kSwitchTitleX, titleY), kSwitchTitleHeight,
          kWhite, TextAlign::Left);
    if (!note.empty()) {
        Label(app, page, name + "Note", note, Px(kSwitchTitleX, y - kNoteDrop), kNoteHeight, kGrey,
              TextAlign::Left, Font::Regular)
            .fitBox = kNoteFit;
    }
    SlideSwitch s;
    s.button = &PictureButton(app, page, name, "switch_on", Px(kSwitchX, y), kSwitchSize);
    s.root = &s.button->gameObject();
    s.image = s.button->GetComponent<engine::Image>();
    s.halfWidth = kSwitchHalfWidth;
    s.caption =
        &Label(app, s.root, "Caption", "ON", {}, kSwitchCaptionHeight, kWhite, TextAlign::Left);
    s.knob =
        &Picture(app, s.root, "Knob", "switch_knob", Px(kKnobTravel, 0), kKnobSize).gameObject();
    return s;
}

GameObject* BuildSwitchPage(App& app, SettingsDialogWidgets& w, const char* name,
                            const std::array<Switch, 2>& switches) {
    GameObject* page = &Node(app, w.dialog.frame, name, kSwitchPage);
    Picture(app, page, "Separator", "", kSeparator.at, kSeparator.size).color = kSeparatorRule;
    for (const Switch& sw : switches) {
        w.*sw.widgets = BuildSwitch(app, page, sw);
    }
    return page;
}

void BuildSoundTab(App& app, SettingsDialogWidgets& w) {
    GameObject* page = BuildSwitchPage(app, w, "TabSound", kSoundSwitches);
    w._TabSound = page;
    // Markers: never drawn, only read.
    w._PositionButtonOn = &Picture(app, page, "PositionButtonOn", "switch_on",
                                   Px(kSwitchX + kKnobTravel, 0), kKnobSize);
    w._PositionButtonOff = &Picture(app, page, "PositionButtonOff", "switch_off",
                                    Px(kSwitchX - kKnobTravel, 0), kKnobSize);
    w._PositionButtonOn->gameObject().SetActive(false);
    w._PositionButtonOff->gameObject().SetActive(false);
}

void BuildGameTab(App& app, SettingsDialogWidgets& w) {
    w.tabGame = BuildSwitchPage(app, w, "TabGame", kGameSwitches);
}

}  // namespace

SettingsDialogWidgets BuildSettingsDialog(App& app, GameObject* parent) {
    SettingsDialogWidgets w;
    w.dialog = BuildDialog(app, parent, "SettingDialog", "Settings", DialogSize::Large);
    w._SettingDialogImage = w.dialog.root;
    BuildTabs(app, w);
    BuildAvatarTab(app, w);
    BuildPackTab(app, w);
    BuildSoundTab(app, w);
    BuildGameTab(app, w);
    return w;
}

}  // namespace NUX::TARVIO::ui
