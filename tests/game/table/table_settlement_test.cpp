// What a settled match leaves in the store: written together, and exactly the
// figures of the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/io/StoredNumber.h"
#include "game/logic/ZANRules.h"
#include "game/logic/ZANScoreCard.h"
#include "game/state/MatchRecords.h"
#include "game/state/SkillRecord.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

using Records = ZANGamePlayRecords;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// A store that remembers what every save made durable, and can start failing.
class RecordingStore : public engine::MemoryPreferences {
  public:
    std::vector<engine::PreferenceMap> saves;  // the durable state after each save
    int failFrom = -1;                         // saves from this one on fail

    bool Save() override {
        if (failFrom >= 0 && static_cast<int>(saves.size()) >= failFrom) {
            saves.push_back(saves.empty() ? engine::PreferenceMap{} : saves.back());
            return false;
        }
        saves.push_back(values_);
        return true;
    }
};

// Reads stored values of a durable state through the game's scrambled names.
struct Durable {
    explicit Durable(const engine::PreferenceMap& values) : store(values), io(store) {}
    std::int64_t Chips(int seat) {
        return CORE::ParseStoredInt64(io.GetString(ZANChipManager::ChipKey(seat), ""));
    }
    int Playing() { return io.GetInt(ZANConfig::KEY_ZAN_SAVE_DATA::KEY_ZAN_PLAYING, 0); }
    engine::MemoryPreferences store;
    CORE::IOManager io;
};

class SettlementTest : public TableFixture {
  protected:
    void SetUp() override { Boot(false, 0x7AB1E, &store_); }

    std::array<std::int64_t, 4> Balances() {
        std::array<std::int64_t, 4> b{};
        for (int s = 0; s < 4; ++s) {
            b[static_cast<std::size_t>(s)] = ZANChipManager::_GetChipPlayer(s);
        }
        return b;
    }
    void PlayToSettlement() {
        UntilArranging();
        Confirm();
        // Up to the last frame before the chips move.
        ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("WinLoseText0"); }, 900));
    }

    RecordingStore store_;
};

TEST_F(SettlementTest, TheSettlementIsOneSaveThatNeverLeavesNewBalancesBesideAMatchToPay) {
    ChooseTable(100);
    LoadTable();
    PlayToSettlement();
    const auto before = Balances();
    const std::size_t savesBefore = store_.saves.size();
    UntilSettled();
    const auto after = Balances();
    ASSERT_NE(before, after);
    // Exactly one save between the old balances and the new ones.
    EXPECT_EQ(store_.saves.size(), savesBefore + 1);
    for (const engine::PreferenceMap& state : store_.saves) {
        Durable d(state);
        bool anyNew = false;
        for (int s = 0; s < 4; ++s) {
            anyNew |= d.Chips(s) == after[static_cast<std::size_t>(s)] &&
                      after[static_cast<std::size_t>(s)] != before[static_cast<std::size_t>(s)];
        }
        EXPECT_FALSE(anyNew && d.Playing() == 1);
    }
    Durable last(store_.saves.back());
    EXPECT_EQ(last.Playing(), 0);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(last.Chips(s), after[static_cast<std::size_t>(s)]) << s;
    }
    // The skill record joins the same save: absent before it, one match after.
    const auto skill = [](Durable& d) {
        return SkillRecord::FromJson(d.io.GetString(Keys::KEY_ZAN_SKILL_RECORD, "")).matches;
    };
    Durable beforeLast(store_.saves[savesBefore - 1]);
    EXPECT_EQ(skill(beforeLast), 0);
    EXPECT_EQ(skill(last), 1);
}

TEST_F(SettlementTest, AFailingStoreKeepsTheMatchToPlayAgainWithTheOldBalances) {
    ChooseTable(100);
    LoadTable();
    PlayToSettlement();
    const auto before = Balances();
    store_.failFrom = static_cast<int>(store_.saves.size());  // the settlement's save fails
    UntilSettled();
    // A crash now: the next launch finds the old balances and the match to play.
    Durable durable(store_.saves.back());
    EXPECT_EQ(durable.Playing(), 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(durable.Chips(s), before[static_cast<std::size_t>(s)]) << s;
    }
}

// A match routine that fails at any step stops the table with the notice and
// leads back to the menu; what is stored, in memory and on disk, is the match
// still to play, never part of its settlement. A step after "done" keeps the
// confirmed rows, so the match comes back straight to its showdown.
class FailingStep : public SettlementTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override {
        ZANGamePlay::stepHookForTest = nullptr;
        SettlementTest::TearDown();
    }
};

TEST_P(FailingStep, StopsWithTheNoticeAndKeepsTheMatchToPlay) {
    const std::string failing = GetParam();
    ChooseTable(100);
    LoadTable();
    const auto before = Balances();
    const std::string deal = manager_->_GetCardSaving();
    int reached = 0;
    ZANGamePlay::stepHookForTest = [&](std::string_view step) {
        if (step == failing) {
            ++reached;
            throw std::runtime_error("injected at " + failing);
        }
    };
    ASSERT_TRUE(h().AdvanceUntil(
        [this] { return IsShown("TableNotice") || IsShown("GroupCardPanel"); }, 900));
    if (!IsShown("TableNotice")) {
        h().AdvanceSeconds(0.5);
        if (!IsShown("TableNotice")) {
            Confirm();
        }
    }
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("TableNotice"); }, 900));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(table_->notice->message->text, "Something went wrong. Your match is saved.");
    h().AdvanceSeconds(2);
    EXPECT_FALSE(IsShown("ContinueButton"));
    EXPECT_EQ(app().activeScene(), "GamePlay") << "until the notice is closed";

    // In memory and on disk alike: the old balances, no record, the deal to play.
    EXPECT_EQ(Balances(), before);
    EXPECT_EQ(manager_->_GetPlaying(), 1);
    EXPECT_EQ(manager_->GetHisToryGame(), "");
    const auto saved = Records::CardSave::FromJson(manager_->_GetCardSaving());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->indexCard, Records::CardSave::FromJson(deal)->indexCard);
    Durable durable(store_.saves.back());
    EXPECT_EQ(durable.Playing(), 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(durable.Chips(s), before[static_cast<std::size_t>(s)]) << s;
    }

    ASSERT_TRUE(h().Click("TableNoticeOk"));
    h().Advance(2);
    ASSERT_EQ(app().activeScene(), "Menu");

    // The next visit settles the match once.
    ZANGamePlay::stepHookForTest = nullptr;
    LoadTable();
    ASSERT_TRUE(h().AdvanceUntil(
        [this] { return IsShown("ContinueButton") || IsShown("GroupCardPanel"); }, 900));
    if (!IsShown("ContinueButton")) {
        h().AdvanceSeconds(0.5);
        Confirm();
        UntilSettled();
    }
    EXPECT_EQ(manager_->_GetPlaying(), 0);
    EXPECT_EQ(Records::ListHistory::FromJson(manager_->GetHisToryGame()).histories.size(), 1u);
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_EQ(Balances()[i], SettledBalance(before[i], table_->showdown().chips[i])) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FailingStep,
                         ::testing::Values("split", "robot", "score", "reveal", "sweep", "results",
                                           "balances", "history", "statistics", "robot statistics",
                                           "store"),
                         [](const auto& tested) {
                             std::string name = tested.param;
                             std::erase(name, ' ');
                             return name;
                         });

// After the settlement the match is settled: the notice, and nothing paid twice.
TEST_F(FailingStep, AfterTheSettlementTheMatchStaysSettled) {
    ChooseTable(100);
    LoadTable();
    const auto before = Balances();
    ZANGamePlay::stepHookForTest = [](std::string_view step) {
        if (step == "end") {
            throw std::runtime_error("injected at the end");
        }
    };
    PlayToSettlement();
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("TableNotice"); }, 900));
    EXPECT_EQ(manager_->_GetPlaying(), 0);
    const auto after = Balances();
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_EQ(after[i], SettledBalance(before[i], table_->showdown().chips[i])) << s;
    }
    ZANGamePlay::stepHookForTest = nullptr;
    ASSERT_TRUE(h().Click("TableNoticeOk"));
    h().Advance(2);
    ASSERT_EQ(app().activeScene(), "Menu");
    ASSERT_TRUE(h().Load(kGamePlayScenePath));  // a new match, or the menu for a poor player
    h().Advance(1);
    EXPECT_EQ(Balances(), after);
    EXPECT_EQ(Records::ListHistory::FromJson(manager_->GetHisToryGame()).histories.size(), 1u);
}

// A store that throws while it is written, as a full memory would.
class ThrowingStore : public RecordingStore {
  public:
    bool throwing = false;
    void SetString(const std::string& key, const std::string& value) override {
        if (throwing) {
            throw std::bad_alloc();
        }
        RecordingStore::SetString(key, value);
    }
};

TEST_F(SettlementTest, AStoreThatThrowsInTheSettlementLeavesItUndoneInMemoryToo) {
    Shutdown();
    ThrowingStore store;
    Boot(false, 0x7AB1E, &store);
    ChooseTable(100);
    LoadTable();
    PlayToSettlement();
    const auto before = Balances();
    store.throwing = true;
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("TableNotice"); }, 900));
    store.throwing = false;
    EXPECT_FALSE(IsShown("ContinueButton"));
    EXPECT_EQ(Balances(), before);
    EXPECT_EQ(manager_->_GetPlaying(), 1);
    EXPECT_EQ(manager_->GetHisToryGame(), "");
    // What the next save writes is the match still to play, as on disk.
    ASSERT_TRUE(io().SaveAll());
    Durable durable(store.saves.back());
    EXPECT_EQ(durable.Playing(), 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(durable.Chips(s), before[static_cast<std::size_t>(s)]) << s;
    }
    Shutdown();
}

// Crash safety from "done" on: every durable state is the confirmed match to
// settle or the settled one.
TEST_F(SettlementTest, FromDoneOnEveryDurableStateIsTheConfirmedMatchOrTheSettledOne) {
    ChooseTable(100);
    LoadTable();
    UntilArranging();
    const auto before = Balances();
    const std::size_t first = store_.saves.size();
    Confirm();
    UntilSettled();
    const auto after = Balances();
    ASSERT_GT(store_.saves.size(), first);
    for (std::size_t k = first; k < store_.saves.size(); ++k) {
        Durable d(store_.saves[k]);
        const auto save = Records::CardSave::FromJson(
            d.io.GetString(ZANConfig::KEY_ZAN_SAVE_DATA::KEY_ZAN_CARD_SAVING, ""));
        ASSERT_TRUE(save.has_value()) << k;
        std::array<std::int64_t, 4> chips{};
        for (int s = 0; s < 4; ++s) {
            chips[static_cast<std::size_t>(s)] = d.Chips(s);
        }
        if (d.Playing() == 1) {
            EXPECT_TRUE(save->Confirmed()) << k;
            EXPECT_EQ(chips, before) << k;
        } else {
            EXPECT_EQ(chips, after) << k;
        }
    }
}

// The Part's own sum for a match without special hands, every robot seated:
// every row against every other seat, sweeps doubling, or the flat penalty.
std::array<std::int32_t, 4> HandComputation(const std::array<Stage, 4>& rows, bool busted) {
    ZANRules& rules = ZANRules::Instance();
    const ZANScoreCard score;
    const auto points = [&](int s, int row) {
        const Stage& st = rows[static_cast<std::size_t>(s)];
        return row == 0   ? score._GetScoreCardStageBack(st.back)
               : row == 1 ? score._GetScoreCardStageMiddle(st.middle)
                          : score._GetScoreCardStageFront(st.front);
    };
    const auto rowOf = [&](int s, int row) -> const Collection& {
        const Stage& st = rows[static_cast<std::size_t>(s)];
        return row == 0 ? st.back : row == 1 ? st.middle : st.front;
    };
    std::array<std::int32_t, 4> p{};
    for (int s = 0; s < 4; ++s) {
        for (int t = 0; t < 4; ++t) {
            if (s == t) {
                continue;
            }
            if (busted && (s == 0 || t == 0)) {
                p[static_cast<std::size_t>(s)] += s == 0 ? -6 : 6;
                continue;
            }
            int won = 0;
            std::int32_t exchanged = 0;
            for (int row = 0; row < 3; ++row) {
                if (rules.IsLhsBiggerThanRhs(rowOf(s, row), rowOf(t, row))) {
                    ++won;
                    exchanged += points(s, row);
                } else {
                    exchanged -= points(t, row);
                }
            }
            p[static_cast<std::size_t>(s)] += exchanged;
            const auto sweep = [&](int w) { return points(w, 0) + points(w, 1) + points(w, 2); };
            if (won == 3) {
                p[static_cast<std::size_t>(s)] += sweep(s);
            }
            int lost = 0;
            for (int row = 0; row < 3; ++row) {
                lost += rules.IsLhsBiggerThanRhs(rowOf(t, row), rowOf(s, row)) ? 1 : 0;
            }
            if (lost == 3) {
                p[static_cast<std::size_t>(s)] -= sweep(t);
            }
        }
    }
    return p;
}

TEST_F(SettlementTest, ASettledMatchStoresExactlyWhatTheHandComputationGives) {
    ChooseTable(100);
    LoadTable();
    const auto before = Balances();
    PlayToSettlement();
    UntilSettled();
    ASSERT_EQ(table_->showdown().role[1], ShowdownRole::Plain);  // the seed deals no special hand
    const std::int64_t now = app().LocalNowTicks();

    // The history's one entry: the player's panel, then each robot's rows.
    const auto history = Records::ListHistory::FromJson(manager_->GetHisToryGame());
    ASSERT_EQ(history.histories.size(), 1u);
    const Records::History& h0 = history.histories[0];
    ASSERT_EQ(h0.indexCard.size(), 52u);
    std::array<Stage, 4> rows{};
    for (int s = 0; s < 4; ++s) {
        const auto at = [&](int k) {
            return std::uint64_t{1} << h0.indexCard[static_cast<std::size_t>(13 * s + k)];
        };
        Stage& st = rows[static_cast<std::size_t>(s)];
        for (int k = 0; k < 13; ++k) {
            (k < 5 ? st.back : k < 10 ? st.middle : st.front).Add(at(k));
        }
    }
    const bool busted = !rows[0]._IsCorrectForm();
    const auto p = HandComputation(rows, busted);
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const std::int64_t expected = std::max<std::int64_t>(0, before[i] + 100 * p[i]);
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(s), expected) << s;
        EXPECT_EQ(h0.moneyPlayer[i], expected) << s;
        EXPECT_EQ(h0.indexAvatarPlayer[i], manager_->GetIndexAvatarPlayer(s));
        EXPECT_EQ(h0.namePlayer[i],
                  s == 0 ? "You" : manager_->GetNameBotInList(manager_->GetIndexAvatarPlayer(s)));
    }
    // Stored 0.1 s before the continue button showed.
    EXPECT_NEAR(static_cast<double>(now - h0.ticksTime), 0.1 * kTicksPerSecond,
                kTicksPerSecond / 60.0 + 1);
    EXPECT_EQ(h0.indexCardIcon, manager_->_GetIndexCardIcon());

    // The player's result and the robots' counts by avatar.
    const auto stats =
        Records::ListStatisticMainPlayer::FromJson(manager_->GetStatisticMainPlayer());
    ASSERT_EQ(stats.statistics.size(), 1u);
    const auto& mine = stats.statistics[0];
    const std::int64_t chips = 100 * p[0];
    EXPECT_EQ(mine.win, chips > 0 ? 1 : 0);
    EXPECT_EQ(mine.lose, chips < 0 ? 1 : 0);
    EXPECT_EQ(mine.chipWin, chips > 0 ? static_cast<std::uint64_t>(chips) : 0u);
    EXPECT_EQ(mine.chipLose, chips < 0 ? static_cast<std::uint64_t>(-chips) : 0u);
    const auto bots = Records::StatisticScoreBot::FromJson(manager_->GetStatisticScoreBot());
    for (int s = 1; s <= 3; ++s) {
        const auto avatar = static_cast<std::size_t>(manager_->GetIndexAvatarPlayer(s));
        EXPECT_EQ(bots.Win[avatar], p[static_cast<std::size_t>(s)] >= 0 ? 1 : 0) << s;
        EXPECT_EQ(bots.Lose[avatar], p[static_cast<std::size_t>(s)] < 0 ? 1 : 0) << s;
    }
    EXPECT_EQ(manager_->_GetPlaying(), 0);
    // The board shows the match in every column.
    EXPECT_EQ(table_->statistic._TotalMathchInStatistic[0]->text, chips == 0 ? "0" : "1");
}

TEST_F(SettlementTest, TheHistoryKeepsTheFifteenNewestMatches) {
    ChooseTable(100);
    std::vector<Records::History> played;  // each match as it was recorded, oldest first
    for (int match = 0; match < 16; ++match) {
        ZANChipManager::_SetChipPlayer(0, 1'000'000);
        LoadTable();
        PlayToSettlement();
        UntilSettled();
        const auto now = Records::ListHistory::FromJson(manager_->GetHisToryGame());
        ASSERT_FALSE(now.histories.empty());
        played.push_back(now.histories.front());
        // The newest is the match just played: its deal and its balances.
        std::vector<std::int32_t> deal;
        for (const auto& c : table_->card) {
            deal.push_back(c.Index());
        }
        std::sort(deal.begin(), deal.end());
        std::vector<std::int32_t> recorded = played.back().indexCard;
        std::sort(recorded.begin(), recorded.end());
        EXPECT_EQ(recorded, deal) << match;
        EXPECT_EQ(played.back().moneyPlayer[0], ZANChipManager::_GetChipPlayer(0)) << match;
    }
    const auto history = Records::ListHistory::FromJson(manager_->GetHisToryGame());
    ASSERT_EQ(history.histories.size(), 15u);
    // Newest first: the sixteenth match on top, the first one gone.
    for (std::size_t k = 0; k < history.histories.size(); ++k) {
        EXPECT_EQ(history.histories[k].indexCard, played[15 - k].indexCard) << k;
        EXPECT_EQ(history.histories[k].ticksTime, played[15 - k].ticksTime) << k;
    }
    for (std::size_t k = 1; k < history.histories.size(); ++k) {
        EXPECT_GT(history.histories[k - 1].ticksTime, history.histories[k].ticksTime) << k;
    }
    EXPECT_EQ(Records::ListStatisticMainPlayer::FromJson(manager_->GetStatisticMainPlayer())
                  .statistics.size(),
              16u);
}

// Robot 2's thirteen cards give the search no candidate in order.
TEST_F(SettlementTest, ARobotWithoutACandidateInOrderStillPlaysRowsAndTheMatchIsRecordedWhole) {
    ChooseTable(100);
    const std::vector<int> robot2 = {15, 14, 35, 2, 12, 45, 49, 24, 21, 38, 42, 19, 4};
    std::vector<int> rest;
    std::uint64_t robot2Mask = 0;
    for (const int c : robot2) {
        robot2Mask |= 1ull << c;
    }
    for (int c = 0; c < 52; ++c) {
        if (!(robot2Mask >> c & 1)) {
            rest.push_back(c);
        }
    }
    std::vector<int> cards(rest.begin(), rest.begin() + 26);
    cards.insert(cards.end(), robot2.begin(), robot2.end());
    cards.insert(cards.end(), rest.begin() + 26, rest.end());
    SaveDeal(cards, 100);
    LoadTable();
    UntilArranging();
    EXPECT_EQ(table_->stages[2].Mask(), robot2Mask);
    EXPECT_TRUE(table_->stages[2]._IsCorrectForm());
    Confirm();
    UntilSettled();
    const auto history = Records::ListHistory::FromJson(manager_->GetHisToryGame());
    ASSERT_EQ(history.histories.size(), 1u);
    EXPECT_EQ(history.histories[0].indexCard.size(), 52u);
}

TEST_F(SettlementTest, TheBoardCountsTheLastDayWeekAndMonthToTheSecond) {
    ChooseTable(100);
    LoadTable();
    const std::int64_t now = app().LocalNowTicks();
    const auto at = [now](std::int64_t secondsAgo, std::int32_t win, std::uint64_t chipWin,
                          std::uint64_t chipLose) {
        Records::StatisticMainPlayer s;
        s.win = win;
        s.lose = chipLose > 0 ? 1 : 0;
        s.chipWin = chipWin;
        s.chipLose = chipLose;
        s.tickTime = now - secondsAgo * kTicksPerSecond;
        return s;
    };
    Records::ListStatisticMainPlayer list;
    list.statistics = {at(86'400, 1, 500, 0), at(2 * 86'400, 1, 700, 0),
                       at(30 * 86'400, 0, 0, 300)};
    manager_->SetStatisticMainPlayer(list.ToJson());
    // What the start step does, at this very tick.
    table_->ListStatistic =
        Records::ListStatisticMainPlayer::FromJson(manager_->GetStatisticMainPlayer());
    table_->_UpdateStatistic();
    const auto& b = table_->statistic;
    // Exactly a day old still counts for the day; two days in the week; 30 days in the month.
    EXPECT_EQ(b._WinInStatistic[0]->text, "1");
    EXPECT_EQ(b._WinInStatistic[1]->text, "2");
    EXPECT_EQ(b._TotalMathchInStatistic[2]->text, "3");
    EXPECT_EQ(b._ChipLoseInStatistic[2]->text, "-300");
    // No chips lost in the day and the week: the texts stay as built.
    EXPECT_EQ(b._ChipLoseInStatistic[0]->text, b._ChipLoseInStatistic[1]->text);
    EXPECT_NE(b._ChipLoseInStatistic[0]->text, "-300");
}

}  // namespace
}  // namespace NUX::TARVIO::testing
