/*
 * Turns card names into indexes and bit masks and back. An index is rank * 4 + suit, with ranks
 * from 3 up to 2 and suits in the order s, c, d, h, so 3s is 0, Kd is 42 and 2h is 51. Both
 * directions read the same two tables.
 */
#include "tests/support/Cards.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "base/Bits.h"

namespace testcards {
namespace {

const char* const kRanks[13] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
const char kSuits[4] = {'s', 'c', 'd', 'h'};

}  // namespace

int Index(const std::string& token) {
    if (token.size() >= 2) {
        std::string rank = token.substr(0, token.size() - 1);
        // The last character is the suit and the rest the rank, so Th and 10h both give 31.
        if (rank == "T") {
            rank = "10";
        }
        const char suit = token.back();
        for (int r = 0; r < 13; ++r) {
            for (int s = 0; s < 4; ++s) {
                if (rank == kRanks[r] && suit == kSuits[s]) {
                    return r * 4 + s;
                }
            }
        }
    }
    std::fprintf(stderr, "bad card token '%s'\n", token.c_str());
    std::abort();
}

std::uint64_t Mask(const std::string& cards) {
    std::uint64_t mask = 0;
    for (int i : Indexes(cards)) {
        // A card written twice sets its bit once, while Indexes keeps both. The 64-bit 1 is needed
        // for indexes above 31.
        mask |= 1ull << i;
    }
    return mask;
}

std::vector<int> Indexes(const std::string& cards) {
    std::vector<int> out;
    std::istringstream in(cards);
    std::string token;
    while (in >> token) {
        out.push_back(Index(token));
    }
    return out;
}

std::string Describe(std::uint64_t mask) {
    std::vector<int> indexes;
    for (; mask != 0; mask = NUX::CORE::PopLowest(mask)) {
        indexes.push_back(NUX::CORE::LowestBit(mask));
    }
    return DescribeList(indexes);
}

std::string DescribeList(const std::vector<int>& indexes) {
    std::string out;
    for (int i : indexes) {
        if (!out.empty()) {
            out += ' ';
        }
        out += (i >= 0 && i < 52) ? std::string(kRanks[i / 4]) + kSuits[i % 4] : "?";
    }
    return out;
}

}  // namespace testcards
