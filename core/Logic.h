#pragma once

namespace NUX::CORE {

// Base of a game's hand classifier: it installs its card values and tables.
class Logic {
  public:
    virtual ~Logic() = default;
    virtual void Initialize() = 0;
};

}  // namespace NUX::CORE
