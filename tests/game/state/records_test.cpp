/*
 * Pins the JSON text of the game's stored records and what each reader makes of damaged text. The
 * records differ in how much they give up: a saved deal is accepted or refused as a whole, a list
 * drops only its bad entries, and the robot counts fall back to zeros together. Members added
 * later, such as strongRobots and indexConfirmed, may be missing, so texts written without them
 * still load. Most round trips compare the text or the members after ToJson and FromJson, while
 * the damage cases build the text by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>

#include "game/state/ZANGamePlayRecords.h"

namespace NUX::TARVIO {
namespace {

using Records = ZANGamePlayRecords;
using NUX::CORE::Card;

// The upper end is excluded, so Numbers(0, 52) lists a whole deck and an empty range gives an
// empty string.
std::string Numbers(int from, int to) {  // "from,...,to-1"
    std::string out;
    for (int i = from; i < to; ++i) {
        out += (i == from ? "" : ",") + std::to_string(i);
    }
    return out;
}

// The deck runs downwards from 51, so a save that sorted the cards would not pass for one that
// kept the order of the deal.
std::vector<Card> Deck() {
    std::vector<Card> cards;
    for (int i = 51; i >= 0; --i) {
        cards.emplace_back(i);
    }
    return cards;
}

TEST(CardSaveTest, StoresTheDealInOrderAndReadsItBack) {
    Records::CardSave save(Deck());
    // This stake does not fit in 32 bits, so the round trip below also shows that moneyBet keeps
    // its full width.
    save.moneyBet = 200000000000;
    EXPECT_EQ(save.Count(), 52);
    EXPECT_EQ(save.indexCard.front(), 51);
    EXPECT_EQ(save.indexCard.back(), 0);

    Records::CardSave ascending;
    ascending.indexCard.resize(52);
    std::iota(ascending.indexCard.begin(), ascending.indexCard.end(), 0);
    ascending.moneyBet = 100;
    // The exact text fixes the member names and their order, and shows that an unconfirmed deal
    // writes no indexConfirmed member.
    EXPECT_EQ(ascending.ToJson(), "{\"indexCard\":[" + Numbers(0, 52) + "],\"moneyBet\":100}");

    const auto back = Records::CardSave::FromJson(save.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->indexCard, save.indexCard);
    EXPECT_EQ(back->moneyBet, save.moneyBet);
    EXPECT_EQ(Records::CardSave().Count(), 0);
}

TEST(CardSaveTest, AnythingButAWholeDealIsNoSavedMatch) {
    const std::string deck = Numbers(0, 52);
    // Member order, members the reader does not know and blanks around the object make no
    // difference.
    const std::string valid[] = {
        "{\"indexCard\":[" + deck + "],\"moneyBet\":10}",
        "{\"moneyBet\":10,\"indexCard\":[" + deck + "],\"other\":true}",
        " {\"indexCard\":[" + deck + "],\"moneyBet\":10} ",
    };
    for (const std::string& text : valid) {
        EXPECT_TRUE(Records::CardSave::FromJson(text).has_value()) << text;
    }
    // Most deals here are wrong in one respect only, so each row tests its own check. In the row
    // with 1 twice, for example, the list still has 52 entries, all in range, and only the
    // duplicate gives it away. 4294967296 is 2^32 and would turn into the absent card 0 if it were
    // cut to 32 bits before the range check. The stake 18446744073709551615 is above the signed
    // 64-bit range and must be refused, not wrapped.
    const std::string invalid[] = {
        "",
        "not json",
        "[]",
        "{}",
        "null",
        "{\"indexCard\":[" + deck + "]}",                                  // no stake
        "{\"moneyBet\":10}",                                               // no cards
        "{\"indexCard\":[" + Numbers(0, 51) + "],\"moneyBet\":10}",        // 51 entries
        "{\"indexCard\":[" + deck + ",0],\"moneyBet\":10}",                // 53 entries
        "{\"indexCard\":[" + Numbers(1, 52) + ",52],\"moneyBet\":10}",     // index 52
        "{\"indexCard\":[-1," + Numbers(1, 52) + "],\"moneyBet\":10}",     // index -1
        "{\"indexCard\":[1," + Numbers(1, 52) + "],\"moneyBet\":10}",      // 1 twice
        "{\"indexCard\":[0.0," + Numbers(1, 52) + "],\"moneyBet\":10}",    // not an integer
        "{\"indexCard\":[\"0\"," + Numbers(1, 52) + "],\"moneyBet\":10}",  // text
        "{\"indexCard\":[4294967296," + Numbers(1, 52) + "],\"moneyBet\":10}",
        "{\"indexCard\":[" + deck + "],\"moneyBet\":0}",
        "{\"indexCard\":[" + deck + "],\"moneyBet\":-100}",
        "{\"indexCard\":[" + deck + "],\"moneyBet\":\"100\"}",
        "{\"indexCard\":[" + deck + "],\"moneyBet\":18446744073709551615}",
        "{\"indexCard\":" + deck.substr(0, 10) + ",\"moneyBet\":10}",
        "{\"indexCard\":[" + deck + "],\"moneyBet\":10",  // cut short
    };
    for (const std::string& text : invalid) {
        EXPECT_FALSE(Records::CardSave::FromJson(text).has_value()) << text;
    }
}

TEST(CardSaveTest, ConfirmedRowsAreKeptWhenTheyAreThePlayersThirteenCards) {
    Records::CardSave save(Deck());  // the player holds 51 down to 39
    save.moneyBet = 100;
    // Without confirmed rows the text has no such member at all, so a deal saved before the player
    // confirms keeps the plain two-member shape.
    EXPECT_FALSE(save.Confirmed());
    EXPECT_EQ(save.ToJson().find("indexConfirmed"), std::string::npos) << "as before";
    // The same thirteen cards in the opposite order to the deal. They must come back in this
    // order, since the order says which row a card lies in.
    save.indexConfirmed = {39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
    const auto back = Records::CardSave::FromJson(save.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->Confirmed());
    EXPECT_EQ(back->indexConfirmed, save.indexConfirmed);

    // Rows that are not the player's cards: the deal stays, unconfirmed.
    const std::string deal = "{\"indexCard\":[" + Numbers(0, 52) + "],\"moneyBet\":10";
    // In this deal the player holds 0 to 12, the first thirteen entries. Each tail breaks one
    // rule: the count, no repeats, the player's own cards, the valid range, the type. The rows are
    // optional, so a bad set costs only the confirmation and the match can still be resumed.
    const std::string damaged[] = {
        ",\"indexConfirmed\":[" + Numbers(0, 12) + "]}",     // 12 cards
        ",\"indexConfirmed\":[" + Numbers(0, 12) + ",0]}",   // one twice
        ",\"indexConfirmed\":[" + Numbers(1, 14) + "]}",     // 13 is a robot's
        ",\"indexConfirmed\":[" + Numbers(0, 12) + ",52]}",  // no such card
        ",\"indexConfirmed\":\"all\"}",
        ",\"indexConfirmed\":[]}",
    };
    for (const std::string& tail : damaged) {
        const auto read = Records::CardSave::FromJson(deal + tail);
        ASSERT_TRUE(read.has_value()) << tail;
        EXPECT_FALSE(read->Confirmed()) << tail;
    }
    // Card 12 comes first and 0 to 11 follow: the right set in another order than the deal, which
    // is enough to count as confirmed.
    const auto rows =
        Records::CardSave::FromJson(deal + ",\"indexConfirmed\":[12," + Numbers(0, 12) + "]}");
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->Confirmed());
}

// A complete match with four seats, where the time tells one match from another. The quotes in one
// name exercise JSON escaping, and the last amount is the largest signed 64-bit value, which a
// detour through a double would round.
Records::History Match(std::int64_t when) {
    Records::History h;
    h.indexCard.resize(52);
    std::iota(h.indexCard.begin(), h.indexCard.end(), 0);
    h.indexCardIcon = 1;
    h.indexAvatarPlayer = {3, 1, 7, 4};
    h.namePlayer = {"You", "Lan", "Minh \"M\"", "Hoa"};
    h.ticksTime = when;
    h.moneyPlayer = {1200, 0, -1, 9223372036854775807};
    return h;
}

TEST(ListHistoryTest, StoredShape) {
    Records::ListHistory list;
    EXPECT_EQ(list.ToJson(), "{\"histories\":[]}");
    list.histories.push_back(Match(638000000000000000));
    EXPECT_EQ(list.ToJson(), "{\"histories\":[{\"indexCard\":[" + Numbers(0, 52) +
                                 "],\"indexCardIcon\":1,\"indexAvatarPlayer\":[3,1,7,4],"
                                 "\"namePlayer\":[\"You\",\"Lan\",\"Minh \\\"M\\\"\",\"Hoa\"],"
                                 "\"ticksTime\":638000000000000000,"
                                 "\"moneyPlayer\":[1200,0,-1,9223372036854775807],"
                                 "\"strongRobots\":0}]}");

    list.histories.push_back(Match(5));
    list.histories.back().strongRobots = 1;
    const Records::ListHistory back = Records::ListHistory::FromJson(list.ToJson());
    ASSERT_EQ(back.histories.size(), 2u);
    // Comparing the two texts covers all the members that are written, without a comparison for
    // each field.
    EXPECT_EQ(back.ToJson(), list.ToJson());
    EXPECT_EQ(back.histories[1].strongRobots, 1);

    const Records::History fresh;
    EXPECT_TRUE(fresh.indexCard.empty() && fresh.namePlayer.empty() && fresh.moneyPlayer.empty() &&
                fresh.indexAvatarPlayer.empty());
    EXPECT_EQ(fresh.indexCardIcon, 0);
    EXPECT_EQ(fresh.ticksTime, 0);
}

// A match stored before the robots could be chosen has no strongRobots: it
// was played against the game's robot. One that holds something else there
// is damaged like any other member.
TEST(ListHistoryTest, AnEarlierEntryWasPlayedAgainstTheGamesRobot) {
    std::string text = Records::ListHistory{{Match(1), Match(2)}}.ToJson();
    const std::string member = ",\"strongRobots\":0";
    // Order matters in these two replacements: the first removes the member from match 1, so the
    // second search finds the one in match 2.
    text.replace(text.find(member), member.size(), "");
    text.replace(text.find(member), member.size(), ",\"strongRobots\":\"yes\"");
    Records::StoredState state{};
    const Records::ListHistory back = Records::ListHistory::FromJson(text, &state);
    // Match 1 lacks the member and is kept with 0. Match 2 has text there, so it is dropped and
    // the list as a whole reports Damaged.
    ASSERT_EQ(back.histories.size(), 1u);
    EXPECT_EQ(back.histories[0].ticksTime, 1);
    EXPECT_EQ(back.histories[0].strongRobots, 0);
    EXPECT_EQ(state, Records::StoredState::Damaged);
}

TEST(ListHistoryTest, DamageReadsAsAnEmptyListOrDropsTheEntry) {
    for (const char* text : {"", "garbage", "[]", "{}", "{\"histories\":5}", "{\"histories\":["}) {
        EXPECT_TRUE(Records::ListHistory::FromJson(text).histories.empty()) << text;
    }
    // ToJson writes these two broken matches as they are, so it is the reader that has to check
    // for 52 cards and four seats.
    Records::History shortDeal = Match(2);
    shortDeal.indexCard.pop_back();
    Records::History threeSeats = Match(3);
    threeSeats.namePlayer.pop_back();
    Records::ListHistory list;
    list.histories = {Match(1), shortDeal, threeSeats, Match(4)};
    const Records::ListHistory back = Records::ListHistory::FromJson(list.ToJson());
    // The good matches on either side of the broken ones survive in their old order.
    ASSERT_EQ(back.histories.size(), 2u);
    EXPECT_EQ(back.histories[0].ticksTime, 1);
    EXPECT_EQ(back.histories[1].ticksTime, 4);
}

TEST(StatisticMainPlayerTest, AdditionAddsTheCountsAndKeepsTheTime) {
    Records::StatisticMainPlayer a{1, 0, 500, 0, 77};
    const Records::StatisticMainPlayer b{0, 1, 0, 300, 99};
    a.strongRobots = 1;
    // Adding b twice gives 2 losses and 600 chips lost, while the time stays 77 although b's is
    // later. A caller that wants the newest time has to set it separately.
    a += b;
    a += b;
    EXPECT_EQ(a.strongRobots, 1) << "b was against the game's robot";
    a += Records::StatisticMainPlayer{0, 0, 0, 0, 5, 1};
    EXPECT_EQ(a.strongRobots, 2);
    EXPECT_EQ(a.win, 1);
    EXPECT_EQ(a.lose, 2);
    EXPECT_EQ(a.chipWin, 500u);
    EXPECT_EQ(a.chipLose, 600u);
    EXPECT_EQ(a.tickTime, 77);

    Records::StatisticMainPlayer big{std::numeric_limits<std::int32_t>::max(), 0,
                                     std::numeric_limits<std::uint64_t>::max() - 1, 0, 0};
    // Sums stop at the limit of their type. Unsigned wrapping would turn 2^64 - 2 plus 5 into 3,
    // so a long record would suddenly look almost empty.
    big += Records::StatisticMainPlayer{1, 0, 5, 0, 0};
    EXPECT_EQ(big.win, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(big.chipWin, std::numeric_limits<std::uint64_t>::max());
}

TEST(ListStatisticMainPlayerTest, StoredShapeAndDamage) {
    Records::ListStatisticMainPlayer list;
    // Chips use the full unsigned 64-bit range, while the time is signed and may be negative. The
    // second entry leaves strongRobots out, so it takes its default of 0.
    list.statistics = {{1, 0, 1200, 0, 10, 1}, {0, 1, 0, 18446744073709551615u, -3}};
    EXPECT_EQ(list.ToJson(),
              "{\"statistics\":[{\"win\":1,\"lose\":0,\"chipWin\":1200,\"chipLose\":0,"
              "\"tickTime\":10,\"strongRobots\":1},{\"win\":0,\"lose\":1,\"chipWin\":0,"
              "\"chipLose\":18446744073709551615,\"tickTime\":-3,\"strongRobots\":0}]}");
    const auto back = Records::ListStatisticMainPlayer::FromJson(list.ToJson());
    EXPECT_EQ(back.ToJson(), list.ToJson());
    // The list of a version before the robots could be chosen: every match
    // against the game's robot, and the text whole.
    Records::StoredState state{};
    const auto earlier = Records::ListStatisticMainPlayer::FromJson(
        "{\"statistics\":[{\"win\":1,\"lose\":0,\"chipWin\":5,\"chipLose\":0,\"tickTime\":1}]}",
        &state);
    ASSERT_EQ(earlier.statistics.size(), 1u);
    EXPECT_EQ(earlier.statistics[0].strongRobots, 0);
    EXPECT_EQ(state, Records::StoredState::Whole);
    const auto totals = Records::StatisticMainPlayer::FromJson(
        "{\"win\":3,\"lose\":1,\"chipWin\":5,\"chipLose\":2,\"tickTime\":1}", &state);
    EXPECT_EQ(totals.win, 3);
    EXPECT_EQ(state, Records::StoredState::Whole);

    for (const char* text : {"", "{", "[1,2]", "{\"statistics\":{}}"}) {
        EXPECT_TRUE(Records::ListStatisticMainPlayer::FromJson(text).statistics.empty()) << text;
    }
    // Four entries, of which only the third is good. The first has negative chips, the second has
    // no tickTime, and the last has a list where strongRobots should be a number. A missing
    // strongRobots is accepted, but one of the wrong type is not.
    const auto partial = Records::ListStatisticMainPlayer::FromJson(
        "{\"statistics\":[{\"win\":1,\"lose\":0,\"chipWin\":-5,\"chipLose\":0,\"tickTime\":1},"
        "{\"win\":1,\"lose\":0,\"chipWin\":5,\"chipLose\":0},"
        "{\"win\":0,\"lose\":1,\"chipWin\":0,\"chipLose\":7,\"tickTime\":2},"
        "{\"win\":0,\"lose\":1,\"chipWin\":0,\"chipLose\":9,\"tickTime\":3,"
        "\"strongRobots\":[1]}]}");
    ASSERT_EQ(partial.statistics.size(), 1u);
    EXPECT_EQ(partial.statistics[0].chipLose, 7u);
}

TEST(StatisticScoreBotTest, TenCountsEach) {
    Records::StatisticScoreBot bots;
    // A new record writes ten zeros for each array, so the stored arrays have a fixed length from
    // the start.
    EXPECT_EQ(bots.ToJson(), "{\"Win\":[0,0,0,0,0,0,0,0,0,0],\"Lose\":[0,0,0,0,0,0,0,0,0,0]}");
    bots.Win[3] = 4;
    bots.Lose[9] = 2;
    const Records::StatisticScoreBot back = Records::StatisticScoreBot::FromJson(bots.ToJson());
    EXPECT_EQ(back.Win, bots.Win);
    EXPECT_EQ(back.Lose, bots.Lose);

    // Both arrays must be good or neither is used. In the last two texts Win is complete, yet it
    // still reads as zeros because Lose is missing or holds text. Keeping one half would leave
    // wins and losses that do not belong together.
    for (const char* text :
         {"", "x", "{\"Win\":[1,2,3,4,5,6,7,8,9],\"Lose\":[0,0,0,0,0,0,0,0,0,0]}",
          "{\"Win\":[1,1,1,1,1,1,1,1,1,1]}",
          "{\"Win\":[1,1,1,1,1,1,1,1,1,1],\"Lose\":[0,0,0,0,0,0,0,0,0,\"a\"]}"}) {
        const Records::StatisticScoreBot damaged = Records::StatisticScoreBot::FromJson(text);
        EXPECT_EQ(damaged.Win, Records::StatisticScoreBot().Win) << text;
        EXPECT_EQ(damaged.Lose, Records::StatisticScoreBot().Lose) << text;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
