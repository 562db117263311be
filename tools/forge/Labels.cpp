/*
 * Builds the captioned pills that name a hand or a result. Label takes an index, gets its colour
 * from Tier, its caption from LabelText and its bonus tag from LabelTag, and makes room for a coin
 * when there is a tag. The index ties these together, so a new label needs its place in the text
 * table, in the tiers and perhaps in the tags.
 */
#include "tools/forge/Labels.h"

#include <cstdio>

#include "tools/forge/Style.h"

namespace forge {

namespace {

// Repeated captions are intended: 4 and 8 are the bonus variants of 3 and 7. Keep as many texts as
// kLabelCount, since a missing one would compile as a null pointer.
constexpr const char* kTexts[kLabelCount] = {
    "High Card",       "Pair",
    "Two Pair",        "Three Of A Kind",
    "Three Of A Kind", "Straight",
    "Flush",           "Full House",
    "Full House",      "Four Of A Kind",
    "Straight Flush",  "Royal Straight Flush",
    "Four Triples",    "Single Color",
    "All Small",       "All Big",
    "Three Quads",     "Super Straight Flush",
    "All Royal",       "Dragon",
    "Dragon King",     "Mis-Set",
    "Sweep!",          "Swept",
    "Special Hand",    "Three Flushes",
    "Three Straights",
};

// Colour tier: plain rows slate to blue to purple by strength, special hands
// gold, the mis-set red, the sweep orange, being swept gray.
Rgb Tier(int index) {
    if (index <= 2) {
        return Hex(0x4A5A78);
    }
    if (index <= 6) {
        return palette::kBlue;
    }
    if (index <= 11) {
        return palette::kPurple;
    }
    // The tests run in order, so this one leaves just 21, 22 and 23 for the lines below.
    if (index <= 20 || index >= 24) {
        return Hex(0xD99A1E);
    }
    if (index == 21) {
        return palette::kRed;
    }
    return index == 22 ? palette::kOrange : palette::kGray;
}

}  // namespace

const char* LabelText(int index) {
    return (index >= 0 && index < kLabelCount) ? kTexts[index] : "";
}

const char* LabelTag(int index) {
    if (index == 4) {
        return "\u00d73";  // front three of a kind scores three
    }
    if (index == 8) {
        return "\u00d72";  // middle full house scores two
    }
    return "";
}

std::string LabelName(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "rank_%02d", index);
    return buf;
}

Picture Label(int index) {
    return {kLabelWidth, kLabelHeight, [index](cairo_t* cr) {
                const double w = kLabelWidth, h = kLabelHeight;
                Pill(cr, 3, 3, w - 6, h - 8, Tier(index));
                const char* tag = LabelTag(index);
                double textRight = w - 14;
                if (*tag) {
                    // A gold coin on the right with the bonus factor.
                    cairo_arc(cr, w - 28, h / 2 - 1, 17, 0, 6.2832);
                    SetColor(cr, palette::kGold);
                    cairo_fill_preserve(cr);
                    SetColor(cr, palette::kGoldDark);
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                    SetColor(cr, palette::kInk);
                    TextCentered(cr, tag, w - 28, h / 2 - 1, 17, 28);
                    textRight = w - 50;
                }
                // Without a tag the text centres at 120 with 208 px to use; with one it centres at
                // 102 with 172, clear of the coin.
                const double cx = (14 + textRight) / 2;
                cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
                TextCentered(cr, LabelText(index), cx + 1, h / 2, 23, textRight - 18);
                SetColor(cr, palette::kWhite);
                TextCentered(cr, LabelText(index), cx, h / 2 - 2, 23, textRight - 18);
            }};
}

}  // namespace forge
