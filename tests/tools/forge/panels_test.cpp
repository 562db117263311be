#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/forge/Panels.h"
#include "tools/forge/TableLayout.h"

namespace forge {
namespace {

constexpr double kPx = layout::kPixelsPerUnit;

bool Inside(Box inner, double w, double h) {
    return inner.x >= 0 && inner.y >= 0 && inner.Right() <= w && inner.Bottom() <= h;
}

bool Apart(Box a, Box b) {
    return a.Right() <= b.x || b.Right() <= a.x || a.Bottom() <= b.y || b.Bottom() <= a.y;
}

Box PanelCard(int position) {
    const double h = layout::kPanelCardHeight * kPx, w = layout::CardWidth(1.6) * kPx;
    const Point c = ArrangeCardCenter(position);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

// The arrangement panel's wells are its contract with the table scene: the
// thirteen home positions more than a dropped card's 1.0 unit reach apart,
// inside the panel, clear of each other and of the label and mark wells.
TEST(ArrangePanelTest, HomePositionsKeepApartInsideThePanel) {
    for (int a = 0; a < 13; ++a) {
        EXPECT_TRUE(Inside(PanelCard(a), kArrangePanelWidth, kArrangePanelHeight)) << a;
        for (int b = a + 1; b < 13; ++b) {
            const Point pa = ArrangeCardCenter(a), pb = ArrangeCardCenter(b);
            EXPECT_GT(std::hypot(pa.x - pb.x, pa.y - pb.y) / kPx, 1.0) << a << " and " << b;
            EXPECT_TRUE(Apart(PanelCard(a), PanelCard(b))) << a << " and " << b;
        }
    }
    for (int row = 0; row < 3; ++row) {
        const Box label = ArrangeLabelWell(row), mark = ArrangeMarkWell(row);
        EXPECT_TRUE(Inside(mark, kArrangePanelWidth, kArrangePanelHeight)) << row;
        EXPECT_TRUE(Apart(label, mark)) << row;
        for (int p = 0; p < 13; ++p) {
            EXPECT_TRUE(Apart(label, PanelCard(p))) << row << " " << p;
        }
    }
    // Rows run front on top, back at the bottom; the front row is centred.
    EXPECT_LT(ArrangeCardCenter(10).y, ArrangeCardCenter(5).y);
    EXPECT_LT(ArrangeCardCenter(5).y, ArrangeCardCenter(0).y);
    EXPECT_DOUBLE_EQ(ArrangeCardCenter(11).x, ArrangeCardCenter(2).x);
}

TEST(PanelWellsTest, EveryWellFitsItsPanel) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Inside(QuickButtonWell(i), kQuickPanelWidth, kQuickPanelHeight)) << i;
        if (i > 0) {
            EXPECT_TRUE(Apart(QuickButtonWell(i - 1), QuickButtonWell(i))) << i;
        }
    }
    EXPECT_TRUE(Inside(PointsLineValue(), kPointsLineWidth, kPointsLineHeight));
    EXPECT_TRUE(Inside(PointsLineCaption(), kPointsLineWidth, kPointsLineHeight));
    EXPECT_TRUE(Apart(PointsLineCaption(), PointsLineValue()));
    for (int line = 0; line < 4; ++line) {
        EXPECT_TRUE(Inside(RobotStatsValue(line), kRobotStatsWidth, kRobotStatsHeight)) << line;
    }
    for (int i = 0; i < kSideMenuSockets; ++i) {
        const Point r = SideMenuRowSocket(i);
        EXPECT_TRUE(Inside({r.x - 30, r.y - 30, 60, 60}, kSideMenuRowWidth, kSideMenuRowHeight))
            << i;
        EXPECT_GT(kSideMenuRowCaptionY - r.y, 30 + 8) << "the caption under the button";
        if (i > 0) {
            EXPECT_GE(r.x - SideMenuRowSocket(i - 1).x, 76) << "room for a caption" << i;
        }
        const Point c = SideMenuSocket(i);
        EXPECT_TRUE(Inside({c.x - 38, c.y - 38, 76, 76}, kSideMenuWidth, kSideMenuHeight)) << i;
        if (i > 0) {
            EXPECT_GE(c.y - SideMenuSocket(i - 1).y, 80) << i;
        }
    }
    // History rows: back, middle, front side by side, cards in view as the
    // layout fans them, all inside the seat panel.
    const double h = layout::kHistoryCardHeight * kPx;
    const double w = layout::CardWidth(layout::kHistoryCardHeight) * kPx;
    const double step = layout::kHistoryCardStep * kPx;
    double end = 0;
    for (int row = 0; row < 3; ++row) {
        const Point start = HistoryRowStart(row);
        const Box cards = {start.x, start.y - h / 2, w + (row == 2 ? 2 : 4) * step, h};
        EXPECT_TRUE(Inside(cards, kHistorySeatWidth, kHistorySeatHeight)) << row;
        EXPECT_GT(cards.x, end) << row;
        end = cards.Right();
    }
}

// Fanned rows keep the whole corner index of every covered card in view.
TEST(TableLayoutTest, FannedRowsLeaveTheIndexInView) {
    const struct {
        const char* where;
        double height, step;
    } rows[] = {{"table", layout::kTableCardHeight, layout::kTableCardStep},
                {"history", layout::kHistoryCardHeight, layout::kHistoryCardStep}};
    for (const auto& r : rows) {
        EXPECT_GE(r.step / layout::CardWidth(r.height), layout::kLeastCardInView) << r.where;
        EXPECT_GE(r.height, layout::kSmallestCardHeight) << r.where;
    }
    // Rows of a seat that overlap show at least the index of the row above.
    const double indexDepth = std::max(kClassicIndex.suit.Bottom(), kBigIndex.suit.Bottom());
    EXPECT_GE(layout::kTableRowStepMin / layout::kTableCardHeight, indexDepth / kCardHeight + 0.05);
    EXPECT_GE(layout::kTableCardHeight * kPx, 70);
    EXPECT_GE(layout::kPanelCardHeight * kPx, 110);
    EXPECT_GE(layout::kPanelCardStep, layout::CardWidth(layout::kPanelCardHeight));
}

}  // namespace
}  // namespace forge
