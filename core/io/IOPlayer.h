#pragma once

#include <string>

#include "core/io/IOUser.h"

namespace NUX::CORE {

// The human player's stored record.
class IOPlayer : public IOUser {
  public:
    std::string _NAME;

    IOPlayer() = default;
    // Reads the player's chip, avatar and name entries through io.
    explicit IOPlayer(IOManager& io);
};

}  // namespace NUX::CORE
