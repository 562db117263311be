#include "engine/ads/NotificationProvider.h"

namespace engine {
namespace {

class NoNotifications : public NotificationProvider {
  public:
    void CancelAll() override {}
    void SendAfter(std::int64_t, const LocalNotification&) override {}
};

NoNotifications none;

}  // namespace

NotificationProvider& Notifications() {
    NotificationProvider* installed = NUX::CORE::Installed<NotificationProvider>::Current();
    return installed ? *installed : none;
}

}  // namespace engine
