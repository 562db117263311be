/*
 * Drives the stake-choosing dialog and the saved-match alert through real clicks on a headless
 * menu, then reads back the widgets, the stored state and the chips. The tests share one pattern:
 * set the player's balance, open the dialog so that it refreshes, and compare which tables are
 * open, marked or labelled. A second fixture builds on the first and adds a match in progress, so
 * the same play button leads to the alert instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/ZANMoneyBettingChoose.h"
#include "game/state/ZANConfig.h"
#include "game/ui/Widgets.h"
#include "tests/game/menu/MenuFixture.h"

namespace NUX::TARVIO::testing {
namespace {

// Each test starts with the 1000 chips of a fresh install and no dialog open.
class MenuPlayTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Launch();
        // The daily gift opens by itself on a launch's first menu and Press fails on a covered
        // button, so it has to go first.
        Press("DailyRewardPanelClose");
    }

    // Looked up on each call rather than kept, because a relaunch or scene load can replace the
    // menu. It needs the menu scene to be up.
    ZANMoneyBettingChoose& choose() { return *ZANMoneyBettingChoose::instance.get(); }
    bool Open(int table) {
        return choose().ChipButton[static_cast<std::size_t>(table)]->interactable();
    }
    // Relies on the order of the button's children: the second one is the mark. activeSelf reads
    // the mark's own flag, so the answer also holds while the dialog is closed.
    bool Marked(int table) {
        return choose()
            .ChipButton[static_cast<std::size_t>(table)]
            ->gameObject()
            .children()[1]
            ->activeSelf();
    }
    // Two digits with a leading zero: table 3 gives "ChipButton03", table 10 gives "ChipButton10".
    std::string Table(int table) {
        char name[32];
        std::snprintf(name, sizeof name, "ChipButton%02d", table);
        return name;
    }
    // Indexes come out in ascending order, so the result can be compared directly with a written
    // list.
    std::vector<int> OpenTables() {
        std::vector<int> open;
        for (int i = 0; i < ZANMoneyBettingChoose::kTables; ++i) {
            if (Open(i)) {
                open.push_back(i);
            }
        }
        return open;
    }
    void ExpectOnlyTableZeroMarked() {
        for (int i = 0; i < ZANMoneyBettingChoose::kTables; ++i) {
            EXPECT_EQ(Marked(i), i == 0) << i;
        }
        EXPECT_EQ(choose().currentIndexChooseBet, 0);
        EXPECT_EQ(choose()._MoneyBet, 10);
    }
};

TEST_F(MenuPlayTest, BalanceDecidesTheOpenTables) {
    struct Case {
        std::int64_t balance;
        std::vector<int> open;
        bool play;
    };
    // The balances sit on the limits: 2500 just opens table 2, while 9999 and 10000 lie on either
    // side of what table 3 needs.
    const Case cases[] = {
        {50, {0}, true},
        {2500, {0, 1, 2}, true},
        {9999, {0, 1, 2}, true},
        {10000, {0, 1, 2, 3}, true},
        {1'000'000'000'000, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
    };
    for (const Case& c : cases) {
        ZANChipManager::_SetChipPlayer(0, c.balance);
        Press("MenuPlayButton");
        EXPECT_EQ(OpenTables(), c.open) << c.balance;
        EXPECT_EQ(choose().PlayButton->interactable(), c.play) << c.balance;
        ExpectOnlyTableZeroMarked();
        // Closed on every turn, so that the next one can reach the menu's play button and its
        // opening refreshes the tables for the new balance.
        Press("BettingDialogClose");
    }
}

// A grey table says what it needs, under its stake and, for a moment, when clicked.
TEST_F(MenuPlayTest, ATableOutOfReachSaysWhatItNeeds) {
    ZANChipManager::_SetChipPlayer(0, 1000);
    Press("MenuPlayButton");
    // The return type is spelled out because a plain lambda would deduce a value and try to copy
    // the text instead of referring to the live one.
    const auto needs = [this](int table) -> engine::Text& {
        return *choose().NeedsText[static_cast<std::size_t>(table)];
    };
    EXPECT_FALSE(needs(0).gameObject().activeInHierarchy());
    EXPECT_FALSE(needs(1).gameObject().activeInHierarchy());
    EXPECT_TRUE(needs(2).gameObject().activeInHierarchy());
    EXPECT_EQ(needs(2).text, "Needs 2.500");
    EXPECT_EQ(needs(6).text, "Needs 50M");
    EXPECT_EQ(needs(10).text, "Needs 1.000B");
    EXPECT_FALSE(h().IsVisible("NeedsNote"));

    Press(Table(3));
    EXPECT_TRUE(h().IsVisible("NeedsNote"));
    EXPECT_EQ(h().TextOf("NeedsNote"), "This table needs 10.000 chips to sit.");
    EXPECT_EQ(choose().currentIndexChooseBet, 0) << "nothing chosen";
    // The extra tenth of a second steps past the moment the note expires.
    h().AdvanceSeconds(ZANMoneyBettingChoose::kNoteSeconds + 0.1);
    EXPECT_FALSE(h().IsVisible("NeedsNote"));

    // A table in reach just takes the choice; a richer balance lifts the lines.
    Press(Table(1));
    EXPECT_FALSE(h().IsVisible("NeedsNote"));
    EXPECT_EQ(choose().currentIndexChooseBet, 1);
    Press("BettingDialogClose");
    // Exactly what table 3 asks for, so its line goes while table 4's stays.
    ZANChipManager::_SetChipPlayer(0, 10000);
    Press("MenuPlayButton");
    EXPECT_FALSE(needs(3).gameObject().activeInHierarchy());
    EXPECT_TRUE(needs(4).gameObject().activeInHierarchy());
}

TEST_F(MenuPlayTest, BelowFiftyNothingIsOpen) {
    // The menu tops such a balance up before the next refresh; the dialog's
    // own refresh still closes everything.
    Press("MenuPlayButton");
    // No frame may run between this and the refresh: the menu would add 100 chips, and 149 is
    // enough to open table 0.
    ZANChipManager::_SetChipPlayer(0, 49);
    choose().Refresh();
    EXPECT_TRUE(OpenTables().empty());
    EXPECT_FALSE(choose().PlayButton->interactable());
    EXPECT_EQ(
        choose().ChipButton[0]->gameObject().children()[2]->GetComponent<engine::Text>()->color.r,
        ui::kGrey.r);
}

TEST_F(MenuPlayTest, EveryRefreshGoesBackToTableZero) {
    ZANChipManager::_SetChipPlayer(0, 2500);
    Press("MenuPlayButton");
    Press(Table(2));
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(choose()._MoneyBet, 500);
    Press("BettingDialogClose");
    Press("MenuPlayButton");
    ExpectOnlyTableZeroMarked();

    // A claimed reward refreshes too.
    Press(Table(1));
    Press("BettingDialogClose");
    Press("DailyRewardButton");
    Press("ReceiveDailyReward");
    h().Advance(1);
    ExpectOnlyTableZeroMarked();
    // The gift adds 500 to the 2500, still short of the 10000 for table 3.
    EXPECT_EQ(OpenTables(), (std::vector<int>{0, 1, 2}));  // 3000 now
}

TEST_F(MenuPlayTest, TheRefreshMakesNoSound) {
    ZANChipManager::_SetChipPlayer(0, 2500);
    // Opening the dialog refreshes it at once: the play button's own click
    // is the only sound, not the refresh's eleven choices.
    const std::size_t before = rt_->audio().effects.size();
    Press("MenuPlayButton");
    h().Advance(3);
    EXPECT_EQ(rt_->audio().effects.size(), before + 1);
    Press(Table(1));  // a choice by hand clicks
    EXPECT_EQ(rt_->audio().effects.size(), before + 2);
    // The default of 0 makes a missing key fail too: the setting must be stored as on.
    EXPECT_EQ(io().GetInt(ZANConfig::KEY_ZAN_SAVE_DATA::KEY_SETTING_SOUND_ENABLE, 0), 1);
}

TEST_F(MenuPlayTest, PlayStoresTheStakeDrawsTheRobotsAndOpensTheTable) {
    ZANChipManager::_SetChipPlayer(0, 2500);
    Press("MenuPlayButton");
    Press(Table(2));
    Press("PlayButton");
    h().Advance(1);
    EXPECT_EQ(app().activeScene(), "GamePlay");
    EXPECT_EQ(gm()._GetMoneyBetting(), 500);
    std::vector<int> identities;
    for (int seat = 1; seat <= 3; ++seat) {
        const int avatar = gm().GetIndexAvatarPlayer(seat);
        identities.push_back(avatar);
        const std::int64_t chips = ZANChipManager::_GetChipPlayer(seat);
        // Robots sit down with a whole multiple of the stake, 30 to 99 times it: 15000 to 49500
        // chips at stake 500.
        EXPECT_EQ(chips % 500, 0) << seat;
        EXPECT_GE(chips, 500 * 30) << seat;
        EXPECT_LE(chips, 500 * 99) << seat;
    }
    // All three pairs are compared, since two differences alone would let the remaining pair
    // match.
    EXPECT_NE(identities[0], identities[1]);
    EXPECT_NE(identities[1], identities[2]);
    EXPECT_NE(identities[0], identities[2]);
    EXPECT_EQ(gm()._GetNameBot_1(), identities[0]);
    // Written through: a relaunch finds the same stake.
    Relaunch(1);
    EXPECT_EQ(gm()._GetMoneyBetting(), 500);
}

class MenuSavedMatchTest : public MenuPlayTest {
  protected:
    void SetUp() override {
        MenuPlayTest::SetUp();
        gm()._SetPlaying(1);
        // The gift does not open by itself on a launch's second menu, so the play button stays
        // uncovered.
        ASSERT_TRUE(app().LoadScene("Menu"));
        h().Advance(2);
    }
};

TEST_F(MenuSavedMatchTest, PlayOffersToContinue) {
    Press("MenuPlayButton");
    EXPECT_TRUE(h().IsVisible("_AlertDialog"));
    EXPECT_FALSE(h().IsVisible("BettingDialog"));
    EXPECT_EQ(h().TextOf("Message"), "Start a new game instead?\nYou will lose 1.000 chips.");
    Press("_ContinueButton");
    h().Advance(1);
    EXPECT_EQ(app().activeScene(), "GamePlay");
    EXPECT_EQ(gm()._GetPlaying(), 1);
}

// The alert names what the new game will take, and it takes that.
TEST_F(MenuSavedMatchTest, ANewGameCostsTenThousandDownToZero) {
    struct Case {
        std::int64_t balance, left;
        const char* fee;
    };
    // The fee is the smaller of 10000 and the balance: 30000 keeps 20000, while 4000 loses
    // everything.
    for (const Case c : {Case{4000, 0, "4.000"}, Case{30000, 20000, "10.000"},
                         Case{10000, 0, "10.000"}, Case{1000, 0, "1.000"}}) {
        // Set again on each turn, because choosing a new game clears it and the alert would not
        // come up next time.
        gm()._SetPlaying(1);
        ZANChipManager::_SetChipPlayer(0, c.balance);
        Press("MenuPlayButton");
        EXPECT_EQ(h().TextOf("Message"),
                  std::string("Start a new game instead?\nYou will lose ") + c.fee + " chips.")
            << c.balance;
        Press("_NewGameButton");
        // A balance left at 0 is topped up in the same frame, with the notice.
        const bool toppedUp = c.left < 50;
        EXPECT_EQ(Balance(), toppedUp ? c.left + 100 : c.left) << c.balance;
        EXPECT_EQ(h().IsVisible("_StartUpAgainImage"), toppedUp);
        EXPECT_EQ(gm()._GetPlaying(), 0);
        EXPECT_FALSE(h().IsVisible("_AlertDialog"));
        EXPECT_TRUE(h().IsVisible("BettingDialog"));
        // Press refuses a covered button, so the notice is dismissed before the dialog beneath it
        // is used.
        if (toppedUp) {
            Press("StartUpAgainOkButton");
        }
        // Even a balance taken to 0 can play on: the top-up makes it 100, above the 50 that table
        // 0 needs.
        EXPECT_TRUE(choose().PlayButton->interactable());
        EXPECT_EQ(OpenTables().empty(), false);
        Press("BettingDialogClose");
    }
}

TEST_F(MenuSavedMatchTest, TheAlertClosesWithoutChange) {
    Press("MenuPlayButton");
    Press("_AlertDialogClose");
    EXPECT_FALSE(h().IsVisible("_AlertDialog"));
    // Closing is neither choice: the match stays open to continue and no fee is taken.
    EXPECT_EQ(gm()._GetPlaying(), 1);
    EXPECT_EQ(Balance(), 1000);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
