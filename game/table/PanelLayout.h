#pragma once

#include "game/logic/SeatsAndRows.h"

// The arrangement panel's picture (panel_arrange) and where its card wells,
// row labels and placement marks lie, in the picture's pixels from its
// top-left corner. The forge draws the wells by these numbers and the table
// puts its cards, labels and marks on them, so both read this one header.
namespace NUX::TARVIO::panel {

inline constexpr double kPixelsPerUnit = 72;  // 1280 x 720, camera size 5

// 115 px tall cards side by side, the front row over the middle three
// columns, front on top. Home positions at least 1.2 units apart, well
// beyond the 1.0 unit a dropped card looks for a partner in.
inline constexpr double kCardHeightUnits = 1.6;
inline constexpr double kCardStepUnits = 1.2;
inline constexpr double kRowStepUnits = 1.8;

inline constexpr int kWidth = 738;
inline constexpr int kHeight = 416;
inline constexpr double kPad = 20;

inline constexpr double kCardHeight = kCardHeightUnits * kPixelsPerUnit;
// Card pictures are 160 x 224.
inline constexpr double kCardWidth = kCardHeightUnits * 160 / 224 * kPixelsPerUnit;
inline constexpr double kCardStep = kCardStepUnits * kPixelsPerUnit;
inline constexpr double kRowStep = kRowStepUnits * kPixelsPerUnit;

struct Point {
    double x, y;
};

// Vertical centre of a row.
constexpr double RowCenterY(int row) {
    return kPad + kCardHeight / 2 + RowFromTop(row) * kRowStep;
}

// Centre of the well of position 0-12.
constexpr Point CardCenter(int position) {
    const int row = RowOf(position);
    const int column = position - RowFirst(row) + (row == kRowFront ? 1 : 0);
    return {kPad + kCardWidth / 2 + column * kCardStep, RowCenterY(row)};
}

// Beside each row, right of its last column: the hand label's well, then the
// placement mark's, both centred on the row.
inline constexpr double kLabelLeft = kPad + kCardWidth + 4 * kCardStep + 14;
inline constexpr double kLabelWidth = 192;
inline constexpr double kLabelHeight = 45;
inline constexpr double kMarkLeft = kLabelLeft + kLabelWidth + 8;
inline constexpr double kMarkSize = 56;

// The quick-choice area (panel_quick_choice) stands right against the
// panel's right edge.
inline constexpr int kQuickWidth = 484;
inline constexpr int kQuickHeight = 432;

}  // namespace NUX::TARVIO::panel
