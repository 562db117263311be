#include "game/logic/Score.h"

#include "core/Bits.h"
#include "core/Controller.h"

namespace NUX::TARVIO::Score {
namespace {

using namespace NUX::CORE;

// The card values live in the Controller singleton; one reference for the
// process spares the hot path a guarded lookup per call.
const Controller& Values() {
    static const Controller& controller = Controller::Instance();
    return controller;
}

// With the game's own values (Two 1 ... Ace 13; Diamonds 0, Clubs 1, Hearts 2,
// Spade 3) card index 4r + s has value 4(r + 2) + v(s), the Two 4 + v(s): the
// high-card score is then a fixed permutation of the mask's bits.
bool HasGameValues(const Controller& c) {
    static constexpr int kSuitValue[4] = {3, 1, 0, 2};
    for (int i = 0; i < kCardCount; ++i) {
        const int rankValue = i / 4 == 12 ? 1 : i / 4 + 2;
        if (c.CardValue(i) != 4 * rankValue + kSuitValue[i % 4]) {
            return false;
        }
    }
    return true;
}

bool GameValuesInstalled() {
    static std::uint32_t version = ~0u;
    static bool standard = false;
    const Controller& c = Values();
    if (c.ValuesVersion() != version) {
        version = c.ValuesVersion();
        standard = HasGameValues(c);
    }
    return standard;
}

// Moves each suit bit to its suit value inside every nibble:
// Spade 0 -> 3, Clubs 1 -> 1, Diamonds 2 -> 0, Hearts 3 -> 2.
constexpr std::uint64_t SuitsToValues(std::uint64_t x) {
    return ((x & 0x1111111111111ull) << 3) | (x & 0x2222222222222ull) |
           ((x & 0x4444444444444ull) >> 2) | ((x & 0x8888888888888ull) >> 1);
}

constexpr std::uint64_t kAces = RankMask(Rank::_Ace);
constexpr std::uint64_t kFives = RankMask(Rank::_5);

std::uint64_t Value(int v) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
}

// Groups of a five-card set with exactly two ranks: calls f(groupMask, size).
template <class F>
std::uint64_t TwoRankGroups(std::uint64_t m, F&& f) {
    if (PopCount(m) != 5 || PopCount(RankPresence(m)) != 2) {
        return 0;
    }
    std::uint64_t sum = 0;
    for (std::uint64_t p = RankPresence(m); p != 0; p = PopLowest(p)) {
        const std::uint64_t group = m & (0xFull << LowestBit(p));
        sum += f(group, PopCount(group));
    }
    return sum;
}

}  // namespace

std::uint64_t HighCard(std::uint64_t m) {
    if (GameValuesInstalled()) {
        const std::uint64_t p = SuitsToValues(m & kFullDeckMask);
        return ((p & 0xFFFFFFFFFFFFull) << 8) | ((p >> 48) << 4);
    }
    const Controller& c = Values();
    std::uint64_t sum = 0;
    for (m &= kFullDeckMask; m != 0; m = PopLowest(m)) {
        sum += c.CardBit(LowestBit(m));
    }
    return sum;
}

std::uint64_t Plain(std::uint64_t m) {
    const Controller& c = Values();
    std::uint64_t sum = 0;
    for (m &= kFullDeckMask; m != 0; m = PopLowest(m)) {
        sum += Value(c.CardValue(LowestBit(m)));
    }
    return sum;
}

std::uint64_t Grouped(std::uint64_t m) {
    m &= kFullDeckMask;
    const std::uint64_t grouped = m & (RanksWithAtLeast(m, 2) * 0xF);
    return HighCard(grouped) + Plain(m & ~grouped);
}

std::uint64_t Straight(std::uint64_t m) {
    if ((m & kAces) != 0 && (m & kFives) != 0) {
        m &= ~kAces;
    }
    return HighCard(m);
}

std::uint64_t FullHouse(std::uint64_t m) {
    return TwoRankGroups(m, [](std::uint64_t group, int size) -> std::uint64_t {
        return size == 3 ? Grouped(group) : size == 2 ? Plain(group) : 0;
    });
}

std::uint64_t FourOfAKind(std::uint64_t m) {
    return TwoRankGroups(m, [](std::uint64_t group, int size) -> std::uint64_t {
        return size == 4 ? HighCard(group) : size == 1 ? Plain(group) : 0;
    });
}

std::uint64_t OfType(std::uint64_t m, ZANCardType type) {
    switch (type) {
        case ZANCardType::Unknown:
            return 0;
        case ZANCardType::Pair:
        case ZANCardType::TwoPair:
        case ZANCardType::ThreeOfAKind:
            return Grouped(m);
        case ZANCardType::Straight:
            return Straight(m);
        case ZANCardType::FullHouse:
            return FullHouse(m);
        case ZANCardType::FourOfAKind:
            return FourOfAKind(m);
        default:
            return HighCard(m);
    }
}

}  // namespace NUX::TARVIO::Score
