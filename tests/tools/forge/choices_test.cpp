#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/forge/PixelTools.h"
#include "tools/forge/Avatars.h"
#include "tools/forge/Backgrounds.h"
#include "tools/forge/CardBacks.h"
#include "tools/forge/Choices.h"

namespace forge {
namespace {

using test::At;
using test::Distance;
using test::Pixel;

bool Gold(Pixel p) {
    return p.a > 0.5 &&
           (Distance(p, palette::kGold) < 0.2 || Distance(p, palette::kGoldDark) < 0.2);
}

// Pixels of an entry's picture that lie within `reach` pixels of its outline,
// on the inside (inside = alpha above one half; beyond the picture is outside).
std::vector<std::pair<int, int>> OutlineBand(cairo_surface_t* entry, int reach, bool inside) {
    const int w = cairo_image_surface_get_width(entry), h = cairo_image_surface_get_height(entry);
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && At(entry, x, y).a > 0.5;
    };
    std::vector<std::pair<int, int>> band;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (in(x, y) != inside) {
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    near = in(x + dx, y + dy) != inside;
                }
            }
            if (near) {
                band.push_back({x, y});
            }
        }
    }
    return band;
}

struct ListCase {
    const char* list;
    ChoiceShape shape;
    Picture entry;
};

std::vector<ListCase> Lists() {
    return {{"card backs", ChoiceShape::CardBack, CardBack(1)},
            {"card-back thumbnails", ChoiceShape::CardBackThumb, CardBackThumb(2)},
            {"table backgrounds", ChoiceShape::Background, BackgroundIcon(3)},
            {"face styles", ChoiceShape::FaceStyle, FaceStyleIcon(0)}};
}

// The cover dims exactly the entry: the same size, translucent over the
// entry, clear where the entry is clear (the face-style fan's gaps).
TEST(ChoiceOverlayTest, CoverDimsExactlyItsEntry) {
    for (const ListCase& c : Lists()) {
        Surface entry = Render(c.entry);
        Surface cover = Render(ChoiceCover(c.shape));
        ASSERT_EQ(c.entry.width, ChoiceCover(c.shape).width) << c.list;
        ASSERT_EQ(c.entry.height, ChoiceCover(c.shape).height) << c.list;
        long over = 0, dimmed = 0, clear = 0, leaked = 0;
        for (int y = 0; y < c.entry.height; ++y) {
            for (int x = 0; x < c.entry.width; ++x) {
                const double e = At(entry.get(), x, y).a, a = At(cover.get(), x, y).a;
                if (e > 0.99) {
                    ++over;
                    dimmed += a > 0.45 && a < 0.65;
                } else if (e == 0) {
                    ++clear;
                    leaked += a > 0.05;
                }
            }
        }
        EXPECT_GT(dimmed, over * 97 / 100) << c.list;
        EXPECT_LT(leaked, clear / 50 + 1) << c.list;
    }
}

// The selected rim runs along the entry's own outline, at its size, and
// leaves the middle of the entry in view.
TEST(ChoiceOverlayTest, SelectedRimFollowsItsEntrysOutline) {
    for (const ListCase& c : Lists()) {
        const Picture picture = ChoiceSelected(c.shape);
        ASSERT_EQ(c.entry.width, picture.width) << c.list;
        ASSERT_EQ(c.entry.height, picture.height) << c.list;
        Surface entry = Render(c.entry);
        Surface selected = Render(picture);
        // A fan's rim glows outside its cards; a tile's rim lies inside its edge.
        const bool inside = c.shape != ChoiceShape::FaceStyle;
        const auto band = OutlineBand(entry.get(), 3, inside);
        ASSERT_FALSE(band.empty()) << c.list;
        long gold = 0;
        for (auto [x, y] : band) {
            gold += Gold(At(selected.get(), x, y));
        }
        EXPECT_GT(gold, static_cast<long>(band.size()) * 6 / 10) << c.list;
        EXPECT_EQ(At(selected.get(), c.entry.width / 2, c.entry.height / 2).a, 0) << c.list;
    }
}

// No list entry carries a frame of its own, or every entry would look chosen.
TEST(ChoiceListTest, EntriesCarryNoFrameOfTheirOwn) {
    std::vector<std::pair<std::string, Picture>> entries;
    for (int i = 0; i < kCardBackCount; ++i) {
        entries.push_back({"card back " + std::to_string(i), CardBack(i)});
        entries.push_back({"card-back thumbnail " + std::to_string(i), CardBackThumb(i)});
    }
    for (int i = 0; i < kBackgroundCount; ++i) {
        entries.push_back({"background icon " + std::to_string(i), BackgroundIcon(i)});
    }
    for (int i = 0; i < kAvatarCount; ++i) {
        entries.push_back({"avatar " + std::to_string(i), Avatar(i)});
    }
    entries.push_back({"classic style", FaceStyleIcon(0)});
    entries.push_back({"big style", FaceStyleIcon(1)});
    entries.push_back({"four-colour style", FaceStyleIcon(2)});
    for (const auto& [name, picture] : entries) {
        Surface s = Render(picture);
        const auto band = OutlineBand(s.get(), 4, true);
        long gold = 0;
        for (auto [x, y] : band) {
            gold += Gold(At(s.get(), x, y));
        }
        EXPECT_LT(gold, static_cast<long>(band.size()) * 3 / 100) << name;
    }
}

}  // namespace
}  // namespace forge
