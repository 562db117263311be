#include "game/ui/StatisticsBoard.h"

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

constexpr float kColumnX[3] = {-70, 130, 330};
constexpr float kLabelX = -420;
constexpr float kRowStep = 46;

std::int32_t ClampCount(std::int64_t n) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(n > kMax ? kMax : (n < kMin ? kMin : n));
}

void BuildColumns(App& app, StatisticsBoardWidgets& b, GameObject* table) {
    static constexpr const char* kHeads[3] = {"Last day", "Last 7 days", "Last 30 days"};
    static constexpr const char* kRows[5] = {"Wins", "Losses", "Chips won", "Chips lost",
                                             "Matches"};
    std::array<engine::Text*, 3>* cells[5] = {&b._WinInStatistic, &b._LoseInStatistic,
                                              &b._ChipWinInStatistic, &b._ChipLoseInStatistic,
                                              &b._TotalMathchInStatistic};
    const engine::Color colours[5] = {kWhite, kWhite, kGreen, kRed, kGold};
    const float top = 2.5f * kRowStep;
    // Plain bands: a darker head, then every other row lighter.
    Picture(app, table, "HeadBand", "", Px(0, top), Px(880, kRowStep)).color = kBand;
    for (int r = 0; r < 5; r += 2) {
        const float y = top - static_cast<float>(r + 1) * kRowStep;
        Picture(app, table, Numbered("Band", r), "", Px(0, y), Px(880, kRowStep)).color = {1, 1, 1,
                                                                                           0.06f};
    }
    for (int c = 0; c < 3; ++c) {
        Label(app, table, Numbered("Head", c), kHeads[c], Px(kColumnX[c], top), Px(24), kGold);
    }
    for (int r = 0; r < 5; ++r) {
        const float y = top - static_cast<float>(r + 1) * kRowStep;
        Label(app, table, Numbered("Row", r), kRows[r], Px(kLabelX, y), Px(24), kWhite,
              TextAlign::Left, Font::Regular);
        for (int c = 0; c < 3; ++c) {
            engine::Text& cell = Label(app, table, Numbered(kRows[r], c), "0", Px(kColumnX[c], y),
                                       Px(26), colours[r]);
            cell.fitBox = Px(190, 40);
            (*cells[r])[static_cast<std::size_t>(c)] = &cell;
        }
    }
    // A band of its own under the columns, over every match.
    const float skillY = top - 6 * kRowStep - 6;
    Picture(app, table, "SkillBand", "", Px(0, skillY), Px(880, kRowStep)).color = kBand;
    const SkillRecord none;
    b.bestSplitFound = &Label(app, table, "BestSplitFound", none.BestSplitText(),
                              Px(kLabelX, skillY), Px(24), kGold, TextAlign::Left, Font::Regular);
    b.bestSplitFound->fitBox = Px(410, 36);
    b.pointsLeft = &Label(app, table, "PointsLeft", none.PointsLeftText(), Px(-kLabelX, skillY),
                          Px(24), kGold, TextAlign::Right, Font::Regular);
    b.pointsLeft->fitBox = Px(410, 36);
}

// The robot's panel picture has its portrait, a name place and four lines of
// pictogram, label place and value pocket (pixels of its 300 x 280).
RobotPanel BuildRobotPanel(App& app, GameObject* frame, int index) {
    static constexpr const char* kLabels[4] = {"Wins", "Losses", "Matches", "Win rate"};
    RobotPanel p;
    p.root = &Node(app, frame, Numbered("PanelStatistic", index), Px(0, 30));
    // The board goes dim behind it, so the panel reads on its own.
    Picture(app, p.root, "Dim", "", Px(0, -50), Px(920, 480)).color = kBoardDim;
    Picture(app, p.root, "Back", Numbered("panel_robot_stats_", index), {}, Px(300, 280));
    p.texts.push_back(&Label(app, p.root, "Name", "", Px(40, 96), Px(26), kWhite));
    p.texts.back()->fitBox = Px(176, 32);
    for (int i = 0; i < 4; ++i) {
        const float y = 23 - static_cast<float>(i) * 44;
        p.texts.push_back(&Label(app, p.root, Numbered("Label", i), kLabels[i], Px(-94, y), Px(20),
                                 kWhite, TextAlign::Left, Font::Regular));
        p.texts.push_back(&Label(app, p.root, Numbered("Value", i), "0", Px(85, y), Px(22), kGold));
        p.texts.back()->fitBox = Px(90, 30);
    }
    p.root->SetActive(false);
    return p;
}

void BuildRobots(App& app, StatisticsBoardWidgets& b) {
    GameObject* row = &Node(app, b.dialog.frame, "Robots", Px(0, -180));
    Label(app, row, "Title", "Robots", Px(-420, 64), Px(24), kGold, TextAlign::Left);
    constexpr int kRobots =
        static_cast<int>(ZANConfig::KEY_ZAN_NAME_BOT::KEY_ZAN_LIST_NAME_BOT.size());
    for (int i = 0; i < kRobots; ++i) {
        const float x = (static_cast<float>(i) - 4.5f) * 86;
        engine::Image& avatar =
            Picture(app, row, Numbered("StatisticRobot", i), AvatarSprite(i), Px(x, 0), Px(72, 72));
        b.robotEntries.push_back(&avatar.gameObject().AddComponent<HoldRelay>());
    }
    Label(app, row, "Hint", "Hold a robot to see how it plays", Px(0, -62), Px(20), kGrey,
          TextAlign::Center, Font::Regular);
    // Panels last: they cover the board while shown.
    for (int i = 0; i < kRobots; ++i) {
        b._PanelStatistic.push_back(BuildRobotPanel(app, b.dialog.frame, i));
    }
}

// Chips fit the formatter's signed amount; larger sums show as the largest.
std::int64_t Shown(std::uint64_t chips) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(chips < kMax ? chips : kMax);
}

}  // namespace

StatisticsBoardWidgets BuildStatisticsBoard(App& app, GameObject* parent, bool withRobots) {
    StatisticsBoardWidgets b;
    b.dialog = BuildDialog(app, parent, "StatisticDialog", "Statistics", DialogSize::Large);
    b._StatisticDialog = b.dialog.root;
    GameObject* table = &Node(app, b.dialog.frame, "Columns", Px(0, withRobots ? 98 : 20));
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
    if (column.chipLose != 0) {
        t.chipLose = "-" + ZANScoreHelper::MoneyFormat(Shown(column.chipLose));
    }
    t.totalMatch = std::to_string(static_cast<std::int64_t>(column.win) + column.lose);
    return t;
}

void ShowStatisticColumn(const StatisticsBoardWidgets& board, int column, const BoardTexts& texts) {
    if (column < 0 || column > 2) {
        return;
    }
    const auto c = static_cast<std::size_t>(column);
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
