/*
 * Pins the constant tables and build-supplied strings of ZANConfig by size, order and a few sample
 * values, with no runtime or save store involved.
 */
#include "game/state/ZANConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace NUX::TARVIO {
namespace {

TEST(ZANConfig, StakesRiseAndEveryTableIsListed) {
    const auto& bets = ZANConfig::KEY_MONEY_PLAYER::KEY_GET_MONEY_BET;
    EXPECT_EQ(bets.front(), 10);
    EXPECT_EQ(bets[6], 10000000);
    // The highest stake does not fit in 32 bits, so stakes and the balances computed from them
    // need a 64-bit type.
    EXPECT_EQ(bets.back(), 200000000000);
    EXPECT_TRUE(std::is_sorted(bets.begin(), bets.end()));
    EXPECT_EQ(ZANConfig::KEY_MONEY_PLAYER::KEY_GET_MONEY_PLAYER,
              (std::array<std::int32_t, 4>{1000, 500, 200, 100}));
}

TEST(ZANConfig, TenDistinctRobotNames) {
    const auto& names = ZANConfig::KEY_ZAN_NAME_BOT::KEY_ZAN_LIST_NAME_BOT;
    // The set drops duplicates, and std::string makes it compare the text instead of the pointers.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 10u);
    EXPECT_STREQ(names[5], "Jessica");
}

TEST(ZANConfig, PassPhrasesAndAddressesComeFromTheBuild) {
    EXPECT_EQ(
        ZANConfig::KEY_DATA::KEY_DATA_PART_1.size() + ZANConfig::KEY_DATA::KEY_DATA_PART_2.size(),
        62u);
    EXPECT_EQ(
        ZANConfig::KEY_NAME::KEY_NAME_PART_1.size() + ZANConfig::KEY_NAME::KEY_NAME_PART_2.size(),
        62u);
    EXPECT_NE(ZANConfig::KEY_DATA::KEY_DATA_PART_1, ZANConfig::KEY_NAME::KEY_NAME_PART_1);
    for (std::string url : {ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_RATE_ANDROID,
                            ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_FACEBOOK,
                            ZANConfig::KEY_OPEN_URL::KEY_OPEN_URL_RATE_IOS}) {
        // An address may be left empty. Searching backwards from position 0 can match only at the
        // start, which makes this a prefix test.
        EXPECT_TRUE(url.empty() || url.rfind("http", 0) == 0) << url;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
