// The stored history: read whole, damaged or not at all, never a crash.
#include "tests/fuzz/RecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace NUX::TARVIO::fuzz;
    return CheckRecord<Records::ListHistory>(data, size);
}
