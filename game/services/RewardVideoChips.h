#pragma once

#include <cstdint>

namespace NUX::TARVIO {

// What a reward listener does with a video's outcome: a video watched to the
// end gives the player the reward-video chips (200) through the chip manager
// and saves; an unfinished one gives nothing. Returns the chips given.
std::int64_t GrantRewardVideoChips(bool value);

}  // namespace NUX::TARVIO
