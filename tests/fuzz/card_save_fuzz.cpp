// The saved match: a whole deal (with rows that are the player's, if any)
// or none, and a deal read writes back as itself.
#include "tests/fuzz/RecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace NUX::TARVIO::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    State state = State::Absent;
    const auto deal = Records::CardSave::FromJson(text, &state);
    Require(deal.has_value() == (state == State::Whole));
    if (!deal) {
        return 0;
    }
    Require(deal->Count() == 52 && deal->moneyBet > 0);
    const std::string written = deal->ToJson();
    const auto again = Records::CardSave::FromJson(written, &state);
    Require(again && state == State::Whole && again->ToJson() == written);
    Require(again->indexConfirmed == deal->indexConfirmed);
    return 0;
}
