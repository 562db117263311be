#pragma once

#include "game/table/PanelLayout.h"
#include "tools/forge/Canvas.h"
#include "tools/forge/Style.h"

// Panels with a purpose: each is drawn for what it holds, with wells where
// the scene puts its cards, buttons, avatars and texts, so an empty place
// still reads as a place. No panel carries text; the scenes write it. The
// well positions are part of each picture's contract and ASSETS.md lists them.
namespace forge {

// The player's arrangement panel (groupCardPanel), 738 x 416: three rows of
// card wells at the panel's card size, front row on top, and beside each row
// a well for its hand label and one for its placement mark.
inline constexpr int kArrangePanelWidth = NUX::TARVIO::panel::kWidth;
inline constexpr int kArrangePanelHeight = NUX::TARVIO::panel::kHeight;
Picture ArrangePanel();

// Centre of panel position `position` (0-4 back, 5-9 middle, 10-12 front)
// in the arrangement panel's pixels, from its top-left corner.
struct Point {
    double x, y;
};
Point ArrangeCardCenter(int position);

// Where row `row` (0 back, 1 middle, 2 front) puts its hand label (a rank_NN
// picture drawn at 0.8 of its size) and its placement mark (confirm_*, 56 px).
Box ArrangeLabelWell(int row);
Box ArrangeMarkWell(int row);

// The quick-choice area (_FastChoosePopup), 484 x 432: a header band, then
// room for six quick-choice buttons at their own size (no wells: the buttons a
// hand does not have leave no empty places).
inline constexpr int kQuickPanelWidth = NUX::TARVIO::panel::kQuickWidth;
inline constexpr int kQuickPanelHeight = NUX::TARVIO::panel::kQuickHeight;
Picture QuickChoicePanel();
Box QuickButtonWell(int index);  // top-left and size of button `index`, 0-5

// One line of the player's points breakdown (mainPlayerCalPoint), 260 x 46:
// a pictogram of what the line counts, a caption place and a value pocket.
// The scene stacks the lines a match needs; together they add up to the
// player's total.
enum class PointsLine { Front, Middle, Back, Special, MisSet, Sweeps };
inline constexpr int kPointsLineCount = 6;
inline constexpr int kPointsLineWidth = 260;
inline constexpr int kPointsLineHeight = 46;
Picture PointsLinePanel(PointsLine line);
// Its sprite name: points_line_front, _middle, _back, _special, _misset, _sweeps.
const char* PointsLineName(PointsLine line);
Box PointsLineCaption();
Box PointsLineValue();

// A seat's point total (setOfTotalPointPlayer), 150 x 52: a gold star and a
// value pocket.
Picture ScorePanel();

// A seat at the table, 260 x 96: an avatar well, a name line and a balance line
// with its chip. The player's own seat wears gold, a robot's slate.
Picture SeatPanel(bool player);

// A seat on the history board (_BoardPlayerInHistory), 760 x 104: avatar
// well, name and balance lines, and wells for the seat's three rows of
// history-size cards (back, middle, front, left to right).
inline constexpr int kHistorySeatWidth = 760;
inline constexpr int kHistorySeatHeight = 104;
Picture HistorySeatPanel(bool player);
// Left end of the first card of history row `row` (0 back, 1 middle, 2 front),
// and the cards' vertical centre, in the panel's pixels.
Point HistoryRowStart(int row);

// One robot's statistics (_PanelStatistic[robot]), 300 x 280, in that
// robot's colour: the robot's portrait in the header beside a name place,
// then four lines (wins, losses, matches, win rate), each with its pictogram,
// a label place and a value pocket.
inline constexpr int kRobotStatsWidth = 300;
inline constexpr int kRobotStatsHeight = 280;
inline constexpr int kRobotCount = 10;
Picture RobotStatsPanel(int robot);
Box RobotStatsValue(int line);  // line 0 wins, 1 losses, 2 matches, 3 win rate

// The slide-out side menu (smenuButton), 104 x 540: a tray with six round
// sockets for the menu's buttons drawn 76 px wide.
inline constexpr int kSideMenuWidth = 104;
inline constexpr int kSideMenuHeight = 540;
inline constexpr int kSideMenuSockets = 6;
Picture SideMenuPanel();
Point SideMenuSocket(int index);  // centre of socket `index`, 0 at the top

// The same menu as a strip along the top edge (the table's, where a tray at
// the right edge would cover a seat), 464 x 108: six round sockets in a row
// for buttons drawn 60 px wide, each with room for its caption under it.
inline constexpr int kSideMenuRowWidth = 464;
inline constexpr int kSideMenuRowHeight = 108;
Picture SideMenuRowPanel();
Point SideMenuRowSocket(int index);                 // centre of socket `index`, 0 at the left
inline constexpr double kSideMenuRowCaptionY = 88;  // the captions' middle line

}  // namespace forge
