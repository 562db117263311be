/*
 * Builds the statistics dialog and writes figures into it. BuildStatisticsBoard lays out the head,
 * the figure rows and the skill line, adds the robots' row and panels when asked, and returns
 * pointers to the widgets that change later. The Show functions write through those pointers:
 * plain counts are clamped into a running sum, the sum is formatted into BoardTexts, and the texts
 * go into one column's cells. kFigureRows ties each row to the array that keeps its cells, so
 * building a row also fills the pointers used for showing it.
 */
#include "game/ui/StatisticsBoard.h"

#include <array>
#include <cstdio>
#include <limits>
#include <string>

#include "game/services/ZANScoreHelper.h"
#include "game/state/ZANConfig.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

using engine::App;
using engine::GameObject;
using engine::TextAlign;

// Positions in pixels of the 960 x 600 frame, centred on it.

// The columns: the table of the three periods high on the board (lower
// without the robots under it), a head row and five figure rows, bands
// behind every other one, and the skill line in a band of its own.
constexpr float kColumnsY = 98, kColumnsYAlone = 20;
// Bare lengths here are pixels and go through Px where they are used; constants already wrapped in
// Px are world units and must not be converted again.
constexpr float kColumnX[3] = {-70, 130, 330};
// Captions start 20 pixels inside the 880-wide band, whose left end is at -440. The skill line
// uses the negated value for its right end.
constexpr float kLabelX = -420;
constexpr float kRowStep = 46;
// With six rows, 2.5 * 46 puts the head at 115 and the last figure row at -115, so the table lies
// evenly about its node.
constexpr float kTopRows = 2.5f;  // the head row's centre, in rows above the middle
constexpr float kBandWidth = 880;
constexpr float kHeadHeight = Px(24);
constexpr float kRowLabelHeight = Px(24);
constexpr float kCellHeight = Px(26);
// Columns are 200 pixels apart, so a width of 190 keeps long figures off their neighbours.
constexpr engine::Vec2 kCellFit = Px(190, 40);
constexpr float kSkillRows = 6, kSkillGap = 6;  // below the head row
constexpr float kSkillHeight = Px(24);
// The two skill texts are anchored 840 pixels apart and grow towards each other; 410 each leaves
// 20 between them.
constexpr engine::Vec2 kSkillFit = Px(410, 36);

constexpr std::array<const char*, 3> kHeads = {"Last day", "Last 7 days", "Last 30 days"};

// One figure row. `cells` is a pointer to member: it names which of the board's arrays receives
// the row's three texts, and is applied to a board while building.
struct FigureRow {
    const char* caption;
    std::array<engine::Text*, 3> StatisticsBoardWidgets::*cells;
    engine::Color colour;
};

// The order here is the order down the board. A caption is also the stem of its cells' object
// names ("Wins0" to "Wins2"), so changing one renames those objects.
constexpr std::array<FigureRow, 5> kFigureRows = {{
    {"Wins", &StatisticsBoardWidgets::_WinInStatistic, kWhite},
    {"Losses", &StatisticsBoardWidgets::_LoseInStatistic, kWhite},
    {"Chips won", &StatisticsBoardWidgets::_ChipWinInStatistic, kGreen},
    {"Chips lost", &StatisticsBoardWidgets::_ChipLoseInStatistic, kRed},
    {"Matches", &StatisticsBoardWidgets::_TotalMathchInStatistic, kGold},
}};

// The robots' row under the columns: its title, the avatars side by side,
// the hint under them.
constexpr engine::Vec2 kRobotsRow = Px(0, -180);
constexpr Line kRobotsTitle{Px(-420, 64), Px(24)};
// Holds for ten robots only, while the row's length comes from the name list; a list of another
// length needs a new middle to stay centred.
constexpr float kRobotsMiddle = 4.5f;  // (10 - 1) / 2: the row's middle, in robots
constexpr float kRobotStep = 86;
constexpr engine::Vec2 kRobotSize = Px(72, 72);
constexpr Line kRobotsHint{Px(0, -62), Px(20)};

// A robot's panel over the board: the picture has its portrait, a name
// place and four lines of pictogram, label place and value pocket (pixels of
// its 300 x 280).
constexpr engine::Vec2 kPanelAt = Px(0, 30);
// Relative to the panel's root at y 30, so it spans 220 down to -260 on the board and leaves 80
// pixels at the top and 40 at the bottom undimmed.
constexpr Box kPanelDim{Px(0, -50), Px(920, 480)};
constexpr engine::Vec2 kPanelSize = Px(300, 280);
constexpr Line kPanelName{Px(40, 96), Px(26)};
constexpr engine::Vec2 kPanelNameFit = Px(176, 32);
// The four lines land at 23, -21, -65 and -109.
constexpr float kPanelFirstLineY = 23, kPanelLineStep = 44;
constexpr float kPanelLabelX = -94, kPanelValueX = 85;
constexpr float kPanelLabelHeight = Px(20), kPanelValueHeight = Px(22);
constexpr engine::Vec2 kPanelValueFit = Px(90, 30);
constexpr std::array<const char*, 4> kPanelLabels = {"Wins", "Losses", "Matches", "Win rate"};

// Narrows by saturating, so 3,000,000,000 becomes 2,147,483,647 rather than wrapping to a negative
// count.
std::int32_t ClampCount(std::int64_t n) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(n > kMax ? kMax : (n < kMin ? kMin : n));
}

// The bands are made before the texts because widgets draw in tree order; made later, they would
// cover the figures.
void BuildColumns(App& app, StatisticsBoardWidgets& b, GameObject* table) {
    const float top = kTopRows * kRowStep;
    const int rows = static_cast<int>(kFigureRows.size());
    // Plain bands: a darker head, then every other row lighter.
    Picture(app, table, "HeadBand", "", Px(0, top), Px(kBandWidth, kRowStep)).color = kBand;
    for (int r = 0; r < rows; r += 2) {
        const float y = top - static_cast<float>(r + 1) * kRowStep;
        Picture(app, table, Numbered("Band", r), "", Px(0, y), Px(kBandWidth, kRowStep)).color =
            kStripe;
    }
    for (std::size_t c = 0; c < kHeads.size(); ++c) {
        Label(app, table, Numbered("Head", static_cast<int>(c)), kHeads[c], Px(kColumnX[c], top),
              kHeadHeight, kGold);
    }
    for (int r = 0; r < rows; ++r) {
        const FigureRow& row = kFigureRows[static_cast<std::size_t>(r)];
        // Row 0 sits at 69 and row 4 at -115, one step below the head and on down.
        const float y = top - static_cast<float>(r + 1) * kRowStep;
        Label(app, table, Numbered("Row", r), row.caption, Px(kLabelX, y), kRowLabelHeight, kWhite,
              TextAlign::Left, Font::Regular);
        for (std::size_t c = 0; c < kHeads.size(); ++c) {
            // The "0" stands until a Show function writes the cell. The pointer stored below is
            // how that function finds it again.
            engine::Text& cell = Label(app, table, Numbered(row.caption, static_cast<int>(c)), "0",
                                       Px(kColumnX[c], y), kCellHeight, row.colour);
            cell.fitBox = kCellFit;
            (b.*row.cells)[c] = &cell;
        }
    }
    // A band of its own under the columns, over every match.
    const float skillY = top - kSkillRows * kRowStep - kSkillGap;
    // skillY is 115 - 276 - 6 = -167: one row step and the gap below the last figure row.
    Picture(app, table, "SkillBand", "", Px(0, skillY), Px(kBandWidth, kRowStep)).color = kBand;
    // An empty record supplies the starting texts, so their wording comes from the same functions
    // ShowSkill uses.
    const SkillRecord none;
    b.bestSplitFound =
        &Label(app, table, "BestSplitFound", none.BestSplitText(), Px(kLabelX, skillY),
               kSkillHeight, kGold, TextAlign::Left, Font::Regular);
    b.bestSplitFound->fitBox = kSkillFit;
    b.pointsLeft = &Label(app, table, "PointsLeft", none.PointsLeftText(), Px(-kLabelX, skillY),
                          kSkillHeight, kGold, TextAlign::Right, Font::Regular);
    b.pointsLeft->fitBox = kSkillFit;
}

// Makes one robot's panel and returns its root with the texts to fill in. The dim and the back
// picture come first so that the texts draw over them.
RobotPanel BuildRobotPanel(App& app, GameObject* frame, int index) {
    RobotPanel p;
    p.root = &Node(app, frame, Numbered("PanelStatistic", index), kPanelAt);
    // The board goes dim behind it, so the panel reads on its own.
    Picture(app, p.root, "Dim", "", kPanelDim.at, kPanelDim.size).color = kBoardDim;
    Picture(app, p.root, "Back", Numbered("panel_robot_stats_", index), {}, kPanelSize);
    p.texts.push_back(&Label(app, p.root, "Name", "", kPanelName.at, kPanelName.height, kWhite));
    p.texts.back()->fitBox = kPanelNameFit;
    for (std::size_t i = 0; i < kPanelLabels.size(); ++i) {
        const int line = static_cast<int>(i);
        const float y = kPanelFirstLineY - static_cast<float>(line) * kPanelLineStep;
        p.texts.push_back(&Label(app, p.root, Numbered("Label", line), kPanelLabels[i],
                                 Px(kPanelLabelX, y), kPanelLabelHeight, kWhite, TextAlign::Left,
                                 Font::Regular));
        p.texts.push_back(&Label(app, p.root, Numbered("Value", line), "0", Px(kPanelValueX, y),
                                 kPanelValueHeight, kGold));
        p.texts.back()->fitBox = kPanelValueFit;
    }
    p.root->SetActive(false);
    return p;
}

// Adds the avatars and then the panels, both in robot order, so robotEntries[i] belongs to
// _PanelStatistic[i].
void BuildRobots(App& app, StatisticsBoardWidgets& b) {
    GameObject* row = &Node(app, b.dialog.frame, "Robots", kRobotsRow);
    Label(app, row, "Title", "Robots", kRobotsTitle.at, kRobotsTitle.height, kGold,
          TextAlign::Left);
    constexpr int kRobots =
        static_cast<int>(ZANConfig::KEY_ZAN_NAME_BOT::KEY_ZAN_LIST_NAME_BOT.size());
    for (int i = 0; i < kRobots; ++i) {
        // Runs from -387 for robot 0 to 387 for robot 9.
        const float x = (static_cast<float>(i) - kRobotsMiddle) * kRobotStep;
        engine::Image& avatar =
            Picture(app, row, Numbered("StatisticRobot", i), AvatarSprite(i), Px(x, 0), kRobotSize);
        b.robotEntries.push_back(&avatar.gameObject().AddComponent<HoldRelay>());
    }
    Label(app, row, "Hint", "Hold a robot to see how it plays", kRobotsHint.at, kRobotsHint.height,
          kGrey, TextAlign::Center, Font::Regular);
    // Panels last: they cover the board while shown.
    for (int i = 0; i < kRobots; ++i) {
        b._PanelStatistic.push_back(BuildRobotPanel(app, b.dialog.frame, i));
    }
}

// Chips fit the formatter's signed amount; larger sums show as the largest.
std::int64_t Shown(std::uint64_t chips) {
    // The comparison is made unsigned, before the cast, because a sum above the signed limit would
    // turn negative once converted.
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(chips < kMax ? chips : kMax);
}

}  // namespace

// The columns are built before the robots so that the robots' panels, later in the tree, cover
// them too. Without robots the table sits lower and both robot lists stay empty.
StatisticsBoardWidgets BuildStatisticsBoard(App& app, GameObject* parent, bool withRobots) {
    StatisticsBoardWidgets b;
    b.dialog = BuildDialog(app, parent, "StatisticDialog", "Statistics", DialogSize::Large);
    b._StatisticDialog = b.dialog.root;
    GameObject* table =
        &Node(app, b.dialog.frame, "Columns", Px(0, withRobots ? kColumnsY : kColumnsYAlone));
    BuildColumns(app, b, table);
    if (withRobots) {
        BuildRobots(app, b);
    }
    return b;
}

BoardTexts StatisticBoardTexts(const ZANGamePlayRecords::StatisticMainPlayer& column) {
    BoardTexts t;
    t.win = std::to_string(column.win);
    t.lose = std::to_string(column.lose);
    t.chipWin = ZANScoreHelper::MoneyFormat(Shown(column.chipWin));
    // chipLose is an unsigned amount, so the minus sign is added here; a loss of 0 leaves the
    // optional empty.
    if (column.chipLose != 0) {
        t.chipLose = "-" + ZANScoreHelper::MoneyFormat(Shown(column.chipLose));
    }
    // Widened before adding, since two counts near the 32-bit limit would overflow a 32-bit sum.
    t.totalMatch = std::to_string(static_cast<std::int64_t>(column.win) + column.lose);
    return t;
}

void ShowStatisticColumn(const StatisticsBoardWidgets& board, int column, const BoardTexts& texts) {
    // The column indexes arrays of three, so anything outside 0 to 2 is ignored.
    if (column < 0 || column > 2) {
        return;
    }
    const auto c = static_cast<std::size_t>(column);
    // Cells are null in a board that was never built; those are skipped.
    auto set = [](engine::Text* t, const std::string& s) {
        if (t != nullptr) {
            t->text = s;
        }
    };
    set(board._WinInStatistic[c], texts.win);
    set(board._LoseInStatistic[c], texts.lose);
    set(board._ChipWinInStatistic[c], texts.chipWin);
    if (texts.chipLose) {
        set(board._ChipLoseInStatistic[c], *texts.chipLose);
    }
    set(board._TotalMathchInStatistic[c], texts.totalMatch);
}

void ShowStatisticColumn(const StatisticsBoardWidgets& board, int column,
                         const ZANGamePlayRecords::StatisticMainPlayer& sum) {
    ShowStatisticColumn(board, column, StatisticBoardTexts(sum));
}

void ShowSkill(const StatisticsBoardWidgets& board, const SkillRecord& skill) {
    if (board.bestSplitFound != nullptr) {
        board.bestSplitFound->text = skill.BestSplitText();
    }
    if (board.pointsLeft != nullptr) {
        board.pointsLeft->text = skill.PointsLeftText();
    }
}

// Only the counts are clamped here; the chip sums stay 64-bit and are limited when formatted.
// Matches are added from the clamped counts, so 3,000,000,000 wins and no losses show
// 2,147,483,647 for both wins and matches.
void ShowStatisticColumn(const StatisticsBoardWidgets& board, int column, std::int64_t win,
                         std::int64_t lose, std::uint64_t chipWin, std::uint64_t chipLose) {
    ZANGamePlayRecords::StatisticMainPlayer sum;
    sum.win = ClampCount(win);
    sum.lose = ClampCount(lose);
    sum.chipWin = chipWin;
    sum.chipLose = chipLose;
    ShowStatisticColumn(board, column, sum);
}

}  // namespace NUX::TARVIO::ui
