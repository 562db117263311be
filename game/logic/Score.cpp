#include "game/logic/Score.h"

#include <atomic>

#include "base/Bits.h"
#include "core/Controller.h"
#include "game/logic/RowKey.h"

namespace NUX::TARVIO::Score {
namespace {

using namespace NUX::CORE;

// The card values live in the Controller singleton; one reference for the
// process spares the hot path a guarded lookup per call.
const Controller& Values() {
    static const Controller& controller = Controller::Instance();
    return controller;
}

// With the game's own values the high-card score is ValueBits, a fixed
// permutation of the mask's bits.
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

// The analysis scores rows on worker threads: the cache is one atomic word,
// the values' version with the answer in the top bit.
bool GameValuesInstalled() {
    static std::atomic<std::uint64_t> cache{~std::uint64_t{0}};
    constexpr std::uint64_t kStandard = std::uint64_t{1} << 63;
    const Controller& c = Values();
    const std::uint64_t seen = cache.load(std::memory_order_relaxed);
    if ((seen & ~kStandard) == c.ValuesVersion()) {
        return (seen & kStandard) != 0;
    }
    const bool standard = HasGameValues(c);
    cache.store(c.ValuesVersion() | (standard ? kStandard : 0), std::memory_order_relaxed);
    return standard;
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
        return ValueBits(m);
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
