#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/desktop/HeadlessRuntime.h"
#include "game/app/GameScenes.h"

namespace NUX::TARVIO::testing {

// The build's own packed bundles and start-up picture (build/StreamingAssets).
std::filesystem::path BuildAppDataFolder();

// A headless game started the way the program starts it: the build's real
// bundles (or a folder a test points `folders` at), the runtime's own
// temporary data folder, the game's own scenes and whatever stand-ins the
// test puts in their place (a menu of its own under scenes/Menu.scene while
// the menu is not written, or to test the table without the menu).
//
//   StartupRun run;
//   run.StandIn("scenes/Menu.scene", BuildProbeMenu);
//   run.Start();                       // the start-up scene's first frame
//   ASSERT_TRUE(run.RunToMenu());      // 3 s of game time later
//   run.harness().Click("PlayButton");
class StartupRun {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool draw = true;
        std::uint64_t seed = 0x5EED;
    };

    StartupRun();
    explicit StartupRun(Options options);

    engine::HeadlessRuntime& runtime() { return *runtime_; }
    engine::App& app() { return runtime_->app(); }
    engine::Harness& harness() { return runtime_->harness(); }
    // What the start-up scene is built with; change it before Start.
    StartupServices& services() { return startup_; }
    BundleFolders& folders() { return startup_.folders; }
    const std::filesystem::path& dataFolder() const { return runtime_->dataFolder(); }

    // A builder that Start registers after the game's own, in place of the
    // game's scene of that path if there is one.
    void StandIn(std::string path, engine::SceneBuilder builder);
    // Registers the game's scenes and the stand-ins, loads the start-up scene
    // and runs its first frame.
    void Start();
    // Runs frames until the menu scene named by the bundles is the active
    // one; false when it is not after five seconds of game time.
    bool RunToMenu();

  private:
    std::unique_ptr<engine::HeadlessRuntime> runtime_;
    StartupServices startup_;
    std::vector<std::pair<std::string, engine::SceneBuilder>> standIns_;
};

}  // namespace NUX::TARVIO::testing
