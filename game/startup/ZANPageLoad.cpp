/*
 * Runs start-up in a fixed order: Awake installs the bundle key, Start creates the web service,
 * loads the bundles and then starts the timed change to the menu. LoadBundles settles every path
 * and reads the manifest before it opens a bundle, and holds each file's bytes against the
 * manifest before unscrambling them. The first problem goes through Fail, which keeps it, reports
 * it and shows it; Start then returns without starting FlashPage. Scene names and card bundles are
 * static, so they outlive the component and are cleared at the start of each load.
 */
#include "game/startup/ZANPageLoad.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

#include "base/Instance.h"
#include "base/RegularFile.h"
#include "core/crypto/BundleKeys.h"
#include "core/crypto/BundleManifest.h"
#include "core/crypto/Encrypt.h"
#include "engine/desktop/BundleLoading.h"
#include "engine/runtime/App.h"
#include "game/services/web/ZANWebService.h"
#include "game/startup/StartupFailureScreen.h"

namespace NUX::TARVIO {
namespace {

using NUX::UTILS::Encrypt;
using Kind = StartupFailure::Kind;

// The order the bundles are unscrambled and loaded in.
constexpr std::array<std::string_view, 5> kLoadOrder = {"cardpack01", "cardpack02", "gameplay",
                                                        "mainmenu", "dupplicate"};

// Why a regular file could not be read: the reader's reason without the
// path (the message names it once), or its size when that is what is wrong.
std::string WhyUnreadable(const std::filesystem::path& path, const std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Size is tested first so that an oversized file gets a plain reason. The shift turns bytes
    // into whole MiB: 3,145,728 >> 20 is 3.
    if (!ec && size > Encrypt::kMaxFileBytes) {
        return "it holds " + std::to_string(size) + " bytes, more than the " +
               std::to_string(Encrypt::kMaxFileBytes >> 20) + " MiB a game file may";
    }
    // With path "/a/b", the error "/a/b: denied" becomes "denied"; an error that does not begin
    // with the path passes unchanged.
    const std::string prefix = path.string() + ": ";
    return error.starts_with(prefix) ? error.substr(prefix.size()) : error;
}

// What keeps the file at `path` from being read, or nothing (kind Corrupt).
std::optional<StartupFailure> CheckFile(std::string_view bundle,
                                        const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // This test must come before the one on ec: status() may set ec for a missing file as well,
    // which would then be reported as Unreadable instead of Missing.
    if (status.type() == std::filesystem::file_type::not_found) {
        return StartupFailure{Kind::Missing, std::string(bundle), path, "no such file"};
    }
    if (ec) {
        // A link loop, a folder on the way that cannot be entered, ...
        return StartupFailure{Kind::Unreadable, std::string(bundle), path, ec.message()};
    }
    // status() follows links, so a link to a regular file passes, while a folder or a pipe is
    // stopped here before the reader opens it.
    if (!std::filesystem::is_regular_file(status)) {
        return StartupFailure{Kind::Unreadable, std::string(bundle), path, "not a regular file"};
    }
    return std::nullopt;
}

// The build's list of the bundle files at `path` in `manifest`, or what
// keeps it from being read.
std::optional<StartupFailure> ReadManifest(const std::filesystem::path& path,
                                           NUX::UTILS::BundleManifest* manifest) {
    const std::string name(NUX::UTILS::BundleManifest::kFileName);
    if (auto problem = CheckFile(name, path)) {
        return problem;
    }
    std::string text;
    std::string error;
    if (!NUX::CORE::ReadRegularFile(path, NUX::UTILS::BundleManifest::kMaxBytes, &text, &error)) {
        return StartupFailure{Kind::Unreadable, name, path, WhyUnreadable(path, error)};
    }
    auto read = NUX::UTILS::BundleManifest::Parse(text, &error);
    // The file could be read but its text makes no sense, hence Corrupt and not Unreadable. The
    // caller's manifest is written only after this test.
    if (!read) {
        return StartupFailure{Kind::Corrupt, name, path, error};
    }
    *manifest = std::move(*read);
    return std::nullopt;
}

}  // namespace

void ZANPageLoad::Awake() {
    // Installed in Awake because Start already unscrambles the first bundle with this key.
    Encrypt::Initialize(NUX::UTILS::BundlePassPhrase(), "");
    NUX::CORE::ClaimInstance(instance, this);
}

void ZANPageLoad::Start() {
    ZANWebService::Instance();
    // Timing starts after the web service is up, so the figure covers LoadBundles alone. A steady
    // clock keeps a change of the system time out of it.
    const auto began = std::chrono::steady_clock::now();
    // Fail has already reported the problem and put up its screen by the time this returns false.
    if (!LoadBundles()) {
        return;
    }
    if (services.onBundlesLoaded) {
        services.onBundlesLoaded(std::chrono::steady_clock::now() - began);
    }
    StartRoutine(FlashPage());
}

bool ZANPageLoad::LoadBundles() {
    // A launch learns everything afresh; nothing of an earlier one is left.
    SceneMenu.clear();
    ScenePlay.clear();
    bundleCardPack01 = nullptr;
    bundleCardPack02 = nullptr;

    std::map<std::string_view, std::filesystem::path> paths;
    // Every path is prepared before the first bundle is added, so a failed copy ends start-up with
    // none of them loaded.
    for (std::string_view name : NUX::UTILS::kBundleNames) {
        const PreparedPath prepared =
            PrepareBundlePath(services.folders, NUX::UTILS::BundleFileName(name));
        if (!prepared.error.empty()) {
            Fail({Kind::NotCopied, std::string(name), prepared.path, prepared.error});
            return false;
        }
        paths[name] = prepared.path;
    }
    // What the build wrote of each, to tell damage inside a well-formed bundle.
    const PreparedPath manifestPath =
        PrepareBundlePath(services.folders, std::string(NUX::UTILS::BundleManifest::kFileName));
    NUX::UTILS::BundleManifest manifest;
    if (!manifestPath.error.empty()) {
        Fail({Kind::NotCopied, std::string(NUX::UTILS::BundleManifest::kFileName),
              manifestPath.path, manifestPath.error});
        return false;
    }
    if (auto problem = ReadManifest(manifestPath.path, &manifest)) {
        Fail(*problem);
        return false;
    }

    std::map<std::string_view, const engine::AssetBundle*> loaded;
    for (std::string_view name : kLoadOrder) {
        // The paths were filled from kBundleNames, so both lists must hold the same names. A name
        // found only in kLoadOrder would get an empty path here, and CheckFile would call it
        // Missing.
        const std::filesystem::path& path = paths[name];
        if (auto problem = CheckFile(name, path)) {
            Fail(*problem);
            return false;
        }
        std::string error;
        Encrypt::Bytes bytes;
        if (!NUX::CORE::ReadRegularFile(path, Encrypt::kMaxFileBytes, &bytes, &error)) {
            Fail({Kind::Unreadable, std::string(name), path, WhyUnreadable(path, error)});
            return false;
        }
        // The comparison takes the bytes as they lie on disk, still scrambled. It has to precede
        // the unscrambling, which moves the buffer away.
        if (auto mismatch = manifest.Mismatch(path.filename().string(), bytes)) {
            Fail({Kind::Corrupt, std::string(name), path, *mismatch});
            return false;
        }
        auto added = engine::AddBundle(app(), Encrypt::DecryptBytes(std::move(bytes)));
        if (!added) {
            Fail({Kind::Corrupt, std::string(name), path, added.error()});
            return false;
        }
        loaded[name] = added.value();
    }
    // Set only once all five bundles are loaded, so a failure in the loop above leaves both
    // pointers null.
    bundleCardPack01 = loaded["cardpack01"];
    bundleCardPack02 = loaded["cardpack02"];

    // Each scene bundle names its scene by the first path it lists.
    for (auto [bundle, scene] : {std::pair{std::string_view("gameplay"), &ScenePlay},
                                 std::pair{std::string_view("mainmenu"), &SceneMenu}}) {
        const auto& scenePaths = loaded[bundle]->GetAllScenePaths();
        // Tested before front(), which must not be called on an empty list. The table's name is
        // set first, so it can be filled on a launch that then fails on the menu's bundle.
        if (scenePaths.empty()) {
            Fail({Kind::Corrupt, std::string(bundle), paths[bundle], "it lists no scene"});
            return false;
        }
        *scene = engine::App::SceneNameOf(scenePaths.front());
    }
    return true;
}

// failed() goes by the bundle name, so a failure passed here must carry one; manifest problems use
// the manifest's file name. The failure is stored before the callback runs, so a listener already
// finds failed() true, and the screen appears even when no listener is set.
void ZANPageLoad::Fail(StartupFailure failure) {
    failure_ = std::move(failure);
    if (services.onFailure) {
        services.onFailure(failure_);
    }
    ShowStartupFailure(gameObject(), failure_);
}

// The wait begins after loading has finished, so the picture stays up for the loading time plus
// three seconds.
engine::Routine ZANPageLoad::FlashPage() {
    co_await engine::WaitSeconds{kFlashSeconds};
    app().LoadScene(SceneMenu);
}

}  // namespace NUX::TARVIO
