/*
 * Carries the web client's requests over the engine's HTTP. The completion handler owns the
 * caller's callback and translates the engine's request into an HttpResult, so the callback needs
 * no engine type.
 */
#include "game/app/web/EngineHttpClient.h"

namespace NUX::TARVIO {

void EngineHttpClient::Get(const std::string& url, double timeoutSeconds, Callback callback) {
    http_.Get(url, timeoutSeconds,
              [callback = std::move(callback)](const engine::HttpRequest& request) {
                  NUX::CORE::HttpResult result;
                  result.status = request.Status();
                  result.bytes = request.Bytes();
                  result.error = request.Error();
                  result.timedOut = request.TimedOut();
                  callback(result);
              });
}

}  // namespace NUX::TARVIO
