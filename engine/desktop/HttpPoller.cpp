#include "engine/desktop/HttpPoller.h"

namespace engine {

void HttpPoller::Update() {
    if (http)
        http->Poll();
}

HttpPoller& StartHttpPolling(App& app, Http& http) {
    GameObject& object = app.CreateObject(HttpPoller::kObjectName);
    app.DontDestroyOnLoad(object);
    auto& poller = object.AddComponent<HttpPoller>();
    poller.http = &http;
    return poller;
}

}  // namespace engine
