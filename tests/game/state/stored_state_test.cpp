// Every stored record tells whole text from absent and from damaged text:
// malformed, of another shape, an entry that is not one, or over the
// record's own caps (bytes, and the values inside it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/io/IOManager.h"
#include "game/state/StoredRecordsTidy.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGamePlayRecords.h"
#include "tests/core/io/FakePreferencesStore.h"

namespace NUX::TARVIO {
namespace {

using Records = ZANGamePlayRecords;
using State = Records::StoredState;

std::string Numbers(int count) {  // "0,1,...,count-1"
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += (i == 0 ? "" : ",") + std::to_string(i);
    }
    return out;
}

// These constants are built when the program starts, in the order written here. Tests cut, pad or
// join them, so each damaged text begins as a whole one.
const std::string kDeal = "{\"indexCard\":[" + Numbers(52) + "],\"moneyBet\":10}";
// Has no strongRobots member and must still read as Whole, since that member is optional.
const std::string kMatch = "{\"indexCard\":[" + Numbers(52) +
                           "],\"indexCardIcon\":1,\"indexAvatarPlayer\":[0,1,2,3],"
                           "\"namePlayer\":[\"You\",\"A\",\"B\",\"C\"],\"ticksTime\":5,"
                           "\"moneyPlayer\":[1,2,3,4]}";
const std::string kResult = "{\"win\":1,\"lose\":0,\"chipWin\":5,\"chipLose\":0,\"tickTime\":9}";

// Repeats one entry count times inside the list object. Passing another entry puts a single broken
// result into an otherwise whole text.
std::string Statistics(int count, const std::string& entry = kResult) {
    std::string out = "{\"statistics\":[";
    for (int i = 0; i < count; ++i) {
        out += (i == 0 ? "" : ",") + entry;
    }
    return out + "]}";
}

// The reader is stored as a function from text to state, which lets records of different types
// share one table.
struct Case {
    const char* name;
    std::function<State(const std::string&)> read;
    std::string text;
    State state;
};

// Wraps a record type's FromJson and keeps only the state it reports. The state starts as Whole,
// so an expected Absent or Damaged can come only from the reader.
template <class Record>
std::function<State(const std::string&)> Reader() {
    return [](const std::string& text) {
        State state = State::Whole;
        Record::FromJson(text, &state);
        return state;
    };
}

TEST(StoredStateTest, WholeAbsentOrDamaged) {
    const auto deal = Reader<Records::CardSave>();
    const auto history = Reader<Records::ListHistory>();
    const auto list = Reader<Records::ListStatisticMainPlayer>();
    const auto totals = Reader<Records::StatisticMainPlayer>();
    const auto bots = Reader<Records::StatisticScoreBot>();
    // Blanks after a JSON value are allowed, so a deal with this padding is wrong only in its
    // size.
    const std::string padding(Records::CardSave::kMaxStoredBytes, ' ');
    // Empty text means Absent, while an empty list is Whole: nothing stored is not the same as a
    // stored list with no entries. The size and value caps are tested with text that is otherwise
    // well formed, so only the cap can refuse it. The row of too many values fills the allowance
    // with numbers alone, and the match beside them takes it over. The 60000 results come to about
    // 3.4 million bytes, so the cap for that list has to leave room for them.
    const Case cases[] = {
        {"deal", deal, kDeal, State::Whole},
        {"no deal", deal, "", State::Absent},
        {"torn deal", deal, kDeal.substr(0, 40), State::Damaged},
        {"deal of 51 cards", deal, "{\"indexCard\":[" + Numbers(51) + "],\"moneyBet\":10}",
         State::Damaged},
        {"deal over its size", deal, kDeal + padding, State::Damaged},
        {"history", history, "{\"histories\":[" + kMatch + "," + kMatch + "]}", State::Whole},
        {"empty history", history, "{\"histories\":[]}", State::Whole},
        {"no history", history, "", State::Absent},
        {"history with a broken match", history, "{\"histories\":[" + kMatch + ",{\"x\":1}]}",
         State::Damaged},
        {"history that is a list", history, "[" + kMatch + "]", State::Damaged},
        // One name as long as a whole history may be: one JSON string, one value.
        {"history over its size", history,
         "{\"histories\":[" + kMatch + "],\"n\":\"" +
             std::string(Records::ListHistory::kMaxStoredBytes, 'a') + "\"}",
         State::Damaged},
        {"history of too many values", history,
         "{\"histories\":[" + kMatch + "],\"n\":[" +
             Numbers(static_cast<int>(Records::ListHistory::kMaxStoredValues)) + "]}",
         State::Damaged},
        {"results", list, Statistics(3), State::Whole},
        {"no results", list, "", State::Absent},
        // Earlier versions kept every match: a long list is read, to be folded.
        {"results of an earlier version", list, Statistics(60000), State::Whole},
        {"a result with a fraction", list,
         Statistics(2) + "," +
             Statistics(1,
                        "{\"win\":1.5,\"lose\":0,\"chipWin\":5,"
                        "\"chipLose\":0,\"tickTime\":9}"),
         State::Damaged},
        {"a result short of a member", list,
         Statistics(1, "{\"win\":1,\"lose\":0,\"chipWin\":5,\"chipLose\":0}"), State::Damaged},
        {"a result that is a number", list, "{\"statistics\":[" + kResult + ",7]}", State::Damaged},
        {"a member that is a list", list,
         Statistics(1, "{\"win\":[1],\"lose\":0,\"chipWin\":5,\"chipLose\":0,\"tickTime\":9}"),
         State::Damaged},
        {"results cut short", list, Statistics(4).substr(0, 200), State::Damaged},
        {"results nested too deeply", list,
         Statistics(1,
                    "{\"win\":1,\"lose\":0,\"chipWin\":5,\"chipLose\":0,\"tickTime\":9,"
                    "\"x\":[[[[[[[1]]]]]]]}"),
         State::Damaged},
        {"results that are no list", list, "{\"statistics\":{}}", State::Damaged},
        {"results beside other members", list,
         "{\"v\":{\"a\":[1]},\"statistics\":[" + kResult + "],\"w\":2}", State::Whole},
        {"totals", totals, kResult, State::Whole},
        {"no totals", totals, "", State::Absent},
        {"totals over their size", totals,
         "{\"win\":1,\"lose\":0,\"chipWin\":5,\"chipLose\":0,\"tickTime\":9,\"n\":\"" +
             std::string(Records::StatisticMainPlayer::kMaxStoredBytes, 'a') + "\"}",
         State::Damaged},
        {"robots", bots, "{\"Win\":[" + Numbers(10) + "],\"Lose\":[" + Numbers(10) + "]}",
         State::Whole},
        {"robots of nine", bots, "{\"Win\":[" + Numbers(9) + "],\"Lose\":[" + Numbers(10) + "]}",
         State::Damaged},
    };
    for (const Case& c : cases) {
        // The name goes into the message because the rows share this one line, and a failure would
        // not otherwise tell which text it was.
        EXPECT_EQ(c.read(c.text), c.state) << c.name;
    }
}

// What a damaged list holds is still read: the good entries before and
// after a broken one, those before the point where the text was cut.
TEST(StoredStateTest, DamagedResultsKeepWhatCanBeRead) {
    State state = State::Whole;
    // The broken entry stands between two good ones, so a reader that stopped at the first error
    // would return one result instead of two.
    const auto mixed = Records::ListStatisticMainPlayer::FromJson(
        "{\"statistics\":[" + kResult + ",{\"win\":\"x\"}," + kResult + "]}", &state);
    EXPECT_EQ(state, State::Damaged);
    EXPECT_EQ(mixed.statistics.size(), 2u);
    const std::string whole = Statistics(5);
    // The text is 301 bytes long, so the cut falls at 150. The opening takes 15 bytes and each
    // entry 56, plus a comma between entries. The second entry therefore ends at byte 128 and the
    // third is cut off, which leaves two results.
    const auto cut =
        Records::ListStatisticMainPlayer::FromJson(whole.substr(0, whole.size() / 2), &state);
    EXPECT_EQ(state, State::Damaged);
    EXPECT_EQ(cut.statistics.size(), 2u);
    EXPECT_EQ(cut.statistics[1].tickTime, 9);
}

// A store that keeps damaged records aside, or cannot.
class KeepingStore : public CORE::testing::FakePreferencesStore {
  public:
    // Returns the name of the copy, or an empty string when none could be made. The caller has to
    // check for that before it overwrites the record, because the damaged text would otherwise be
    // lost.
    std::string KeepAside(const std::string& kind, const std::string& text) override {
        if (!canKeep) {
            return {};
        }
        kept.emplace_back(kind, text);
        return "copy-of-" + kind;
    }
    bool canKeep = true;
    std::vector<std::pair<std::string, std::string>> kept;
};

TEST(StoredRecordsTidyTest, ADamagedRecordIsReplacedOnlyOnceItsCopyIsKept) {
    using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
    const std::string torn = kDeal.substr(0, 60);
    // Each pass gets its own store, so the copies and the save count of the first pass cannot leak
    // into the second.
    for (const bool canKeep : {true, false}) {
        KeepingStore store;
        store.canKeep = canKeep;
        CORE::IOManager io(store);
        // The last argument is false, and these calls do not add to the store's save count. The
        // counts checked below therefore come from the tidying alone.
        io.Set(Keys::KEY_ZAN_CARD_SAVING, torn, false);
        // A whole record beside the torn one. It must be left alone, which is why exactly one copy
        // is expected.
        io.Set(Keys::KEY_ZAN_HISTORY, "{\"histories\":[]}", false);
        const RecordsTidied tidied = TidyStoredRecords(io, 0);
        if (canKeep) {
            EXPECT_EQ(tidied.keptAside, std::vector<std::string>{"copy-of-saved-match"});
            EXPECT_EQ(store.kept.front().second, torn);
            // The fallback "x" tells a stored empty string from a missing key: the record is
            // emptied, not removed. Empty text then reads as Absent, so the next start finds no
            // damage.
            EXPECT_EQ(io.GetString(Keys::KEY_ZAN_CARD_SAVING, "x"), "") << "no deal to replay";
            EXPECT_EQ(store.saves, 1);
        } else {
            EXPECT_TRUE(tidied.keptAside.empty());
            // Without a copy the torn text is the only one left, so it has to stay in place for a
            // later attempt.
            EXPECT_EQ(io.GetString(Keys::KEY_ZAN_CARD_SAVING, ""), torn) << "kept as it stands";
            EXPECT_EQ(store.saves, 0) << "nothing changed, nothing written";
        }
    }
}

}  // namespace
}  // namespace NUX::TARVIO
