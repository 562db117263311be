#include "game/ui/SettingsDialog.h"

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
constexpr float kTabsY = 196;
constexpr float kTabSpacing = 210;
constexpr float kSwitchX = 170;
constexpr float kKnobTravel = 47;  // from the switch's centre to either end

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
    Label(app, page, "Title", std::move(text), Px(-430, y), Px(24), kGold, TextAlign::Left);
}

void BuildTabs(App& app, SettingsDialogWidgets& w) {
    static constexpr const char* kCaptions[kSettingTabs] = {"Avatar", "Card pack", "Sound", "Game"};
    static constexpr const char* kSprites[kSettingTabs] = {"tab_avatar", "tab_pack", "tab_sound",
                                                           "tab_game"};
    // The avatar and background icons keep their own shapes.
    const Vec2 sizes[kSettingTabs] = {Px(84, 84), Px(150, 84), Px(100, 84), Px(100, 84)};
    for (int i = 0; i < kSettingTabs; ++i) {
        const float x =
            (static_cast<float>(i) - static_cast<float>(kSettingTabs - 1) / 2) * kTabSpacing;
        engine::Button& tab = PictureButton(app, w.dialog.frame, Numbered("BoardIcon", i),
                                            kSprites[i], Px(x, kTabsY + 10), sizes[i]);
        Label(app, &tab.gameObject(), "Caption", kCaptions[i], Px(0, -60), Px(20), kWhite);
        w._BoardIcon[static_cast<std::size_t>(i)] = tab.GetComponent<engine::Image>();
        w.tabButtons[static_cast<std::size_t>(i)] = &tab;
    }
    // Plain rectangles: a divider under the tabs, a bar under the open one.
    Picture(app, w.dialog.frame, "TabDivider", "", Px(0, kTabsY - 86), Px(880, 2)).color = {
        kGold.r, kGold.g, kGold.b, 0.35f};
    engine::Image& marker = Picture(app, w.dialog.frame, "TabMarker", "",
                                    Px(-1.5f * kTabSpacing, kTabsY - 86), Px(120, 6));
    marker.color = kGold;
    w.tabMarker = &marker.gameObject();
}

void BuildAvatarTab(App& app, SettingsDialogWidgets& w) {
    GameObject* page = &Node(app, w.dialog.frame, "TabAvatar", Px(0, -82));
    w._TabAvatar = page;
    Picture(app, page, "CurrentFrame", "avatar_frame", Px(-340, 20), Px(186, 186));
    w._CurrentAvatar =
        &Picture(app, page, "CurrentAvatar", AvatarSprite(0), Px(-340, 20), Px(168, 168));
    Label(app, page, "CurrentCaption", "Your avatar", Px(-340, -100), Px(22), kGold);

    constexpr float kStep = 114;
    for (int i = 0; i < kAvatarCount; ++i) {
        const float x = 110 + (static_cast<float>(i % 6) - 2.5f) * kStep;
        const float y = i < 6 ? 62 : -56;
        engine::Button& button = PictureButton(app, page, Numbered("Avatar", i, 2), AvatarSprite(i),
                                               Px(x, y), Px(100, 100));
        w._AvatarMainPlayer.push_back(button.GetComponent<engine::Image>());
        w.avatarButtons.push_back(&button);
    }
    w.avatarSelected =
        &Picture(app, page, "AvatarSelected", "avatar_frame", {}, Px(116, 116)).gameObject();
    // The frame only shows; clicks go to the avatar under it.
    w.avatarSelected->GetComponent<engine::Image>()->raycastTarget = false;
}

void BuildPackTab(App& app, SettingsDialogWidgets& w) {
    GameObject* page = &Node(app, w.dialog.frame, "TabPack");
    w._TabPack = page;
    constexpr float kFirstX = -170, kStep = 180;

    GameObject* tables = &Node(app, page, "Tables", Px(0, 58));
    RowTitle(app, tables, "Table", 0);
    for (int i = 0; i < kBackgroundCount; ++i) {
        AddChoice(app, tables, w._BackGroundIconGamePlay, Numbered("BackGround", i),
                  BackgroundIconSprite(i), "background",
                  Px(kFirstX + static_cast<float>(i) * kStep, 0), Px(160, 90));
    }
    GameObject* backs = &Node(app, page, "Backs", Px(0, -70));
    RowTitle(app, backs, "Card back", 0);
    for (int i = 0; i < kCardBackCount; ++i) {
        AddChoice(app, backs, w._CardBackChoose, Numbered("CardBack", i), CardBackThumbSprite(i),
                  "card_thumb", Px(kFirstX + static_cast<float>(i) * kStep, 0), Px(72, 100));
    }
    GameObject* faces = &Node(app, page, "Faces", Px(0, -200));
    RowTitle(app, faces, "Card faces", 0);
    for (int i = 0; i < kCardFaceStyles; ++i) {
        AddChoice(app, faces, w._CardIconChoose, Numbered("CardIcon", i), CardFaceStyleSprite(i),
                  "face_style", Px(kFirstX + static_cast<float>(i) * kStep, 0), Px(120, 100));
    }
}

// A switch with its title left of it, and a line saying what it does under the title.
SlideSwitch BuildSwitch(App& app, GameObject* page, std::string name, std::string title, float y,
                        std::string note = {}) {
    const float titleY = note.empty() ? y : y + 14;
    Label(app, page, name + "Title", std::move(title), Px(-300, titleY), Px(30), kWhite,
          TextAlign::Left);
    if (!note.empty()) {
        Label(app, page, name + "Note", std::move(note), Px(-300, y - 24), Px(20), kGrey,
              TextAlign::Left, Font::Regular)
            .fitBox = Px(380, 28);
    }
    SlideSwitch s;
    s.button =
        &PictureButton(app, page, std::move(name), "switch_on", Px(kSwitchX, y), Px(150, 60));
    s.root = &s.button->gameObject();
    s.image = s.button->GetComponent<engine::Image>();
    s.halfWidth = Px(75);
    s.caption = &Label(app, s.root, "Caption", "ON", {}, Px(22), kWhite, TextAlign::Left);
    s.knob =
        &Picture(app, s.root, "Knob", "switch_knob", Px(kKnobTravel, 0), Px(54, 54)).gameObject();
    return s;
}

void BuildSoundTab(App& app, SettingsDialogWidgets& w) {
    GameObject* page = &Node(app, w.dialog.frame, "TabSound", Px(0, -60));
    w._TabSound = page;
    Picture(app, page, "Separator", "", Px(-20, 0), Px(640, 2)).color = {kGold.r, kGold.g, kGold.b,
                                                                         0.25f};
    w._SlideBoxBackGroundSoundButton =
        BuildSwitch(app, page, "SlideBoxBackGroundSound", "Music", 62);
    w._SlideBoxEffectSoundButton =
        BuildSwitch(app, page, "SlideBoxEffectSound", "Sound effects", -62);
    // Markers: never drawn, only read.
    w._PositionButtonOn = &Picture(app, page, "PositionButtonOn", "switch_on",
                                   Px(kSwitchX + kKnobTravel, 0), Px(54, 54));
    w._PositionButtonOff = &Picture(app, page, "PositionButtonOff", "switch_off",
                                    Px(kSwitchX - kKnobTravel, 0), Px(54, 54));
    w._PositionButtonOn->gameObject().SetActive(false);
    w._PositionButtonOff->gameObject().SetActive(false);
}

void BuildGameTab(App& app, SettingsDialogWidgets& w) {
    GameObject* page = &Node(app, w.dialog.frame, "TabGame", Px(0, -60));
    w.tabGame = page;
    Picture(app, page, "Separator", "", Px(-20, 0), Px(640, 2)).color = {kGold.r, kGold.g, kGold.b,
                                                                         0.25f};
    w.expectedPointsSwitch =
        BuildSwitch(app, page, "SlideBoxExpectedPoints", "Show expected points", 62,
                    "What each arrangement is worth");
    w.strongRobotsSwitch = BuildSwitch(app, page, "SlideBoxStrongRobots", "Strong robots", -62,
                                       "Tougher robots, from the next deal");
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
