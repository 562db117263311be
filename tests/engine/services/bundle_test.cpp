/*
 * Tests the bundle format from both ends: what BundleWriter produces is read back by
 * AssetBundle::LoadFromMemory, and BundleRegistry answers lookups over several loaded bundles.
 * Refusals are tested by patching bytes of the sample bundle at known offsets, by cutting it at
 * every length, and by assembling bundles by hand where the writer would say no. The offsets and
 * HandBuilt both repeat the binary layout, so a change of format has to be carried into them as
 * well.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <limits>

#include "BundleSample.h"
#include "engine/services/AssetBundle.h"
#include "engine/services/BundleRegistry.h"
#include "engine/services/BundleWriter.h"

namespace engine {
namespace {

using testing::Bytes;
using testing::SampleBundle;

// Makes an owned string of the full length, so entries with zero bytes inside compare correctly.
std::string AsText(const AssetEntry& entry) {
    return std::string(entry.Text());
}

TEST(AssetBundle, RoundTripKeepsNamesKindsBytesAndScenes) {
    Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle) << bundle.error();

    struct Expected {
        const char* name;
        AssetKind kind;
        std::string bytes;
    };
    const Expected table[] = {
        {"card_back", AssetKind::Sprite, "\x89PNG\r\n\x1a\n-picture-"},
        {"deal", AssetKind::Sound, "RIFF----WAVEfmt "},
        {"sans", AssetKind::Font, std::string("\0\1\0\0font", 8)},
        {"help", AssetKind::Text, "How to play\n"},
        {"blob", AssetKind::Binary, std::string("\0\xFF\0", 3)},
        {"empty", AssetKind::Binary, ""},
    };
    // The equal count, together with a successful lookup of each row, shows that the bundle holds
    // no entry beyond the table.
    ASSERT_EQ(bundle->Entries().size(), std::size(table));
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        const AssetEntry* entry = bundle->Find(e.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, e.name);
        EXPECT_EQ(entry->kind, e.kind);
        EXPECT_EQ(AsText(*entry), e.bytes);
        EXPECT_EQ(bundle->Find(e.name, e.kind), entry);
    }
    // A name that exists under another kind is not found when a kind is asked for. "car" below,
    // the start of "card_back", shows that names match whole.
    EXPECT_EQ(bundle->Find("help", AssetKind::Sprite), nullptr);
    EXPECT_EQ(bundle->Find("missing"), nullptr);
    EXPECT_EQ(bundle->Find("car"), nullptr);
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"Assets/Scenes/GamePlay.scene",
                                                                    "Assets/Scenes/Other.scene"}));
}

TEST(AssetBundle, EntriesOutliveTheBundleTheyCameFrom) {
    const AssetEntry* entry = nullptr;
    // Declared outside the block so that the copy is used after the loaded bundle is gone. The
    // copy must therefore keep the names and bytes alive by itself.
    std::optional<AssetBundle> copy;
    {
        Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(SampleBundle());
        ASSERT_TRUE(bundle);
        copy = bundle.value();
    }
    entry = copy->Find("help");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(AsText(*entry), "How to play\n");
}

TEST(AssetBundle, EmptyBundleLoads) {
    Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(BundleWriter().ToBytes());
    ASSERT_TRUE(bundle) << bundle.error();
    EXPECT_TRUE(bundle->Entries().empty());
    EXPECT_TRUE(bundle->GetAllScenePaths().empty());
}

TEST(BundleWriter, RefusesWhatTheLoaderWouldRefuse) {
    BundleWriter writer;
    EXPECT_TRUE(writer.AddText("a", "1"));
    // Names are unique across kinds, so the Sprite "a" below is refused as well. A refused call
    // leaves the writer as it was, which is why the bundle loaded at the end still reads "1" for
    // "a".
    EXPECT_FALSE(writer.AddText("a", "2")) << "repeated name";
    EXPECT_FALSE(writer.Add("a", AssetKind::Sprite, {})) << "repeated name of another kind";
    EXPECT_FALSE(writer.AddText("", "x"));
    EXPECT_FALSE(writer.AddText(std::string(5000, 'n'), "x"));
    // Zero is not a valid kind. The loader refuses it too, in the ZeroKind case further down.
    EXPECT_FALSE(writer.Add("k", static_cast<AssetKind>(0), {}));
    EXPECT_TRUE(writer.AddScenePath("s"));
    EXPECT_FALSE(writer.AddScenePath("s"));
    EXPECT_FALSE(writer.AddScenePath(""));

    Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_TRUE(bundle) << bundle.error();
    EXPECT_EQ(AsText(*bundle->Find("a")), "1");
    EXPECT_EQ(bundle->GetAllScenePaths().size(), 1u);
}

// Uses EXPECT because the ASSERT macros return without a value and so cannot be used in a function
// that returns one.
AssetBundle Load(BundleWriter& writer) {
    Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    EXPECT_TRUE(bundle) << bundle.error();
    return bundle.value();
}

TEST(BundleRegistry, LooksUpAcrossBundlesInLoadOrder) {
    BundleWriter first;
    first.AddText("shared", "from first");
    first.Add("pic", AssetKind::Sprite, Bytes("first picture"));
    first.AddScenePath("Assets/Scenes/Menu.scene");
    BundleWriter second;
    second.AddText("shared", "from second");
    second.Add("pic", AssetKind::Sound, Bytes("second sound"));
    second.AddText("only_second", "2");
    second.AddScenePath("Assets/Scenes/GamePlay.scene");

    BundleRegistry registry;
    EXPECT_EQ(registry.Find("shared"), nullptr);
    registry.Add(Load(first));
    // Taken before the second bundle is added, so that comparing it later shows that growing the
    // registry leaves handed-out entry pointers valid.
    const AssetEntry* early = registry.Find("shared");
    registry.Add(Load(second));

    struct Lookup {
        const char* name;
        std::optional<AssetKind> kind;
        const char* expected;  // null: not found
    };
    // "shared" is in both bundles and the first one loaded wins. "pic" is a Sprite in the first
    // and a Sound in the second, so a search by kind must pass over the first bundle's entry and
    // go on.
    const Lookup table[] = {
        {"shared", std::nullopt, "from first"},      {"only_second", std::nullopt, "2"},
        {"pic", AssetKind::Sprite, "first picture"}, {"pic", AssetKind::Sound, "second sound"},
        {"pic", AssetKind::Font, nullptr},           {"nothing", std::nullopt, nullptr},
    };
    for (const Lookup& l : table) {
        SCOPED_TRACE(l.name);
        const AssetEntry* entry = l.kind ? registry.Find(l.name, *l.kind) : registry.Find(l.name);
        if (l.expected == nullptr) {
            EXPECT_EQ(entry, nullptr);
        } else {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(AsText(*entry), l.expected);
        }
    }
    EXPECT_EQ(registry.Find("shared"), early) << "adding a bundle moved earlier entries";
    EXPECT_TRUE(registry.ListsScenePath("Assets/Scenes/GamePlay.scene"));
    // The path has to match in full, extension included.
    EXPECT_FALSE(registry.ListsScenePath("Assets/Scenes/GamePlay"));
    EXPECT_EQ(registry.AllScenePaths(), (std::vector<std::string>{"Assets/Scenes/Menu.scene",
                                                                  "Assets/Scenes/GamePlay.scene"}));
    registry.Clear();
    EXPECT_EQ(registry.Find("shared"), nullptr);
}

// Field positions in the sample bundle (see BUNDLE_FORMAT.md).
constexpr std::size_t kEntryCountAt = 12;
// The header takes 32 bytes: 8 of magic, then version, entry count, scene count and flags at 4
// bytes each from offset 8, and an 8-byte payload offset at 24. Entry records start right after
// it.
constexpr std::size_t kSceneCountAt = 16;
constexpr std::size_t kFlagsAt = 20;
constexpr std::size_t kPayloadOffsetAt = 24;
constexpr std::size_t kFirstEntryAt = 32;
// Inside the first entry record.
constexpr std::size_t kKindAt = kFirstEntryAt;
// A record has 24 fixed bytes: kind in the first, three of padding, a 4-byte name length, then
// offset and size at 8 bytes each. The name follows directly, so later records have no fixed
// position and the tests patch the first.
constexpr std::size_t kNameLengthAt = kFirstEntryAt + 4;
constexpr std::size_t kOffsetAt = kFirstEntryAt + 8;
constexpr std::size_t kSizeAt = kFirstEntryAt + 16;

// Overwrites size bytes in place, lowest byte first: value 2 with size 4 becomes 02 00 00 00. The
// caller must make sure that at + size stays within the vector.
void PutLittle(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint64_t GetLittle(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
        // The cast comes before the shift because a byte promotes to int, which is too narrow for
        // shifts of up to 56 bits.
        value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

// One way to spoil the sample bundle. The message is matched as a substring, so it ties the case
// to the check meant to refuse it without fixing the whole wording.
struct MalformedCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* message;  // part of the expected error
};

// Lets GoogleTest print a failing case by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const MalformedCase& c) {
    return out << c.name;
}

class MalformedBundleTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedBundleTest, GivesAClearError) {
    // A fresh sample for each case, so damage does not add up.
    std::vector<std::uint8_t> bytes = SampleBundle();
    GetParam().damage(bytes);
    Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_FALSE(bundle);
    EXPECT_NE(bundle.error().find(GetParam().message), std::string::npos) << bundle.error();
}

using B = std::vector<std::uint8_t>;
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

// Apart from the overflow case, which sets offset and size together, each case spoils a single
// thing, and the rest of the bundle stays valid. EntryCountTooHighByOne raises 6 to 7, so the
// loader reads a record where the scene table lies and reports index 6, counted from zero.
// ShorterThanHeader keeps 31 bytes, one less than the header. The last lambda turns the names into
// test names, so they must be made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedBundleTest,
    ::testing::Values(
        MalformedCase{"Empty", [](B& b) { b.clear(); }, "truncated"},
        MalformedCase{"ShorterThanHeader", [](B& b) { b.resize(31); }, "truncated"},
        MalformedCase{"BadMagic", [](B& b) { b[0] = 'X'; }, "bad magic"},
        MalformedCase{"OtherVersion", [](B& b) { PutLittle(b, 8, 2, 4); }, "version 2"},
        MalformedCase{"UnknownFlags", [](B& b) { PutLittle(b, kFlagsAt, 1, 4); }, "flags"},
        MalformedCase{"HugeEntryCount", [](B& b) { PutLittle(b, kEntryCountAt, 0xFFFFFFFF, 4); },
                      "entry count"},
        MalformedCase{"HugeSceneCount", [](B& b) { PutLittle(b, kSceneCountAt, 0xFFFFFFFF, 4); },
                      "scene count"},
        MalformedCase{
            "EntryCountTooHighByOne",
            [](B& b) { PutLittle(b, kEntryCountAt, GetLittle(b, kEntryCountAt, 4) + 1, 4); },
            "entry 6"},
        MalformedCase{"UnknownKind", [](B& b) { b[kKindAt] = 9; }, "unknown kind 9"},
        MalformedCase{"ZeroKind", [](B& b) { b[kKindAt] = 0; }, "unknown kind 0"},
        MalformedCase{"EmptyName", [](B& b) { PutLittle(b, kNameLengthAt, 0, 4); }, "name length"},
        MalformedCase{"HugeName", [](B& b) { PutLittle(b, kNameLengthAt, 0xFFFFFFF0, 4); },
                      "name length"},
        MalformedCase{"NameRunsPastEnd", [](B& b) { PutLittle(b, kNameLengthAt, 1000, 4); },
                      "truncated in the name"},
        MalformedCase{"OffsetPastPayload", [](B& b) { PutLittle(b, kOffsetAt, 1u << 20, 8); },
                      "outside the payload"},
        MalformedCase{"SizePastPayload", [](B& b) { PutLittle(b, kSizeAt, 1u << 20, 8); },
                      "outside the payload"},
        MalformedCase{"OffsetPlusSizeOverflows",
                      [](B& b) {
                          // The sum wraps around: 8 plus 2^64 - 5 gives 3 in 64 bits, which looks
                          // like a small end position. A loader that simply added the two and
                          // compared would accept it.
                          PutLittle(b, kOffsetAt, 8, 8);
                          PutLittle(b, kSizeAt, kMax64 - 4, 8);
                      },
                      "outside the payload"},
        MalformedCase{"HugeOffset", [](B& b) { PutLittle(b, kOffsetAt, kMax64, 8); },
                      "outside the payload"},
        MalformedCase{
            "PayloadOffsetWrong",
            [](B& b) { PutLittle(b, kPayloadOffsetAt, GetLittle(b, kPayloadOffsetAt, 8) + 1, 8); },
            "payload offset"},
        MalformedCase{"PayloadCutShort", [](B& b) { b.resize(b.size() - 4); },
                      "outside the payload"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Names and scene paths repeated in an otherwise valid bundle: built by hand,
// since the writer refuses them.
std::vector<std::uint8_t> HandBuilt(const std::vector<std::string>& names,
                                    const std::vector<std::string>& scenes) {
    // Writes the layout straight out, in the order the loader reads it: header, entry records,
    // scene paths, payload.
    std::vector<std::uint8_t> out = {'T', 'V', 'B', 'U', 'N', 'D', 'L', 'E'};
    auto put = [&](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    // The size of the tables is worked out first because the payload offset stands in the header,
    // ahead of them. Names "a", "b" and scenes "s", "t" give 2 * 25 + 2 * 5 = 60, so the payload
    // starts at 32 + 60 = 92.
    std::size_t tables = 0;
    for (const auto& n : names) {
        tables += 24 + n.size();
    }
    for (const auto& s : scenes) {
        tables += 4 + s.size();
    }
    put(1, 4);
    put(names.size(), 4);
    put(scenes.size(), 4);
    put(0, 4);
    put(32 + tables, 8);
    for (const auto& n : names) {
        put(4, 1);
        put(0, 3);
        put(n.size(), 4);
        // Offsets count from the start of the payload. Every entry gets offset 0 and size 1, so
        // they share the single byte appended at the end.
        put(0, 8);
        put(1, 8);
        out.insert(out.end(), n.begin(), n.end());
    }
    for (const auto& s : scenes) {
        put(s.size(), 4);
        out.insert(out.end(), s.begin(), s.end());
    }
    out.push_back('x');
    return out;
}

TEST(AssetBundle, HandBuiltBundleLoadsAndRepeatsAreRefused) {
    Result<AssetBundle> good = AssetBundle::LoadFromMemory(HandBuilt({"a", "b"}, {"s", "t"}));
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(AsText(*good->Find("b")), "x") << "entries may share payload bytes";

    // The repeated names are not neighbours, so comparing each name just with the one before it
    // would miss them.
    Result<AssetBundle> names = AssetBundle::LoadFromMemory(HandBuilt({"a", "b", "a"}, {}));
    ASSERT_FALSE(names);
    EXPECT_NE(names.error().find("\"a\" is used twice"), std::string::npos) << names.error();

    Result<AssetBundle> scenes = AssetBundle::LoadFromMemory(HandBuilt({"a"}, {"s", "s"}));
    ASSERT_FALSE(scenes);
    EXPECT_NE(scenes.error().find("\"s\" is listed twice"), std::string::npos) << scenes.error();
}

// Covers each length from 0 to one byte short of the whole, so cuts fall in the header, the tables
// and the payload. No shorter prefix may pass for a complete bundle.
TEST(AssetBundle, EveryTruncationIsRefused) {
    std::vector<std::uint8_t> bytes = SampleBundle();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // A view of the first bytes without a copy, valid because bytes is not changed during the
        // loop.
        std::span<const std::uint8_t> cut(bytes.data(), length);
        Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(cut);
        EXPECT_FALSE(bundle) << "length " << length;
        EXPECT_FALSE(bundle.error().empty());
    }
}

}  // namespace
}  // namespace engine
