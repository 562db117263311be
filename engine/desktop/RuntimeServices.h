#pragma once

#include "base/Installed.h"
#include "engine/ads/DesktopAds.h"
#include "engine/desktop/AssetLibrary.h"
#include "engine/runtime/App.h"
#include "engine/services/BundleRegistry.h"
#include "engine/services/Http.h"

namespace engine {

// The services both runtimes own beside their app and their preferences:
// HTTP moved on once per frame, the loaded bundles and their live resources
// (the app's sprite lookup), and the desktop ads. Each one is installed
// (NUX::CORE::Installed) while this object lives, so code with no handle on
// the runtime finds it: engine::Ads(), and Installed<Http>::Current(),
// Installed<BundleRegistry>::Current(), Installed<AssetLibrary>::Current().
// Made after the app it serves; the app must go first, since its components
// still call on these while it tears them down.
class RuntimeServices {
  public:
    RuntimeServices(App& app, Renderer* renderer, Audio* audio, DesktopAdsConfig ads);
    RuntimeServices(const RuntimeServices&) = delete;
    RuntimeServices& operator=(const RuntimeServices&) = delete;

    Http http;
    BundleRegistry bundles;
    AssetLibrary assets;
    DesktopAds ads;

  private:
    NUX::CORE::Installed<Http> httpInstalled_{http};
    NUX::CORE::Installed<BundleRegistry> bundlesInstalled_{bundles};
    NUX::CORE::Installed<AssetLibrary> assetsInstalled_{assets};
    NUX::CORE::Installed<AdsProvider> adsInstalled_{ads};
};

}  // namespace engine
