// The robots' stored win and loss counts.
#include "tests/fuzz/RecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace NUX::TARVIO::fuzz;
    return CheckRecord<Records::StatisticScoreBot>(data, size);
}
