#include "engine/desktop/HttpPoller.h"

namespace engine {

void HttpPoller::Update() {
    if (http)
        http->Poll();
}

HttpPoller& StartHttpPolling(App& app, Http& http) {
    auto& poller = app.CreatePersistent<HttpPoller>(HttpPoller::kObjectName);
    poller.http = &http;
    return poller;
}

}  // namespace engine
