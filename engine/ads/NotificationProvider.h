#pragma once

#include <cstdint>
#include <string>

#include "base/Installed.h"
#include "engine/base/DrawList.h"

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

// Shows nothing and says so: each notification asked for is one line
// "would notify in N s: TITLE: MESSAGE" in the log (channel
// "notifications", level Debug). A script run installs it.
class LoggedNotifications : public NotificationProvider {
  public:
    void CancelAll() override {}
    void SendAfter(std::int64_t delaySeconds, const LocalNotification& notification) override;
};

// The provider installed last (Installed<NotificationProvider>, which the
// desktop runtime holds for its DesktopNotifications); with none installed,
// one that schedules nothing.
NotificationProvider& Notifications();

}  // namespace engine
