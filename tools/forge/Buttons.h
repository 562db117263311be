#pragma once

#include <string>
#include <vector>

#include "tools/forge/Canvas.h"
#include "tools/forge/Style.h"

namespace forge {

// Caption-free button bodies; the scenes write the caption on top.
enum class ButtonColor { Green, Blue, Red, Orange, Gray };
Picture WideButton(ButtonColor color);  // 280 x 84
// Quick-choice button. Its caption area holds every caption the panel can
// write ("Royal Straight Flush - Royal Straight Flush - Three Of A Kind" is
// the longest) at 14 px DejaVu Sans, and the usual long ones, such as "Royal
// Straight Flush - Straight Flush - Three Of A Kind", at 15 px.
inline constexpr int kQuickButtonWidth = 456;
inline constexpr int kQuickButtonHeight = 60;
inline constexpr Box kQuickCaptionArea = {16, 6, kQuickButtonWidth - 32, 44};
// A quick-choice button; `chosen`: the one whose rows the panel holds.
Picture QuickChoiceButton(bool chosen);

// Round buttons carrying a drawn symbol.
enum class Symbol {
    Settings,
    Help,
    Rating,
    Return,
    Menu,
    Close,
    History,
    Statistics,
    FreeChips,
    DailyReward,
    Social,
    Next,
    Previous,
    Swap,
    Play
};
Picture IconButton(Symbol symbol);  // 88 x 88 (Close is 64 x 64)

struct NamedSymbol {
    const char* name;
    Symbol symbol;
};

// Every round button with its asset name ("button_settings", ...).
const std::vector<NamedSymbol>& IconButtons();

// Table choice: one button per stake, chip stacks growing with the stake, and
// the selection mark drawn over the chosen one.
inline constexpr int kTableCount = 11;
Picture TableButton(int table);  // 220 x 120
Picture TableMark();             // 220 x 120 glowing frame

// The dark strip of a table button that the scene writes the stake into
// ("10", ..., "10.000", ..., "200B"); it holds "10.000" at 22 px bold.
inline constexpr Box kTableCaptionStrip = {30, 78, 160, 30};

// Chip colours: one per table, all different.
inline constexpr int kChipColorCount = kTableCount;
Rgb ChipColor(int colorIndex);

// A casino chip of colour `colorIndex`, centred at (cx, cy) with radius r.
void DrawChip(cairo_t* cr, double cx, double cy, double r, int colorIndex);

}  // namespace forge
