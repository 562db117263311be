/*
 * Collects assets and scene paths and serializes them into the bundle format that AssetBundle
 * loads. The Add methods refuse what the loader would reject, such as empty, overlong or repeated
 * names, so ToBytes does not check them again. ToBytes measures the tables first, then writes
 * header, entry table, scene table and payload in one pass.
 */
#include "engine/services/BundleWriter.h"

#include <algorithm>

#include "engine/services/BundleLayout.h"

namespace engine {
namespace {

namespace layout = bundle_layout;

void PutLittle(std::vector<std::uint8_t>& out, std::uint64_t value, int size) {
    // Lowest byte first: 300 in 4 bytes becomes 2C 01 00 00. Bits above the given size are
    // dropped.
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

bool BundleWriter::Add(std::string name, AssetKind kind, std::span<const std::uint8_t> bytes) {
    if (name.empty() || name.size() > layout::kMaxNameLength ||
        !IsKnownAssetKind(static_cast<std::uint8_t>(kind))) {
        return false;
    }
    bool taken = std::any_of(entries_.begin(), entries_.end(),
                             [&](const Entry& entry) { return entry.name == name; });
    if (taken) {
        return false;
    }
    // The bytes are copied, so the caller's buffer need not outlive this call.
    entries_.push_back(Entry{std::move(name), kind, {bytes.begin(), bytes.end()}});
    return true;
}

bool BundleWriter::AddText(std::string name, std::string_view text) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return Add(std::move(name), AssetKind::Text, {bytes, text.size()});
}

bool BundleWriter::AddScenePath(std::string path) {
    if (path.empty() || path.size() > layout::kMaxScenePathLength ||
        std::find(scenePaths_.begin(), scenePaths_.end(), path) != scenePaths_.end()) {
        return false;
    }
    scenePaths_.push_back(std::move(path));
    return true;
}

std::vector<std::uint8_t> BundleWriter::ToBytes() const {
    // The header comes first but holds the payload offset, so the tables are measured before
    // anything is written. One entry named "logo" gives 24 + 4 = 28, and the payload starts at 60.
    std::uint64_t tables = 0;
    for (const Entry& entry : entries_) {
        tables += layout::kEntryFixedSize + entry.name.size();
    }
    for (const std::string& path : scenePaths_) {
        tables += layout::kSceneFixedSize + path.size();
    }
    std::uint64_t payload = 0;
    for (const Entry& entry : entries_) {
        payload += entry.bytes.size();
    }
    std::vector<std::uint8_t> out(std::begin(layout::kMagic), std::end(layout::kMagic));
    out.reserve(layout::kHeaderSize + tables + payload);
    PutLittle(out, layout::kVersion, 4);
    PutLittle(out, entries_.size(), 4);
    PutLittle(out, scenePaths_.size(), 4);
    PutLittle(out, 0, 4);  // flags
    PutLittle(out, layout::kHeaderSize + tables, 8);

    // Offsets count from the start of the payload: entries of 10 and 5 bytes get 0 and 10.
    std::uint64_t offset = 0;
    for (const Entry& entry : entries_) {
        PutLittle(out, static_cast<std::uint8_t>(entry.kind), 1);
        PutLittle(out, 0, 3);
        PutLittle(out, entry.name.size(), 4);
        PutLittle(out, offset, 8);
        PutLittle(out, entry.bytes.size(), 8);
        PutText(out, entry.name);
        offset += entry.bytes.size();
    }
    for (const std::string& path : scenePaths_) {
        PutLittle(out, path.size(), 4);
        PutText(out, path);
    }
    // Has to visit the entries in the same order as the table loop, or the stored offsets would
    // point at other assets' bytes.
    for (const Entry& entry : entries_) {
        out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return out;
}

}  // namespace engine
