#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/Showdown.h"

// What the player's point total is made of, line by line, as the breakdown
// box beside the player's rows lists it: the special settlement, the mis-set
// penalty, the three rows and the sweeps, each only when it takes part. The
// lines always add up to the player's total; nothing here scores, it only
// sorts the figures ScoreShowdown made.
namespace NUX::TARVIO {

enum class BreakdownLine { Special, MisSet, Front, Middle, Back, Sweeps };
inline constexpr int kBreakdownLines = 6;

struct BreakdownEntry {
    BreakdownLine line = BreakdownLine::Front;
    std::int32_t points = 0;
};

// The player's lines in the order the showdown reveals them (the order above).
std::vector<BreakdownEntry> PlayerBreakdown(const ShowdownResult& r);

// What a line is called in the box: "Special", "Mis-set", "Front",
// "Middle", "Back", "Sweeps".
std::string BreakdownCaption(BreakdownLine line);

// The row a row line stands for (kRowFront ...), or -1 for the others.
int BreakdownRow(BreakdownLine line);

}  // namespace NUX::TARVIO
