/*
 * Builds the shared services around an existing app, then hooks asset lookup and per-frame HTTP
 * polling into that app.
 */
#include "engine/desktop/RuntimeServices.h"

#include <utility>

#include "engine/desktop/HttpPoller.h"

namespace engine {

RuntimeServices::RuntimeServices(App& app, Renderer* renderer, Audio* audio,
                                 DesktopAdsConfig adsConfig)
    : assets(bundles, renderer, audio), ads(app, std::move(adsConfig)) {
    assets.InstallResolvers(app);
    StartHttpPolling(app, http);
}

}  // namespace engine
