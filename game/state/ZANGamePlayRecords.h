#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Card.h"

namespace NUX::TARVIO {

// The table's stored records: the saved match, the history of finished
// matches, the player's results and the robots' win and loss counts. Plain
// data, stored as compact JSON whose members are the fields, in declaration
// order. They sit apart from the table scene so that the menu reads them
// without it; ZANGamePlay derives from this struct, so ZANGamePlay::CardSave
// and the others name them there.
//
// Reading is defensive: a saved match that is not exactly a deal reads as none,
// and damaged history or statistics text reads as a new, empty record. Each
// record has a size cap fitting its largest honest form and a cap on the JSON
// values inside it; text over either is damaged, whatever it holds. A reader
// given `state` learns whether the text was whole, absent or damaged (some or
// all of it could not be used), so that damaged text is kept before it is
// written over.
struct ZANGamePlayRecords {
    enum class StoredState { Absent, Whole, Damaged };

    // The saved match: the 52 cards in deal order (seat s got entries 13s to
    // 13s + 12), the stake it was dealt at, and, once the player confirmed
    // them with "done", the player's rows (the card at each panel position:
    // 0-4 back, 5-9 middle, 10-12 front), so that the match is settled as
    // confirmed.
    struct CardSave {
        CardSave() = default;
        // indexCard = the cards' indexes, in list order.
        explicit CardSave(const std::vector<NUX::CORE::Card>& cards);

        int Count() const { return static_cast<int>(indexCard.size()); }

        bool Confirmed() const { return !indexConfirmed.empty(); }

        // {"indexCard":[...],"moneyBet":...}, then "indexConfirmed":[...]
        // once confirmed.
        std::string ToJson() const;
        // The saved deal, or nullopt ("no saved match") unless text holds 52
        // distinct card indexes from 0 to 51 and a positive stake. Confirmed
        // rows that are not the player's 13 cards read as none (the player
        // arranges again).
        static std::optional<CardSave> FromJson(std::string_view text,
                                                StoredState* state = nullptr);

        // A whole deal with its confirmed rows takes some 250 bytes and 80 values.
        static constexpr std::size_t kMaxStoredBytes = 4096;
        static constexpr std::size_t kMaxStoredValues = 512;

        std::vector<std::int32_t> indexCard;
        std::int64_t moneyBet = 0;
        std::vector<std::int32_t> indexConfirmed;  // empty until confirmed
    };

    // One finished match.
    struct History {
        // The player's 13 cards in panel order, then robots 1 to 3, each as back,
        // middle and front row in display order.
        std::vector<std::int32_t> indexCard;
        std::int32_t indexCardIcon = 0;               // card-face set: 0 classic, 1 big
        std::vector<std::int32_t> indexAvatarPlayer;  // seats 0-3
        std::vector<std::string> namePlayer;          // seats 0-3, as shown
        std::int64_t ticksTime = 0;                   // settled at (ticks, local time)
        std::vector<std::int64_t> moneyPlayer;        // balances after the match
        // 1 when the robots arranged with the strong robot, 0 the game's
        // robot (entries written before there was a choice hold no such member).
        std::int32_t strongRobots = 0;
    };

    // The last matches, newest first.
    struct ListHistory {
        // {"histories":[{...},...]}
        std::string ToJson() const;
        // Empty or damaged text gives an empty list; an entry that is not a
        // whole match (52 distinct cards, four seats) is left out.
        static ListHistory FromJson(std::string_view text, StoredState* state = nullptr);

        // Fifteen matches take some 7 KiB and 1,100 values; the cap leaves
        // room for long names.
        static constexpr std::size_t kMaxStoredBytes = 64 << 10;
        static constexpr std::size_t kMaxStoredValues = 4096;

        std::vector<History> histories;
    };

    // The player's result of one match.
    struct StatisticMainPlayer {
        // Adds the counts of b (not its time) into this one; stops at the limits.
        StatisticMainPlayer& operator+=(const StatisticMainPlayer& b);

        std::int32_t win = 0;        // 1 when the chip result was positive
        std::int32_t lose = 0;       // 1 when it was negative
        std::uint64_t chipWin = 0;   // the positive result
        std::uint64_t chipLose = 0;  // the absolute value of a negative result
        std::int64_t tickTime = 0;   // settled at (ticks, local time)
        // Matches against the strong robot (one result: 1 or 0); entries
        // written before there was a choice hold no such member and read 0.
        std::int32_t strongRobots = 0;

        // One result as its own record: the all-time totals of the matches
        // folded out of the list are kept so, tickTime the newest of them.
        // {"win":..,"lose":..,"chipWin":..,"chipLose":..,"tickTime":..,"strongRobots":..}
        std::string ToJson() const;
        // Empty or damaged text gives zeros.
        static StatisticMainPlayer FromJson(std::string_view text, StoredState* state = nullptr);

        static constexpr std::size_t kMaxStoredBytes = 1024;
        static constexpr std::size_t kMaxStoredValues = 16;
    };

    // One result per settled match, newest first.
    struct ListStatisticMainPlayer {
        // {"statistics":[{"win":..,"lose":..,"chipWin":..,"chipLose":..,"tickTime":..,
        //   "strongRobots":..},...]}
        std::string ToJson() const;
        // Empty or damaged text gives an empty list; damaged entries are left out.
        static ListStatisticMainPlayer FromJson(std::string_view text,
                                                StoredState* state = nullptr);

        // The list keeps what the boards show, the last 30 days, and at most
        // this many results whatever the clock does (MatchRecords folds the
        // rest into the totals): some 0.9 MB at most.
        static constexpr std::size_t kMaxEntries = 10000;
        // Earlier versions kept every match, up to the preferences file's
        // 32 MiB; such a list is read (without a JSON tree) and folded. A
        // result takes some 60 bytes and six values.
        static constexpr std::size_t kMaxStoredBytes = 32u << 20;
        static constexpr std::size_t kMaxStoredValues = kMaxStoredBytes / 8;

        std::vector<StatisticMainPlayer> statistics;
    };

    // Matches won and lost by each robot identity (name and avatar index 0-9).
    struct StatisticScoreBot {
        static constexpr int kIdentities = 10;

        // {"Win":[10 numbers],"Lose":[10 numbers]}
        std::string ToJson() const;
        // Empty or damaged text (not ten counts each) gives all zeros.
        static StatisticScoreBot FromJson(std::string_view text, StoredState* state = nullptr);

        static constexpr std::size_t kMaxStoredBytes = 1024;
        static constexpr std::size_t kMaxStoredValues = 64;

        std::array<std::int32_t, kIdentities> Win{};
        std::array<std::int32_t, kIdentities> Lose{};
    };
};

}  // namespace NUX::TARVIO
