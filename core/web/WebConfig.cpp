/*
 * Holds the one process-wide configuration: build constants set at construction, device fields
 * copied in when InitPhoneInfos runs, and a clock for request times. Host-installed sources are
 * asked at the time of the call, so they must be set before it to have an effect.
 */
#include "core/web/WebConfig.h"

#include <chrono>

#include "core/web/WebBuildConfig.h"

namespace NUX::CORE {

WebConfig& WebConfig::Instance() {
    // The static is set up once, even with several threads calling, and the object is never
    // deleted, so it can still be used during static destruction.
    static WebConfig* instance = [] {
        auto* config = new WebConfig();  // lives until the process ends
        config->Initialize();
        return config;
    }();
    return *instance;
}

namespace {

// When the process loaded the library: the app's start, for hosts that set
// no uptime source.
const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

}  // namespace

WebConfig::WebConfig()
    : _versionGame(WebBuildConfig::kVersionGame),
      _wsAPI(WebBuildConfig::kWsAPI),
      _partner(WebBuildConfig::kPartner),
      _currentLANGKey(WebBuildConfig::kLang) {}

void WebConfig::Initialize() {
    _versionName = std::string(WebBuildConfig::kVersionName);
    _versionCode = WebBuildConfig::kVersionCode;
}

void WebConfig::InitPhoneInfos() {
    // Without a source the default record empties the fields of an earlier call.
    PhoneInfos infos = phoneInfoSource_ ? phoneInfoSource_() : PhoneInfos{};
    _buildID = std::move(infos.buildID);
    _appVersion = std::move(infos.appVersion);
    _devideID = std::move(infos.devideID);
    _deviceModel = std::move(infos.deviceModel);
    _deviceVersion = std::move(infos.deviceVersion);
    // Joined from the members because the strings in infos have been moved out.
    _deviceInfo = _buildID + "|" + _appVersion + "|" + _deviceVersion + "|" + _devideID;
}

float WebConfig::SecondsSinceStart() const {
    if (uptimeSource_) {
        const double seconds = uptimeSource_();
        if (seconds >= 0) {
            return static_cast<float>(seconds);
        }
    }
    // The steady clock keeps the value from jumping when the system time is changed.
    const auto elapsed = std::chrono::steady_clock::now() - kLoaded;
    return std::chrono::duration<float>(elapsed).count();
}

}  // namespace NUX::CORE
