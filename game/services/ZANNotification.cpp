/*
 * Picks one of the configured texts at random and schedules it as the reminder.
 */
#include "game/services/ZANNotification.h"

#include "base/Hooks.h"
#include "engine/ads/NotificationProvider.h"
#include "game/state/ZANConfig.h"

namespace NUX::TARVIO {

ZANNotification::ZANNotification() {
    const auto& texts = ZANConfig::KEY_TEXT_NOTIFICATION::KEY_STR_NOTIFICATION;
    for (std::size_t i = 0; i < tmp.size(); ++i) {
        tmp[i] = texts[i];
    }
}

void ZANNotification::Start() {
    // The upper bound must be exclusive: pick indexes tmp, whose three entries end at 2.
    const int pick = CORE::Hooks::Range(0, static_cast<int>(tmp.size()));
    engine::LocalNotification reminder;
    reminder.title = ZANConfig::KEY_TEXT_NOTIFICATION::KEY_STR_NAME_GAME;
    reminder.message = tmp[static_cast<std::size_t>(pick)];
    reminder.smallIcon = engine::SmallIcon::Bell;
    reminder.smallIconColor = {1, 1, 1, 1};
    // Cancelling has to come first; after SendAfter it would remove the new reminder as well.
    engine::Notifications().CancelAll();
    engine::Notifications().SendAfter(kReminderDelaySeconds, reminder);
}

}  // namespace NUX::TARVIO
