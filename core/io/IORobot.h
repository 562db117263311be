#pragma once

#include <string>

#include "core/io/IOUser.h"

namespace NUX::CORE {

// A robot's stored record, numbered 1 to 8. Its chip entry ends in "_CHI",
// apart from the robots' balances, which the game keeps under "_CHIP".
class IORobot : public IOUser {
  public:
    int _NAME = 0;
    int _index = 0;
    int _NAME_INDEX = -1;

    IORobot() = default;
    // Reads robot index's chip, avatar and name-index entries through io.
    IORobot(IOManager& io, int index);

    // "KEY_ROBOT_" + the number in two digits or more + suffix.
    static std::string KeyFor(int index, const char* suffix);
};

}  // namespace NUX::CORE
