#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/analysis/DealSampler.h"
#include "game/analysis/WorkerPool.h"
#include "game/logic/Showdown.h"
#include "game/logic/Stage.h"

// Hindsight: once a match is settled every card is known, so the best the
// player could have done is found exactly, over every split of the player's
// thirteen cards, against the rows the robots actually played.
namespace NUX::TARVIO::Analysis {

struct HindsightInput {
    // Each seat's thirteen cards.
    Hands hands{};
    // The rows the player played.
    Stage playerRows;
    // The rows robot seat s played, at s - 1 (ignored for a special hand).
    std::array<Stage, kSeats - 1> robotRows{};
    std::array<bool, kSeats - 1> robotPresent{true, true, true};
};

struct HindsightResult {
    // Empty when the input was answered; else why it was refused.
    std::string error;
    // The first split, in split order, with the most points for the player.
    Stage best;
    std::int32_t bestPoints = 0;
    // What the player's own rows scored.
    std::int32_t playerPoints = 0;
    // Splits that score more than the player's own rows.
    int betterSplits = 0;
    // Splits looked at: every one, mis-set ones included (72,072).
    int splits = 0;
};

// Why an input cannot be answered, or nothing.
std::optional<std::string> CheckHindsight(const HindsightInput& input);

// Settles every split of the player's cards (mis-set splits as the mis-set
// rule scores them, special arrangements and a special hand as the table
// scores them) on the pool. The same input gives the same answer whatever
// the pool's size.
HindsightResult FindBestSplit(WorkerPool& pool, const HindsightInput& input);

}  // namespace NUX::TARVIO::Analysis
