// The all-time totals of the player's folded results.
#include "tests/fuzz/RecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace NUX::TARVIO::fuzz;
    return CheckRecord<Records::StatisticMainPlayer>(data, size);
}
