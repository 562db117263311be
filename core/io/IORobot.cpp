/*
 * Builds a robot's record from key names derived from its number.
 */
#include "core/io/IORobot.h"

#include <cstdio>

#include "core/io/IOManager.h"

namespace NUX::CORE {

std::string IORobot::KeyFor(int index, const char* suffix) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", index);
    return std::string("KEY_ROBOT_") + number + suffix;
}

// KeyFor is static, so it can run before the base exists; index 3 gives "KEY_ROBOT_03_CHI".
IORobot::IORobot(IOManager& io, int index)
    : IOUser(io, KeyFor(index, "_NAME_INDEX"), KeyFor(index, "_CHI"),
             KeyFor(index, "_AVARTAR_INDEX")),
      _index(index) {
    _NAME = io.GetInt(_KEY_NAME, 0);
}

}  // namespace NUX::CORE
