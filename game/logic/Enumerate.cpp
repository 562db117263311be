/*
 * Turns ZANLogic's flush position lists into bit masks, one list per card count, which Flushes
 * walks backwards to build its hands.
 */
#include "game/logic/Enumerate.h"

#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO::Enumerate {

const std::vector<std::uint16_t>& FiveOf(int n) {
    // Position masks of the flush table, built once on first use.
    static const std::array<std::vector<std::uint16_t>, 14> masks = [] {
        std::array<std::vector<std::uint16_t>, 14> table;
        for (const auto& [size, combos] : ZANLogic::_dicFlushGen) {
            for (const auto& combo : combos) {
                std::uint16_t mask = 0;
                for (int pos : combo) {
                    // Positions 0, 1, 2, 3, 4 give 0x1F.
                    mask = static_cast<std::uint16_t>(mask | (1u << pos));
                }
                // Keeps the source order, which sets the visiting order of Flushes; size indexes
                // the table, so it must not exceed 13.
                table[size].push_back(mask);
            }
        }
        return table;
    }();
    static const std::vector<std::uint16_t> none;
    // Any other n gets the shared empty list, keeping the index in bounds.
    return (n >= 5 && n <= 13) ? masks[n] : none;
}

}  // namespace NUX::TARVIO::Enumerate
