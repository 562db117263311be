/*
 * Checks the stored records one by one against a table and then brings the statistics within
 * bounds. Each record is parsed by its own type, and only a damaged one is copied aside and
 * overwritten with its repaired text. The fold comes after the repairs because it reads two of
 * those records again. The writes are held back and go out in one save at the end, which is
 * skipped when nothing changed.
 */
#include "game/state/StoredRecordsTidy.h"

#include <functional>

#include "game/state/MatchRecords.h"
#include "game/state/SkillRecord.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGamePlayRecords.h"

namespace NUX::TARVIO {
namespace {

using Records = ZANGamePlayRecords;
using State = Records::StoredState;
using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

// A stored record: its key, the kind its kept copy is named by, and how its
// text reads (its state) and what it becomes once repaired.
struct RecordKind {
    const char* key;
    const char* kind;
    std::function<std::string(const std::string& text, State* state)> repair;
};

// Repairs by a round trip: what FromJson could read is what ToJson writes, so the unreadable parts
// drop out.
template <class Record>
std::string Rewritten(const std::string& text, State* state) {
    return Record::FromJson(text, state).ToJson();
}

const RecordKind kRecords[] = {
    {Keys::KEY_ZAN_CARD_SAVING, "saved-match",
     [](const std::string& text, State* state) {
         Records::CardSave::FromJson(text, state);
         return std::string();  // a deal that is not whole cannot be replayed
     }},
    {Keys::KEY_ZAN_HISTORY, "history", Rewritten<Records::ListHistory>},
    {Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, "statistics",
     Rewritten<Records::ListStatisticMainPlayer>},
    {Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL, "statistics-totals",
     Rewritten<Records::StatisticMainPlayer>},
    {Keys::KEY_ZAN_STATISTIC_SCORE_BOT, "robot-statistics", Rewritten<Records::StatisticScoreBot>},
    {Keys::KEY_ZAN_SKILL_RECORD, "skill", Rewritten<SkillRecord>},
};

}  // namespace

RecordsTidied TidyStoredRecords(NUX::CORE::IOManager& io, std::int64_t now) {
    RecordsTidied out;
    if (std::string whole = io.Store().KeptAsideOnOpening(); !whole.empty()) {
        out.keptAside.push_back(std::move(whole));
    }
    bool changed = false;
    for (const RecordKind& record : kRecords) {
        if (!io.HasKey(record.key)) {
            continue;  // never written: nothing to read, nothing to add
        }
        const std::string text = io.GetString(record.key, "");
        State state = State::Absent;
        // The repair runs for every stored record because the parse is also what finds the state;
        // for an undamaged one the text is thrown away and the stored text stays untouched.
        std::string repaired = record.repair(text, &state);
        if (state != State::Damaged) {
            continue;
        }
        // The copy must come before the write below, which replaces the only other place the
        // damaged text exists.
        std::string kept = io.Store().KeepAside(record.kind, text);
        if (kept.empty()) {
            continue;  // no copy, no change: it is read defensively as it stands
        }
        out.keptAside.push_back(std::move(kept));
        io.Set(record.key, repaired, false);
        changed = true;
    }

    // Read from the store again, not taken from the loop, so the fold works on the repaired text.
    Records::ListStatisticMainPlayer list = Records::ListStatisticMainPlayer::FromJson(
        io.GetString(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, ""));
    Records::StatisticMainPlayer totals = Records::StatisticMainPlayer::FromJson(
        io.GetString(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL, ""));
    if (MatchRecords::FoldStatistics(list, totals, now)) {
        // Both records are set before the one save: results leave the list as they enter the
        // totals, and saving just one side would lose them or count them twice.
        io.Set(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, list.ToJson(), false);
        io.Set(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL, totals.ToJson(), false);
        out.folded = changed = true;
    }
    if (changed) {
        io.SaveAll();
    }
    return out;
}

std::string DamagedDataNotice(const std::vector<std::string>& keptAside) {
    if (keptAside.empty()) {
        return {};
    }
    std::string names = keptAside.front();
    for (std::size_t i = 1; i < keptAside.size(); ++i) {
        // The last name is joined with "and", the ones between with commas: for three names a, b,
        // c, i = 1 adds ", b" and i = 2 adds " and c".
        names += (i + 1 == keptAside.size() ? " and " : ", ") + keptAside[i];
    }
    const bool one = keptAside.size() == 1;
    return std::string("Your saved game was damaged. ") +
           (one ? "A copy was kept as " : "Copies were kept as ") + names +
           "; the game starts from what could be read.";
}

}  // namespace NUX::TARVIO
