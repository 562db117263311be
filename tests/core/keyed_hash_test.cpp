/*
 * Checks SipHash24 against published values and the string hash built for use in containers, which
 * must treat a literal and a std::string alike.
 */
#include "core/KeyedHash.h"

#include <gtest/gtest.h>

#include <string>

namespace NUX::CORE {
namespace {

// The reference values of SipHash-2-4: key 00..0f, messages 00, 00 01, ...
TEST(SipHash24, GivesTheReferenceValues) {
    // The key bytes 00 to 0f as two little-endian words, so byte 00 is the lowest of k0.
    const std::uint64_t k0 = 0x0706050403020100ULL;
    const std::uint64_t k1 = 0x0f0e0d0c0b0a0908ULL;
    std::string message;
    // Lengths 0, 1, 8 and 15 cover empty input, a partial word, one full word, and a full word
    // with seven bytes left over.
    for (int i = 0; i < 15; ++i) {
        message += static_cast<char>(i);
    }
    EXPECT_EQ(SipHash24("", k0, k1), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ(SipHash24(message.substr(0, 1), k0, k1), 0x74f839c593dc67fdULL);
    EXPECT_EQ(SipHash24(message.substr(0, 8), k0, k1), 0x93f5f5799a932462ULL);
    EXPECT_EQ(SipHash24(message, k0, k1), 0xa129ca6149be45e5ULL);
}

TEST(KeyedStringHash, IsOneFunctionForTheProcessAndTellsNamesApart) {
    const KeyedStringHash hash;
    EXPECT_EQ(hash("game-1"), hash(std::string("game-1")));
    EXPECT_NE(hash("game-1"), hash("game-2"));
}

}  // namespace
}  // namespace NUX::CORE
