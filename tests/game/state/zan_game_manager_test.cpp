/*
 * Drives ZANGameManager against the fixture's save store: first-run defaults, stored settings, the
 * count of openings, and the draws for robot names, avatars and chips. Settings are written
 * through a setter or Io(), followed by a restart where saving matters, and then read back; a few
 * flags live in the manager object instead. Draws come from the numbers given to ScriptDraws, or
 * from the seeded generator where a test checks ranges and distinctness. Robot chips are computed
 * from the stake, so the stake has to be set before they are drawn.
 */
#include "game/state/ZANGameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>

#include "base/Random.h"
#include "core/Controller.h"
#include "game/logic/ZANController.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"
#include "tests/game/state/StateFixture.h"

namespace NUX::TARVIO {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

class ZANGameManagerTest : public testing::StateFixture {};

TEST_F(ZANGameManagerTest, FreshInstallationValues) {
    ZANGameManager game;
    EXPECT_TRUE(game.Register());
    ZANChipManager chips;
    chips.Register();
    Restart();  // everything below must have reached the store

    ZANGameManager& g = game;
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000);
    // The fallbacks of -1 and "x" differ from the expected values, so a key that was not written
    // fails the check instead of passing as a default.
    EXPECT_EQ(Io().GetInt(Keys::KEY_SETTING_SOUND_ENABLE, -1), 1);
    EXPECT_EQ(Io().GetInt(Keys::KEY_SETTING_MUSIC_ENABLE, -1), 1);
    EXPECT_EQ(g._GetIndexCardIcon(), 1);
    EXPECT_EQ(g._GetIndexCardBack(), 0);
    EXPECT_EQ(g._GetIndexBackGround(), 0);
    EXPECT_EQ(g._GetIndexAvatarMainPlayer(), 0);
    EXPECT_FALSE(g.GetHint());
    EXPECT_EQ(Io().GetInt(Keys::KEY_ZAN_EXIT_BUTTON, -1), 1);
    EXPECT_EQ(Io().GetInt(Keys::KEY_ZAN_RATE_NOW, -1), 0);
    EXPECT_EQ(g._GetOpenAppCount(), 1);
    EXPECT_EQ(g._GetPlaying(), 0);
    EXPECT_EQ(Io().GetString(Keys::KEY_SELECT_TABLE, "x"), "0");
    EXPECT_EQ(g._GetMoneyBetting(), 10);  // no stake yet: the first table's
    EXPECT_EQ(g.GetRateAppDialog(), 0);
    EXPECT_EQ(g.GetRewardDialog(), 0);
    EXPECT_EQ(Io().GetString(Keys::KEY_ZAN_CARD_SAVING, "x"), "");
    EXPECT_EQ(Io().GetString(Keys::KEY_HIDE_RATTING, "x"), "0");
    // HasKey tells a missing key from a stored 0 or empty string, which a getter with a fallback
    // could hide.
    for (const char* absent : {Keys::KEY_ROBOT_01_CHIP, Keys::KEY_REWARD_FISRT_TIME,
                               Keys::KEY_ZAN_DOUBLE_CONTINUE, Keys::KEY_ZAN_DRAG_HINT_DONE}) {
        EXPECT_FALSE(Io().HasKey(absent)) << absent;
    }
    EXPECT_TRUE(g.dealsCardInit);
    EXPECT_FALSE(g._GetDeadlCardDone());
    EXPECT_FALSE(g._GetChanged());
    EXPECT_FALSE(g._GetDailyRewardStatus());
}

TEST_F(ZANGameManagerTest, FirstRunKeepsStoredValues) {
    {
        ZANGameManager game;
        game.Register();
        // Passing false changes the value without saving it; the save made by the card icon setter
        // below carries it into the store. Both values are 0 because a fresh start gives 1, so a
        // default written over them would show.
        Io().Set(Keys::KEY_SETTING_SOUND_ENABLE, 0, false);
        game._SetIndexCardIcon(0);
    }
    Restart();
    ZANGameManager game;
    game.Register();
    EXPECT_EQ(Io().GetInt(Keys::KEY_SETTING_SOUND_ENABLE, -1), 0);
    EXPECT_EQ(game._GetIndexCardIcon(), 0);
    EXPECT_EQ(game._GetOpenAppCount(), 2);
}

TEST_F(ZANGameManagerTest, DuplicateCountsAnOpeningAndStepsAside) {
    ZANGameManager first;
    EXPECT_TRUE(first.Register());
    {
        // Registering a second manager returns false and leaves the instance alone, yet still
        // raises the stored count from 1 to 2.
        ZANGameManager duplicate;
        EXPECT_FALSE(duplicate.Register());
        EXPECT_EQ(ZANGameManager::instance.get(), &first);
    }
    // The destruction of the duplicate must not clear the shared instance, which belongs to the
    // first manager.
    EXPECT_EQ(ZANGameManager::instance.get(), &first);
    EXPECT_EQ(first._GetOpenAppCount(), 2);
    // The reset puts the count at 0, so a single opening brings it to 1.
    first._ResetOpenAppCount();
    first.OpenApp();
    EXPECT_EQ(first._GetOpenAppCount(), 1);
}

TEST_F(ZANGameManagerTest, OpeningCountStopsAtTheTop) {
    // Adding one to the largest int would be signed overflow, which is undefined behaviour, so the
    // count has to stay where it is.
    Io().Set(Keys::KEY_COUNT_DAY_RATE, std::numeric_limits<int>::max(), false);
    ZANGameManager game;
    game.OpenApp();
    EXPECT_EQ(game._GetOpenAppCount(), std::numeric_limits<int>::max());
}

// Pairs a setter call with the check that its value comes back. Both take the manager as an
// argument, so one loop can run them on a new object for each case.
struct StoredSetting {
    const char* name;
    std::function<void(ZANGameManager&)> set;
    std::function<bool(ZANGameManager&)> check;
};

TEST_F(ZANGameManagerTest, SavingSettersSurviveARestart) {
    // The stake and the rating time do not fit in 32 bits, so a narrower type anywhere on the way
    // to the store and back would fail here. The reward time shows that negative values are kept
    // too.
    const StoredSetting cases[] = {
        {"stake", [](auto& g) { g._SetMoneyBetting(200000000000); },
         [](auto& g) { return g._GetMoneyBetting() == 200000000000; }},
        {"playing", [](auto& g) { g._SetPlaying(1); },
         [](auto& g) { return g._GetPlaying() == 1; }},
        {"robot 2 name", [](auto& g) { g._SetNameBot_2(6); },
         [](auto& g) { return g._GetNameBot_2() == 6; }},
        {"robot 3 avatar", [](auto& g) { g._SetIndexAvatarBot_3(9); },
         [](auto& g) { return g._GetIndexAvatarBot_3() == 9 && g.GetIndexAvatarPlayer(3) == 9; }},
        {"rating time", [](auto& g) { g.SetRateAppDialog(638000000000000000); },
         [](auto& g) { return g.GetRateAppDialog() == 638000000000000000; }},
        {"reward time", [](auto& g) { g.SetRewardDialog(-5); },
         [](auto& g) { return g.GetRewardDialog() == -5; }},
        {"background", [](auto& g) { g._SetIndexBackGround(2); },
         [](auto& g) { return g._GetIndexBackGround() == 2; }},
        {"player avatar", [](auto& g) { g._SetIndexAvatarMainPlayer(4); },
         [](auto& g) { return g.GetIndexAvatarPlayer(0) == 4; }},
        {"card back", [](auto& g) { g._SetIndexCardBack(3); },
         [](auto& g) { return g._GetIndexCardBack() == 3; }},
        {"saved match", [](auto& g) { g._SetCardSaving("{\"a\":1}"); },
         [](auto& g) { return g._GetCardSaving() == "{\"a\":1}"; }},
        {"history", [](auto& g) { g.SetHistoryGame("[1]"); },
         [](auto& g) { return g.GetHisToryGame() == "[1]"; }},
        {"robot statistics", [](auto& g) { g.SetStatisticScoreBot("[2]"); },
         [](auto& g) { return g.GetStatisticScoreBot() == "[2]"; }},
        {"player statistics", [](auto& g) { g.SetStatisticMainPlayer("[3]"); },
         [](auto& g) { return g.GetStatisticMainPlayer() == "[3]"; }},
    };
    for (const auto& c : cases) {
        // Starting over for each case keeps one setter's save from covering for another setter
        // that does not save.
        SetUp();
        ZANGameManager game;
        game.Register();
        c.set(game);
        Restart();
        EXPECT_TRUE(c.check(game)) << c.name;
    }
}

// A changed hint is visible at once but is lost on a restart unless some other setter saves first,
// so code that needs the hint kept must see to a save.
TEST_F(ZANGameManagerTest, HintWaitsForTheNextSave) {
    ZANGameManager game;
    game.Register();
    game.SetHint(true);
    EXPECT_TRUE(game.GetHint());
    Restart();
    EXPECT_FALSE(game.GetHint()) << "not saved by its own setter";

    game.SetHint(true);
    game._SetIndexCardBack(1);  // anyone's save carries it
    Restart();
    EXPECT_TRUE(game.GetHint());
}

TEST_F(ZANGameManagerTest, PlayingStoresOneForAnyOddIndex) {
    ZANGameManager game;
    // Parity decides, below zero as well. In C++ -1 % 2 is -1, so a comparison with 1 alone would
    // miss the -1 case, which has to store 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {-1, 1}, {-4, 0}};
    for (const auto& [index, stored] : cases) {
        game._SetPlaying(index);
        EXPECT_EQ(game._GetPlaying(), stored) << index;
    }
}

TEST_F(ZANGameManagerTest, DamagedNumbersReadAsZero) {
    ZANGameManager game;
    // Unreadable text and a missing key both read as 0, so a caller cannot tell a damaged time
    // from one that was never set.
    Io().Set(Keys::KEY_HIDE_RATTING, "garbage", false);
    EXPECT_EQ(game.GetRateAppDialog(), 0);
    EXPECT_EQ(game.GetRewardDialog(), 0) << "never written";
}

// A stake of 0 or less would turn the settlement round (a loser gaining).
TEST_F(ZANGameManagerTest, AStakeThatIsNotPositiveReadsAsTheFirstTables) {
    ZANGameManager game;
    // The last entry is the smallest 64-bit integer: a valid number that is refused for its sign,
    // as -100 is, whereas "garbage" holds no number at all.
    for (const char* stored : {"", "garbage", "0", "-100", "-9223372036854775808"}) {
        Io().Set(Keys::KEY_SELECT_TABLE, stored, false);
        EXPECT_EQ(game._GetMoneyBetting(), 10) << stored;
    }
    // A positive stake comes back unchanged, which shows that the fallback of 10 does not replace
    // usable values.
    Io().Set(Keys::KEY_SELECT_TABLE, "500", false);
    EXPECT_EQ(game._GetMoneyBetting(), 500);
}

TEST_F(ZANGameManagerTest, SeatAvatarsAndNames) {
    ZANGameManager game;
    game._SetIndexAvatarMainPlayer(5);
    game._SetIndexAvatarBot_1(1);
    game._SetIndexAvatarBot_2(2);
    game._SetIndexAvatarBot_3(3);
    // The position is the seat: 0 for the player and 1 to 3 for the robots. Seat 4 does not exist
    // and reads as 0, as does -1.
    const int expected[] = {5, 1, 2, 3, 0};
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_EQ(game.GetIndexAvatarPlayer(seat), expected[seat]) << seat;
    }
    EXPECT_EQ(game.GetIndexAvatarPlayer(-1), 0);
    EXPECT_EQ(game.GetNameBotInList(0), "Marry");
    EXPECT_EQ(game.GetNameBotInList(9), "Mia");
    // With ten names, 9 is the last valid index; outside the list the result is an empty string
    // instead of a read past the array.
    EXPECT_EQ(game.GetNameBotInList(10), "");
    EXPECT_EQ(game.GetNameBotInList(-1), "");
}

TEST_F(ZANGameManagerTest, RobotDrawsSkipTakenIndexes) {
    ZANGameManager game;
    game.Register();  // all avatars 0
    // Robot 1: 0 taken, 3. Robot 2: 3 and 0 taken, 5. Robot 3: 5 taken, 7.
    ScriptDraws({0, 3, 3, 0, 5, 5, 7});
    game._RandomBotFirstTime();
    // All seven numbers are used up, four refused and three accepted. One accepted draw serves as
    // both the name and the avatar of a robot.
    EXPECT_TRUE(draws_.empty());
    // The upper end is exclusive, so (0, 10) covers the ten indexes 0 to 9.
    EXPECT_EQ(ranges_.front(), std::make_pair(0, 10));
    EXPECT_EQ(game._GetNameBot_1(), 3);
    EXPECT_EQ(game._GetIndexAvatarBot_1(), 3);
    EXPECT_EQ(game._GetNameBot_2(), 5);
    EXPECT_EQ(game._GetIndexAvatarBot_2(), 5);
    EXPECT_EQ(game._GetNameBot_3(), 7);
    EXPECT_EQ(game._GetIndexAvatarBot_3(), 7);

    // A redraw of robot 2 avoids its own old index and the other two.
    ScriptDraws({5, 3, 7, 1});
    // The argument counts robots from 0, so 1 means robot 2. Its own index 5, robot 1's 3 and
    // robot 3's 7 are refused in turn, and 1 is accepted.
    game._RandomBot(1);
    EXPECT_EQ(game._GetIndexAvatarBot_2(), 1);
    ScriptDraws({});
    game._RandomBot(3);  // out of range: no draw, nothing changes
    EXPECT_TRUE(ranges_.empty());
}

TEST_F(ZANGameManagerTest, RobotIdentitiesAreDistinctWithTheRealGenerator) {
    CORE::Random::Seed(1234);
    for (int round = 0; round < 50; ++round) {
        SetUp();
        ZANGameManager game;
        game.Register();
        game._RandomBotFirstTime();
        const int a = game._GetIndexAvatarBot_1();
        const int b = game._GetIndexAvatarBot_2();
        const int c = game._GetIndexAvatarBot_3();
        // The player's avatar is 0 on a fresh start and is refused for robots, which leaves 1 to
        // 9.
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 9);
        EXPECT_EQ(std::set<int>({a, b, c}).size(), 3u);
        for (int seat = 1; seat <= 3; ++seat) {
            // The old index must be read before the redraw overwrites it. Subtracting 1 below
            // turns the seat into the zero-based robot number.
            const int before = game.GetIndexAvatarPlayer(seat);
            game._RandomBot(seat - 1);
            EXPECT_NE(game.GetIndexAvatarPlayer(seat), before);
        }
    }
}

TEST_F(ZANGameManagerTest, RobotChipsAreTheStakeTimesTheDraw) {
    ZANGameManager game;
    game._SetMoneyBetting(500);
    // At a stake of 500 the draws give 30 * 500 = 15000, 99 * 500 = 49500 and 64 * 500 = 32000, in
    // seat order.
    ScriptDraws({30, 99, 64});
    game._RandomChipFirstTimeForBot();
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(1), 15000);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(2), 49500);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(3), 32000);
    for (const auto& range : ranges_) {
        // The end of the range is exclusive, so a robot starts with between 30 and 99 stakes.
        EXPECT_EQ(range, std::make_pair(30, 100));
    }

    ScriptDraws({40});
    // This method takes the seat number, unlike _RandomBot with its zero-based robot number, so 2
    // is robot 2 here.
    game._RandomChipForBot(2);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(2), 20000);
    const auto playerBefore = ZANChipManager::_GetChipPlayer(0);
    // Seat 0 is the player, whose balance must not be replaced by a draw, so no number is
    // scripted.
    ScriptDraws({});
    game._RandomChipForBot(0);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), playerBefore);
}

TEST_F(ZANGameManagerTest, RobotChipsWithTheRealGeneratorStayInRange) {
    CORE::Random::Seed(99);
    ZANGameManager game;
    game._SetMoneyBetting(500);
    for (int i = 0; i < 200; ++i) {
        game._RandomChipForBot(2);
        const auto chips = ZANChipManager::_GetChipPlayer(2);
        // The balance is a whole number of stakes. Drawing the excluded 100 would give 50000 and
        // break the upper limit below.
        EXPECT_EQ(chips % 500, 0);
        EXPECT_GE(chips, 15000);
        EXPECT_LE(chips, 49500);
    }
}

TEST_F(ZANGameManagerTest, RobotChipsSaturateOnAHugeStake) {
    ZANGameManager game;
    Io().Set(Keys::KEY_SELECT_TABLE, "9000000000000000000", false);
    // The stake fits in 64 bits but fifty times it does not, so the product stops at the largest
    // value instead of wrapping round to some other balance.
    ScriptDraws({50});
    game._RandomChipForBot(1);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(1), std::numeric_limits<std::int64_t>::max());
}

TEST_F(ZANGameManagerTest, FlagsAndHandEvaluation) {
    ZANGameManager game;
    // The four setters are given the opposite of the fresh values, so a setter that did nothing
    // would be noticed.
    game._SetDeadlCardDone(true);
    game._SetChanged(true);
    game._SetDailyRewardStatus(true);
    game._SetDealsCardInit(false);
    EXPECT_TRUE(game._GetDeadlCardDone());
    EXPECT_TRUE(game._GetChanged());
    EXPECT_TRUE(game._GetDailyRewardStatus());
    EXPECT_FALSE(game._GetDealsCardInit());

    // The app information brings hand evaluation up, once per process.
    game.DoWhenWSDone();
    const NUX::CORE::Controller& values = NUX::CORE::Controller::Instance();
    EXPECT_TRUE(ZANController::Instance().IsInitialized());
    EXPECT_EQ(values.GetRankValue(NUX::CORE::Rank::_Ace), 13);
    // The version is taken after the first call. Were the card values installed again by the
    // second call, the number would differ.
    const auto version = values.ValuesVersion();
    game.DoWhenWSDone();
    EXPECT_EQ(values.ValuesVersion(), version) << "installed once";
}

}  // namespace
}  // namespace NUX::TARVIO
