/*
 * Checks the chip balances that ZANChipManager keeps in the save store as decimal text under
 * per-seat keys. The static calls work on the store directly, so most tests create no manager;
 * registering one sets the shared instance and hands out the first chips. Restart() stands between
 * a write and a read wherever a test must show that the value was saved and not just held in
 * memory.
 */
#include "game/state/ZANChipManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/state/ZANConfig.h"
#include "tests/game/state/StateFixture.h"

namespace NUX::TARVIO {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

class ZANChipManagerTest : public testing::StateFixture {};

TEST_F(ZANChipManagerTest, FirstChipsAreGrantedOnce) {
    {
        ZANChipManager chips;
        chips.Register();
        EXPECT_EQ(ZANChipManager::instance.get(), &chips);
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000);
        // 1000 - 400 leaves 600, a balance that a second grant would visibly change, whether it
        // added 1000 or set the balance back to 1000.
        ZANChipManager::_PlusChipPlayer(0, -400);
    }
    EXPECT_EQ(ZANChipManager::instance.get(), nullptr) << "removed with its scene";
    Restart();
    ZANChipManager next;
    next.Register();
    EXPECT_EQ(ZANChipManager::instance.get(), &next);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 600) << "no second grant";
}

// A file read back after damage may hold the balance but not the grant's
// marker: the balance is the player's, not a fresh start's.
TEST_F(ZANChipManagerTest, AStoredBalanceWithoutTheMarkerIsKept) {
    Io().Set(Keys::KEY_PLAYER_CHIP, "1000000010", true);
    Restart();
    // Called on the class with no manager registered: it finds a balance but no marker, keeps the
    // balance and writes the marker.
    ZANChipManager::_FirstTimeReiceveChip();
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000000010);
    EXPECT_TRUE(Io().HasKey(Keys::KEY_ZAN_FIRST_TIME_REICEVE_CHIP));
    Restart();
    EXPECT_TRUE(Io().HasKey(Keys::KEY_ZAN_FIRST_TIME_REICEVE_CHIP)) << "the marker was saved";
}

TEST_F(ZANChipManagerTest, SecondManagerLeavesTheLiveInstance) {
    ZANChipManager first;
    first.Register();
    ZANChipManager second;
    second.Register();
    EXPECT_EQ(ZANChipManager::instance.get(), &first);
}

TEST_F(ZANChipManagerTest, SeatKeys) {
    // Seats 0 to 3 have their own keys. A seat outside that range, such as 7 or -1, falls to robot
    // 3's key, so a wrong seat number touches that robot's chips.
    const std::pair<int, const char*> cases[] = {
        {0, Keys::KEY_PLAYER_CHIP},   {1, Keys::KEY_ROBOT_01_CHIP}, {2, Keys::KEY_ROBOT_02_CHIP},
        {3, Keys::KEY_ROBOT_03_CHIP}, {7, Keys::KEY_ROBOT_03_CHIP}, {-1, Keys::KEY_ROBOT_03_CHIP},
    };
    for (const auto& [seat, key] : cases) {
        EXPECT_STREQ(ZANChipManager::ChipKey(seat), key) << seat;
    }
}

struct PlusCase {
    std::int64_t start;
    std::int64_t add;
    std::int64_t expected;
};

TEST_F(ZANChipManagerTest, AdditionsHaveNoFloorButSaturate) {
    // No floor: callers that must not go below zero clamp themselves.
    const PlusCase cases[] = {
        // clang-format off
        {1000, 250, 1250},
        {1000, -1000, 0},
        {1000, -5000, -4000},
        {kMax - 1, 5, kMax},
        {kMax, kMax, kMax},
        {kMin + 1, -5, kMin},
        {-10, kMin, kMin},
        {kMax, kMin, -1},
        // clang-format on
    };
    // The balance is set afresh for each case, so no case builds on the one before. kMax - 1 + 5
    // would overflow and stops at kMax, while kMax + kMin is exactly -1 and needs no clamping.
    for (const auto& c : cases) {
        ZANChipManager::_SetChipPlayer(1, c.start);
        ZANChipManager::_PlusChipPlayer(1, c.add);
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(1), c.expected) << c.start << " + " << c.add;
    }
}

TEST_F(ZANChipManagerTest, WritesAreSaved) {
    ZANChipManager::_SetChipPlayer(2, 777);
    // Seat 3 has no stored balance yet, so the addition counts from 0 and stores "-3".
    ZANChipManager::_PlusChipPlayer(3, -3);
    Restart();
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(2), 777);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(3), -3);
    EXPECT_EQ(Io().GetString(Keys::KEY_ROBOT_03_CHIP, ""), "-3");
}

TEST_F(ZANChipManagerTest, DamagedBalanceReadsAsZero) {
    Io().Set(Keys::KEY_PLAYER_CHIP, "lots", false);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 0);
    // The unreadable text counts as 0, so the addition gives 0 + 100 = 100 and replaces the
    // damaged entry with a valid number.
    ZANChipManager::_PlusChipPlayer(0, 100);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 100);
}

}  // namespace
}  // namespace NUX::TARVIO
