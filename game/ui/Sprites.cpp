#include "game/ui/Sprites.h"

#include <cstdio>

namespace NUX::TARVIO::ui {
namespace {

std::string Numbered(const char* format, int index) {
    char name[32];
    std::snprintf(name, sizeof name, format, index);
    return name;
}

}  // namespace

std::string AvatarSprite(int index) {
    return Numbered("avatar_%02d", ChoiceIndex(index, kAvatarCount));
}

std::string BackgroundIconSprite(int index) {
    return Numbered("background_icon_%d", ChoiceIndex(index, kBackgroundCount));
}

std::string TableBackgroundSprite(int index) {
    return Numbered("background_%d", ChoiceIndex(index, kBackgroundCount));
}

std::string CardBackSprite(int index) {
    return Numbered("cardback_%d", ChoiceIndex(index, kCardBackCount));
}

std::string CardBackThumbSprite(int index) {
    return Numbered("cardback_thumb_%d", ChoiceIndex(index, kCardBackCount));
}

std::string BoardAvatarSprite(int index) {
    return Numbered("board_avatar_%02d", ChoiceIndex(index, kAvatarCount));
}

std::string BoardBackgroundSprite(int index) {
    return Numbered("board_background_%d", ChoiceIndex(index, kBackgroundCount));
}

std::string CardFaceStyleSprite(int style) {
    return style == 0 ? "face_style_classic" : "face_style_big";
}

std::string CardFaceSprite(int style, int card) {
    return Numbered(style == 0 ? "classic_%02d" : "big_%02d", ChoiceIndex(card, 52));
}

}  // namespace NUX::TARVIO::ui
