#pragma once

#include <cstdint>
#include <string>

#include "engine/media/DrawList.h"

namespace engine {

// The small monochrome icon shown beside a notification.
enum class SmallIcon { Bell, Star, Chips };

// One local notification; the app's own icon is its large icon.
struct LocalNotification {
    std::string title;
    std::string message;
    SmallIcon smallIcon = SmallIcon::Bell;
    Color smallIconColor{1, 1, 1, 1};
};

// What the game needs from a local-notification service.
class NotificationProvider {
  public:
    virtual ~NotificationProvider() = default;

    // Removes every notification of the app that has not been shown yet.
    virtual void CancelAll() = 0;
    // Schedules a notification `delaySeconds` from now.
    virtual void SendAfter(std::int64_t delaySeconds, const LocalNotification& notification) = 0;
};

// The installed provider; with none installed, one that schedules nothing.
NotificationProvider& Notifications();
// Installs a provider (not owned; it must outlive its use). Null restores
// the one that schedules nothing.
void SetNotificationProvider(NotificationProvider* provider);

}  // namespace engine
