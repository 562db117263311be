#pragma once

#include <functional>
#include <mutex>

#include "core/web/WebService.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace NUX::TARVIO {

// The scene object hosting the web client. It survives scene changes, is made
// on first request, and its finished initialisation is the signal on which
// hand evaluation is brought up, once per process.
class ZANWebService : public engine::Component, public NUX::CORE::WebService {
  public:
    // The host, created (object "ZANWebService") and initialised on first
    // call; an existing one in the scene is taken as it is. Nothing once the
    // host was destroyed for good (applicationIsQuitting) or with no app running.
    static ZANWebService* Instance();

    static inline engine::Handle<ZANWebService> _instance;
    // Guards creation only; recursive so that a handler of the initialisation
    // that asks for Instance gets the object being made.
    static inline std::recursive_mutex _lock;
    static inline bool _isInitialize = false;
    // What initializedDone runs; hand evaluation by default (tests count calls).
    static inline std::function<void()> logicInitializer;

    // Wires the runtime's HTTP (the Http its poller drives), the data
    // folder, the picture decoder and the device information, and listens
    // for the end of the initialisation.
    ZANWebService();
    ~ZANWebService() override;

    // Brings hand evaluation up the first time it runs in the process.
    void initializedDone();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    int initializedSubscription_ = 0;
};

}  // namespace NUX::TARVIO
