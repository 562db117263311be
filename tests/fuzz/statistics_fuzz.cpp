// The player's results, read without a JSON tree: besides the round trip,
// a list read whole must hold exactly what a tree reader finds in it.
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "core/io/StoredRecord.h"
#include "tests/fuzz/RecordFuzz.h"

namespace {

using NUX::TARVIO::fuzz::Records;

// Reads one whole number from an entry. It returns false when the member is missing, is not an
// integer (1.0 is a float here) or does not fit T. On a number that does not fit, out is still
// written: with a 32-bit unsigned T, 4294967296 leaves 0 there and returns false.
template <class T>
bool Member(const NUX::CORE::StoredJson& entry, const char* name, T& out) {
    const auto it = entry.find(name);
    if (it == entry.end() || !(it->is_number_integer() || it->is_number_unsigned())) {
        return false;
    }
    // Unsigned numbers go first because nlohmann's is_number_integer is true for them too, and
    // those above the int64 maximum would not survive the signed path.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        out = static_cast<T>(v);
        return std::in_range<T>(v);
    }
    const auto v = it->get<std::int64_t>();
    out = static_cast<T>(v);
    return std::in_range<T>(v);
}

// The entries as a tree reader takes them; false when any is not a result.
bool TreeEntries(std::string_view text, std::vector<Records::StatisticMainPlayer>* out) {
    const auto root = NUX::CORE::FromStoredText(text);
    // The order matters: contains guards the lookup, since operator[] on a const object needs the
    // key to exist.
    if (!root || !root->is_object() || !root->contains("statistics") ||
        !(*root)["statistics"].is_array()) {
        return false;
    }
    for (const auto& entry : (*root)["statistics"]) {
        Records::StatisticMainPlayer s;
        // One bad entry fails the whole list, and out then keeps the entries before it. Other
        // members are ignored.
        if (!entry.is_object() || !Member(entry, "win", s.win) || !Member(entry, "lose", s.lose) ||
            !Member(entry, "chipWin", s.chipWin) || !Member(entry, "chipLose", s.chipLose) ||
            !Member(entry, "tickTime", s.tickTime)) {
            return false;
        }
        out->push_back(s);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace NUX::TARVIO::fuzz;
    CheckRecord<Records::ListStatisticMainPlayer>(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    State state = State::Absent;
    const auto list = Records::ListStatisticMainPlayer::FromJson(text, &state);
    // A list that is absent or damaged has only the round trip above to pass; the tree comparison
    // is for whole ones.
    if (state != State::Whole) {
        return 0;
    }
    std::vector<Records::StatisticMainPlayer> tree;
    Require(TreeEntries(text, &tree));
    // Equal sizes make the shared index below valid, and show that neither reader dropped or added
    // an entry.
    Require(tree.size() == list.statistics.size());
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const auto& a = tree[i];
        const auto& b = list.statistics[i];
        Require(a.win == b.win && a.lose == b.lose && a.chipWin == b.chipWin &&
                a.chipLose == b.chipLose && a.tickTime == b.tickTime);
    }
    return 0;
}
