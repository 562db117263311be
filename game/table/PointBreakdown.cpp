/*
 * Splits seat 0's result into labelled lines for the breakdown box, copying figures the showdown
 * has already settled. The player's role picks the lines: a mis-set hand gets its penalty, a plain
 * one its rows and any sweeps, and a special settlement can come before either.
 */
#include "game/table/PointBreakdown.h"

namespace NUX::TARVIO {

std::vector<BreakdownEntry> PlayerBreakdown(const ShowdownResult& r) {
    std::vector<BreakdownEntry> lines;
    const ShowdownRole role = r.role[0];

    // Special hands: the player's own, or one a robot held against plain rows.
    bool special = role == ShowdownRole::Special;
    // A plain or mis-set player still gets the special line if an entry with seat 0 as player1
    // moved points. Entries worth 0 do not bring it up.
    for (const SpecialSettlement& pair : r.special) {
        special = special || (pair.player1 == 0 && pair.points != 0);
    }
    if (special) {
        lines.push_back({BreakdownLine::Special, r.afterSpecial[0]});
    }
    if (role == ShowdownRole::Busted) {
        lines.push_back({BreakdownLine::MisSet, r.penalty[0]});
    }
    // Special and mis-set hands get no row lines.
    if (role == ShowdownRole::Plain) {
        lines.push_back({BreakdownLine::Front, r.rowResult[kRowFront]});
        lines.push_back({BreakdownLine::Middle, r.rowResult[kRowMiddle]});
        lines.push_back({BreakdownLine::Back, r.rowResult[kRowBack]});
        bool swept = false;
        std::int32_t sweeps = 0;
        // Nets the sweeps the player won against those lost: one won for 6 and one lost for 3 give
        // 3. The flag is kept apart from the sum because sweeps that cancel out to 0 still deserve
        // their line. Sweeps between two robots are passed over.
        for (int k = 0; k < r.sweepCount; ++k) {
            const ShowdownSweep& sweep = r.sweeps[k];
            if (sweep.winner == 0) {
                sweeps += sweep.points;
                swept = true;
            } else if (sweep.loser == 0) {
                sweeps -= sweep.points;
                swept = true;
            }
        }
        if (swept) {
            lines.push_back({BreakdownLine::Sweeps, sweeps});
        }
    }
    return lines;
}

std::string BreakdownCaption(BreakdownLine line) {
    switch (line) {
        case BreakdownLine::Special:
            return "Special";
        case BreakdownLine::MisSet:
            return "Mis-set";
        case BreakdownLine::Front:
            return "Front";
        case BreakdownLine::Middle:
            return "Middle";
        case BreakdownLine::Back:
            return "Back";
        case BreakdownLine::Sweeps:
            return "Sweeps";
    }
    return "";
}

int BreakdownRow(BreakdownLine line) {
    switch (line) {
        case BreakdownLine::Front:
            return kRowFront;
        case BreakdownLine::Middle:
            return kRowMiddle;
        case BreakdownLine::Back:
            return kRowBack;
        default:
            return -1;
    }
}

}  // namespace NUX::TARVIO
