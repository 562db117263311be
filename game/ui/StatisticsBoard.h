#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/App.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Text.h"
#include "game/state/MatchRecords.h"
#include "game/state/SkillRecord.h"
#include "game/state/ZANGamePlayRecords.h"
#include "game/ui/Dialog.h"
#include "game/ui/HoldRelay.h"

namespace NUX::TARVIO::ui {

// The statistics board both scenes show: three columns (last day, last 7
// days, last 30 days) of wins, losses, chips won, chips lost and matches. The
// menu's board also has a row of the ten robots: holding one shows its panel
// (texts: 0 name, 2 wins, 4 losses, 6 matches, 8 win rate; the odd ones are
// their labels).

struct RobotPanel {
    engine::GameObject* root = nullptr;
    std::vector<engine::Text*> texts;
};

struct StatisticsBoardWidgets {
    Dialog dialog;
    engine::GameObject* _StatisticDialog = nullptr;  // dialog.root
    // Column 0 the last 24 hours, 1 the last 7 days, 2 the last 30 days.
    std::array<engine::Text*, 3> _WinInStatistic{};
    std::array<engine::Text*, 3> _LoseInStatistic{};
    std::array<engine::Text*, 3> _ChipWinInStatistic{};
    std::array<engine::Text*, 3> _ChipLoseInStatistic{};
    std::array<engine::Text*, 3> _TotalMathchInStatistic{};
    // Under the columns, over every match: "Best split found: 37 %" and
    // "Points left per match: 2.1".
    engine::Text* bestSplitFound = nullptr;
    engine::Text* pointsLeft = nullptr;
    // With robots only: the ten robot entries (by robot name index) and their panels.
    std::vector<HoldRelay*> robotEntries;
    std::vector<RobotPanel> _PanelStatistic;
};

// Builds the hidden dialog "StatisticDialog" (close button StatisticDialogClose;
// robot entries StatisticRobot0..9, panels PanelStatistic0..9; the skill
// texts BestSplitFound and PointsLeft). The columns start at 0, the skill at
// no matches yet.
StatisticsBoardWidgets BuildStatisticsBoard(engine::App& app, engine::GameObject* parent,
                                            bool withRobots);

// The texts of one board column.
struct BoardTexts {
    std::string win;
    std::string lose;
    std::string chipWin;
    std::optional<std::string> chipLose;  // none for a loss of 0: the text stays as it was
    std::string totalMatch;
};
// The texts of a column's running sum.
BoardTexts StatisticBoardTexts(const ZANGamePlayRecords::StatisticMainPlayer& column);

// Writes one column (0 to 2) from its texts: wins, losses, chips won, chips
// lost and matches; without a chips-lost text the cell keeps what it showed.
void ShowStatisticColumn(const StatisticsBoardWidgets& board, int column, const BoardTexts& texts);
// The same from a column's running sum (MatchRecords::StatisticColumns).
void ShowStatisticColumn(const StatisticsBoardWidgets& board, int column,
                         const ZANGamePlayRecords::StatisticMainPlayer& sum);
// The skill record's two figures.
void ShowSkill(const StatisticsBoardWidgets& board, const SkillRecord& skill);
// The same from plain counts; counts beyond 32 bits stop at the limit.
void ShowStatisticColumn(const StatisticsBoardWidgets& board, int column, std::int64_t win,
                         std::int64_t lose, std::uint64_t chipWin, std::uint64_t chipLose);

}  // namespace NUX::TARVIO::ui
