#include "game/table/TableLayout.h"

#include "game/ui/Widgets.h"

namespace NUX::TARVIO::layout {
namespace {

using ui::Px;

// Seat pieces in design pixels: player, left, top, right.
constexpr engine::Vec2 kSeatRows[4] = {{0, -234}, {-450, 0}, {0, 234}, {450, 0}};
// The top and bottom seats' plates sit by their rows, each point total on
// the plate's table side: right of the top rows the side menu comes down,
// right of the player's the points breakdown stands.
constexpr engine::Vec2 kPlate[4] = {{-222, -308}, {-470, 178}, {-222, 308}, {470, 178}};
constexpr engine::Vec2 kScore[4] = {{-222, -226}, {-450, -156}, {-222, 226}, {450, -156}};
// Results face the middle of the table, each beside its own seat's rows.
// The player's sit a little to the left, clear of the points breakdown.
constexpr engine::Vec2 kResult[4] = {{-110, -89}, {-296, 24}, {-62, 89}, {296, 24}};
constexpr engine::Vec2 kChips[4] = {{-32, -89}, {-296, -26}, {16, 89}, {296, -26}};

engine::Vec2 Design(engine::Vec2 p) {
    return Px(p.x, p.y);
}

// A point of panel_arrange's picture, from the picture's centre (y up).
engine::Vec2 FromPanelCentre(panel::Point p) {
    return Design({static_cast<float>(p.x - panel::kWidth / 2.0),
                   static_cast<float>(panel::kHeight / 2.0 - p.y)});
}

}  // namespace

engine::Vec2 SeatRows(int seat) {
    return Design(kSeatRows[seat & 3]);
}

engine::Vec2 RowCentre(int seat, int row) {
    const engine::Vec2 c = SeatRows(seat);
    // Front on top, back at the bottom.
    return {c.x, c.y + static_cast<float>(row - 1) * kTableRowStep};
}

engine::Vec2 TableSlot(int slot) {
    const int seat = slot / 13;
    const int offset = slot % 13;
    const int row = RowOf(offset);
    const int k = offset - RowFirst(row);
    const engine::Vec2 c = RowCentre(seat, row);
    const float first = -static_cast<float>(RowSize(row) - 1) * kTableCardStep / 2;
    return {c.x + first + static_cast<float>(k) * kTableCardStep, c.y};
}

float PanelRowY(int row) {
    return FromPanelCentre({0, panel::RowCenterY(row)}).y;
}

engine::Vec2 PanelHome(int position) {
    const int row = RowOf(position);
    const int column = position - RowFirst(row) + (row == kRowFront ? 1 : 0);
    return {Px(kPanelColumnPx[column]), FromPanelCentre(panel::CardCenter(position)).y};
}

engine::Vec2 PanelCentre(bool withQuickChoices) {
    // With the quick choices the two stand side by side, centred in the view.
    return Design({withQuickChoices ? -panel::kQuickWidth / 2.0f : 0.0f, 36});
}

engine::Vec2 SeatPlate(int seat) {
    return Design(kPlate[seat & 3]);
}

engine::Vec2 PointDisplay(int seat) {
    return Design(kScore[seat & 3]);
}

engine::Vec2 ResultPicture(int seat) {
    return Design(kResult[seat & 3]);
}

engine::Vec2 ChipResult(int seat) {
    return Design(kChips[seat & 3]);
}

bool ChipResultBeside(int seat) {
    return seat == 0 || seat == 2;
}

int TableSlotOrder(int slot) {
    const int offset = slot % 13;
    const int row = RowOf(offset);
    // Back row highest: it is the lowest row on screen.
    return kTableCardOrder + RowFromTop(row) * 6 + (offset - RowFirst(row));
}

}  // namespace NUX::TARVIO::layout
