/*
 * Runs the whole program inside the test's process and hands back its exit status and both output
 * streams. A test writes its steps with Script and passes the path with DataArg to Tarvio; further
 * calls use the same data folder and the same menu, so files and click counts carry over from run
 * to run.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/TarvioProgram.h"
#include "tests/engine/services/EnvironmentGuard.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/game/startup/StartupTestScenes.h"
#include "tests/support/StartupRun.h"

namespace NUX::TARVIO::testing {

// The status starts at -1 so that an outcome never filled in cannot pass for a success, which is
// 0.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// The program in this process, on the build's bundles, with a stand-in menu.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        environment_.Set("TARVIO_DATA_DIR", (temp_.path() / "unused").string());
        environment_.Set("TARVIO_APP_DIR", testing::BuildAppDataFolder().string());
        environment_.Set("SDL_VIDEODRIVER", "dummy");
        environment_.Set("SDL_AUDIODRIVER", "dummy");
        environment_.Clear("TARVIO_TIMINGS");
        // The hook holds a pointer to this fixture, so it must not outlive it. Tests that want the
        // game's own menu empty it before calling Tarvio.
        hooks_.addScenes = [this](engine::App& app) {
            app.RegisterScene(testing::kMenuPath, menu_.Builder());
        };
    }

    Outcome Tarvio(std::vector<std::string> args) {
        // The views point into args, which is a copy owned by this call and so lasts until
        // RunTarvio returns.
        std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out, err;
        Outcome run;
        run.status = RunTarvio(views, out, err, hooks_);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    std::filesystem::path Script(const std::string& text) {
        const auto file = temp_.path() / ("s" + std::to_string(++scripts_) + ".script");
        // The unnamed stream closes at the end of the statement, so the text is in the file before
        // the path is handed out.
        std::ofstream(file) << text;
        return file;
    }
    std::filesystem::path Data() const { return temp_.path() / "data"; }
    std::string DataArg() const { return "--data-dir=" + Data().string(); }

    engine::testing::TempFolder temp_;
    engine::testing::EnvironmentGuard environment_;
    testing::ProbeMenu menu_;
    ProgramHooks hooks_;
    int scripts_ = 0;
};

}  // namespace NUX::TARVIO::testing
