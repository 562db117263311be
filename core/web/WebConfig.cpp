#include "core/web/WebConfig.h"

#include "core/Hooks.h"
#include "core/web/WebBuildConfig.h"

namespace NUX::CORE {

WebConfig& WebConfig::Instance() {
    static WebConfig* instance = [] {
        auto* config = new WebConfig();  // lives until the process ends
        config->Initialize();
        return config;
    }();
    return *instance;
}

WebConfig::WebConfig()
    : _versionGame(WebBuildConfig::kVersionGame),
      _wsAPI(WebBuildConfig::kWsAPI),
      _partner(WebBuildConfig::kPartner),
      _currentLANGKey(WebBuildConfig::kLang),
      startMilliseconds_(Hooks::MillisecondsSinceStartup()) {}

void WebConfig::Initialize() {
    _versionName = std::string(WebBuildConfig::kVersionName);
    _versionCode = WebBuildConfig::kVersionCode;
}

void WebConfig::InitPhoneInfos() {
    PhoneInfos infos = phoneInfoSource_ ? phoneInfoSource_() : PhoneInfos{};
    _buildID = std::move(infos.buildID);
    _appVersion = std::move(infos.appVersion);
    _devideID = std::move(infos.devideID);
    _deviceModel = std::move(infos.deviceModel);
    _deviceVersion = std::move(infos.deviceVersion);
    _deviceInfo = _buildID + "|" + _appVersion + "|" + _deviceVersion + "|" + _devideID;
}

float WebConfig::SecondsSinceStart() const {
    const std::int64_t elapsed = Hooks::MillisecondsSinceStartup() - startMilliseconds_;
    return static_cast<float>(elapsed < 0 ? 0 : elapsed) / 1000.0f;
}

}  // namespace NUX::CORE
