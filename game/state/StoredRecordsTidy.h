#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/io/IOManager.h"

namespace NUX::TARVIO {

// What a launch does to the stored records before anything reads them:
// damaged text of the saved match, the history, the statistics, their
// totals, the robots' counts or the skill record is kept in a file beside the preferences
// (the store's KeepAside) and replaced by what of it could be read (nothing
// of a damaged deal); a record that cannot be kept is left as it is. Then
// the statistics are folded (MatchRecords::FoldStatistics), which brings a
// list an earlier version let grow back to its bounds. What changed is
// saved.
struct RecordsTidied {
    // Names of the copies kept: the whole file's, if the store moved it
    // aside when it opened, then each damaged record's.
    std::vector<std::string> keptAside;
    bool folded = false;
};
RecordsTidied TidyStoredRecords(NUX::CORE::IOManager& io, std::int64_t now);

// The notice for copies kept aside ("" for none): "Your saved game was
// damaged. A copy was kept as <name>; the game starts from what could be
// read."
std::string DamagedDataNotice(const std::vector<std::string>& keptAside);

}  // namespace NUX::TARVIO
