#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/services/OpenUrl.h"

namespace NUX::TARVIO::testing {

// While it lives, addresses the game opens go to a script that writes down
// the address it was given, instead of to a browser.
class StandInBrowser {
  public:
    StandInBrowser()
        : folder_(std::filesystem::temp_directory_path() /
                  ("tarvio_browser_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        script_ = folder_ / "browser.sh";
        std::ofstream(script_)
            << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.out\"\n";
        ::chmod(script_.c_str(), 0755);
        engine::SetUrlOpenerForTest(script_.string());
    }
    ~StandInBrowser() {
        engine::SetUrlOpenerForTest("");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // The address it was opened with; it runs detached, so this waits (2 s
    // at most). Empty when it was not opened.
    std::string Opened() const {
        std::string opened;
        for (int i = 0; i < 200 && opened.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream(script_.string() + ".out") >> opened;
        }
        return opened;
    }

  private:
    std::filesystem::path folder_;
    std::filesystem::path script_;
};

}  // namespace NUX::TARVIO::testing
