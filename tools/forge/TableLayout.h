#pragma once

#include "game/table/PanelLayout.h"
#include "tools/forge/CardFaces.h"

// The card sizes and spacings the pictures are drawn for, in world units of
// the scenes (camera size 5: ten units tall, 72 px per unit at 1280 x 720).
// The panel pictures place their card wells by these numbers, the fanned-row
// preview lays its rows out by them, and ASSETS.md hands them to the scenes.
namespace forge::layout {

inline constexpr double kPixelsPerUnit = NUX::TARVIO::panel::kPixelsPerUnit;

// Width of a card drawn `height` units tall.
constexpr double CardWidth(double height) {
    return height * kCardWidth / kCardHeight;
}

// Rows on the table (every seat, face up or down): 72 px tall cards. A row
// fans to the right; each card covers all but kTableCardStep of the one
// before, which leaves 45 % of it, and its whole corner index, in view.
inline constexpr double kTableCardHeight = 1.0;
inline constexpr double kTableCardStep = 0.32;
// Rows of a seat, one above the other: apart when there is room; when they
// must overlap, never closer than kTableRowStepMin (70 % of a card in view,
// the big faces' index reaches down to 61 %), the upper row drawn first.
inline constexpr double kTableRowStep = 1.1;
inline constexpr double kTableRowStepMin = 0.7;

// The arrangement panel: 115 px tall cards side by side, front row (three
// cards) on top over the middle three columns, then middle, then back. All
// thirteen home positions are at least kPanelCardStep apart, well over the
// 1.0 unit a dropped card looks for its neighbour in.
inline constexpr double kPanelCardHeight = NUX::TARVIO::panel::kCardHeightUnits;
inline constexpr double kPanelCardStep = NUX::TARVIO::panel::kCardStepUnits;
inline constexpr double kPanelRowStep = NUX::TARVIO::panel::kRowStepUnits;

// The history board: 56 px tall cards, each row fanned with 60 % of every
// card in view, the three rows of a seat in one line.
inline constexpr double kHistoryCardHeight = 0.78;
inline constexpr double kHistoryCardStep = 0.333;
inline constexpr double kHistoryRowGap = 0.167;

// No card is ever shown shorter than this (40 px); the corner index is
// tested readable down to it.
inline constexpr double kSmallestCardHeight = 0.556;

// The least share of a card's width a fanned row may leave in view.
inline constexpr double kLeastCardInView = kIndexStrip + 0.04;

}  // namespace forge::layout
