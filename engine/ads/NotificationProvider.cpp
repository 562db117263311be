#include "engine/ads/NotificationProvider.h"

namespace engine {
namespace {

class NoNotifications : public NotificationProvider {
  public:
    void CancelAll() override {}
    void SendAfter(std::int64_t, const LocalNotification&) override {}
};

NoNotifications none;
NotificationProvider* installed = nullptr;

}  // namespace

NotificationProvider& Notifications() {
    return installed ? *installed : none;
}

void SetNotificationProvider(NotificationProvider* provider) {
    installed = provider;
}

}  // namespace engine
