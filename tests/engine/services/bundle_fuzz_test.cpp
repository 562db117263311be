#include <gtest/gtest.h>

#include <random>

#include "BundleSample.h"
#include "engine/services/AssetBundle.h"

namespace engine {
namespace {

// Damages a valid bundle in the ways real files get damaged: flipped bits,
// overwritten bytes (often in the header and tables, where counts and offsets
// live), cut tails and inserted junk.
std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, std::mt19937& random) {
    auto pick = [&](std::size_t limit) {
        return std::uniform_int_distribution<std::size_t>(0, limit)(random);
    };
    int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        std::size_t tables = std::min<std::size_t>(bytes.size() - 1, 200);
        std::size_t at = pick(3) == 0 ? pick(bytes.size() - 1) : pick(tables);
        switch (pick(5)) {
            case 0:
                bytes[at] ^= static_cast<std::uint8_t>(1u << pick(7));
                break;
            case 1:
                bytes[at] = static_cast<std::uint8_t>(pick(255));
                break;
            case 2:
                bytes[at] = 0xFF;
                break;
            case 3:
                bytes.resize(pick(bytes.size()));
                break;
            case 4:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), pick(8),
                             static_cast<std::uint8_t>(pick(255)));
                break;
            default:
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                break;
        }
    }
    return bytes;
}

TEST(AssetBundleFuzz, DamagedBytesLoadCleanlyOrGiveAnError) {
    const std::vector<std::uint8_t> valid = testing::SampleBundle();
    std::mt19937 random(20261222);
    int loaded = 0;
    for (int round = 0; round < 5000; ++round) {
        std::vector<std::uint8_t> bytes = Mutate(valid, random);
        Result<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes);
        if (!bundle) {
            ASSERT_FALSE(bundle.error().empty()) << "round " << round;
            continue;
        }
        ++loaded;
        // Touch every byte the loader handed out; the sanitizer build sees any overrun.
        unsigned sum = 0;
        for (const AssetEntry& entry : bundle->Entries()) {
            for (std::uint8_t b : entry.bytes) {
                sum += b;
            }
            ASSERT_EQ(bundle->Find(entry.name), &entry);
        }
        for (const std::string& path : bundle->GetAllScenePaths()) {
            ASSERT_FALSE(path.empty());
        }
        (void)sum;
    }
    // Payload-only damage keeps a bundle valid, so some rounds must load.
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace engine
