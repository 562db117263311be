/*
 * Holds the asset catalogue to a hand-written list of expected names, kinds and bundles, then to
 * rules about its own entries, and last to the manifest text built from it. The tests share one
 * catalogue through Assets(), built on first use and never changed here. The required list works
 * one way only: a listed asset must exist, but an extra catalogue entry passes. Scene lists are
 * rebuilt from the slot strings of the assets, and the sprite painters are really run, so a
 * painter that draws almost nothing fails too.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tools/forge/Catalog.h"
#include "tools/forge/Manifest.h"

namespace forge {
namespace {

// The function-local static makes Catalog() run once, on the first call. Later calls return the
// same vector, so pointers from Find() stay valid for the rest of the process.
const std::vector<Asset>& Assets() {
    static const std::vector<Asset> assets = Catalog();
    return assets;
}

// Scans in catalogue order and returns the first match, or null when the name is absent. The
// pointer refers into the shared vector, so the caller must not delete it.
const Asset* Find(const std::string& name) {
    for (const Asset& a : Assets()) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

// The default format pads to two digits, so ("classic", 7) gives "classic_07", while "%s_%d" with
// ("cardback", 3) gives "cardback_3". A custom format must take a string and then an int, in that
// order. The buffer keeps at most 63 characters; a longer name would be cut.
std::string Numbered(const char* prefix, int i, const char* format = "%s_%02d") {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, prefix, i);
    return buf;
}

struct Required {
    std::string name;
    Kind kind;
    Bundle bundle;
};

// Every name the scenes look up, with the bundle it must travel in.
std::vector<Required> RequiredAssets() {
    std::vector<Required> r;
    // One pass per card of a 52-card deck, giving names 00 to 51 in three styles. The classic
    // faces belong to a different bundle from the other two.
    for (int i = 0; i < 52; ++i) {
        r.push_back({Numbered("classic", i), Kind::Sprite, Bundle::CardPack01});
        r.push_back({Numbered("big", i), Kind::Sprite, Bundle::CardPack02});
        r.push_back({Numbered("fourcolour", i), Kind::Sprite, Bundle::CardPack02});
    }
    // These series use unpadded numbers. Lookup compares whole names, so "cardback_00" would not
    // be found where "cardback_0" is meant.
    for (int i = 0; i < 4; ++i) {
        r.push_back({Numbered("cardback", i, "%s_%d"), Kind::Sprite, Bundle::CardPack01});
        r.push_back({Numbered("background", i, "%s_%d"), Kind::Sprite, Bundle::GamePlay});
        r.push_back({Numbered("background_icon", i, "%s_%d"), Kind::Sprite, Bundle::Dupplicate});
    }
    for (int i = 0; i < 12; ++i) {
        r.push_back({Numbered("avatar", i), Kind::Sprite, Bundle::Dupplicate});
    }
    for (int i = 0; i < 27; ++i) {
        r.push_back({Numbered("rank", i), Kind::Sprite, Bundle::GamePlay});
    }
    for (int i = 0; i < 4; ++i) {
        r.push_back({Numbered("cardback_thumb", i, "%s_%d"), Kind::Sprite, Bundle::Dupplicate});
        r.push_back({Numbered("board_background", i, "%s_%d"), Kind::Sprite, Bundle::Dupplicate});
    }
    for (int i = 0; i < 12; ++i) {
        r.push_back({Numbered("board_avatar", i), Kind::Sprite, Bundle::Dupplicate});
    }
    for (int i = 0; i < 10; ++i) {
        r.push_back({Numbered("panel_robot_stats", i, "%s_%d"), Kind::Sprite, Bundle::MainMenu});
    }
    // Each shape yields a pair, such as choice_cover_card and choice_selected_card. The plain
    // "choice_cover" is a separate asset and has its own row in the table below.
    for (const char* shape : {"card", "card_thumb", "background", "face_style"}) {
        r.push_back({std::string("choice_cover_") + shape, Kind::Sprite, Bundle::Dupplicate});
        r.push_back({std::string("choice_selected_") + shape, Kind::Sprite, Bundle::Dupplicate});
    }
    const std::vector<Required> named = {
        {"scenes/Menu.scene", Kind::Scene, Bundle::MainMenu},
        {"scenes/GamePlay.scene", Kind::Scene, Bundle::GamePlay},
        {"confirm_wrong", Kind::Sprite, Bundle::GamePlay},
        {"focus_card", Kind::Sprite, Bundle::GamePlay},
        {"confirm_right", Kind::Sprite, Bundle::GamePlay},
        {"win", Kind::Sprite, Bundle::GamePlay},
        {"lose", Kind::Sprite, Bundle::GamePlay},
        {"sound_on", Kind::Sprite, Bundle::Dupplicate},
        {"sound_off", Kind::Sprite, Bundle::Dupplicate},
        {"switch_on", Kind::Sprite, Bundle::Dupplicate},
        {"switch_off", Kind::Sprite, Bundle::Dupplicate},
        {"switch_knob", Kind::Sprite, Bundle::Dupplicate},
        {"reward_available", Kind::Sprite, Bundle::MainMenu},
        {"reward_waiting", Kind::Sprite, Bundle::MainMenu},
        {"light_ray", Kind::Sprite, Bundle::MainMenu},
        {"chip", Kind::Sprite, Bundle::Dupplicate},
        {"promotion", Kind::Sprite, Bundle::Dupplicate},
        {"promotion_banner", Kind::Sprite, Bundle::Dupplicate},
        {"help_howtoplay", Kind::Sprite, Bundle::Dupplicate},
        {"help_showdown", Kind::Sprite, Bundle::Dupplicate},
        {"help_scoring", Kind::Sprite, Bundle::Dupplicate},
        {"button_quick", Kind::Sprite, Bundle::GamePlay},
        {"panel_arrange", Kind::Sprite, Bundle::GamePlay},
        {"panel_quick_choice", Kind::Sprite, Bundle::GamePlay},
        {"points_line_front", Kind::Sprite, Bundle::GamePlay},
        {"points_line_sweeps", Kind::Sprite, Bundle::GamePlay},
        {"panel_score", Kind::Sprite, Bundle::GamePlay},
        {"panel_seat", Kind::Sprite, Bundle::GamePlay},
        {"panel_seat_player", Kind::Sprite, Bundle::GamePlay},
        {"panel_history_player", Kind::Sprite, Bundle::MainMenu},
        {"panel_history_robot", Kind::Sprite, Bundle::MainMenu},
        {"panel_side_menu", Kind::Sprite, Bundle::Dupplicate},
        {"choice_cover", Kind::Sprite, Bundle::Dupplicate},
        {"button_history", Kind::Sprite, Bundle::Dupplicate},
        {"startup", Kind::Sprite, Bundle::Loose},
        {"icon_256", Kind::Sprite, Bundle::Loose},
        {"icon_48", Kind::Sprite, Bundle::Desktop},
        {"icon_64", Kind::Sprite, Bundle::Desktop},
        {"icon_128", Kind::Sprite, Bundle::Desktop},
        {"sfx_click", Kind::Sound, Bundle::Dupplicate},
        {"sfx_deal", Kind::Sound, Bundle::Dupplicate},
        {"sfx_drop", Kind::Sound, Bundle::Dupplicate},
        {"sfx_win", Kind::Sound, Bundle::Dupplicate},
        {"sfx_lose", Kind::Sound, Bundle::Dupplicate},
        {"music_loop", Kind::Sound, Bundle::Dupplicate},
        {"DejaVuSans", Kind::Font, Bundle::Dupplicate},
        {"DejaVuSans-Bold", Kind::Font, Bundle::Dupplicate},
    };
    r.insert(r.end(), named.begin(), named.end());
    return r;
}

TEST(CatalogTest, HoldsEveryRequiredAssetInItsBundle) {
    for (const Required& req : RequiredAssets()) {
        const Asset* a = Find(req.name);
        // A missing asset ends the test here, because the next lines dereference the pointer. The
        // kind and bundle checks only record a failure, so one run can report several mismatches.
        ASSERT_NE(a, nullptr) << req.name;
        EXPECT_EQ(a->kind, req.kind) << req.name;
        EXPECT_EQ(a->bundle, req.bundle) << req.name;
    }
}

TEST(CatalogTest, NamesAndFilesAreUnique) {
    std::set<std::string> names, files;
    for (const Asset& a : Assets()) {
        EXPECT_TRUE(names.insert(a.name).second) << "duplicate name " << a.name;
        // Scenes are left out of the file check because they all carry the same "-" as their file,
        // which would count as a repeat. Their names must still be unique.
        if (a.kind != Kind::Scene) {
            EXPECT_TRUE(files.insert(a.file).second) << "duplicate file " << a.file;
        }
    }
}

TEST(CatalogTest, EveryAssetCanBeProduced) {
    for (const Asset& a : Assets()) {
        // What an asset needs depends on its kind: a sprite needs a positive size and a painter, a
        // sound needs a generator, and a text needs content in its source.
        switch (a.kind) {
            case Kind::Sprite:
                EXPECT_GT(a.picture.width, 0) << a.name;
                EXPECT_GT(a.picture.height, 0) << a.name;
                EXPECT_TRUE(static_cast<bool>(a.picture.paint)) << a.name;
                // The path is derived from the name, so "classic_07" must go to
                // "sprites/classic_07.png". Renaming a sprite means changing both fields together.
                EXPECT_EQ(a.file, "sprites/" + a.name + ".png");
                break;
            case Kind::Sound:
                EXPECT_TRUE(static_cast<bool>(a.sound)) << a.name;
                EXPECT_EQ(a.file, "sounds/" + a.name + ".wav");
                break;
            case Kind::Font:
                // Searching backwards from position 0 can match only at the very start, so this
                // tests that the source path begins with the font folder.
                EXPECT_EQ(a.source.rfind(kFontFolder, 0), 0u) << a.name;
                break;
            case Kind::Text:
                EXPECT_FALSE(a.source.empty()) << a.name;
                break;
            case Kind::Scene:
                EXPECT_EQ(a.file, "-");
                break;
        }
    }
}

// Scene lists are filled by index: each must run 0..n-1 with no gap or repeat,
// and hold the asset the game expects at that index.
TEST(CatalogTest, SceneListsAreCompleteAndInOrder) {
    // Here `list` is the part of an asset's slot before the bracket, `size` the exact number of
    // entries, and `spotChecks` the asset names expected at chosen indexes.
    struct ListCase {
        const char* list;
        int size;
        std::map<int, std::string> spotChecks;
    };
    // Checking the first and last entry of a long list catches a shifted or reversed order. The
    // two-entry lists are pinned in full, since a swap would keep the count and the indexes right:
    // confirm[0] must be confirm_wrong and confirm[1] confirm_right.
    const ListCase cases[] = {
        {"listClassicCard", 52, {{0, "classic_00"}, {51, "classic_51"}}},
        {"listBigCard", 52, {{0, "big_00"}, {51, "big_51"}}},
        {"listFourColourCard", 52, {{0, "fourcolour_00"}, {51, "fourcolour_51"}}},
        {"listCardBack", 4, {{0, "cardback_0"}}},
        {"listBackGround", 4, {{3, "background_3"}}},
        {"_BackGroundIconGamePlay", 4, {{0, "background_icon_0"}}},
        {"_AvatarMainPlayer", 12, {{0, "avatar_00"}, {11, "avatar_11"}}},
        {"listRankCard", 27, {{0, "rank_00"}, {26, "rank_26"}}},
        {"confirm", 2, {{0, "confirm_wrong"}, {1, "confirm_right"}}},
        {"winLose", 2, {{0, "lose"}, {1, "win"}}},
        {"soundImage", 2, {{0, "sound_off"}, {1, "sound_on"}}},
        {"_GetRewardImage", 2, {{0, "reward_available"}, {1, "reward_waiting"}}},
        {"_CardIconChoose",
         3,
         {{0, "face_style_classic"}, {1, "face_style_big"}, {2, "face_style_four"}}},
        {"audioClips",
         5,
         {{0, "sfx_click"}, {1, "sfx_deal"}, {2, "sfx_drop"}, {3, "sfx_win"}, {4, "sfx_lose"}}},
        {"howtoplay", 3, {{0, "help_howtoplay"}, {1, "help_showdown"}, {2, "help_scoring"}}},
        {"ChipButton", 11, {{10, "table_button_10"}}},
        {"_CardBackChoose", 4, {{0, "cardback_thumb_0"}, {3, "cardback_thumb_3"}}},
        {"_PanelStatistic", 10, {{0, "panel_robot_stats_0"}, {9, "panel_robot_stats_9"}}},
    };
    for (const ListCase& c : cases) {
        std::map<int, std::string> found;
        // The bracket is part of the prefix so that a list whose name merely starts with another
        // list's name is not mixed into it.
        const std::string prefix = std::string(c.list) + "[";
        for (const Asset& a : Assets()) {
            if (a.slot.rfind(prefix, 0) == 0) {
                // For "listRankCard[26]" the text left after the prefix is "26]"; stoi reads the
                // digits and stops at the bracket, giving 26. It throws if no number follows the
                // bracket.
                const int index = std::stoi(a.slot.substr(prefix.size()));
                EXPECT_TRUE(found.emplace(index, a.name).second) << a.slot << " twice";
            }
        }
        // Map keys are distinct and sorted, so the count, the lowest and the highest key together
        // prove there is no gap: four keys from 0 to 3 can only be 0, 1, 2, 3. Stopping here on a
        // wrong count also keeps begin() and rbegin() away from an empty map.
        ASSERT_EQ(static_cast<int>(found.size()), c.size) << c.list;
        EXPECT_EQ(found.begin()->first, 0) << c.list;
        EXPECT_EQ(found.rbegin()->first, c.size - 1) << c.list;
        for (const auto& [index, name] : c.spotChecks) {
            EXPECT_EQ(found[index], name) << c.list << "[" << index << "]";
        }
    }
}

// Every painter runs and leaves a real picture: the declared size, and
// enough opaque ink that nothing ships blank.
TEST(CatalogTest, EveryPictureRendersAtItsSizeAndIsNotBlank) {
    for (const Asset& a : Assets()) {
        if (a.kind != Kind::Sprite) {
            continue;
        }
        Surface s = Render(a.picture);
        // The pixel loop below runs over the declared size, so a surface of another size has to
        // stop the test before its memory is read.
        ASSERT_EQ(cairo_image_surface_get_width(s.get()), a.picture.width) << a.name;
        ASSERT_EQ(cairo_image_surface_get_height(s.get()), a.picture.height) << a.name;
        const unsigned char* data = cairo_image_surface_get_data(s.get());
        // Cairo may pad rows, so a row starts at y times the stride, not at y times four times the
        // width.
        const int stride = cairo_image_surface_get_stride(s.get());
        long visible = 0;
        for (int y = 0; y < a.picture.height; ++y) {
            for (int x = 0; x < a.picture.width; ++x) {
                visible += data[y * stride + x * 4 + 3] > 0;  // alpha byte, little-endian ARGB
            }
        }
        // The limit is five percent of the area, in whole numbers: an 8 by 8 picture has 64
        // pixels, 64 / 20 is 3, so at least 4 must be visible. Any alpha above zero counts.
        const long area = static_cast<long>(a.picture.width) * a.picture.height;
        EXPECT_GT(visible, area / 20) << a.name << " is nearly empty";
    }
}

TEST(ManifestTest, OneLinePerAssetWithFiveColumns) {
    const std::string text = ManifestText(Assets());
    std::istringstream in(text);
    std::string line;
    size_t rows = 0;
    const std::set<std::string> bundles = {"cardpack01", "cardpack02", "mainmenu", "gameplay",
                                           "dupplicate", "loose",      "desktop"};
    while (std::getline(in, line)) {
        // Blank lines and lines starting with '#' are not asset rows, so they must not advance the
        // row counter.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cols;
        std::istringstream fields(line);
        std::string f;
        // Splitting this way keeps an empty field in the middle, which the loop below rejects, but
        // yields nothing after a trailing tab, so an empty last column shows up as a wrong column
        // count.
        while (std::getline(fields, f, '\t')) {
            cols.push_back(f);
        }
        ASSERT_EQ(cols.size(), 5u) << line;
        // Rows are matched by position, so the manifest must list the assets in catalogue order.
        EXPECT_EQ(cols[0], Assets()[rows].name);
        EXPECT_TRUE(bundles.count(cols[2])) << line;
        for (const std::string& c : cols) {
            EXPECT_FALSE(c.empty()) << line;
        }
        ++rows;
    }
    // Catches a manifest that stops early, which the checks on each row cannot notice.
    EXPECT_EQ(rows, Assets().size());
}

}  // namespace
}  // namespace forge
