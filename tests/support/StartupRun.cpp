#include "tests/support/StartupRun.h"

#include "core/io/IOManager.h"
#include "core/web/WebConfig.h"
#include "engine/services/MemoryPreferences.h"
#include "engine/services/Quit.h"
#include "game/app/web/ZANWebService.h"
#include "game/startup/ZANPageLoad.h"

namespace NUX::TARVIO::testing {

std::filesystem::path BuildAppDataFolder() {
    return NUX_TEST_BUILD_DIR;
}

void ResetStartupStatics() {
    ZANPageLoad::instance.reset();
    ZANPageLoad::SceneMenu.clear();
    ZANPageLoad::ScenePlay.clear();
    ZANPageLoad::bundleCardPack01 = nullptr;
    ZANPageLoad::bundleCardPack02 = nullptr;
    NUX::CORE::WebService::applicationIsQuitting = false;
    ZANWebService::_instance.reset();
    NUX::CORE::WebConfig::Instance().PromoteDic.Clear();
    NUX::CORE::WebConfig::Instance().SetWsAPI("");
    static engine::MemoryPreferences parked;
    NUX::CORE::IOManager::Instance().SetStore(parked);
    engine::ClearQuitRequest();
}

StartupRun::StartupRun() : StartupRun(Options{}) {}

StartupRun::StartupRun(Options options) {
    ResetStartupStatics();
    environment_.Set("TARVIO_DATA_DIR", data_.path().string());
    engine::HeadlessOptions headless;
    headless.width = options.width;
    headless.height = options.height;
    headless.draw = options.draw;
    headless.seed = options.seed;
    runtime_ = std::make_unique<engine::HeadlessRuntime>(headless);
    services_ = ServicesOf(*runtime_);
    services_.startup.folders.appData = BuildAppDataFolder();
    services_.startup.folders.streamingAssets = BuildAppDataFolder() / "StreamingAssets";
}

StartupRun::~StartupRun() {
    runtime_.reset();
    ResetStartupStatics();
}

void StartupRun::StandIn(std::string path, engine::SceneBuilder builder) {
    standIns_.emplace_back(std::move(path), std::move(builder));
}

void StartupRun::Start() {
    RegisterGameScenes(app(), services_);
    for (auto& [path, builder] : standIns_) {
        app().RegisterScene(path, builder);
    }
    LoadFirstScene(app());
    harness().Advance(1);
}

bool StartupRun::RunToMenu() {
    auto atMenu = [&] {
        return !ZANPageLoad::SceneMenu.empty() && app().activeScene() == ZANPageLoad::SceneMenu;
    };
    const double limit = harness().clock().Elapsed() + 5;
    harness().AdvanceUntil([&] { return atMenu() || harness().clock().Elapsed() > limit; });
    return atMenu();
}

}  // namespace NUX::TARVIO::testing
