#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/web/PromoteDictionary.h"

namespace NUX::CORE {

// What the platform tells about the app and the device.
struct PhoneInfos {
    std::string buildID;        // package identifier
    std::string appVersion;     // version string
    std::string devideID;       // the device's unique identifier
    std::string deviceModel;    // model name
    std::string deviceVersion;  // operating-system description
};

// Configuration of the web-service client and the device record, one per
// process. The service constants come from the build (NUX_WS_* settings);
// the device fields are filled by InitPhoneInfos from the platform source the
// host installs (the library itself knows no platform).
class WebConfig {
  public:
    using PhoneInfoSource = std::function<PhoneInfos()>;

    // The configuration, created and initialised on first use.
    static WebConfig& Instance();

    // Version fields from the build.
    void Initialize();
    // Reads the device and app information from the installed source (empty
    // fields when none is installed).
    void InitPhoneInfos();
    // Installs the platform's source of device information.
    void SetPhoneInfoSource(PhoneInfoSource source) { phoneInfoSource_ = std::move(source); }

    int VersionGame() const { return _versionGame; }
    int VersionCode() const { return _versionCode; }
    const std::string& VersionName() const { return _versionName; }
    const std::string& WsAPI() const { return _wsAPI; }
    const std::string& Partner() const { return _partner; }
    int Platform() const { return _platform; }
    const std::string& BuildID() const { return _buildID; }
    const std::string& DevideID() const { return _devideID; }
    const std::string& Lang() const { return _currentLANGKey; }
    const std::string& AppVersion() const { return _appVersion; }
    const std::string& DeviceModel() const { return _deviceModel; }
    const std::string& DeviceVersion() const { return _deviceVersion; }
    // buildID|appVersion|deviceVersion|devideID
    const std::string& DeviceInfo() const { return _deviceInfo; }

    // Points the client at another service (tools and tests); a build sets
    // the address through NUX_WS_API.
    void SetWsAPI(std::string url) { _wsAPI = std::move(url); }

    // Seconds since the app started (the Time value of every request): the
    // host's uptime source when one is set and knows (answers >= 0), else
    // the time since the process loaded the library.
    float SecondsSinceStart() const;
    using UptimeSource = std::function<double()>;
    void SetUptimeSource(UptimeSource source) { uptimeSource_ = std::move(source); }

    // The promotion list, keyed by GameName in insertion order.
    PromoteDictionary PromoteDic;

  private:
    WebConfig();

    std::string _versionName;
    int _versionGame;
    int _versionCode = 0;
    std::string _wsAPI;
    std::string _partner;
    std::string _appName;
    int _platform = 0;
    std::string _buildID;
    std::string _appVersion;
    std::string _devideID;
    std::string _deviceModel;
    std::string _deviceVersion;
    std::string _deviceInfo;
    std::string _currentLANGKey;

    PhoneInfoSource phoneInfoSource_;
    UptimeSource uptimeSource_;
};

}  // namespace NUX::CORE
