#include "engine/ads/NotificationProvider.h"

#include "engine/log/Log.h"
#include "engine/log/Quoted.h"

namespace engine {
namespace {

class NoNotifications : public NotificationProvider {
  public:
    void CancelAll() override {}
    void SendAfter(std::int64_t, const LocalNotification&) override {}
};

NoNotifications none;

}  // namespace

void LoggedNotifications::SendAfter(std::int64_t delaySeconds,
                                    const LocalNotification& notification) {
    // Debug: every start of the menu asks for one, which is no news on stderr.
    Log::Debug("notifications", "would notify in ", delaySeconds,
               " s: ", Quoted(notification.title), ": ", Quoted(notification.message));
}

NotificationProvider& Notifications() {
    NotificationProvider* installed = NUX::CORE::Installed<NotificationProvider>::Current();
    return installed ? *installed : none;
}

}  // namespace engine
