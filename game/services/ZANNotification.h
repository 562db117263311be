#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/Component.h"

namespace NUX::TARVIO {

// Schedules the reminder notification each time its scene starts: every
// start replaces the pending reminder with a fresh one 23.5 hours ahead, so
// it only fires after 23.5 hours without a start.
class ZANNotification : public engine::Component {
  public:
    static constexpr std::int64_t kReminderDelaySeconds = 23 * 3600 + 30 * 60;

    // The three reminder texts, taken when the object is built.
    std::array<std::string, 3> tmp;

    ZANNotification();

  protected:
    void Start() override;
};

}  // namespace NUX::TARVIO
