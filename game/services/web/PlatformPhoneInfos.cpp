/*
 * Fills the web client's device record from the engine's constants and device queries, asking
 * again on each call and keeping nothing in between.
 */
#include "game/services/web/PlatformPhoneInfos.h"

#include "engine/services/DeviceInfo.h"

namespace NUX::TARVIO {

NUX::CORE::PhoneInfos PlatformPhoneInfos() {
    NUX::CORE::PhoneInfos infos;
    infos.buildID = std::string(engine::kPackageIdentifier);
    infos.appVersion = std::string(engine::kAppVersion);
    infos.devideID = engine::DeviceIdentifier();
    infos.deviceModel = engine::DeviceModel();
    infos.deviceVersion = engine::OperatingSystemDescription();
    return infos;
}

}  // namespace NUX::TARVIO
