/*
 * Turns stored picture choices into sprite names by joining a fixed prefix to an index that
 * ChoiceIndex or ShownFaceStyle has first brought into range.
 */
#include "game/ui/Sprites.h"

#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
// Two digits, zero-padded: 7 gives "avatar_07", while 12 is past the last avatar and gives
// "avatar_00".
std::string AvatarSprite(int index) {
    return Numbered("avatar_", ChoiceIndex(index, kAvatarCount), 2);
}

std::string BackgroundIconSprite(int index) {
    return Numbered("background_icon_", ChoiceIndex(index, kBackgroundCount));
}

std::string TableBackgroundSprite(int index) {
    return Numbered("background_", ChoiceIndex(index, kBackgroundCount));
}

std::string CardBackSprite(int index) {
    return Numbered("cardback_", ChoiceIndex(index, kCardBackCount));
}

std::string CardBackThumbSprite(int index) {
    return Numbered("cardback_thumb_", ChoiceIndex(index, kCardBackCount));
}

std::string BoardAvatarSprite(int index) {
    return Numbered("board_avatar_", ChoiceIndex(index, kAvatarCount), 2);
}

std::string BoardBackgroundSprite(int index) {
    return Numbered("board_background_", ChoiceIndex(index, kBackgroundCount));
}

std::string CardFaceStyleSprite(int style) {
    static constexpr const char* kSprites[kCardFaceStyles] = {"face_style_classic",
                                                              "face_style_big", "face_style_four"};
    // ShownFaceStyle gives 0, 1 or 2 for whatever was stored, so the lookup stays inside the three
    // entries.
    return kSprites[ShownFaceStyle(style)];
}

// Style 2 with card 5 gives "fourcolour_05"; style 7 counts as big and card 52 falls back to 0,
// giving "big_00".
std::string CardFaceSprite(int style, int card) {
    static constexpr const char* kPrefixes[kCardFaceStyles] = {"classic_", "big_", "fourcolour_"};
    return Numbered(kPrefixes[ShownFaceStyle(style)], ChoiceIndex(card, 52), 2);
}

}  // namespace NUX::TARVIO::ui
