#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/state/ZANGamePlayRecords.h"

// What every stored record's reader must keep, whatever the text: no crash,
// and what it read writes back as whole text that reads the same again.
namespace NUX::TARVIO::fuzz {

using Records = ZANGamePlayRecords;
using State = Records::StoredState;

inline void Require(bool held) {
    if (!held) {
        std::abort();
    }
}

// For records read as a value (a list, the totals, the robots' counts).
template <class Record>
int CheckRecord(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    State state = State::Absent;
    const Record record = Record::FromJson(text, &state);
    Require((state == State::Absent) == text.empty());
    const std::string written = record.ToJson();
    State again = State::Absent;
    const Record reread = Record::FromJson(written, &again);
    Require(again == State::Whole);
    Require(reread.ToJson() == written);
    if (state == State::Whole) {
        Require(Record::FromJson(written).ToJson() == written);
    }
    return 0;
}

}  // namespace NUX::TARVIO::fuzz
