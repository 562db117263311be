// What a script run does outside the game: nothing. A link it opens and a
// notification it asks for are one line of the log each.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ads/NotificationProvider.h"
#include "engine/log/LogCapture.h"
#include "engine/services/OpenUrl.h"
#include "tests/game/app/ProgramFixture.h"

namespace NUX::TARVIO {
namespace {

using testing::Outcome;
using testing::ProgramTest;

// On its second frame, opens a store page and asks for a reminder, as the
// menu's buttons and its scene start do.
class Outward : public engine::Component {
  protected:
    void Update() override {
        if (++frames_ == 2) {
            engine::OpenUrl("https://example.com/rate?id=1");
            engine::Notifications().SendAfter(84600, {"Tarvio", "Hello \x1b[2J", {}, {}});
        }
    }

  private:
    int frames_ = 0;
};

TEST_F(ProgramTest, AScriptRunLogsItsLinksAndNotificationsAndStartsNothing) {
    // Were a program started, it would leave this file.
    const auto browser = temp_.path() / "browser.sh";
    const auto opened = temp_.path() / "opened";
    std::ofstream(browser) << "#!/bin/sh\ntouch " << opened.string() << "\n";
    ::chmod(browser.c_str(), 0755);
    engine::SetUrlOpenerForTest(browser.string());
    hooks_.addScenes = [](engine::App& app) { app.CreatePersistent<Outward>("Outward"); };

    engine::LogCapture log;
    const Outcome run = Tarvio({DataArg(), "--script", Script("wait 0.5\n").string()});
    engine::SetUrlOpenerForTest("");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "would open \"https://example.com/rate?id=1\""));
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug,
                        "would notify in 84600 s: \"Tarvio\": \"Hello \\x1b[2J\""));
    EXPECT_FALSE(std::filesystem::exists(opened));
    EXPECT_FALSE(std::filesystem::exists(Data() / "reminders.json"));
}

}  // namespace
}  // namespace NUX::TARVIO
