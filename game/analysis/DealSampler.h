#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/analysis/Stream.h"

namespace NUX::TARVIO::Analysis {

inline constexpr int kDealSeats = 4;
using Hands = std::array<std::uint64_t, kDealSeats>;

// Completes a deal from what is known of it: the cards already known to sit
// with each seat (one seat's whole hand at least), the unseen cards dealt out
// so that every seat holds thirteen. Deal number i is a fixed function of the
// seed and i: drawn at random from its own stream (Sample), or the i-th of
// every possible completion, each once (Enumerate), for problems small
// enough to count exactly.
class DealSampler {
  public:
    // Why `known` cannot be completed (cards shared, a seat over thirteen, a
    // card outside the deck); nothing when it can.
    static std::optional<std::string> Check(const Hands& known);

    // `known` must pass Check.
    DealSampler(const Hands& known, std::uint64_t seed);

    // How many distinct completions there are; saturates at 2^64 - 1.
    std::uint64_t Completions() const { return completions_; }

    // The stream of deal i: it deals the unseen cards, then serves every
    // other draw the deal needs (the robots' four-pair coins).
    Stream StreamOf(std::uint64_t i) const;
    // Deal i at random, drawing from `stream` (StreamOf(i)).
    Hands Sample(Stream& stream) const;
    // Completion i of Completions(), in a fixed order.
    Hands Enumerate(std::uint64_t i) const;

  private:
    Hands known_{};
    std::array<int, kDealSeats> missing_{};  // cards each seat still needs
    std::array<int, 52> unseen_{};           // card indexes nobody is known to hold, ascending
    int unseenCount_ = 0;
    std::uint64_t completions_ = 0;
    std::uint64_t seed_ = 0;
};

// C(n, k), saturating at 2^64 - 1; 0 when k < 0 or k > n.
std::uint64_t Choose(int n, int k);

}  // namespace NUX::TARVIO::Analysis
