#include "engine/desktop/HttpPoller.h"

namespace engine {

void HttpPoller::Update() {
    if (!http)
        return;
    http->Poll();
    if (http->Pending() > 0)
        app().WakeWithin(0);  // transfers move on only when polled
}

HttpPoller& StartHttpPolling(App& app, Http& http) {
    auto& poller = app.CreatePersistent<HttpPoller>(HttpPoller::kObjectName);
    poller.http = &http;
    return poller;
}

}  // namespace engine
