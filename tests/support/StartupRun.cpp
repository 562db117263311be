#include "tests/support/StartupRun.h"

#include "game/startup/ZANPageLoad.h"

namespace NUX::TARVIO::testing {

std::filesystem::path BuildAppDataFolder() {
    return NUX_TEST_BUILD_DIR;
}

StartupRun::StartupRun() : StartupRun(Options{}) {}

StartupRun::StartupRun(Options options) {
    engine::HeadlessOptions headless;
    headless.width = options.width;
    headless.height = options.height;
    headless.draw = options.draw;
    headless.seed = options.seed;
    headless.appDataFolder = BuildAppDataFolder();
    runtime_ = std::make_unique<engine::HeadlessRuntime>(headless);
    // The runtime's folders are installed now: its data folder, the build tree.
    startup_.folders = BundleFolders::ForThisMachine();
}

void StartupRun::StandIn(std::string path, engine::SceneBuilder builder) {
    standIns_.emplace_back(std::move(path), std::move(builder));
}

void StartupRun::Start() {
    RegisterGameScenes(app(), startup_);
    for (auto& [path, builder] : standIns_) {
        app().RegisterScene(path, builder);
    }
    LoadFirstScene(app());
    harness().Advance(1);
}

bool StartupRun::RunToMenu() {
    auto atMenu = [&] {
        // An empty SceneMenu names no scene yet and must not match an empty active scene.
        return !ZANPageLoad::SceneMenu.empty() && app().activeScene() == ZANPageLoad::SceneMenu;
    };
    // The limit counts from now: called at 2 s, it gives up after 7 s.
    const double limit = harness().clock().Elapsed() + 5;
    harness().AdvanceUntil([&] { return atMenu() || harness().clock().Elapsed() > limit; });
    return atMenu();
}

}  // namespace NUX::TARVIO::testing
