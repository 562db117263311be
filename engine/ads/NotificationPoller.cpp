/*
 * Limits how often Update, called by the app, reaches Poll: the first call polls at once, later
 * ones after the interval.
 */
#include "engine/ads/NotificationPoller.h"

namespace engine {

void NotificationPoller::Update() {
    const double now = app().unscaledTime();
    if (lastPoll_ < 0 || now - lastPoll_ + 1e-6 >= intervalSeconds) {
        lastPoll_ = now;
        if (notifications) {
            notifications->Poll();
        }
    }
    // With an interval of 1, a last poll at 10 and now at 10.25, this asks for 0.75 s.
    app().WakeWithin(intervalSeconds - (now - lastPoll_));
}

NotificationPoller& StartNotificationPolling(App& app, DesktopNotifications& notifications) {
    auto& poller = app.CreatePersistent<NotificationPoller>(NotificationPoller::kObjectName);
    poller.notifications = &notifications;
    return poller;
}

}  // namespace engine
