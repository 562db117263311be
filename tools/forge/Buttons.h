#pragma once

#include <string>
#include <vector>

#include "tools/forge/Canvas.h"

namespace forge {

// Caption-free button bodies; the scenes write the caption on top.
enum class ButtonColor { Green, Blue, Red, Orange, Gray };
Picture WideButton(ButtonColor color);  // 280 x 84
Picture QuickChoiceButton();            // 360 x 60, quick-choice captions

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

// A casino chip in a colour, centred at (cx, cy) with radius r.
void DrawChip(cairo_t* cr, double cx, double cy, double r, int colorIndex);

}  // namespace forge
