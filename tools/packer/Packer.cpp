/*
 * Reads the manifest, sorts each asset into an in-memory bundle or copies it loose, then scrambles
 * and writes the bundles, followed by a list of their sizes and digests. No bundle is written
 * until every manifest line has been accepted, though loose files are copied along the way. The
 * first failure ends the run with a message; what was already written stays on disk and in the
 * result's list.
 */
#include "tools/packer/Packer.h"

#include <map>

#include "core/crypto/BundleKeys.h"
#include "core/crypto/BundleManifest.h"
#include "core/crypto/Encrypt.h"
#include "core/crypto/Sha256.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/BundleWriter.h"
#include "tools/packer/Manifest.h"

namespace packer {
namespace {

using NUX::UTILS::Encrypt;

// Leaves *kind untouched for an unknown name. "scene" is absent because PackBundles deals with it
// before asking.
bool KindOf(const std::string& name, engine::AssetKind* kind) {
    static const std::map<std::string, engine::AssetKind> kKinds = {
        {"sprite", engine::AssetKind::Sprite},
        {"sound", engine::AssetKind::Sound},
        {"font", engine::AssetKind::Font},
        {"text", engine::AssetKind::Text},
    };
    const auto it = kKinds.find(name);
    if (it == kKinds.end()) {
        return false;
    }
    *kind = it->second;
    return true;
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                std::string* error) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return engine::WriteFileAtomically(path, view, error);
}

}  // namespace

PackResult PackBundles(const std::filesystem::path& assetsDir,
                       const std::filesystem::path& outDir) {
    PackResult result;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    std::string text;
    if (!engine::ReadWholeFile(assetsDir / "manifest.txt", &text)) {
        return fail("cannot read " + (assetsDir / "manifest.txt").string());
    }
    const ManifestRead manifest = ParseManifest(text);
    if (!manifest.error.empty()) {
        return fail(manifest.error);
    }

    std::map<std::string, engine::BundleWriter> bundles;
    for (const std::string& name : kBundleNames) {
        // operator[] creates an empty writer, so a bundle with no assets is still written and the
        // lookup below can tell known names from unknown ones.
        bundles[name];
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    // Tests the error code, because create_directories also returns false when the folder already
    // exists.
    if (ec) {
        return fail("cannot create " + outDir.string() + ": " + ec.message());
    }

    for (const ManifestLine& line : manifest.lines) {
        if (line.bundle == "desktop") {
            continue;  // installed from the forge's folder, never beside the bundles
        }
        if (line.bundle == "loose") {
            // Only the last part of the path is kept, so a/b.png lands as b.png in outDir. Loose
            // files need different file names, since a later copy replaces an earlier one.
            const auto target = outDir / std::filesystem::path(line.file).filename();
            std::filesystem::copy_file(assetsDir / line.file, target,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                return fail("cannot copy " + line.file + ": " + ec.message());
            }
            result.written.push_back(target);
            continue;
        }
        // Uses find rather than operator[], which would add a bundle for a misspelt name that the
        // writing loop never visits.
        const auto bundle = bundles.find(line.bundle);
        if (bundle == bundles.end()) {
            return fail("asset " + line.name + " names an unknown bundle " + line.bundle);
        }
        // A scene line carries its path in the name field, so there is no file to read. It must be
        // caught before KindOf, which would refuse it.
        if (line.kind == "scene") {
            if (!bundle->second.AddScenePath(line.name)) {
                return fail("scene path " + line.name + " refused (empty or repeated)");
            }
            continue;
        }
        engine::AssetKind kind{};
        if (!KindOf(line.kind, &kind)) {
            return fail("asset " + line.name + " has an unknown kind " + line.kind);
        }
        std::string bytes;
        if (!engine::ReadWholeFile(assetsDir / line.file, &bytes)) {
            return fail("cannot read " + (assetsDir / line.file).string());
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        if (!bundle->second.Add(line.name, kind, {data, bytes.size()})) {
            return fail("asset " + line.name + " refused (empty, too long or repeated name)");
        }
    }

    const Encrypt::Bytes key = Encrypt::Utf16LeBytes(NUX::UTILS::BundlePassPhrase());
    NUX::UTILS::BundleManifest written;
    for (const std::string& name : kBundleNames) {
        // The scrambling is its own inverse: start-up runs the same transform.
        const Encrypt::Bytes scrambled = Encrypt::DecryptBytes(bundles[name].ToBytes(), key);
        const std::string file = NUX::UTILS::BundleFileName(name);
        const auto path = outDir / file;
        std::string error;
        if (!WriteBytes(path, scrambled, &error)) {
            return fail("cannot write " + path.string() + ": " + error);
        }
        result.written.push_back(path);
        // Size and digest are of the scrambled bytes, as handed to the file, so they can be
        // checked without the key.
        written.entries.push_back({file, scrambled.size(), NUX::UTILS::Sha256Hex(scrambled)});
    }
    // Start-up checks each bundle against it before unscrambling.
    const auto manifestPath = outDir / NUX::UTILS::BundleManifest::kFileName;
    std::string error;
    // Written last, so a run that fails on a bundle does not put out a new list.
    if (!engine::WriteFileAtomically(manifestPath, written.Format(), &error)) {
        return fail("cannot write " + manifestPath.string() + ": " + error);
    }
    result.written.push_back(manifestPath);
    return result;
}

}  // namespace packer
