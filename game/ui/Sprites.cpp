#include "game/ui/Sprites.h"

#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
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
    return style == 0 ? "face_style_classic" : "face_style_big";
}

std::string CardFaceSprite(int style, int card) {
    return Numbered(style == 0 ? "classic_" : "big_", ChoiceIndex(card, 52), 2);
}

}  // namespace NUX::TARVIO::ui
