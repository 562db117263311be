#pragma once

#include "engine/base/DrawList.h"
#include "game/logic/SeatsAndRows.h"
#include "game/table/PanelLayout.h"

// Where things sit on the table, in world units (camera size 5: the view is
// ten units tall, 72 px per unit at 1280 x 720). Seats: 0 the player at the
// bottom, 1 left, 2 top, 3 right. Each seat shows its three rows one above the
// other, front on top, each row fanned to the right so that every card keeps
// its corner index in view.
namespace NUX::TARVIO::layout {

// Card pictures are 160 x 224.
inline constexpr float kCardAspect = 160.0f / 224.0f;

// Rows on the table: 72 px tall cards, each covering all but kTableCardStep
// of the one before.
inline constexpr float kTableCardHeight = 1.0f;
inline constexpr float kTableCardStep = 0.32f;
inline constexpr float kTableRowStep = 1.1f;

// The arrangement panel: 115 px tall cards side by side, the front row over
// the middle three columns. Home positions at least 1.2 units apart, well
// beyond the 1.0 unit a dropped card looks for a partner in.
inline constexpr float kPanelCardHeight = static_cast<float>(panel::kCardHeightUnits);
inline constexpr float kPanelCardStep = static_cast<float>(panel::kCardStepUnits);
inline constexpr float kPanelRowStep = static_cast<float>(panel::kRowStepUnits);

constexpr engine::Vec2 TableCardSize() {
    return {kTableCardHeight * kCardAspect, kTableCardHeight};
}
constexpr engine::Vec2 PanelCardSize() {
    return {kPanelCardHeight * kCardAspect, kPanelCardHeight};
}

// Centre of a seat's middle row.
engine::Vec2 SeatRows(int seat);
// Centre of one row of a seat (0 back, 1 middle, 2 front).
engine::Vec2 RowCentre(int seat, int row);
// Centre of table slot 13 * seat + offset (0-4 back, 5-9 middle, 10-12 front).
engine::Vec2 TableSlot(int slot);
// Home of panel position 0-12 (0-4 back, 5-9 middle, 10-12 front), from the
// centre of the arrangement panel: on the wells of its picture (PanelLayout.h).
engine::Vec2 PanelHome(int position);
// Height of a panel row's centre, from the panel's centre.
float PanelRowY(int row);
// Across the panel, from its centre: its five columns (in pixels), and the
// row-kind labels, the placement marks beside each row and the quick-choice
// area (in units). These are the wells' centres as the table has always
// placed them, each within 0.05 px of PanelLayout.h's (the table's layout
// test holds them there); computed exactly they would move by that much,
// and the table's pictures with them.
inline constexpr float kPanelColumnPx[5] = {-307.9f, -221.5f, -135.1f, -48.7f, 37.7f};
inline constexpr float kPanelLabelX = 2.624f;
inline constexpr float kPanelMarkX = 4.457f;
inline constexpr float kQuickAreaX = 8.486f;  // 369 + 242 px
// The arrangement panel's centre: in the middle of the view, or left of it
// when the quick choices stand beside it.
engine::Vec2 PanelCentre(bool withQuickChoices);
// The drag hint while the panel is open: below the panel's buttons, clear of
// the player's seat plate.
inline constexpr engine::Vec2 kDragHintAt{140.0f / 72.0f, -280.0f / 72.0f};

// Per seat: the plate with avatar, name and balance; the point display; the
// result picture and the chip result, beside the picture (left-aligned) for
// the top and bottom seats, under it (centred) for the side seats.
engine::Vec2 SeatPlate(int seat);
engine::Vec2 PointDisplay(int seat);
engine::Vec2 ResultPicture(int seat);
engine::Vec2 ChipResult(int seat);
bool ChipResultBeside(int seat);

// The player's points breakdown, beside the player's rows: lines 46 px tall,
// 50 px apart, stacked up from the lowest one, whose centre is kBreakdownBottomY.
inline constexpr float kRowResultsX = 3.3f;
inline constexpr float kBreakdownBottomY = -295.0f / 72.0f;
inline constexpr float kBreakdownLineStep = 50.0f / 72.0f;

// The "Review" button of a settled match: right of "Continue" (0, -28; 240 x
// 60 px), clear of the right robot's result picture (from x 229 px), whose
// chip result is never wider than the picture.
inline constexpr engine::Vec2 kReviewButtonAt{177.0f / 72.0f, -28.0f / 72.0f};
inline constexpr engine::Vec2 kReviewButtonSize{100.0f / 72.0f, 58.0f / 72.0f};
inline constexpr float kSideChipResultWidth = 120;  // px

// The dark rim of the chip results on the cloth.
inline constexpr engine::Color kResultOutline{0.04f, 0.07f, 0.12f, 0.9f};

// Drawing orders. Table rows: the back row on top of the middle, the middle
// on top of the front, each card on top of the one to its left.
inline constexpr int kBackgroundOrder = -100;
inline constexpr int kTableCardOrder = 10;
inline constexpr int kLabelOrder = 60;
inline constexpr int kPanelOrder = 200;
inline constexpr int kPanelCardOrder = 210;
inline constexpr int kDealPileOrder = 100;

// Resting drawing order of table slot `slot`.
int TableSlotOrder(int slot);

}  // namespace NUX::TARVIO::layout
