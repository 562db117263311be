#pragma once

#include "engine/runtime/App.h"
#include "engine/runtime/Component.h"
#include "engine/services/Http.h"

namespace engine {

// Moves the HTTP transfers on once per frame, whatever the time scale, so
// that replies reach their callbacks during a frame on the main thread.
class HttpPoller : public Component {
  public:
    Http* http = nullptr;
    static constexpr const char* kObjectName = "HttpPoller";

  protected:
    void Update() override;
};

// Puts a poller on an object that survives scene loads.
HttpPoller& StartHttpPolling(App& app, Http& http);

}  // namespace engine
