// A match from the table's load to the panel, resuming, leaving, and the ways
// out after the settlement.
#include <gtest/gtest.h>

#include "base/Installed.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsProvider.h"
#include "game/startup/ZANPageLoad.h"
#include "game/table/ZANDealCard.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

// A deal with no special hand and no four-pair robot: the robots' choice is
// the same on every call.
const char* const kPlayer = kPlacedDeal.player;
const char* const kLeft = kPlacedDeal.left;
const char* const kTop = kPlacedDeal.top;
const char* const kRight = kPlacedDeal.right;

TEST_F(TableFixture, FreshMatchDealsFor178SecondsThenOpensThePanelAfterTheSplit) {
    ChooseTable(100);
    LoadTable();
    const double start = app().time();  // the frame the deal started in
    EXPECT_TRUE(IsShown("DealCard0"));
    ASSERT_TRUE(h().AdvanceUntil([this] { return !IsShown("DealCard0"); }, 600));
    EXPECT_NEAR(app().time() - start, 1.78, 1.0 / 60);
    const double dealt = app().time();
    EXPECT_GE(rt_->audio().effects.size(), 13u);  // a pass sounds once
    // The table takes over on the next frame: its cards show, and the panel
    // opens 0.2 s + 0.5 s later.
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("CardShow13"); }, 60));
    EXPECT_NEAR(app().time() - dealt, 1.0 / 60, 1e-6);
    const double split = app().time();
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
    EXPECT_NEAR(app().time() - split, 0.7, 1e-6);
    // The new match is saved at once, with its stake.
    const auto saved = ZANGamePlay::CardSave::FromJson(manager_->_GetCardSaving());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->moneyBet, 100);
    EXPECT_EQ(manager_->_GetPlaying(), 1);
    EXPECT_EQ(h().TextOf("MoneyText"), "100");
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(h().TextOf("TotalPoint" + std::to_string(s)), "0") << s;
    }
}

TEST_F(TableFixture, ResumedMatchShowsThePlayersCardsAtOnceAndThePanelAfter07Seconds) {
    ChooseTable(100);
    SaveHands(kPlayer, kLeft, kTop, kRight, 500);
    LoadTable();
    const double start = app().time();
    h().Advance(1);
    // No flight: the piles are hidden and the player's cards face up.
    EXPECT_FALSE(IsShown("DealCard0"));
    EXPECT_TRUE(IsShown("CardShow0"));
    EXPECT_EQ(table_->SlotCard(0), testcards::Index("As"));
    EXPECT_EQ(table_->SlotCard(12), testcards::Index("2s"));
    EXPECT_EQ(table_->SlotCard(13), -1);
    // Robots sit at a resumed table too.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_TRUE(IsShown("Seat" + std::to_string(s))) << s;
    }
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
    EXPECT_NEAR(app().time() - start, 0.7, 1e-6);
    // Played at the stake it was dealt with.
    EXPECT_EQ(manager_->_GetMoneyBetting(), 500);
    EXPECT_EQ(h().TextOf("MoneyText"), "500");
}

// Confirmed with "done", a match is settled as confirmed: leaving during the
// showdown (the robots' rows already face up) changes nothing, and coming back
// plays the showdown of the same rows at once.
TEST_F(TableFixture, LeavingDuringTheShowdownSettlesTheConfirmedRowsOnReturn) {
    ChooseTable(100);
    LoadTable();
    UntilArranging();
    const auto deal = ZANGamePlay::CardSave::FromJson(manager_->_GetCardSaving());
    ASSERT_TRUE(deal.has_value());
    ASSERT_FALSE(deal->Confirmed());
    std::array<std::int64_t, 4> before{};
    for (int s = 0; s < 4; ++s) {
        before[static_cast<std::size_t>(s)] = ZANChipManager::_GetChipPlayer(s);
    }
    ASSERT_TRUE(h().Click("SwapMidBotButton"));  // rows of the player's own, not the deal's
    Confirm();
    std::vector<std::int32_t> rows;
    for (int p = 0; p < 13; ++p) {
        rows.push_back(table_->_DicIndexCardIndex[p]);
    }
    h().AdvanceSeconds(1.5);
    ASSERT_TRUE(h().Click("ReturnButton"));
    h().Advance(2);
    ASSERT_EQ(app().activeScene(), "Menu");
    EXPECT_EQ(manager_->_GetPlaying(), 1);
    EXPECT_EQ(manager_->GetHisToryGame(), "");
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(s), before[static_cast<std::size_t>(s)]) << s;
    }
    const auto saved = ZANGamePlay::CardSave::FromJson(manager_->_GetCardSaving());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->indexCard, deal->indexCard);
    EXPECT_EQ(saved->moneyBet, 100);
    EXPECT_EQ(saved->indexConfirmed, rows);

    // Back at the table: no panel, the same rows, the showdown and the settlement.
    LoadTable();
    bool panel = false;
    ASSERT_TRUE(h().AdvanceUntil(
        [&] {
            panel |= IsShown("GroupCardPanel") || IsShown("GroupDoneButton");
            return IsShown("ContinueButton");
        },
        1200));
    EXPECT_FALSE(panel);
    for (int p = 0; p < 13; ++p) {
        EXPECT_EQ(table_->_DicIndexCardIndex[p], rows[static_cast<std::size_t>(p)]) << p;
        EXPECT_EQ(table_->SlotCard(p), rows[static_cast<std::size_t>(p)]) << p;
    }
    EXPECT_EQ(manager_->_GetPlaying(), 0);
    EXPECT_EQ(ZANGamePlay::ListHistory::FromJson(manager_->GetHisToryGame()).histories.size(), 1u);
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(s),
                  SettledBalance(before[i], table_->showdown().chips[i]))
            << s;
    }
}

// Leaving before "done" keeps the deal, not the rows: the player arranges again.
TEST_F(TableFixture, LeavingBeforeDoneKeepsTheDealAndTheStake) {
    ChooseTable(100);
    LoadTable();
    UntilArranging();
    const std::string before = manager_->_GetCardSaving();
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    h().PressBack();
    h().Advance(2);
    ASSERT_EQ(app().activeScene(), "Menu");
    EXPECT_EQ(manager_->_GetPlaying(), 1);
    EXPECT_EQ(manager_->_GetCardSaving(), before);
    LoadTable();
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
    const auto saved = ZANGamePlay::CardSave::FromJson(before);
    ASSERT_TRUE(saved.has_value());
    for (int p = 0; p < 13; ++p) {
        EXPECT_EQ(table_->_DicIndexCardIndex[p], saved->indexCard[static_cast<std::size_t>(p)]);
    }
    EXPECT_EQ(manager_->_GetMoneyBetting(), 100);
}

// The menu will not load (its scene is missing): the table says so and stays
// usable, so the way out can be tried again.
TEST_F(TableFixture, AMenuThatWillNotLoadShowsTheNoticeAndTheTableStaysUsable) {
    ChooseTable(100);
    LoadTable();
    UntilArranging();
    ZANPageLoad::SceneMenu = "NoSuchScene";
    h().PressBack();
    h().Advance(2);
    ZANPageLoad::SceneMenu.clear();
    EXPECT_EQ(app().activeScene(), "GamePlay");
    ASSERT_TRUE(IsShown("TableNotice"));
    EXPECT_EQ(table_->notice->message->text, ZANGamePlay::kFailureText);
    Shot("table_notice");
    ASSERT_TRUE(h().Click("TableNoticeOk"));
    h().Advance(1);
    EXPECT_FALSE(IsShown("TableNotice"));
    EXPECT_EQ(app().activeScene(), "GamePlay");
    // The panel still works, and the back key leaves now that the menu is there.
    ASSERT_TRUE(h().Click("SwapMidBotButton"));
    h().PressBack();
    h().Advance(2);
    EXPECT_EQ(app().activeScene(), "Menu");
    EXPECT_EQ(manager_->_GetPlaying(), 1);
}

TEST_F(TableFixture, TheBackKeyLeavesTheTableButClosesADialogFirst) {
    ChooseTable(100);
    LoadTable();
    UntilArranging();
    table_->_SettingDialog();
    h().Advance(1);
    h().PressBack();
    h().Advance(1);
    EXPECT_FALSE(IsShown("SettingDialog"));
    EXPECT_EQ(app().timeScale(), 1);
    EXPECT_EQ(app().activeScene(), "GamePlay");
    h().PressBack();
    h().Advance(2);
    EXPECT_EQ(app().activeScene(), "Menu");
    EXPECT_EQ(manager_->_GetPlaying(), 1);
}

// A flag of 1 beside a saved match that cannot be replayed: a new match.
class DamagedSave : public TableFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedSave, StartsExactlyAsANewMatch) {
    ChooseTable(100);
    manager_->_SetCardSaving(GetParam());
    manager_->_SetPlaying(1);
    LoadTable();
    // The deal flies, and the new match is saved.
    EXPECT_TRUE(IsShown("DealCard0"));
    const auto saved = ZANGamePlay::CardSave::FromJson(manager_->_GetCardSaving());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->moneyBet, 100);
    EXPECT_EQ(manager_->_GetPlaying(), 1);
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
}

std::string Indexes(int count, int repeated = -1) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += (out.empty() ? "" : ",") + std::to_string(i == repeated ? 0 : i);
    }
    return out;
}
const std::string kShort = R"({"indexCard":[)" + Indexes(51) + R"(],"moneyBet":100})";
const std::string kRepeat = R"({"indexCard":[)" + Indexes(52, 7) + R"(],"moneyBet":100})";
const std::string kOutside = R"({"indexCard":[)" + Indexes(51) + R"(,52],"moneyBet":100})";

INSTANTIATE_TEST_SUITE_P(Table, DamagedSave,
                         ::testing::Values("", "{", "not json", kShort.c_str(), kRepeat.c_str(),
                                           kOutside.c_str()));

// A damaged playing flag (the game only ever stores 0 or 1) reads as a match
// to resume when a whole deal is saved beside it, else as none: either way the
// deal piles and the flag agree with what is played.
TEST_F(TableFixture, ADamagedPlayingFlagResumesAWholeDealOrStartsANewMatch) {
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole deal" : "no deal");
        ChooseTable(100);
        if (whole) {
            SaveHands(kPlayer, kLeft, kTop, kRight, 100);
        } else {
            manager_->_SetCardSaving("");
        }
        io().Set(Keys::KEY_ZAN_PLAYING, 2, true);
        LoadTable();
        h().Advance(1);
        EXPECT_EQ(IsShown("DealCard0"), !whole);
        EXPECT_EQ(manager_->_GetPlaying(), 1);
        if (whole) {
            EXPECT_EQ(table_->SlotCard(0), testcards::Index("As"));
        }
        ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
        EXPECT_FALSE(IsShown("DealCard0"));
        EXPECT_FALSE(IsShown("DealCard51"));
    }
}

// A table scene run on its own (a tool, a test) has no surviving game
// manager: the deal and the table must still meet on the same one.
TEST_F(TableFixture, WithoutASurvivingGameManagerTheDealStillHandsOver) {
    app().Destroy(h().Find("GameManager"));
    h().Advance(1);
    ASSERT_FALSE(ZANGameManager::instance.alive());
    GameManager()._SetMoneyBetting(100);
    LoadTable();
    ASSERT_TRUE(h().AdvanceUntil([this] { return IsShown("GroupCardPanel"); }, 600));
}

TEST_F(TableFixture, ADamagedStakeIsDealtAtTheFirstTable) {
    ChooseTable(100);
    io().Set(Keys::KEY_SELECT_TABLE, "-100", true);
    LoadTable();
    h().Advance(1);
    EXPECT_EQ(h().TextOf("MoneyText"), "10");
    const auto saved = ZANGamePlay::CardSave::FromJson(manager_->_GetCardSaving());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->moneyBet, 10);
}

TEST_F(TableFixture, APlayerWhoCannotSitIsSentToTheMenuWithNothingSaved) {
    ChooseTable(1000);  // 5 000 needed, 1 000 held
    const std::string before = manager_->_GetCardSaving();
    ASSERT_TRUE(h().Load(kGamePlayScenePath));
    h().Advance(2);
    EXPECT_EQ(app().activeScene(), "Menu");
    EXPECT_EQ(manager_->_GetPlaying(), 0);
    EXPECT_EQ(manager_->_GetCardSaving(), before);
}

TEST_F(TableFixture, APoorRobotIsReplacedOnANewMatchOnly) {
    ChooseTable(100);
    ZANChipManager::_SetChipPlayer(2, 499);
    const int before = manager_->_GetIndexAvatarBot_2();

    // Resumed: nobody is replaced.
    SaveHands(kPlayer, kLeft, kTop, kRight, 100);
    LoadTable();
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(2), 499);
    EXPECT_EQ(manager_->_GetIndexAvatarBot_2(), before);

    // New: robot 2 has a new identity and between 30 and 99 stakes.
    manager_->_SetPlaying(0);
    LoadTable();
    const std::int64_t chips = ZANChipManager::_GetChipPlayer(2);
    EXPECT_GE(chips, 3000);
    EXPECT_LE(chips, 9900);
    EXPECT_NE(manager_->_GetIndexAvatarBot_2(), before);
    EXPECT_EQ(manager_->_GetNameBot_2(), manager_->_GetIndexAvatarBot_2());
    EXPECT_EQ(h().TextOf("NamePlayer2"), manager_->GetNameBotInList(manager_->_GetNameBot_2()));
}

TEST_F(TableFixture, ContinueShowsAnInterstitialOnEverySecondPressAndGameOverWhenPoor) {
    CountingAds ads;
    NUX::CORE::Installed<engine::AdsProvider> installed(ads);
    ChooseTable(100);
    for (int press = 1; press <= 3; ++press) {
        LoadTable();
        UntilArranging();
        Confirm();
        UntilSettled();
        const bool poor = ZANChipManager::_GetChipPlayer(0) < 500;
        EXPECT_EQ(ui::CaptionOf(*table_->ContinueButton)->text, poor ? "Game Over" : "Continue");
        EXPECT_EQ(manager_->_GetPlaying(), 0);
        ASSERT_TRUE(h().Click("ContinueButton"));
        h().Advance(1);
        EXPECT_EQ(ads.interstitials, press / 2) << press;
        EXPECT_EQ(app().activeScene(), poor ? "Menu" : "GamePlay");
        if (poor) {
            ZANChipManager::_SetChipPlayer(0, 100000);
        }
    }
}

// The desktop's own ads provider: nothing comes between the matches or over
// the way back to the menu.
TEST_F(TableFixture, OnTheDesktopNoAdComesAfterContinueOrReturn) {
    ChooseTable(100);
    ZANChipManager::_SetChipPlayer(0, 100000);  // rich enough to go on
    LoadTable();
    for (int press = 1; press <= 2; ++press) {
        UntilArranging();
        Confirm();
        UntilSettled();
        ASSERT_TRUE(h().Click("ContinueButton"));
        h().Advance(2);
        EXPECT_EQ(app().activeScene(), "GamePlay");
        EXPECT_FALSE(h().IsVisible(engine::AdOverlay::kRootName)) << press;
    }
    ASSERT_TRUE(h().Click("ReturnButton"));
    h().Advance(2);
    EXPECT_EQ(app().activeScene(), "Menu");
    EXPECT_FALSE(h().IsVisible(engine::AdOverlay::kRootName));
    EXPECT_EQ(app().timeScale(), 1);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
