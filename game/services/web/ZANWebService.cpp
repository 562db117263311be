#include "game/services/web/ZANWebService.h"

#include "base/Installed.h"
#include "core/web/WebConfig.h"
#include "engine/media/ImageProbe.h"
#include "engine/runtime/App.h"
#include "engine/services/PlatformFolders.h"
#include "game/logic/ZANController.h"
#include "game/services/web/EngineHttpClient.h"
#include "game/services/web/PlatformPhoneInfos.h"

namespace NUX::TARVIO {

namespace {

// A promoted picture is kept only when it decodes, to the size its header
// gives, its data inflating to no more than that (the client runs this on
// its worker thread).
bool DecodesWhole(const NUX::CORE::Picture& picture, std::vector<std::uint8_t>* pixels) {
    auto image = engine::DecodePng(picture.png);
    if (!image || static_cast<std::uint32_t>(image->width) != picture.width ||
        static_cast<std::uint32_t>(image->height) != picture.height) {
        return false;
    }
    if (pixels != nullptr) {
        *pixels = std::move(image->rgba);
    }
    return true;
}

}  // namespace

ZANWebService* ZANWebService::Instance() {
    engine::App* app = engine::App::Current();
    if (applicationIsQuitting && app && app->serial() != quittingApp_) {
        applicationIsQuitting = false;  // set by an earlier launch
    }
    if (applicationIsQuitting) {
        return nullptr;
    }
    std::lock_guard lock(_lock);
    if (!_instance.alive()) {
        if (!app) {
            return nullptr;
        }
        auto existing = app->FindComponents<ZANWebService>();
        if (!existing.empty()) {
            _instance = existing.front();
        } else {
            engine::GameObject& object = app->CreateObject("ZANWebService");
            ZANWebService& service = object.AddComponent<ZANWebService>();
            app->DontDestroyOnLoad(object);
            _instance = &service;
            service.Initialize();
        }
    }
    return _instance.get();
}

ZANWebService::ZANWebService() {
    // Subscribed here rather than on wake: an object made while a scene is
    // being built wakes only after Initialize has raised the event.
    initializedSubscription_ = onInitializedDone.Subscribe([this] { initializedDone(); });
    NUX::CORE::WebConfig::Instance().SetPhoneInfoSource(PlatformPhoneInfos);
    // The app's real running time, which a late-made client would otherwise miss.
    NUX::CORE::WebConfig::Instance().SetUptimeSource([] {
        const engine::App* app = engine::App::Current();
        return app ? app->unscaledTime() : -1.0;
    });
    // The runtime's one HTTP stack, which its poller moves on; with none
    // installed every request fails with -1.
    if (engine::Http* http = NUX::CORE::Installed<engine::Http>::Current()) {
        SetHttpClient(std::make_unique<EngineHttpClient>(*http));
    }
    engine::PrepareImageDecoding();  // here, on the main thread, before the worker decodes
    SetPictureDecoder(DecodesWhole);
    SetDataFolder(engine::DataFolder());
}

ZANWebService::~ZANWebService() {
    onInitializedDone.Unsubscribe(initializedSubscription_);
}

void ZANWebService::initializedDone() {
    if (_isInitialize) {
        return;
    }
    _isInitialize = true;
    ZANController::Instance().Initialize();
}

void ZANWebService::Awake() {
    app().DontDestroyOnLoad(gameObject());
}

void ZANWebService::OnEnable() {
    applicationIsQuitting = false;
}

void ZANWebService::Update() {
    Poll();
    if (HasReadyCallbacks()) {
        app().WakeWithin(0);  // answered on the next frame, as a transfer's would be
    }
}

void ZANWebService::OnDestroy() {
    onInitializedDone.Unsubscribe(initializedSubscription_);
    applicationIsQuitting = true;
    quittingApp_ = app().serial();
}

}  // namespace NUX::TARVIO
