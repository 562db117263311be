/*
 * Fills in the unknown cards of a four-seat deal, with hands as bit masks of card indexes. The
 * constructor lists the unseen cards, works out how many each seat lacks and counts the
 * completions; Sample and Enumerate then work on copies of that list, so neither changes the
 * sampler. Check must have passed first, since the constructor relies on disjoint hands of at most
 * thirteen cards.
 */
#include "game/analysis/DealSampler.h"

#include <limits>
#include <numeric>
#include <utility>

#include "base/Bits.h"
#include "core/Rank.h"

namespace NUX::TARVIO::Analysis {
namespace {

constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();
// Keeps the deal streams apart from other streams made from the same seed.
constexpr std::uint64_t kDealSalt = 0xDEA1;

std::uint64_t SaturatingMul(std::uint64_t a, std::uint64_t b) {
    // Dividing tests for overflow without causing it; a is checked first because it is the
    // divisor.
    if (a != 0 && b > kSaturated / a) {
        return kSaturated;
    }
    return a * b;
}

}  // namespace

std::uint64_t Choose(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    // C(n, k) equals C(n, n - k), so the shorter loop is used.
    k = k < n - k ? k : n - k;
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i) {
        // c * (n - k + i) / i stays whole at every step; divide first where it can.
        const std::uint64_t top = static_cast<std::uint64_t>(n - k + i);
        // With g taken out of both, i / g shares no factor with c / g and so must divide top
        // exactly. For C(5, 2), the second step has c = 4, i = 2, top = 5 and g = 2, giving 2 * 5
        // = 10.
        const std::uint64_t g = std::gcd(c, static_cast<std::uint64_t>(i));
        const std::uint64_t step = SaturatingMul(c / g, top / (static_cast<std::uint64_t>(i) / g));
        if (step == kSaturated) {
            return kSaturated;
        }
        c = step;
    }
    return c;
}

std::optional<std::string> DealSampler::Check(const Hands& known) {
    std::uint64_t seen = 0;
    for (int s = 0; s < kDealSeats; ++s) {
        const std::uint64_t hand = known[static_cast<std::size_t>(s)];
        if ((hand & ~NUX::CORE::kFullDeckMask) != 0) {
            return "seat " + std::to_string(s) + " holds a card outside the deck";
        }
        if (NUX::CORE::PopCount(hand) > 13) {
            return "seat " + std::to_string(s) + " holds more than thirteen cards";
        }
        if ((seen & hand) != 0) {
            return "seat " + std::to_string(s) + " shares a card with another seat";
        }
        seen |= hand;
    }
    return std::nullopt;
}

DealSampler::DealSampler(const Hands& known, std::uint64_t seed) : known_(known), seed_(seed) {
    std::uint64_t seen = 0;
    for (int s = 0; s < kDealSeats; ++s) {
        seen |= known_[static_cast<std::size_t>(s)];
        missing_[static_cast<std::size_t>(s)] =
            13 - NUX::CORE::PopCount(known_[static_cast<std::size_t>(s)]);
    }
    for (int c = 0; c < NUX::CORE::kCardCount; ++c) {
        if ((seen >> c & 1) == 0) {
            unseen_[static_cast<std::size_t>(unseenCount_++)] = c;
        }
    }
    // Seats choose in turn from what the earlier ones left. With one whole hand known, this is
    // C(39, 13) * C(26, 13) * C(13, 13), about 8.4e16.
    completions_ = 1;
    int left = unseenCount_;
    for (int need : missing_) {
        completions_ = SaturatingMul(completions_, Choose(left, need));
        left -= need;
    }
}

// Depends only on the seed and i, so deals can be worked out in any order and come out the same.
Stream DealSampler::StreamOf(std::uint64_t i) const {
    return Stream(StreamSeed(seed_, kDealSalt, i));
}

Hands DealSampler::Sample(Stream& stream) const {
    std::array<int, 52> cards = unseen_;
    Hands hands = known_;
    int next = 0;
    // A partial shuffle: next runs on across the seats, and the cards before it are already dealt,
    // so none is dealt twice.
    for (int s = 0; s < kDealSeats; ++s) {
        for (int k = 0; k < missing_[static_cast<std::size_t>(s)]; ++k, ++next) {
            const int pick =
                next +
                static_cast<int>(stream.Below(static_cast<std::uint32_t>(unseenCount_ - next)));
            std::swap(cards[static_cast<std::size_t>(next)], cards[static_cast<std::size_t>(pick)]);
            hands[static_cast<std::size_t>(s)] |= std::uint64_t{1}
                                                  << cards[static_cast<std::size_t>(next)];
        }
    }
    return hands;
}

// Expects i below Completions(), with that count not saturated.
Hands DealSampler::Enumerate(std::uint64_t i) const {
    // Mixed radix: seat by seat, the number of ways the later seats can be
    // dealt is one digit's weight; each digit is unranked as a combination
    // of the cards still undealt (colex order).
    std::array<int, 52> left = unseen_;
    int leftCount = unseenCount_;
    Hands hands = known_;
    for (int s = 0; s < kDealSeats; ++s) {
        const int need = missing_[static_cast<std::size_t>(s)];
        std::uint64_t later = 1;
        int rest = leftCount - need;
        for (int t = s + 1; t < kDealSeats; ++t) {
            later = SaturatingMul(later, Choose(rest, missing_[static_cast<std::size_t>(t)]));
            rest -= missing_[static_cast<std::size_t>(t)];
        }
        // The first seat's digit weighs most, and the last seat's weight is 1.
        std::uint64_t digit = i / later;
        i %= later;
        std::array<bool, 52> taken{};
        // Takes the largest position c with C(c, k) <= digit, then goes on with the remainder. For
        // need = 2 and digit = 4, k = 2 stops at c = 3, as C(3, 2) = 3 and C(4, 2) = 6; the
        // remainder 1 gives c = 1, so positions 3 and 1 are taken.
        for (int k = need; k >= 1; --k) {
            int c = k - 1;
            while (c + 1 < leftCount && Choose(c + 1, k) <= digit) {
                ++c;
            }
            digit -= Choose(c, k);
            taken[static_cast<std::size_t>(c)] = true;
            hands[static_cast<std::size_t>(s)] |= std::uint64_t{1}
                                                  << left[static_cast<std::size_t>(c)];
        }
        int kept = 0;
        // Closes the gaps in place and in order, so the next seat's positions count only undealt
        // cards.
        for (int j = 0; j < leftCount; ++j) {
            if (!taken[static_cast<std::size_t>(j)]) {
                left[static_cast<std::size_t>(kept++)] = left[static_cast<std::size_t>(j)];
            }
        }
        leftCount = kept;
    }
    return hands;
}

}  // namespace NUX::TARVIO::Analysis
