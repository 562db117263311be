/*
 * Turns the bytes of a bundle into an AssetBundle, checking them in file order: header, entry
 * table, scene table, payload. ByteReader moves a bounds-checked cursor through the tables, and
 * RawEntry records hold what the entry table says until the payload's start and size are known.
 * Only then do offsets become spans over the shared bytes and names become indexes for Find. A
 * failed check returns at once with a message, and the half-built bundle is dropped.
 */
#include "engine/services/AssetBundle.h"

#include <cstring>

#include "engine/services/BundleLayout.h"

namespace engine {
namespace {

namespace layout = bundle_layout;

// Reads little-endian fields and refuses to step past the end.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Position() const { return position_; }
    // position_ advances only after a check against this value, so the subtraction cannot wrap.
    std::size_t Left() const { return bytes_.size() - position_; }

    bool U8(std::uint8_t* value) {
        std::uint64_t wide = 0;
        // When the read fails, wide is still 0 and the caller's value becomes 0. U64 differs: it
        // leaves the value untouched.
        bool ok = Little(1, &wide);
        *value = static_cast<std::uint8_t>(wide);
        return ok;
    }
    bool U32(std::uint32_t* value) {
        std::uint64_t wide = 0;
        bool ok = Little(4, &wide);
        *value = static_cast<std::uint32_t>(wide);
        return ok;
    }
    bool U64(std::uint64_t* value) { return Little(8, value); }
    bool Text(std::size_t length, std::string* text) {
        // Compared with what is left rather than as position_ + length, a sum that a huge length
        // could wrap.
        if (length > Left()) {
            return false;
        }
        text->assign(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        return true;
    }
    bool Skip(std::size_t count) {
        if (count > Left()) {
            return false;
        }
        position_ += count;
        return true;
    }

  private:
    bool Little(std::size_t size, std::uint64_t* value) {
        if (size > Left()) {
            return false;
        }
        std::uint64_t result = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The cast
            // comes before the shift because a byte promotes to int, which is too narrow for the
            // shifts up to 56 that U64 needs.
            result |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
        }
        position_ += size;
        *value = result;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// One row of the entry table as read. The offset counts from the start of the payload and stays
// unchecked until both tables have been read.
struct RawEntry {
    std::string name;
    AssetKind kind;
    std::uint64_t offset;
    std::uint64_t size;
};

using Loaded = Result<AssetBundle>;

}  // namespace

Result<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    return LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

Result<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> owned) {
    // The bytes reach their final place before any span is taken, because the entries will point
    // straight into this vector.
    auto data = std::make_shared<const std::vector<std::uint8_t>>(std::move(owned));
    std::span<const std::uint8_t> bytes(*data);
    ByteReader reader(bytes);

    if (bytes.size() < layout::kHeaderSize) {
        return Loaded::Failure("bundle is truncated: " + std::to_string(bytes.size()) +
                               " bytes, shorter than its header");
    }
    if (std::memcmp(bytes.data(), layout::kMagic, sizeof layout::kMagic) != 0) {
        return Loaded::Failure("not an asset bundle (bad magic)");
    }
    // The results of these reads can be ignored: the size check above covers the whole header, 8 +
    // 4 * 4 + 8 = 32 bytes.
    reader.Skip(sizeof layout::kMagic);
    std::uint32_t version = 0, entryCount = 0, sceneCount = 0, flags = 0;
    std::uint64_t payloadOffset = 0;
    reader.U32(&version);
    reader.U32(&entryCount);
    reader.U32(&sceneCount);
    reader.U32(&flags);
    reader.U64(&payloadOffset);
    if (version != layout::kVersion) {
        return Loaded::Failure("unsupported bundle version " + std::to_string(version));
    }
    if (flags != 0) {
        return Loaded::Failure("unknown bundle flags");
    }
    // Every record takes at least its fixed size, so a count that could not fit
    // in the bytes is refused before anything is reserved for it.
    if (entryCount > reader.Left() / (layout::kEntryFixedSize + 1)) {
        // The divisor is 24 fixed bytes plus a name of at least one, 25 in all, so 100 bytes left
        // allow at most 4 entries.
        return Loaded::Failure("entry count " + std::to_string(entryCount) +
                               " does not fit in the bundle");
    }
    std::vector<RawEntry> raw;
    raw.reserve(entryCount);
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        std::string where = "entry " + std::to_string(i);
        std::uint8_t kind = 0;
        std::uint32_t nameLength = 0;
        RawEntry entry{};
        // The three reserved bytes are skipped whatever they hold.
        if (!reader.U8(&kind) || !reader.Skip(3) || !reader.U32(&nameLength) ||
            !reader.U64(&entry.offset) || !reader.U64(&entry.size)) {
            return Loaded::Failure("bundle is truncated in " + where);
        }
        if (!IsKnownAssetKind(kind)) {
            return Loaded::Failure(where + " has unknown kind " + std::to_string(kind));
        }
        // Refusing empty names keeps the minimum record size used in the count check true.
        if (nameLength == 0 || nameLength > layout::kMaxNameLength) {
            return Loaded::Failure(where + " has a name length of " + std::to_string(nameLength));
        }
        if (!reader.Text(nameLength, &entry.name)) {
            return Loaded::Failure("bundle is truncated in the name of " + where);
        }
        entry.kind = static_cast<AssetKind>(kind);
        raw.push_back(std::move(entry));
    }
    // The same bound for scenes: a length field and at least one character make 5 bytes, so 12
    // bytes left allow 2 paths.
    if (sceneCount > reader.Left() / (layout::kSceneFixedSize + 1)) {
        return Loaded::Failure("scene count " + std::to_string(sceneCount) +
                               " does not fit in the bundle");
    }
    std::vector<std::string> scenes;
    scenes.reserve(sceneCount);
    for (std::uint32_t i = 0; i < sceneCount; ++i) {
        std::uint32_t length = 0;
        std::string path;
        if (!reader.U32(&length)) {
            return Loaded::Failure("bundle is truncated in scene path " + std::to_string(i));
        }
        if (length == 0 || length > layout::kMaxScenePathLength) {
            return Loaded::Failure("scene path " + std::to_string(i) + " has a length of " +
                                   std::to_string(length));
        }
        if (!reader.Text(length, &path)) {
            return Loaded::Failure("bundle is truncated in scene path " + std::to_string(i));
        }
        for (const std::string& seen : scenes) {
            if (seen == path) {
                return Loaded::Failure("scene path \"" + path + "\" is listed twice");
            }
        }
        scenes.push_back(std::move(path));
    }
    // The payload has to start exactly where the tables end. One entry named "logo" and no scenes
    // gives 32 + 24 + 4 = 60.
    if (payloadOffset != reader.Position()) {
        return Loaded::Failure("payload offset " + std::to_string(payloadOffset) +
                               " does not follow the tables (expected " +
                               std::to_string(reader.Position()) + ")");
    }

    AssetBundle bundle;
    const std::uint64_t payloadSize = reader.Left();
    const std::uint8_t* payload = bytes.data() + reader.Position();
    bundle.entries_.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        RawEntry& entry = raw[i];
        // Written so that no sum can overflow.
        if (entry.offset > payloadSize || entry.size > payloadSize - entry.offset) {
            // The offset is tested first so that the subtraction cannot wrap. In a payload of 100
            // bytes, offset 90 with size 10 passes and size 11 ends here.
            return Loaded::Failure("entry \"" + entry.name + "\" lies outside the payload");
        }
        // The map copies the name, which leaves entry.name intact for the message and for the move
        // below. Each pass adds one entry or returns, so i is also the entry's index in entries_.
        if (!bundle.byName_.emplace(entry.name, i).second) {
            return Loaded::Failure("asset name \"" + entry.name + "\" is used twice");
        }
        bundle.entries_.push_back(
            AssetEntry{std::move(entry.name), entry.kind,
                       std::span<const std::uint8_t>(payload + entry.offset, entry.size)});
    }
    bundle.scenePaths_ = std::move(scenes);
    // Moving the shared pointer does not move the vector it owns, so the spans made above still
    // point at the right bytes.
    bundle.data_ = std::move(data);
    return bundle;
}

const AssetEntry* AssetBundle::Find(std::string_view name) const {
    auto it = byName_.find(name);
    // The map holds indexes, not pointers, so a copied bundle finds entries in its own entries_.
    return it != byName_.end() ? &entries_[it->second] : nullptr;
}

const AssetEntry* AssetBundle::Find(std::string_view name, AssetKind kind) const {
    // Names are unique within a bundle, so on a kind mismatch there is no second entry to try.
    const AssetEntry* entry = Find(name);
    return entry != nullptr && entry->kind == kind ? entry : nullptr;
}

}  // namespace engine
