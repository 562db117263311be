#include "game/logic/Showdown.h"

#include <algorithm>

#include "base/Saturating.h"
#include "game/logic/RowKey.h"
#include "game/logic/ZANScoreCard.h"
#include "game/logic/ZANUtils.h"

namespace NUX::TARVIO {
namespace {

// The special settlement's pairs, in the order the table settles them.
constexpr std::array<std::array<int, 2>, 12> kSpecialPairs = {{
    {0, 1},
    {0, 2},
    {0, 3},
    {1, 0},
    {1, 2},
    {1, 3},
    {2, 1},
    {2, 0},
    {2, 3},
    {3, 0},
    {3, 1},
    {3, 2},
}};

// Rows are revealed front first.
constexpr std::array<int, 3> kRevealOrder = {kRowFront, kRowMiddle, kRowBack};

bool IsArrangement(ZANSpecialType type) {
    return type == ZANSpecialType::ThreeStraight || type == ZANSpecialType::ThreeFlush;
}

std::array<ShowdownRole, kSeats> Roles(const ShowdownTable& table) {
    std::array<ShowdownRole, kSeats> role{};
    const ShowdownSeat& player = table.seats[0];
    const bool playerSpecial =
        player.hand != ZANFullCardType::Unknown || IsArrangement(player.arrangement);
    role[0] = playerSpecial        ? ShowdownRole::Special
              : table.playerBusted ? ShowdownRole::Busted
                                   : ShowdownRole::Plain;
    for (int s = 1; s < kSeats; ++s) {
        role[s] = !table.robotPresent[s - 1]                        ? ShowdownRole::Absent
                  : table.seats[s].hand != ZANFullCardType::Unknown ? ShowdownRole::Special
                                                                    : ShowdownRole::Plain;
    }
    return role;
}

// Points player1 takes from player2 in the special settlement.
std::int32_t SettleSpecial(const ShowdownTable& table, const std::array<ShowdownRole, kSeats>& role,
                           int player1, int player2) {
    const ShowdownSeat& a = table.seats[player1];
    const ShowdownSeat& b = table.seats[player2];
    const ShowdownRole ra = role[player1], rb = role[player2];
    if (ra == ShowdownRole::Absent || rb == ShowdownRole::Absent) {
        return 0;
    }
    // A mis-set player's dealings are the flat penalty instead.
    if (ra == ShowdownRole::Busted || rb == ShowdownRole::Busted) {
        return 0;
    }
    if (ra != ShowdownRole::Special && rb != ShowdownRole::Special) {
        return 0;
    }
    if (a.hand != ZANFullCardType::Unknown || b.hand != ZANFullCardType::Unknown) {
        bool win = a.hand > b.hand;
        if (a.hand == b.hand) {
            // Same kind: the greater high-card score wins; a tie loses.
            win = a.handScore > b.handScore;
        }
        return win ? a.handPoints : -b.handPoints;
    }
    if (a.arrangement != ZANSpecialType::Unknown || b.arrangement != ZANSpecialType::Unknown) {
        return a.arrangement > b.arrangement ? a.arrangementPoints : -b.arrangementPoints;
    }
    return 0;
}

}  // namespace

ShowdownSeat PrepareSeat(const Stage& stage, ZANFullCardType hand, ZANSpecialType arrangement) {
    const ZANScoreCard points;
    ShowdownSeat seat;
    seat.cards = stage.Mask();
    seat.rowKey = {RowKey(stage.back.Mask()), RowKey(stage.middle.Mask()),
                   RowKey(stage.front.Mask())};
    seat.rowPoints[kRowBack] = points._GetScoreCardStageBack(stage.back);
    seat.rowPoints[kRowMiddle] = points._GetScoreCardStageMiddle(stage.middle);
    seat.rowPoints[kRowFront] = points._GetScoreCardStageFront(stage.front);
    seat.hand = hand;
    seat.handPoints = points._GetScoreCardFullType(hand);
    seat.handScore = ZANUtils::CalcalationScoreFullCard(Collection(seat.cards), hand);
    if (hand == ZANFullCardType::Unknown && IsArrangement(arrangement)) {
        seat.arrangement = arrangement;
        seat.arrangementPoints = points._GetScoreCardFullType(arrangement);
    }
    return seat;
}

ShowdownTable PrepareShowdown(const ShowdownInput& in) {
    ShowdownTable table;
    for (int s = 0; s < kSeats; ++s) {
        table.seats[s] = PrepareSeat(in.stages[s], in.fullTypes[s],
                                     s == 0 ? in.playerArrangement : ZANSpecialType::Unknown);
    }
    table.playerBusted = in.playerBusted;
    table.robotPresent = in.robotPresent;
    table.stake = in.stake;
    return table;
}

ShowdownResult ScoreShowdown(const ShowdownInput& in) {
    return ScoreShowdown(PrepareShowdown(in));
}

namespace {

// Ordered seat pairs (i, j): i's dealings with j. All twelve in seat order,
// or the six that touch one seat.
struct SeatPairs {
    std::array<std::array<int, 2>, 12> pair{};
    int count = 0;
};

constexpr SeatPairs kEveryPair = [] {
    SeatPairs all;
    for (int i = 0; i < kSeats; ++i) {
        for (int j = 0; j < kSeats; ++j) {
            if (i != j) {
                all.pair[static_cast<std::size_t>(all.count++)] = {i, j};
            }
        }
    }
    return all;
}();

// For each seat, the six pairs that touch it, in the same order.
constexpr std::array<SeatPairs, kSeats> kPairsTouching = [] {
    std::array<SeatPairs, kSeats> touching{};
    for (int seat = 0; seat < kSeats; ++seat) {
        SeatPairs& some = touching[static_cast<std::size_t>(seat)];
        for (const auto& [i, j] : kEveryPair.pair) {
            if (i == seat || j == seat) {
                some.pair[static_cast<std::size_t>(some.count++)] = {i, j};
            }
        }
    }
    return touching;
}();

// The settlement itself, walked once for every table: special hands and
// arrangements, the mis-set penalty, the rows, the sweeps. What it finds goes
// to a recorder, which says which seats it follows: the full result follows
// all four; one seat's outcome only the dealings that touch that seat, so the
// other pairs are never compared. Either way the rules are these.
template <class Recorder>
void Settle(const ShowdownTable& table, const std::array<ShowdownRole, kSeats>& role,
            Recorder& out) {
    const std::array<ShowdownSeat, kSeats>& seats = table.seats;

    // Special hands and special arrangements; a pair changes player1's total only.
    for (std::size_t k = 0; k < kSpecialPairs.size(); ++k) {
        const auto [p1, p2] = kSpecialPairs[k];
        if (out.Follows(p1)) {
            out.Special(k, p1, p2, SettleSpecial(table, role, p1, p2));
        }
    }
    out.AfterSpecial();

    // A mis-set player pays each robot at the table, and compares nothing.
    if (role[0] == ShowdownRole::Busted) {
        for (int s = 1; s < kSeats; ++s) {
            if (role[s] != ShowdownRole::Absent) {
                out.Penalty(s, kMisSetPoints);
            }
        }
    }
    out.AfterPenalty();

    // Rows: every plain seat against every other plain seat. The side that
    // beats or ties takes its own row's points, the other side pays the
    // winner's; two rows of equal score each beat the other.
    const SeatPairs& pairs = out.Pairs();
    for (std::size_t k = 0; k < kRevealOrder.size(); ++k) {
        const int row = kRevealOrder[k];
        for (int p = 0; p < pairs.count; ++p) {
            const auto [i, j] = pairs.pair[static_cast<std::size_t>(p)];
            if (role[i] != ShowdownRole::Plain || role[j] != ShowdownRole::Plain) {
                continue;
            }
            const bool won = KeyBeats(seats[i].rowKey[row], seats[j].rowKey[row]);
            out.Row(k, row, i, j, won, won ? seats[i].rowPoints[row] : -seats[j].rowPoints[row]);
        }
        out.AfterRow(k, row);
    }

    // Sweeps double what the rows moved between the two seats.
    for (int p = 0; p < pairs.count; ++p) {
        const auto [w, l] = pairs.pair[static_cast<std::size_t>(p)];
        if (role[w] != ShowdownRole::Plain || role[l] != ShowdownRole::Plain ||
            out.RowsWon(w, l) != 3) {
            continue;
        }
        const ShowdownSeat& winner = seats[w];
        out.Sweep(w, l,
                  winner.rowPoints[kRowBack] + winner.rowPoints[kRowMiddle] +
                      winner.rowPoints[kRowFront]);
    }
}

// Records everything the table shows.
class FullRecorder {
  public:
    explicit FullRecorder(ShowdownResult& r) : r_(r) {}

    static bool Follows(int) { return true; }
    static const SeatPairs& Pairs() { return kEveryPair; }
    void Special(std::size_t k, int p1, int p2, std::int32_t moved) {
        r_.special[k] = {p1, p2, moved};
        Take(p1, p2, moved);
    }
    void AfterSpecial() { r_.afterSpecial = total_; }
    void Penalty(int robot, std::int32_t points) {
        r_.penalty[robot] = points;
        r_.penalty[0] -= points;
        Take(robot, 0, points);
        Take(0, robot, -points);
    }
    void AfterPenalty() { r_.shown = total_; }
    void Row(std::size_t k, int row, int i, int j, bool won, std::int32_t moved) {
        if (won) {
            ++r_.winStage[row][i][j];
            ++r_.win3[i][j];
        }
        r_.rows[k].added[i] += moved;
        Take(i, j, moved);
    }
    void AfterRow(std::size_t k, int row) {
        r_.rows[k].row = row;
        r_.rows[k].points = total_;
        r_.rowResult[row] = r_.rows[k].added[0];
    }
    int RowsWon(int w, int l) const { return r_.win3[w][l]; }
    void Sweep(int w, int l, std::int32_t points) {
        r_.sweeps[r_.sweepCount++] = {w, l, points};
        Take(w, l, points);
        Take(l, w, -points);
        r_.sweepLabel[w] = kLabelSwept;
        r_.sweepLabel[l] = kLabelWasSwept;
    }
    const SeatPoints& Total() const { return total_; }

  private:
    void Take(int seat, int from, std::int32_t amount) {
        total_[seat] += amount;
        r_.between[seat][from] += amount;
    }

    ShowdownResult& r_;
    SeatPoints total_{};
};

// Records one seat's part: its points, and whether it swept or was swept.
class SeatRecorder {
  public:
    explicit SeatRecorder(int seat)
        : seat_(seat), pairs_(kPairsTouching[static_cast<std::size_t>(seat)]) {}

    bool Follows(int s) const { return s == seat_; }
    const SeatPairs& Pairs() const { return pairs_; }
    void Special(std::size_t, int, int, std::int32_t moved) { points_ += moved; }
    static void AfterSpecial() {}
    void Penalty(int robot, std::int32_t points) {
        points_ += robot == seat_ ? points : seat_ == 0 ? -points : 0;
    }
    static void AfterPenalty() {}
    void Row(std::size_t, int, int i, int j, bool won, std::int32_t moved) {
        won3_[i][j] += won;
        points_ += i == seat_ ? moved : 0;
    }
    static void AfterRow(std::size_t, int) {}
    int RowsWon(int w, int l) const { return won3_[w][l]; }
    void Sweep(int w, int, std::int32_t points) {
        const bool won = w == seat_;
        points_ += won ? points : -points;
        sweeping_ = sweeping_ || won;
        swept_ = swept_ || !won;
    }

    SeatOutcome Outcome(ShowdownRole role) const { return {points_, role, swept_, sweeping_}; }

  private:
    int seat_;
    const SeatPairs& pairs_;
    std::int32_t points_ = 0;
    bool swept_ = false;
    bool sweeping_ = false;
    SeatMatrix won3_{};
};

}  // namespace

ShowdownResult ScoreShowdown(const ShowdownTable& table) {
    ShowdownResult r;
    r.role = Roles(table);
    FullRecorder out(r);
    Settle(table, r.role, out);
    r.total = out.Total();
    for (int s = 0; s < kSeats; ++s) {
        r.chips[s] = ChipDelta(table.stake, r.total[s]);
    }
    return r;
}

SeatOutcome ScoreShowdownFor(const ShowdownTable& table, int seat) {
    const std::array<ShowdownRole, kSeats> role = Roles(table);
    if (seat < 0 || seat >= kSeats) {
        return {};
    }
    SeatRecorder out(seat);
    Settle(table, role, out);
    return out.Outcome(role[seat]);
}

std::int64_t ChipDelta(std::int64_t stake, std::int32_t points) {
    return NUX::CORE::SaturatingMul(stake, points);
}

std::int64_t SettledBalance(std::int64_t balance, std::int64_t delta) {
    return std::max<std::int64_t>(NUX::CORE::SaturatingAdd(balance, delta), 0);
}

std::int64_t ChipsMoved(std::int64_t balance, std::int64_t delta) {
    const std::int64_t from = std::max<std::int64_t>(balance, 0);
    return SettledBalance(from, delta) - from;
}

}  // namespace NUX::TARVIO
