#include "game/logic/Showdown.h"

#include <algorithm>

#include "core/Saturating.h"
#include "game/logic/ZANRules.h"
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

std::uint64_t RowMask(const Stage& stage, int row) {
    switch (row) {
        case kRowBack:
            return stage.back.Mask();
        case kRowMiddle:
            return stage.middle.Mask();
        default:
            return stage.front.Mask();
    }
}

bool IsArrangement(ZANSpecialType type) {
    return type == ZANSpecialType::ThreeStraight || type == ZANSpecialType::ThreeFlush;
}

std::array<ShowdownRole, kSeats> Roles(const ShowdownInput& in) {
    std::array<ShowdownRole, kSeats> role{};
    const bool playerSpecial =
        in.fullTypes[0] != ZANFullCardType::Unknown || IsArrangement(in.playerArrangement);
    role[0] = playerSpecial     ? ShowdownRole::Special
              : in.playerBusted ? ShowdownRole::Busted
                                : ShowdownRole::Plain;
    for (int s = 1; s < kSeats; ++s) {
        role[s] = !in.robotPresent[s - 1]                       ? ShowdownRole::Absent
                  : in.fullTypes[s] != ZANFullCardType::Unknown ? ShowdownRole::Special
                                                                : ShowdownRole::Plain;
    }
    return role;
}

// What one seat brings to the table, looked up once.
struct Seat {
    ShowdownRole role = ShowdownRole::Plain;
    ZANFullCardType hand = ZANFullCardType::Unknown;
    ZANSpecialType arrangement = ZANSpecialType::Unknown;  // the player's only
    std::int32_t handPoints = 0;
    std::int32_t arrangementPoints = 0;
    std::array<std::int32_t, 3> rowPoints{};  // by row number
};

// Points player1 takes from player2 in the special settlement.
std::int32_t SettleSpecial(const ShowdownInput& in, const std::array<Seat, kSeats>& seats,
                           int player1, int player2) {
    const Seat& a = seats[player1];
    const Seat& b = seats[player2];
    if (a.role == ShowdownRole::Absent || b.role == ShowdownRole::Absent) {
        return 0;
    }
    // A mis-set player's dealings are the flat penalty instead.
    if (a.role == ShowdownRole::Busted || b.role == ShowdownRole::Busted) {
        return 0;
    }
    if (a.role != ShowdownRole::Special && b.role != ShowdownRole::Special) {
        return 0;
    }
    if (a.hand != ZANFullCardType::Unknown || b.hand != ZANFullCardType::Unknown) {
        bool win = a.hand > b.hand;
        if (a.hand == b.hand) {
            // Same kind: the greater high-card score wins; a tie loses.
            win =
                ZANUtils::CalcalationScoreFullCard(Collection(in.stages[player1].Mask()), a.hand) >
                ZANUtils::CalcalationScoreFullCard(Collection(in.stages[player2].Mask()), b.hand);
        }
        return win ? a.handPoints : -b.handPoints;
    }
    if (a.arrangement != ZANSpecialType::Unknown || b.arrangement != ZANSpecialType::Unknown) {
        return a.arrangement > b.arrangement ? a.arrangementPoints : -b.arrangementPoints;
    }
    return 0;
}

}  // namespace

ShowdownResult ScoreShowdown(const ShowdownInput& in) {
    ShowdownResult r;
    r.role = Roles(in);

    const ZANScoreCard points;
    std::array<Seat, kSeats> seats{};
    for (int s = 0; s < kSeats; ++s) {
        Seat& seat = seats[s];
        const Stage& stage = in.stages[s];
        seat.role = r.role[s];
        seat.hand = in.fullTypes[s];
        if (s == 0 && seat.hand == ZANFullCardType::Unknown &&
            IsArrangement(in.playerArrangement)) {
            seat.arrangement = in.playerArrangement;
        }
        seat.handPoints = points._GetScoreCardFullType(seat.hand);
        seat.arrangementPoints = points._GetScoreCardFullType(seat.arrangement);
        seat.rowPoints[kRowBack] = points._GetScoreCardStageBack(stage.back);
        seat.rowPoints[kRowMiddle] = points._GetScoreCardStageMiddle(stage.middle);
        seat.rowPoints[kRowFront] = points._GetScoreCardStageFront(stage.front);
    }

    SeatPoints total{};
    auto take = [&](int seat, int from, std::int32_t amount) {
        total[seat] += amount;
        r.between[seat][from] += amount;
    };

    // Special hands and special arrangements.
    for (std::size_t k = 0; k < kSpecialPairs.size(); ++k) {
        const auto [p1, p2] = kSpecialPairs[k];
        const std::int32_t moved = SettleSpecial(in, seats, p1, p2);
        r.special[k] = {p1, p2, moved};
        take(p1, p2, moved);
    }
    r.afterSpecial = total;

    // A mis-set player pays each robot at the table, and compares nothing.
    if (r.role[0] == ShowdownRole::Busted) {
        for (int s = 1; s < kSeats; ++s) {
            if (r.role[s] != ShowdownRole::Absent) {
                r.penalty[s] = kMisSetPoints;
                r.penalty[0] -= kMisSetPoints;
                take(s, 0, kMisSetPoints);
                take(0, s, -kMisSetPoints);
            }
        }
    }
    r.shown = total;

    // Rows: every plain seat against every other plain seat. The side that
    // beats or ties takes its own row's points, the other side pays the
    // winner's; two rows of equal score each beat the other.
    const ZANRules& rules = ZANRules::Instance();
    for (std::size_t k = 0; k < kRevealOrder.size(); ++k) {
        const int row = kRevealOrder[k];
        ShowdownRowStep& step = r.rows[k];
        step.row = row;
        for (int i = 0; i < kSeats; ++i) {
            if (r.role[i] != ShowdownRole::Plain) {
                continue;
            }
            const std::uint64_t mine = RowMask(in.stages[i], row);
            for (int j = 0; j < kSeats; ++j) {
                if (j == i || r.role[j] != ShowdownRole::Plain) {
                    continue;
                }
                std::int32_t moved = 0;
                if (rules.IsBigger(mine, RowMask(in.stages[j], row))) {
                    moved = seats[i].rowPoints[row];
                    ++r.winStage[row][i][j];
                    ++r.win3[i][j];
                } else {
                    moved = -seats[j].rowPoints[row];
                }
                step.added[i] += moved;
                take(i, j, moved);
            }
        }
        step.points = total;
        r.rowResult[row] = step.added[0];
    }

    // Sweeps double what the rows moved between the two seats.
    for (int w = 0; w < kSeats; ++w) {
        for (int l = 0; l < kSeats; ++l) {
            if (l == w || r.win3[w][l] != 3 || r.role[w] != ShowdownRole::Plain ||
                r.role[l] != ShowdownRole::Plain) {
                continue;
            }
            const Seat& winner = seats[w];
            const std::int32_t swept = winner.rowPoints[kRowBack] + winner.rowPoints[kRowMiddle] +
                                       winner.rowPoints[kRowFront];
            r.sweeps[r.sweepCount++] = {w, l, swept};
            take(w, l, swept);
            take(l, w, -swept);
            r.sweepLabel[w] = kLabelSwept;
            r.sweepLabel[l] = kLabelWasSwept;
        }
    }

    r.total = total;
    for (int s = 0; s < kSeats; ++s) {
        r.chips[s] = ChipDelta(in.stake, total[s]);
    }
    return r;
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
