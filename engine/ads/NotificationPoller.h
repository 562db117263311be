#pragma once

#include "engine/ads/DesktopNotifications.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Component.h"

namespace engine {

// Asks the desktop notifications every `intervalSeconds` of real time
// whether a reminder is due. Real time: reminders keep wall-clock dates, and
// a paused game must still see them.
class NotificationPoller : public Component {
  public:
    DesktopNotifications* notifications = nullptr;
    double intervalSeconds = 1;

    static constexpr const char* kObjectName = "NotificationPoller";

  protected:
    void Update() override;

  private:
    double lastPoll_ = -1;
};

// Puts a poller on an object that survives scene loads.
NotificationPoller& StartNotificationPolling(App& app, DesktopNotifications& notifications);

}  // namespace engine
