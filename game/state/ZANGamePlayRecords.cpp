/*
 * Turns the table's records into compact JSON text and back, accepting from stored text only what
 * passes its checks. Writers fill a StoredJson member by member; most readers go through Parse,
 * which applies the record type's own caps, and then check each member's type, range and shape
 * before a record is handed out. A history list drops a bad entry and keeps the others, while a
 * single record is taken or refused as a whole, except for a saved match's confirmed rows. The
 * long statistics list bypasses Parse and goes through StatisticsText. Readers report their
 * outcome through Tell.
 */
#include "game/state/ZANGamePlayRecords.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Saturating.h"
#include "core/io/StoredRecord.h"
#include "game/state/StatisticsText.h"

namespace NUX::TARVIO {
namespace {

using NUX::CORE::StoredJson;
using Records = ZANGamePlayRecords;

constexpr int kDealSize = 52;
constexpr std::size_t kHandSize = 13;
// The player and three robots; each per-seat list of a history entry must have exactly this
// length.
constexpr std::size_t kSeatCount = 4;

// An integer member that fits T; floats, text and out-of-range numbers do not.
template <class T>
bool ReadInteger(const StoredJson& value, T& out) {
    // Tested first because is_number_integer is also true for unsigned values: read as
    // std::int64_t, 18446744073709551615 would become -1 instead of fitting a std::uint64_t chip
    // count.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        // Compares by value whatever the signedness, so 2147483648 is refused for a 32-bit member
        // rather than wrapping to a negative number.
        if (!std::in_range<T>(v)) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // Negative numbers arrive here; for an unsigned T such as chipWin, -1 is refused.
        if (!std::in_range<T>(v)) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

// A required member: missing and unfit both give false, and out then keeps its old value, since
// ReadInteger writes only on success.
template <class T>
bool ReadMember(const StoredJson& object, const char* name, T& out) {
    const auto it = object.find(name);
    return it != object.end() && ReadInteger(*it, out);
}

// A member added later: absent reads as the value it has; present, it must read.
template <class T>
bool ReadOptional(const StoredJson& object, const char* name, T& out) {
    const auto it = object.find(name);
    // When the member is absent, out keeps the default its struct gave it, for example
    // strongRobots 0; a member present as 1.5 or as text fails the whole entry.
    return it == object.end() || ReadInteger(*it, out);
}

// One unfit item fails the list, and out then holds the items read before it, so a caller must
// discard or clear out after false.
template <class T>
bool ReadList(const StoredJson& object, const char* name, std::vector<T>& out) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_array()) {
        return false;
    }
    out.clear();
    out.reserve(it->size());
    for (const StoredJson& item : *it) {
        T v{};
        if (!ReadInteger(item, v)) {
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Same contract as ReadList, for text items; empty strings are accepted.
bool ReadStrings(const StoredJson& object, const char* name, std::vector<std::string>& out) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_array()) {
        return false;
    }
    out.clear();
    for (const StoredJson& item : *it) {
        if (!item.is_string()) {
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

// 52 distinct indexes from 0 to 51: a whole deck.
bool IsDeal(const std::vector<std::int32_t>& indexes) {
    if (indexes.size() != kDealSize) {
        return false;
    }
    // One bit per card index. With the size fixed at 52, indexes that are in range and never
    // repeat must cover the whole deck.
    std::uint64_t seen = 0;
    for (const std::int32_t i : indexes) {
        // The range test has to come first: shifting by a negative count or by 64 and more is
        // undefined.
        if (!NUX::CORE::Card::ValidIndex(i) || (seen >> i & 1u)) {
            return false;
        }
        seen |= 1ull << i;
    }
    return true;
}

// The player's 13 cards of the deal, each once, in any order.
bool IsPlayersRows(const std::vector<std::int32_t>& rows, const std::vector<std::int32_t>& deal) {
    // The size test on deal guards the indexing below. The deal's values are not checked here, so
    // it must have passed IsDeal first, or the shift by deal[i] could be out of range.
    if (rows.size() != kHandSize || deal.size() < kHandSize) {
        return false;
    }
    // hand marks the first 13 entries of the deal, which are seat 0's cards; seen marks the rows
    // met so far.
    std::uint64_t hand = 0, seen = 0;
    for (std::size_t i = 0; i < kHandSize; ++i) {
        hand |= 1ull << deal[i];
    }
    for (const std::int32_t c : rows) {
        // Thirteen different cards, each in a hand of thirteen, can only be that hand, so no
        // second pass for missing cards is needed.
        if (!NUX::CORE::Card::ValidIndex(c) || (seen >> c & 1u) || !(hand >> c & 1u)) {
            return false;
        }
        seen |= 1ull << c;
    }
    return true;
}

// {"name":[entries...]}, each entry written by write.
template <class T, class Write>
std::string ListText(const char* name, const std::vector<T>& entries, Write write) {
    // Made an array explicitly so that no entries are written as []; a default value would be
    // null, which ListEntries refuses.
    StoredJson list = StoredJson::array();
    for (const T& entry : entries) {
        list.push_back(write(entry));
    }
    StoredJson j;
    j[name] = std::move(list);
    return NUX::CORE::ToStoredText(j);
}

using StoredState = Records::StoredState;

// Tells the caller how the text read, when it asked.
void Tell(StoredState* state, std::string_view text, bool whole) {
    // Empty text counts as Absent even when whole is false, so readers can pass false for any
    // failure without first asking whether there was text.
    if (state != nullptr) {
        *state = text.empty() ? StoredState::Absent
                 : whole      ? StoredState::Whole
                              : StoredState::Damaged;
    }
}

// The record held by text within a record type's caps.
template <class Record>
std::optional<StoredJson> Parse(std::string_view text) {
    return NUX::CORE::FromStoredText(
        text, {.maxBytes = Record::kMaxStoredBytes, .maxValues = Record::kMaxStoredValues});
}

// The entries of {"name":[...]} that read (returns an optional) accepts; none
// when the text is empty, damaged or of another shape. Anything left out
// makes the text damaged.
template <class Record, class T, class Read>
std::vector<T> ListEntries(std::string_view text, const char* name, Read read, StoredState* state) {
    std::vector<T> out;
    const std::optional<StoredJson> root = Parse<Record>(text);
    // The default iterator is only a placeholder: the next condition tests root and its type
    // before comparing, as an iterator may only be compared with one from the same container.
    const auto it = root && root->is_object() ? root->find(name) : StoredJson::const_iterator();
    if (!root || !root->is_object() || it == root->end() || !it->is_array()) {
        Tell(state, text, false);
        return out;
    }
    bool whole = true;
    for (const StoredJson& item : *it) {
        // With three entries of which the second is refused, the result holds the first and third
        // in their order and the state is Damaged.
        if (std::optional<T> entry = read(item)) {
            out.push_back(std::move(*entry));
        } else {
            whole = false;
        }
    }
    Tell(state, text, whole);
    return out;
}

// The member names are shared with ReadHistory. Renaming a required one makes entries already
// stored unreadable; renaming strongRobots would make them read 0.
StoredJson HistoryJson(const Records::History& h) {
    StoredJson j;
    j["indexCard"] = h.indexCard;
    j["indexCardIcon"] = h.indexCardIcon;
    j["indexAvatarPlayer"] = h.indexAvatarPlayer;
    j["namePlayer"] = h.namePlayer;
    j["ticksTime"] = h.ticksTime;
    j["moneyPlayer"] = h.moneyPlayer;
    j["strongRobots"] = h.strongRobots;
    return j;
}

std::optional<Records::History> ReadHistory(const StoredJson& j) {
    Records::History h;
    // ReadList must precede IsDeal, which examines the list just filled.
    if (!j.is_object() || !ReadList(j, "indexCard", h.indexCard) || !IsDeal(h.indexCard) ||
        !ReadMember(j, "indexCardIcon", h.indexCardIcon) ||
        !ReadList(j, "indexAvatarPlayer", h.indexAvatarPlayer) ||
        !ReadStrings(j, "namePlayer", h.namePlayer) || !ReadMember(j, "ticksTime", h.ticksTime) ||
        !ReadList(j, "moneyPlayer", h.moneyPlayer) ||
        !ReadOptional(j, "strongRobots", h.strongRobots)) {
        return std::nullopt;
    }
    // Readers can then index each list by seat 0 to 3; an entry with only three names is refused
    // even if the rest is sound.
    if (h.indexAvatarPlayer.size() != kSeatCount || h.namePlayer.size() != kSeatCount ||
        h.moneyPlayer.size() != kSeatCount) {
        return std::nullopt;
    }
    return h;
}

// Serves the single record only; the list is written by StatisticsText, so a member added here
// does not reach it.
StoredJson StatisticJson(const Records::StatisticMainPlayer& s) {
    StoredJson j;
    j["win"] = s.win;
    j["lose"] = s.lose;
    j["chipWin"] = s.chipWin;
    j["chipLose"] = s.chipLose;
    j["tickTime"] = s.tickTime;
    j["strongRobots"] = s.strongRobots;
    return j;
}

std::optional<Records::StatisticMainPlayer> ReadStatistic(const StoredJson& j) {
    Records::StatisticMainPlayer s;
    if (!j.is_object() || !ReadMember(j, "win", s.win) || !ReadMember(j, "lose", s.lose) ||
        !ReadMember(j, "chipWin", s.chipWin) || !ReadMember(j, "chipLose", s.chipLose) ||
        !ReadMember(j, "tickTime", s.tickTime) ||
        !ReadOptional(j, "strongRobots", s.strongRobots)) {
        return std::nullopt;
    }
    return s;
}

std::int32_t AddCounts(std::int32_t a, std::int32_t b) {
    // Widened before adding, because 32-bit signed overflow is undefined: 2147483647 + 1 is
    // computed exactly and then held at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace

// Leaves moneyBet at 0; the caller must set a positive stake before storing, or FromJson reads the
// text as no saved match.
Records::CardSave::CardSave(const std::vector<NUX::CORE::Card>& cards) {
    indexCard.reserve(cards.size());
    for (const NUX::CORE::Card& card : cards) {
        indexCard.push_back(card.Index());
    }
}

std::string Records::CardSave::ToJson() const {
    StoredJson j;
    j["indexCard"] = indexCard;
    j["moneyBet"] = moneyBet;
    // Left out until confirmed; on reading, the missing member leaves indexConfirmed empty, which
    // is what Confirmed tests.
    if (Confirmed()) {
        j["indexConfirmed"] = indexConfirmed;
    }
    return NUX::CORE::ToStoredText(j);
}

std::optional<Records::CardSave> Records::CardSave::FromJson(std::string_view text,
                                                             StoredState* state) {
    const std::optional<StoredJson> j = Parse<CardSave>(text);
    CardSave save;
    if (!j || !j->is_object() || !ReadList(*j, "indexCard", save.indexCard) ||
        !IsDeal(save.indexCard) || !ReadMember(*j, "moneyBet", save.moneyBet) ||
        save.moneyBet <= 0) {
        Tell(state, text, false);
        return std::nullopt;
    }
    if (!ReadList(*j, "indexConfirmed", save.indexConfirmed) ||
        !IsPlayersRows(save.indexConfirmed, save.indexCard)) {
        // Bad rows do not cost the player the match. The clear is needed because a failed ReadList
        // may leave some items behind, and any item would make Confirmed true.
        save.indexConfirmed.clear();
    }
    Tell(state, text, true);
    return save;
}

std::string Records::ListHistory::ToJson() const {
    return ListText("histories", histories, HistoryJson);
}

Records::ListHistory Records::ListHistory::FromJson(std::string_view text, StoredState* state) {
    return {ListEntries<ListHistory, History>(text, "histories", ReadHistory, state)};
}

Records::StatisticMainPlayer& Records::StatisticMainPlayer::operator+=(
    const StatisticMainPlayer& b) {
    // Each sum stops at its type's limit instead of wrapping. tickTime is untouched, so a caller
    // keeping totals sets it separately.
    win = AddCounts(win, b.win);
    lose = AddCounts(lose, b.lose);
    chipWin = NUX::CORE::SaturatingAddUnsigned(chipWin, b.chipWin);
    chipLose = NUX::CORE::SaturatingAddUnsigned(chipLose, b.chipLose);
    strongRobots = AddCounts(strongRobots, b.strongRobots);
    return *this;
}

std::string Records::StatisticMainPlayer::ToJson() const {
    return NUX::CORE::ToStoredText(StatisticJson(*this));
}

Records::StatisticMainPlayer Records::StatisticMainPlayer::FromJson(std::string_view text,
                                                                    StoredState* state) {
    const std::optional<StoredJson> j = Parse<StatisticMainPlayer>(text);
    std::optional<StatisticMainPlayer> read = j ? ReadStatistic(*j) : std::nullopt;
    Tell(state, text, read.has_value());
    // Unreadable text and a stored record of zeros return equal values; only state tells them
    // apart.
    return read.value_or(StatisticMainPlayer{});
}

std::string Records::ListStatisticMainPlayer::ToJson() const {
    return StatisticsText::Write(statistics);
}

Records::ListStatisticMainPlayer Records::ListStatisticMainPlayer::FromJson(std::string_view text,
                                                                            StoredState* state) {
    // The byte cap is applied here because this path skips Parse; oversized text is turned away
    // before any of it is scanned.
    if (text.empty() || text.size() > kMaxStoredBytes) {
        Tell(state, text, false);
        return {};
    }
    // Starts false, so the text counts as whole only if Read says so.
    bool whole = false;
    ListStatisticMainPlayer list{
        StatisticsText::Read(text, NUX::CORE::kMaxStoredDepth, kMaxStoredValues, &whole)};
    Tell(state, text, whole);
    return list;
}

std::string Records::StatisticScoreBot::ToJson() const {
    StoredJson j;
    j["Win"] = Win;
    j["Lose"] = Lose;
    return NUX::CORE::ToStoredText(j);
}

Records::StatisticScoreBot Records::StatisticScoreBot::FromJson(std::string_view text,
                                                                StoredState* state) {
    const std::optional<StoredJson> j = Parse<StatisticScoreBot>(text);
    std::vector<std::int32_t> win, lose;
    // Exactly ten counts are required on both sides, since the copies below write into fixed
    // arrays and a longer list would run past their end. Reading into temporary vectors first
    // means a bad Lose cannot leave a half-filled record.
    if (!j || !j->is_object() || !ReadList(*j, "Win", win) || !ReadList(*j, "Lose", lose) ||
        win.size() != kIdentities || lose.size() != kIdentities) {
        Tell(state, text, false);
        return {};
    }
    Tell(state, text, true);
    StatisticScoreBot out;
    std::copy(win.begin(), win.end(), out.Win.begin());
    std::copy(lose.begin(), lose.end(), out.Lose.begin());
    return out;
}

}  // namespace NUX::TARVIO
