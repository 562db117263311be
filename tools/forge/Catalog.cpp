#include "tools/forge/Catalog.h"

#include <cstdio>

#include "tools/forge/CardFaces.h"

namespace forge {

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
    }
    return "";
}

namespace {

std::string Slot(const char* list, int index) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s[%d]", list, index);
    return buf;
}

void AddSprite(std::vector<Asset>& out, std::string name, Bundle bundle, std::string slot,
               Picture picture) {
    Asset a;
    a.file = "sprites/" + name + ".png";
    a.name = std::move(name);
    a.kind = Kind::Sprite;
    a.bundle = bundle;
    a.slot = std::move(slot);
    a.picture = std::move(picture);
    out.push_back(std::move(a));
}

void Cards(std::vector<Asset>& out) {
    for (int i = 0; i < kCardCount; ++i) {
        AddSprite(out, ClassicName(i), Bundle::CardPack01, Slot("listClassicCard", i),
                  ClassicFace(i));
    }
    for (int i = 0; i < kCardCount; ++i) {
        AddSprite(out, BigName(i), Bundle::CardPack02, Slot("listBigCard", i), BigFace(i));
    }
}

void Fonts(std::vector<Asset>& out) {
    static constexpr const char* kFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                             "DejaVuSansCondensed-Bold.ttf"};
    for (const char* file : kFiles) {
        Asset a;
        a.name = std::string(file).substr(0, std::string(file).size() - 4);
        a.kind = Kind::Font;
        a.bundle = Bundle::Dupplicate;
        a.file = std::string("fonts/") + file;
        a.source = std::string(kFontFolder) + file;
        out.push_back(std::move(a));
    }
}

}  // namespace

std::vector<Asset> Catalog() {
    std::vector<Asset> out;
    Cards(out);
    Fonts(out);
    return out;
}

}  // namespace forge
