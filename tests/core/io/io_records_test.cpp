/*
 * Checks the key names built for robot records: numbers are padded to two digits, so 1 becomes 01
 * while 12 stays as it is.
 */
#include <gtest/gtest.h>

#include "core/io/IORobot.h"

namespace NUX::CORE {
namespace {

TEST(IORobot, KeyNamesUseTwoDigitNumbers) {
    EXPECT_EQ(IORobot::KeyFor(1, "_NAME_INDEX"), "KEY_ROBOT_01_NAME_INDEX");
    EXPECT_EQ(IORobot::KeyFor(8, "_CHI"), "KEY_ROBOT_08_CHI");
    EXPECT_EQ(IORobot::KeyFor(12, "_AVARTAR_INDEX"), "KEY_ROBOT_12_AVARTAR_INDEX");
}

}  // namespace
}  // namespace NUX::CORE
