/*
 * Builds the manifest as one flat list of Asset records. Catalog() passes a single vector through
 * the group functions, which append to it, so their call order and the order of lines inside them
 * fix the manifest order. Sprites go through AddSprite, which derives the output path from the
 * name, while texts, sounds and fonts fill their records by hand because they need other fields.
 * Sounds are stored as callables, so building the list does not synthesise audio.
 */
#include "tools/forge/Catalog.h"

#include <cstdio>

#include "tools/forge/Avatars.h"
#include "tools/forge/Backgrounds.h"
#include "tools/forge/Buttons.h"
#include "tools/forge/CardBacks.h"
#include "tools/forge/CardFaces.h"
#include "tools/forge/Choices.h"
#include "tools/forge/Dialogs.h"
#include "tools/forge/HelpPages.h"
#include "tools/forge/Icons.h"
#include "tools/forge/Labels.h"
#include "tools/forge/Marks.h"
#include "tools/forge/Panels.h"
#include "tools/forge/Sounds.h"

namespace forge {

// There is no default case, so compilers that check enum switches can flag a newly added Kind. The
// empty string after the switch is reached just for a value outside the enumerators.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Sprite:
            return "sprite";
        case Kind::Sound:
            return "sound";
        case Kind::Font:
            return "font";
        case Kind::Text:
            return "text";
        case Kind::Scene:
            return "scene";
    }
    return "";
}

// The strings follow the enumerators' spelling, including the double p in "dupplicate"; whatever
// matches bundles by this text has to use the same spelling.
const char* BundleName(Bundle bundle) {
    switch (bundle) {
        case Bundle::CardPack01:
            return "cardpack01";
        case Bundle::CardPack02:
            return "cardpack02";
        case Bundle::MainMenu:
            return "mainmenu";
        case Bundle::GamePlay:
            return "gameplay";
        case Bundle::Dupplicate:
            return "dupplicate";
        case Bundle::Loose:
            return "loose";
        case Bundle::Desktop:
            return "desktop";
    }
    return "";
}

namespace {

// Formats a list position the way the manifest writes it: Slot("listCardBack", 2) gives
// "listCardBack[2]". Text beyond 63 characters would be cut off by the buffer, so keep list names
// well below that.
std::string Slot(const char* list, int index) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s[%d]", list, index);
    return buf;
}

// Takes its strings and the picture by value so they can be moved into the record. An empty slot
// means no scene field is recorded for the sprite.
void AddSprite(std::vector<Asset>& out, std::string name, Bundle bundle, std::string slot,
               Picture picture) {
    Asset a;
    // The path has to be built before the next line moves the name away; swapped, it would be made
    // from a moved-from string.
    a.file = "sprites/" + name + ".png";
    a.name = std::move(name);
    a.kind = Kind::Sprite;
    a.bundle = bundle;
    a.slot = std::move(slot);
    a.picture = std::move(picture);
    out.push_back(std::move(a));
}

// The scene path itself becomes the asset's name. Picture, sound and source stay empty, so code
// walking the list must look at kind before using them.
void AddScene(std::vector<Asset>& out, std::string path, Bundle bundle) {
    Asset a;
    a.name = std::move(path);
    a.kind = Kind::Scene;
    a.bundle = bundle;
    a.file = "-";
    out.push_back(std::move(a));
}

// Faces and backs travel in the two card packs.
void Cards(std::vector<Asset>& out) {
    // The loop counter is the card index, so the slot number and the picture agree: i = 51 is rank
    // 12, suit 3, the two of hearts, and lands in listClassicCard[51].
    for (int i = 0; i < kCardCount; ++i) {
        AddSprite(out, ClassicName(i), Bundle::CardPack01, Slot("listClassicCard", i),
                  ClassicFace(i));
    }
    for (int i = 0; i < kCardBackCount; ++i) {
        AddSprite(out, CardBackName(i), Bundle::CardPack01, Slot("listCardBack", i), CardBack(i));
    }
    // The second pack repeats the same 52 indexes in two more styles, so a card keeps its number
    // whichever list it is taken from.
    for (int i = 0; i < kCardCount; ++i) {
        AddSprite(out, BigName(i), Bundle::CardPack02, Slot("listBigCard", i), BigFace(i));
    }
    for (int i = 0; i < kCardCount; ++i) {
        AddSprite(out, FourColourName(i), Bundle::CardPack02, Slot("listFourColourCard", i),
                  FourColourFace(i));
    }
}

// Pictures only the menu scene shows.
void Menu(std::vector<Asset>& out) {
    const Bundle b = Bundle::MainMenu;
    AddScene(out, "scenes/Menu.scene", b);
    AddSprite(out, "menu_background", b, "", MenuBackground());
    AddSprite(out, "logo", b, "", Logo());
    // Here the true picture sits at index 0, the reverse of the false-first pairs such as confirm,
    // winLose and soundImage. Swapping the two lines' slot numbers would swap the pictures shown.
    AddSprite(out, "reward_available", b, Slot("_GetRewardImage", 0), RewardImage(true));
    AddSprite(out, "reward_waiting", b, Slot("_GetRewardImage", 1), RewardImage(false));
    AddSprite(out, "light_ray", b, "", LightRay());
    AddSprite(out, "waiting_badge", b, "", WaitingBadge());
    for (int i = 0; i < kTableCount; ++i) {
        char name[32];
        // Two digits keep the names in table order when sorted as text. The buffer may be reused
        // on the next pass because AddSprite receives its own std::string copy.
        std::snprintf(name, sizeof name, "table_button_%02d", i);
        AddSprite(out, name, b, Slot("ChipButton", i), TableButton(i));
    }
    AddSprite(out, "table_mark", b, "", TableMark());
    // A slot without brackets is a plain field name rather than a position in a list.
    AddSprite(out, "hint_box", b, "_HintButton", CheckBox());
    AddSprite(out, "hint_check", b, "", CheckMark());
    AddSprite(out, "panel_history_player", b, Slot("_BoardPlayerInHistory", 0),
              HistorySeatPanel(true));
    AddSprite(out, "panel_history_robot", b, "", HistorySeatPanel(false));
    for (int i = 0; i < kRobotCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "panel_robot_stats_%d", i);
        AddSprite(out, name, b, Slot("_PanelStatistic", i), RobotStatsPanel(i));
    }
}

// Pictures only the table scene shows.
void Table(std::vector<Asset>& out) {
    const Bundle b = Bundle::GamePlay;
    AddScene(out, "scenes/GamePlay.scene", b);
    for (int i = 0; i < kBackgroundCount; ++i) {
        AddSprite(out, BackgroundName(i), b, Slot("listBackGround", i), Background(i));
    }
    for (int i = 0; i < kLabelCount; ++i) {
        AddSprite(out, LabelName(i), b, Slot("listRankCard", i), Label(i));
    }
    // In this pair and the winLose pair below, index 0 holds the false picture and index 1 the
    // true one, so a bool turned into a number picks the right entry.
    AddSprite(out, "confirm_wrong", b, Slot("confirm", 0), ConfirmMark(false));
    AddSprite(out, "confirm_right", b, Slot("confirm", 1), ConfirmMark(true));
    AddSprite(out, "focus_card", b, "", CardFocusRim());
    AddSprite(out, "lose", b, Slot("winLose", 0), WinLose(false));
    AddSprite(out, "win", b, Slot("winLose", 1), WinLose(true));
    AddSprite(out, "button_quick", b, "FastChooseButton", QuickChoiceButton(false));
    AddSprite(out, "button_quick_chosen", b, "", QuickChoiceButton(true));
    AddSprite(out, "panel_seat", b, "", SeatPanel(false));
    AddSprite(out, "panel_seat_player", b, "", SeatPanel(true));
    AddSprite(out, "panel_score", b, "setOfTotalPointPlayer", ScorePanel());
    AddSprite(out, "panel_arrange", b, "groupCardPanel", ArrangePanel());
    AddSprite(out, "panel_quick_choice", b, "_FastChoosePopup", QuickChoicePanel());
    // The cast needs PointsLine to number its values from 0 without gaps up to kPointsLineCount -
    // 1. These sprites share one slot text with no index, so a slot cannot serve as a unique key.
    for (int i = 0; i < kPointsLineCount; ++i) {
        const auto line = static_cast<PointsLine>(i);
        AddSprite(out, PointsLineName(line), b, "mainPlayerCalPoint", PointsLinePanel(line));
    }
}

// The settings' choice lists and header slots, which both scenes show.
void Choices(std::vector<Asset>& out) {
    const Bundle b = Bundle::Dupplicate;
    // The thumbnails use the same style number as the full-size backs in the first card pack, so
    // _CardBackChoose[i] stands for listCardBack[i].
    for (int i = 0; i < kCardBackCount; ++i) {
        AddSprite(out, CardBackThumbName(i), b, Slot("_CardBackChoose", i), CardBackThumb(i));
    }
    // Each shape adds a cover and a rim, for instance "choice_cover_card_thumb" and
    // "choice_selected_card_thumb". The list is written out by hand, so a new ChoiceShape has to
    // be added here as well as in the switches of Choices.cpp.
    for (ChoiceShape shape : {ChoiceShape::CardBack, ChoiceShape::CardBackThumb,
                              ChoiceShape::Background, ChoiceShape::FaceStyle}) {
        const std::string part = ChoiceShapeName(shape);
        AddSprite(out, "choice_cover_" + part, b, "", ChoiceCover(shape));
        AddSprite(out, "choice_selected_" + part, b, "", ChoiceSelected(shape));
    }
    for (int i = 0; i < kAvatarCount; ++i) {
        AddSprite(out, BoardAvatarName(i), b, "", BoardAvatar(i));
    }
    for (int i = 0; i < kBackgroundCount; ++i) {
        AddSprite(out, BoardBackgroundName(i), b, "", BoardBackground(i));
    }
}

// Everything both scenes use goes in the shared bundle.
void Shared(std::vector<Asset>& out) {
    const Bundle b = Bundle::Dupplicate;
    for (int i = 0; i < kAvatarCount; ++i) {
        AddSprite(out, AvatarName(i), b, Slot("_AvatarMainPlayer", i), Avatar(i));
    }
    AddSprite(out, "avatar_frame", b, "", AvatarFrame());
    for (int i = 0; i < kBackgroundCount; ++i) {
        AddSprite(out, BackgroundIconName(i), b, Slot("_BackGroundIconGamePlay", i),
                  BackgroundIcon(i));
    }
    // Slot numbers equal the style numbers FaceStyleIcon takes (0 classic, 1 big, 2 four-colour);
    // keep both in step when reordering.
    AddSprite(out, "face_style_classic", b, Slot("_CardIconChoose", 0), FaceStyleIcon(0));
    AddSprite(out, "face_style_big", b, Slot("_CardIconChoose", 1), FaceStyleIcon(1));
    AddSprite(out, "face_style_four", b, Slot("_CardIconChoose", 2), FaceStyleIcon(2));
    AddSprite(out, "sound_off", b, Slot("soundImage", 0), SoundImage(false));
    AddSprite(out, "sound_on", b, Slot("soundImage", 1), SoundImage(true));
    AddSprite(out, "switch_on", b, "_PositionButtonOn", SwitchTrack(true));
    AddSprite(out, "switch_off", b, "_PositionButtonOff", SwitchTrack(false));
    AddSprite(out, "switch_knob", b, "", SwitchKnob());
    AddSprite(out, "chip", b, "", ChipIcon());
    AddSprite(out, "promotion", b, "", PromotionPicture());
    AddSprite(out, "promotion_banner", b, "", PromotionBanner());
    const struct {
        const char* name;
        ButtonColor color;
    } wide[] = {{"button_green", ButtonColor::Green},
                {"button_blue", ButtonColor::Blue},
                {"button_red", ButtonColor::Red},
                {"button_orange", ButtonColor::Orange},
                {"button_gray", ButtonColor::Gray}};
    for (const auto& w : wide) {
        AddSprite(out, w.name, b, "", WideButton(w.color));
    }
    // Names and symbols come from the IconButtons() table, so an icon button added there enters
    // the manifest without a change here.
    for (const NamedSymbol& s : IconButtons()) {
        AddSprite(out, s.name, b, "", IconButton(s.symbol));
    }
    AddSprite(out, "dialog_large", b, "", DialogFrame(960, 600));
    AddSprite(out, "dialog_medium", b, "", DialogFrame(720, 460));
    AddSprite(out, "dialog_small", b, "", DialogFrame(560, 340));
    AddSprite(out, "panel_dark", b, "", Panel(240, 120, false));
    AddSprite(out, "panel_light", b, "", Panel(240, 120, true));
    AddSprite(out, "panel_side_menu", b, "smenuButton", SideMenuPanel());
    AddSprite(out, "panel_side_menu_row", b, "", SideMenuRowPanel());
    AddSprite(out, "backdrop", b, "backgroundblack", Backdrop());
    AddSprite(out, "tab_avatar", b, Slot("_BoardIcon", 0), TabIcon(0));
    AddSprite(out, "tab_pack", b, Slot("_BoardIcon", 1), TabIcon(1));
    AddSprite(out, "tab_sound", b, Slot("_BoardIcon", 2), TabIcon(2));
    AddSprite(out, "tab_game", b, Slot("_BoardIcon", 3), TabIcon(3));
    // This name has no shape suffix, which keeps it apart from the "choice_cover_" sprites that
    // Choices() adds next.
    AddSprite(out, "choice_cover", b, "", SquareChoiceCover());
    Choices(out);
    // A help page yields two assets with related names: the sprite under the page name, and a text
    // whose asset name ends in "_text" while its file does not, giving texts/<page name>.txt.
    for (int page = 0; page < kHelpPages; ++page) {
        const std::string name = HelpPageName(page);
        AddSprite(out, name, b, Slot("howtoplay", page), HelpPage(page));
        Asset text;
        text.name = name + "_text";
        text.kind = Kind::Text;
        text.bundle = b;
        text.file = "texts/" + name + ".txt";
        // For a text, source carries the content itself, not a path to read.
        text.source = HelpText(page);
        out.push_back(std::move(text));
    }
}

// Effects by index and the looping music.
void Audio(std::vector<Asset>& out) {
    // The order is the effect number, shared by Effect(i) and audioClips[i]. Raise kEffectCount
    // and add the name together: extra names do not compile, but a missing one leaves a null
    // pointer that must not reach std::string.
    static constexpr const char* kEffects[kEffectCount] = {"sfx_click", "sfx_deal", "sfx_drop",
                                                           "sfx_win", "sfx_lose"};
    for (int i = 0; i < kEffectCount; ++i) {
        Asset a;
        a.name = kEffects[i];
        a.kind = Kind::Sound;
        a.bundle = Bundle::Dupplicate;
        a.file = std::string("sounds/") + kEffects[i] + ".wav";
        a.slot = Slot("audioClips", i);
        // Captures i by value because the callable runs after the loop variable is gone.
        a.sound = [i] { return Effect(i); };
        out.push_back(std::move(a));
    }
    Asset m;
    m.name = "music_loop";
    m.kind = Kind::Sound;
    m.bundle = Bundle::Dupplicate;
    m.file = "sounds/music_loop.wav";
    m.slot = "backgroundMusic";
    // Stores the function itself, not its result, so the music is made when the entry is called.
    m.sound = Music;
    out.push_back(std::move(m));
}

// Shown before any bundle is loaded, or outside the game: shipped as plain files.
void Loose(std::vector<Asset>& out) {
    // AddSprite still places these under sprites/ in the output folder; the bundle value is what
    // marks them as unpacked.
    AddSprite(out, "startup", Bundle::Loose, "", StartupPicture());
    AddSprite(out, "icon_256", Bundle::Loose, "", GameIcon(256));
    // The desktop's icon theme wants each size drawn, not scaled by the desktop.
    for (int size : kDesktopIconSizes) {
        AddSprite(out, DesktopIconName(size), Bundle::Desktop, "", GameIcon(size));
    }
}

void Fonts(std::vector<Asset>& out) {
    static constexpr const char* kFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                             "DejaVuSansCondensed-Bold.ttf"};
    for (const char* file : kFiles) {
        Asset a;
        // Drops the four characters of ".ttf", so "DejaVuSans-Bold.ttf" becomes "DejaVuSans-Bold".
        // A file with a longer or shorter extension would get a wrong name.
        a.name = std::string(file).substr(0, std::string(file).size() - 4);
        a.kind = Kind::Font;
        a.bundle = Bundle::Dupplicate;
        a.file = std::string("fonts/") + file;
        // Plain joining works because kFontFolder ends in a slash.
        a.source = std::string(kFontFolder) + file;
        out.push_back(std::move(a));
    }
}

}  // namespace

// Builds a fresh list on each call and does not check for duplicate names, so a new asset needs a
// name not yet taken by another group.
std::vector<Asset> Catalog() {
    std::vector<Asset> out;
    Cards(out);
    Menu(out);
    Table(out);
    Shared(out);
    Fonts(out);
    Audio(out);
    Loose(out);
    return out;
}

}  // namespace forge
