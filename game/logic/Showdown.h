#pragma once

#include <array>
#include <cstdint>

#include "game/logic/SeatsAndRows.h"
#include "game/logic/Stage.h"
#include "game/logic/ZANCardType.h"
#include "game/logic/ZANSpecialType.h"

// The showdown's arithmetic, the one copy of the scoring: special hands and
// special arrangements settled first, then every row of every seat against
// every other seat, the mis-set penalty, the sweeps, and chips = stake x points.
// No engine: the table's routines, the robot tournament and the tests all call
// ScoreShowdown and only show what it returns.
//
// How the table's routines walk a result r (each display is a text that is read
// back, added to and written again, starting from "0"):
//   _ShowAndCompareCard
//     1. for each pair in r.special: display[pair.player1] += pair.points (the
//        displays are still hidden; they then read r.afterSpecial). When
//        r.role[0] is Plain, write the three row-result texts from r.rowResult.
//        Wait 0.5 s.
//     2. (front) When r.role[0] is Busted, _RankBack[0] shows kLabelMisSet.
//        display[s] += r.penalty[s]; show the displays (they read r.shown).
//        Special seats show their cards and special label; raise the front row
//        and show the front label of every Plain seat. Then
//        display[s] += r.rows[0].added[s]; they read r.rows[0].points. When
//        r.role[0] is Plain, show the player's front result text. Wait 1 s.
//     3-7. The same with r.rows[1] (middle) and r.rows[2] (back).
//     8. Sweeps, r.sweeps[0 .. r.sweepCount) in order: display[winner] +=
//        points, display[loser] -= points; the displays then read r.total.
//        _RankBack[s] shows r.sweepLabel[s] (kLabelSwept: full colour,
//        kLabelWasSwept: grey). Wait 1.5 s when r.sweepCount > 0, else 0.5 s.
//   _CompareComplete: the chip results are r.chips; new balances come from
//     SettledBalance. The end-of-match colouring reads r.winStage.
namespace NUX::TARVIO {

// Label pictures the showdown itself puts up, on a seat's back-row label.
inline constexpr int kLabelMisSet = 21;
inline constexpr int kLabelSwept = 22;
inline constexpr int kLabelWasSwept = 23;
inline constexpr int kNoLabel = -1;

// Points one mis-set player pays each robot at the table.
inline constexpr std::int32_t kMisSetPoints = 6;

// How a seat takes part.
enum class ShowdownRole : std::uint8_t {
    Plain,    // rows compared with every other plain seat; may sweep and be swept
    Special,  // special hand, or the player's special arrangement: settled first, rows not compared
    Busted,   // the player's rows are mis-set: pays each robot at the table a flat 6 instead
    Absent,   // a robot seat nobody sits at: takes no part at all
};

struct ShowdownInput {
    // Each seat's rows; the player's rebuilt from the panel (positions 0-4, 5-9, 10-12).
    SeatArray<Stage> stages{};
    // CheckTypeFullCards of each seat's thirteen cards.
    SeatArray<ZANFullCardType> fullTypes{ZANFullCardType::Unknown, ZANFullCardType::Unknown,
                                         ZANFullCardType::Unknown, ZANFullCardType::Unknown};
    // The player's rows as a special arrangement; ignored when seat 0 holds a special hand.
    ZANSpecialType playerArrangement = ZANSpecialType::Unknown;
    // The player's rows break back >= middle >= front; ignored for a special player.
    bool playerBusted = false;
    // Robot seat s at index s - 1.
    IntArray<bool, kSeats - 1> robotPresent{true, true, true};
    std::int64_t stake = 0;
};

using SeatPoints = SeatArray<std::int32_t>;
using SeatMatrix = std::array<std::array<std::int32_t, kSeats>, kSeats>;

// One ordered pair of the special settlement: points added to player1's total.
struct SpecialSettlement {
    int player1 = 0;
    int player2 = 0;
    std::int32_t points = 0;
};

// One revealed row.
struct ShowdownRowStep {
    int row = kRowFront;
    SeatPoints added{};   // added to each seat's display in this step
    SeatPoints points{};  // what each display reads after it
};

// One seat that won all three rows against another.
struct ShowdownSweep {
    int winner = 0;
    int loser = 0;
    std::int32_t points = 0;  // the winner's three row points, moved from loser to winner
};

struct ShowdownResult {
    SeatArray<ShowdownRole> role{};

    // The twelve ordered pairs in settlement order; points 0 where nothing moves.
    IntArray<SpecialSettlement, 12> special{};
    SeatPoints afterSpecial{};
    // The player's row results R by row number; all 0 unless the player is Plain.
    RowArray<std::int32_t> rowResult{};
    // The mis-set penalty, added before the front row; all 0 unless the player is Busted.
    SeatPoints penalty{};
    // What the displays read when they appear: afterSpecial + penalty.
    SeatPoints shown{};

    // Front, middle, back: the order the rows are revealed.
    IntArray<ShowdownRowStep, kRows> rows{};

    // Sweeps in the order the sweep routines make them: winner, then loser, ascending.
    IntArray<ShowdownSweep, 12> sweeps{};
    int sweepCount = 0;
    // Label the seat's back-row label shows during the sweep wait (the last
    // sweep naming the seat wins), or kNoLabel.
    SeatArray<int> sweepLabel{kNoLabel, kNoLabel, kNoLabel, kNoLabel};

    // Point totals P, and the chips Δ = stake x P.
    SeatPoints total{};
    SeatArray<std::int64_t> chips{};

    // Rows seat i won against seat j: all rows (_Win3Stage; 3 is a sweep), and
    // by row number (_WinStageBack, _WinStageMiddle, _WinStageFront).
    SeatMatrix win3{};
    RowArray<SeatMatrix> winStage{};
    // Points seat i took in its dealings with seat j (special pair, penalty,
    // rows, sweeps); each row of it adds up to total[i].
    SeatMatrix between{};
};

// One seat as the settlement reads it, everything its cards are worth looked
// up once: the analysis prepares a seat once and settles it against many others.
struct ShowdownSeat {
    std::uint64_t cards = 0;             // all thirteen
    RowArray<std::uint64_t> rowKey{};    // RowKey of each row, by row number
    RowArray<std::int32_t> rowPoints{};  // each row's points in its own position
    ZANFullCardType hand = ZANFullCardType::Unknown;
    std::int32_t handPoints = 0;
    std::uint64_t handScore = 0;  // CalcalationScoreFullCard, which breaks ties of kind
    // The player's special arrangement, kept only when the seat holds no special hand.
    ZANSpecialType arrangement = ZANSpecialType::Unknown;
    std::int32_t arrangementPoints = 0;
};

// A table of prepared seats with the flags of ShowdownInput.
struct ShowdownTable {
    SeatArray<ShowdownSeat> seats{};
    bool playerBusted = false;
    IntArray<bool, kSeats - 1> robotPresent{true, true, true};
    std::int64_t stake = 0;
};

// Looks a seat up; pass the arrangement for the player only.
ShowdownSeat PrepareSeat(const Stage& stage, ZANFullCardType hand,
                         ZANSpecialType arrangement = ZANSpecialType::Unknown);
ShowdownTable PrepareShowdown(const ShowdownInput& input);

// Scores a showdown. Needs the evaluators initialised (ZANController).
ShowdownResult ScoreShowdown(const ShowdownInput& input);
// The same on seats already looked up.
ShowdownResult ScoreShowdown(const ShowdownTable& table);

// One seat's part of a showdown: total[seat], role[seat], and whether a sweep
// names it as winner or loser, as ScoreShowdown would give them. Only the
// dealings that touch the seat are walked: the analysis settles one seat's
// arrangements against thousands of tables.
struct SeatOutcome {
    std::int32_t points = 0;
    ShowdownRole role = ShowdownRole::Plain;
    bool swept = false;     // some seat swept this one
    bool sweeping = false;  // this seat swept at least one other
};
SeatOutcome ScoreShowdownFor(const ShowdownTable& table, int seat);

// Δ = stake x points, stopping at the 64-bit limits.
std::int64_t ChipDelta(std::int64_t stake, std::int32_t points);
// balance + delta, stopping at the 64-bit limits, then never below 0.
std::int64_t SettledBalance(std::int64_t balance, std::int64_t delta);
// What the settlement really moves on a balance (never negative): delta, or
// less when the balance stops at 0 (or at the limit).
std::int64_t ChipsMoved(std::int64_t balance, std::int64_t delta);

}  // namespace NUX::TARVIO
