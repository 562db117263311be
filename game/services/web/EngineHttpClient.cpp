/*
 * Passes GET requests to the engine's Http and converts each finished request into the web
 * client's result type, holding the handles so the destructor can cancel what still runs.
 */
#include "game/services/web/EngineHttpClient.h"

namespace NUX::TARVIO {

EngineHttpClient::~EngineHttpClient() {
    for (const engine::HttpHandle& handle : started_) {
        if (!handle->IsDone()) {
            http_.Cancel(handle);
        }
    }
}

void EngineHttpClient::Get(const std::string& url, const NUX::CORE::HttpOptions& options,
                           Callback callback) {
    // Finished handles are dropped at each new request, so the list follows the transfers in
    // flight rather than growing with every request made.
    std::erase_if(started_, [](const engine::HttpHandle& handle) { return handle->IsDone(); });
    engine::HttpOptions limits;
    limits.timeoutSeconds = options.timeoutSeconds;
    limits.maxBodyBytes = options.maxBodyBytes;
    limits.lowSpeedBytesPerSecond = options.lowSpeedBytesPerSecond;
    limits.lowSpeedSeconds = options.lowSpeedSeconds;
    started_.push_back(http_.Get(
        url, limits, [callback = std::move(callback)](const engine::HttpRequest& request) {
            NUX::CORE::HttpResult result;
            result.status = request.Status();
            result.bytes = request.Bytes();
            result.error = request.Error();
            result.timedOut = request.TimedOut();
            callback(result);
        }));
}

}  // namespace NUX::TARVIO
