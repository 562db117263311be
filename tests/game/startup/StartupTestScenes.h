#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"

namespace NUX::TARVIO::testing {

// Stands in for the menu until the menu scene exists: one button that counts
// its clicks.
inline constexpr const char* kMenuPath = "scenes/Menu.scene";

struct ProbeMenu {
    int clicks = 0;

    engine::SceneBuilder Builder() {
        return [this](engine::App& a) {
            engine::GameObject& button = a.CreateObject("ProbePlay");
            button.AddComponent<engine::Image>().size = {3, 1};
            button.AddComponent<engine::Button>().AddListener([this] { ++clicks; });
        };
    }
};

// A folder that looks like build/StreamingAssets: every file is a link to
// the build's own, until a test puts a damaged file in its place.
class BundleFolderCopy {
  public:
    BundleFolderCopy(const std::filesystem::path& appData, const std::filesystem::path& from)
        : root_(appData) {
        std::filesystem::create_directories(root_ / "StreamingAssets");
        for (const auto& entry : std::filesystem::directory_iterator(from / "StreamingAssets")) {
            std::filesystem::create_symlink(entry.path(),
                                            root_ / "StreamingAssets" / entry.path().filename());
        }
    }
    const std::filesystem::path& appData() const { return root_; }
    std::filesystem::path File(const std::string& name) const {
        return root_ / "StreamingAssets" / name;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace NUX::TARVIO::testing
