/*
 * Draws the panels that lie behind the scene's texts, cards and buttons. The exported functions
 * returning a Box or Point hold the places on a panel, and the drawing functions use the same ones
 * for their wells, so a place is changed in one spot. Most panels begin with Plate and then add
 * wells and pictograms over it; the side menus use Tray instead. Later calls cover earlier ones,
 * so bodies and bands must come before the wells that lie on them. Arrangement panel places come
 * from the game's own panel layout, and history card sizes from the table layout, converted to
 * pixels.
 */
#include "tools/forge/Panels.h"

#include <algorithm>
#include <cmath>

#include "game/table/PanelLayout.h"
#include "tools/forge/Avatars.h"
#include "tools/forge/Buttons.h"
#include "tools/forge/Suits.h"
#include "tools/forge/TableLayout.h"

namespace forge {

namespace {

using layout::kPixelsPerUnit;

// Panel card size in pixels.
constexpr double kCardH = NUX::TARVIO::panel::kCardHeight;
constexpr double kCardW = NUX::TARVIO::panel::kCardWidth;

// History card size and spacing in pixels.
constexpr double kHistoryH = layout::kHistoryCardHeight * kPixelsPerUnit;
// CardWidth is given the height in layout units, and its result is turned into pixels afterwards,
// as the height is, so both sides of the card share one scale.
constexpr double kHistoryW = layout::CardWidth(layout::kHistoryCardHeight) * kPixelsPerUnit;
constexpr double kHistoryStep = layout::kHistoryCardStep * kPixelsPerUnit;
constexpr double kHistoryGap = layout::kHistoryRowGap * kPixelsPerUnit;

// The neutral accent, used where a panel or a round well does not carry the player's gold.
const Rgb kSlate = Hex(0x8C9BB8);

// The body every panel shares: translucent navy with a rim in its accent.
void Plate(cairo_t* cr, double w, double h, Rgb rim, double alpha = 0.8) {
    // Body and shadow are inset by 3 px, which leaves room for the outer half of the 2.5 px rim.
    // Code that clips to the plate repeats this same rectangle, so a change here has to be made
    // there too. The alpha applies to the body alone; the rim keeps its own 0.85.
    Shadow(cr, 3, 3, w - 6, h - 6);
    RoundedRect(cr, 3, 3, w - 6, h - 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = Mix(palette::kNavy, palette::kWhite, 0.06);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, palette::kNavyDark.r, palette::kNavyDark.g,
                                      palette::kNavyDark.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, rim, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A sunken place for something the scene puts there.
void Well(cairo_t* cr, Box b, double radius, double alpha = 0.35) {
    RoundedRect(cr, b.x, b.y, b.w, b.h, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Shade along the top edge: the place sits lower than the panel.
    cairo_save(cr);
    // The stroke above used up the path, so the outline is built again for the clip. The restore
    // below lifts the clip; without it, later drawing on the panel would be confined to this well.
    RoundedRect(cr, b.x, b.y, b.w, b.h, radius);
    cairo_clip(cr);
    RoundedRect(cr, b.x - 2, b.y - 2, b.w + 4, b.h + 4, radius + 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The rim is 2 px wide on the circle's edge, so the well reaches r + 1. The path must be empty on
// entry, or the arc would be joined to the old point by a line.
void CircleWell(cairo_t* cr, double cx, double cy, double r, Rgb rim) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill_preserve(cr);
    SetColor(cr, rim, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A little fan of `count` cards standing for a row of that many, the top
// card showing a heart.
void RowPictogram(cairo_t* cr, double cx, double cy, int count) {
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 14);
        // Turns are even about the upright: three cards stand at -0.28, 0 and 0.28 radians, five
        // run from -0.56 to 0.56. Dividing by 2.0 keeps an even count centred as well, four giving
        // 0.42 and 0.14 either way.
        cairo_rotate(cr, (i - (count - 1) / 2.0) * 0.28);
        RoundedRect(cr, -7, -24, 14, 20, 2.5);
        SetColor(cr, palette::kPaper);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::kInk, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The last card lies on top of the others, so the heart is drawn on that one alone, at the
        // card's middle.
        if (i == count - 1) {
            DrawSuit(cr, SuitShape::Heart, 0, -14, 8);
        }
        cairo_restore(cr);
    }
}

void GoldStar(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Mix(palette::kGold, palette::kWhite, 0.3), palette::kGoldDark);
    SetColor(cr, Mix(palette::kGoldDark, palette::kInk, 0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    StarPath(cr, cx, cy + r * 0.05, r * 0.62);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
}

// Pictograms of the robot statistics lines.
void StatPictogram(cairo_t* cr, int line, double cx, double cy) {
    // Clears what the caller may have left, because most cases start with an arc, which would be
    // joined to an old point.
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (line) {
        case 0:  // wins: a gold star
            GoldStar(cr, cx, cy, 13);
            break;
        case 1:  // losses: a red cross
            cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
            SetColor(cr, palette::kRed);
            cairo_fill(cr);
            cairo_move_to(cr, cx - 5, cy - 5);
            cairo_line_to(cr, cx + 5, cy + 5);
            cairo_move_to(cr, cx + 5, cy - 5);
            cairo_line_to(cr, cx - 5, cy + 5);
            SetColor(cr, palette::kWhite);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case 2:  // matches: three cards
            RowPictogram(cr, cx, cy, 3);
            break;
        default:  // win rate: a pie
            cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
            SetColor(cr, palette::kWhite, 0.85);
            cairo_fill(cr);
            cairo_move_to(cr, cx, cy);
            // The wedge starts at twelve o'clock and runs clockwise through 1.2 pi, 60 percent of
            // the circle. It is a fixed symbol and does not follow a robot's real rate.
            cairo_arc(cr, cx, cy, 13, -M_PI / 2, M_PI * 0.7);
            cairo_close_path(cr);
            SetColor(cr, palette::kGreen);
            cairo_fill(cr);
            break;
    }
}

// A sweep: all three rows taken, the points between the seats doubled; an
// orange coin with a double chevron.
void SweepPictogram(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
    SetColor(cr, palette::kOrange);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Two chevrons go into one path and one stroke. The first spans cx - 7 to cx - 1, the second
    // cx to cx + 6, so together they sit nearly centred in the coin.
    for (double dx : {-4.0, 3.0}) {
        cairo_move_to(cr, cx + dx - 3, cy - 6);
        cairo_line_to(cr, cx + dx + 3, cy);
        cairo_line_to(cr, cx + dx - 3, cy + 6);
    }
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A light bulb: the quick choices are hints.
void Bulb(cairo_t* cr, double cx, double cy) {
    // The arc runs over the top from lower left to lower right and leaves 108 degrees open, which
    // the next lines close into a neck. Unlike the pictures that take the caller's colour, this
    // one sets gold for the glass and a paper shade for the base.
    cairo_arc(cr, cx, cy - 3, 10, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, cx + 5, cy + 10);
    cairo_line_to(cr, cx - 5, cy + 10);
    cairo_close_path(cr);
    SetColor(cr, palette::kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 5, cy + 11, 10, 5);
    SetColor(cr, palette::kPaperEdge);
    cairo_fill(cr);
}

}  // namespace

namespace {

using NUX::TARVIO::panel::RowCenterY;

}  // namespace

Point ArrangeCardCenter(int position) {
    // The layout has a Point type of its own, so the two coordinates are copied over. Taking the
    // position from the game's layout keeps the drawn wells under the cards. ArrangePanel asks for
    // positions 0 to 12.
    const NUX::TARVIO::panel::Point c = NUX::TARVIO::panel::CardCenter(position);
    return {c.x, c.y};
}

Box ArrangeLabelWell(int row) {
    namespace panel = NUX::TARVIO::panel;
    // The layout gives a row's centre line, while a Box starts at its top edge, hence the half
    // height taken off. The mark well does the same with its square.
    return {panel::kLabelLeft, RowCenterY(row) - panel::kLabelHeight / 2, panel::kLabelWidth,
            panel::kLabelHeight};
}

Box ArrangeMarkWell(int row) {
    namespace panel = NUX::TARVIO::panel;
    return {panel::kMarkLeft, RowCenterY(row) - panel::kMarkSize / 2, panel::kMarkSize,
            panel::kMarkSize};
}

Picture ArrangePanel() {
    return {kArrangePanelWidth, kArrangePanelHeight, [](cairo_t* cr) {
                const double w = kArrangePanelWidth, h = kArrangePanelHeight;
                // Opaque: nothing of the table shows through behind the cards.
                Plate(cr, w, h, palette::kGold, 1.0);
                for (int row = 0; row < 3; ++row) {
                    // A band per row, behind its cards, label and mark.
                    const double cy = RowCenterY(row);
                    // The band reaches 6 px above and below the cards, which is where the 12 comes
                    // from. It is drawn before the wells of its row, and the card wells follow
                    // after the loop, so no band covers a well.
                    RoundedRect(cr, 10, cy - kCardH / 2 - 6, w - 20, kCardH + 12, kRadius);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
                    cairo_fill(cr);
                    Well(cr, ArrangeLabelWell(row), 14);
                    const Box mark = ArrangeMarkWell(row);
                    // The radius is 2 px less than half the box, so the rim stays inside the place
                    // kept for the mark.
                    CircleWell(cr, mark.CenterX(), mark.CenterY(), mark.w / 2 - 2, kSlate);
                }
                for (int position = 0; position < 13; ++position) {
                    const Point c = ArrangeCardCenter(position);
                    Well(cr, {c.x - kCardW / 2, c.y - kCardH / 2, kCardW, kCardH}, 8);
                }
            }};
}

Box QuickButtonWell(int index) {
    // Buttons start 6 px under the header line at 44 and follow every 62 px: 50, 112, 174. The
    // 50.0 makes the sum a double, since an int variable cannot be narrowed to one inside braces.
    return {14, 50.0 + index * 62, kQuickButtonWidth, kQuickButtonHeight};
}

Picture QuickChoicePanel() {
    return {kQuickPanelWidth, kQuickPanelHeight, [](cairo_t* cr) {
                const double w = kQuickPanelWidth, h = kQuickPanelHeight;
                Plate(cr, w, h, palette::kGold, 1.0);
                // Header band for the scene's title, with the hint bulb.
                cairo_save(cr);
                // Repeats the plate's outline as a clip, so the square header strip does not show
                // outside the rounded top corners. The restore must come before the line and the
                // bulb are drawn, or they would be clipped too.
                RoundedRect(cr, 3, 3, w - 6, h - 6);
                cairo_clip(cr);
                cairo_rectangle(cr, 0, 0, w, 44);
                FillVertical(cr, 0, 44, Mix(palette::kGold, palette::kNavy, 0.55),
                             Mix(palette::kGoldDark, palette::kNavyDark, 0.6));
                cairo_new_path(cr);
                cairo_restore(cr);
                cairo_move_to(cr, 10, 44);
                cairo_line_to(cr, w - 10, 44);
                SetColor(cr, palette::kGold, 0.6);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                // No wells: a hand with fewer choices shows no empty places.
                Bulb(cr, 30, 22);
            }};
}

Box PointsLineCaption() {
    // The caption ends at x 162, 6 px before the value at 168, and both boxes centre on y 23. The
    // caption gets no well on the panel; the pictogram at x 32 stays left of it.
    return {58, 3, 104, 40};
}

Box PointsLineValue() {
    return {168, 6, 80, 34};
}

const char* PointsLineName(PointsLine line) {
    switch (line) {
        case PointsLine::Front:
            return "points_line_front";
        case PointsLine::Middle:
            return "points_line_middle";
        case PointsLine::Back:
            return "points_line_back";
        case PointsLine::Special:
            return "points_line_special";
        case PointsLine::MisSet:
            return "points_line_misset";
        case PointsLine::Sweeps:
            return "points_line_sweeps";
    }
    // Reached only by a value that is none of the enumerators. Leaving out a default case lets a
    // compiler that checks for it warn when a new line has no name here.
    return "points_line_front";
}

Picture PointsLinePanel(PointsLine line) {
    return {kPointsLineWidth, kPointsLineHeight, [line](cairo_t* cr) {
                Plate(cr, kPointsLineWidth, kPointsLineHeight, palette::kGold, 1.0);
                const double cx = 32, cy = kPointsLineHeight / 2.0;
                switch (line) {
                    case PointsLine::Front:
                        RowPictogram(cr, cx, cy, 3);
                        break;
                    case PointsLine::Middle:
                    // Middle and back both have five cards and share one picture, so only the
                    // caption tells these two lines apart.
                    case PointsLine::Back:
                        RowPictogram(cr, cx, cy, 5);
                        break;
                    case PointsLine::Special:
                        GoldStar(cr, cx, cy, 13);
                        break;
                    case PointsLine::MisSet:
                        StatPictogram(cr, 1, cx, cy);  // the red cross of a loss
                        break;
                    case PointsLine::Sweeps:
                        SweepPictogram(cr, cx, cy);
                        break;
                }
                Well(cr, PointsLineValue(), 10);
            }};
}

Picture ScorePanel() {
    return {150, 52, [](cairo_t* cr) {
                Plate(cr, 150, 52, palette::kGold);
                GoldStar(cr, 26, 26, 16);
                Well(cr, {48, 10, 94, 32}, 10);
            }};
}

Picture SeatPanel(bool player) {
    return {260, 96, [player](cairo_t* cr) {
                const Rgb rim = player ? palette::kGold : kSlate;
                Plate(cr, 260, 96, rim);
                // Avatar well: avatars are drawn 80 px wide here.
                Well(cr, {8, 8, 80, 80}, kRadius, 0.4);
                Well(cr, {96, 12, 156, 32}, 10);
                Well(cr, {96, 52, 156, 32}, 10);
                // The chip stands inside the lower well, centred on its middle at y 68, and covers
                // x 101 to 123. A text put in that well has to start to the right of it.
                DrawChip(cr, 112, 68, 11, 7);
            }};
}

Point HistoryRowStart(int row) {
    // Rows 0 and 1 hold five cards and row 2 holds three; a row is one card wide plus a step for
    // each further card. The counts in HistorySeatPanel must agree with these. Only three widths
    // exist, so row is 0 to 2.
    const double rowWidth[3] = {kHistoryW + 4 * kHistoryStep, kHistoryW + 4 * kHistoryStep,
                                kHistoryW + 2 * kHistoryStep};
    double x = 330;
    for (int r = 0; r < row; ++r) {
        // Moves past one row, the gap and 8 px more. Since a well reaches 6 px beyond its cards on
        // both sides, kHistoryGap - 4 px are left between two wells.
        x += rowWidth[r] + kHistoryGap + 8;
    }
    return {x, kHistorySeatHeight / 2.0};
}

Picture HistorySeatPanel(bool player) {
    return {kHistorySeatWidth, kHistorySeatHeight, [player](cairo_t* cr) {
                const double h = kHistorySeatHeight;
                const Rgb rim = player ? palette::kGold : kSlate;
                Plate(cr, kHistorySeatWidth, h, rim);
                CircleWell(cr, 52, h / 2, 40, rim);
                Well(cr, {104, 16, 210, 32}, 10);
                Well(cr, {104, 56, 210, 32}, 10);
                DrawChip(cr, 120, 72, 11, 7);
                for (int row = 0; row < 3; ++row) {
                    const Point start = HistoryRowStart(row);
                    const int cards = row == 2 ? 3 : 5;
                    const double width = kHistoryW + (cards - 1) * kHistoryStep;
                    // The start point is the left edge and the vertical centre of the row, so half
                    // a card height is taken off for the top. The first well begins at x 324, 10
                    // px after the text wells end.
                    Well(cr, {start.x - 6, start.y - kHistoryH / 2 - 6, width + 12, kHistoryH + 12},
                         8, 0.3);
                }
            }};
}

Box RobotStatsValue(int line) {
    // The four lines stand at y 100, 144, 188 and 232, each 34 high with 10 px between, and the
    // first is 14 px below the header.
    return {186, 100.0 + line * 44, 98, 34};
}

Picture RobotStatsPanel(int robot) {
    return {kRobotStatsWidth, kRobotStatsHeight, [robot](cairo_t* cr) {
                const double w = kRobotStatsWidth, h = kRobotStatsHeight;
                const Rgb accent = AvatarBackdrop(robot);
                Plate(cr, w, h, accent, 0.9);
                // Header in the robot's colour.
                cairo_save(cr);
                RoundedRect(cr, 3, 3, w - 6, h - 6);
                cairo_clip(cr);
                cairo_rectangle(cr, 0, 0, w, 86);
                // The robot's backdrop colour serves the rim and the header alike, mixed with navy
                // here so that it darkens downwards.
                FillVertical(cr, 0, 86, Mix(accent, palette::kNavy, 0.25),
                             Mix(accent, palette::kNavyDark, 0.55));
                cairo_new_path(cr);
                cairo_restore(cr);
                // The robot's own portrait.
                RoundPortrait(cr, robot, 50, 44, 34);
                Well(cr, {96, 26, w - 112, 36}, 10);
                for (int line = 0; line < 4; ++line) {
                    const Box value = RobotStatsValue(line);
                    // The line number picks both the pictogram and the value box, so the order in
                    // StatPictogram is the order on the panel. The pictogram takes its height from
                    // the box and follows if the box is moved.
                    StatPictogram(cr, line, 32, value.CenterY());
                    Well(cr, value, 10);
                }
            }};
}

Point SideMenuSocket(int index) {
    // Sockets are 87.2 px apart: 52, 139.2, 226.4 and so on. The wells have radius 41, so 5.2 px
    // remain between two circles.
    return {kSideMenuWidth / 2.0, 52 + index * 87.2};
}

namespace {

// The side menu's tray, in either shape: navy, gold-rimmed, corners of `radius`.
void Tray(cairo_t* cr, double w, double h, double radius) {
    // The inset is 6 px, twice that of Plate, and shadow and body get the same radius so that
    // their corners match.
    Shadow(cr, 6, 6, w - 12, h - 12, radius);
    RoundedRect(cr, 6, 6, w - 12, h - 12, radius);
    FillVertical(cr, 6, h - 6, Mix(palette::kNavy, palette::kWhite, 0.08), palette::kNavyDark);
    SetColor(cr, palette::kGold, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace

Picture SideMenuPanel() {
    return {kSideMenuWidth, kSideMenuHeight, [](cairo_t* cr) {
                // The radius is half the tray's width after the 6 px insets, which turns both ends
                // into half circles.
                Tray(cr, kSideMenuWidth, kSideMenuHeight, (kSideMenuWidth - 12) / 2.0);
                for (int i = 0; i < kSideMenuSockets; ++i) {
                    const Point c = SideMenuSocket(i);
                    CircleWell(cr, c.x, c.y, 41, kSlate);
                }
            }};
}

Point SideMenuRowSocket(int index) {
    // The flat form of the menu: sockets at x 42, 118, 194 and onward on one line. Their wells
    // have radius 33, which leaves 10 px between neighbours. The number of sockets is the same as
    // in the upright tray.
    return {42 + index * 76.0, 42};
}

Picture SideMenuRowPanel() {
    return {kSideMenuRowWidth, kSideMenuRowHeight, [](cairo_t* cr) {
                Tray(cr, kSideMenuRowWidth, kSideMenuRowHeight, 26);
                for (int i = 0; i < kSideMenuSockets; ++i) {
                    const Point c = SideMenuRowSocket(i);
                    CircleWell(cr, c.x, c.y, 33, kSlate);
                }
            }};
}

}  // namespace forge
