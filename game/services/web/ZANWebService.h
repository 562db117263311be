#pragma once

#include <cstdint>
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
    // host was destroyed for good (applicationIsQuitting) or with no app
    // running. The quitting flag belongs to the app that set it: a later app
    // (a test's next runtime) is a new launch and gets a new host.
    static ZANWebService* Instance();

    static inline engine::Handle<ZANWebService> _instance;
    // Guards creation only; recursive so that a handler of the initialisation
    // that asks for Instance gets the object being made.
    static inline std::recursive_mutex _lock;
    // Hand evaluation was brought up by a host of this process.
    static inline bool _isInitialize = false;

    // Wires the runtime's HTTP (the installed engine::Http, which the
    // runtime polls), the data folder, the picture decoder and the device
    // information, and listens for the end of the initialisation.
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
    // The app whose teardown set applicationIsQuitting.
    static inline std::uint64_t quittingApp_ = 0;
};

}  // namespace NUX::TARVIO
