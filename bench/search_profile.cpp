// Per-hand profile of the robots' search: median and slowest time over the
// corpus and over hands built to maximise the candidate count, the exhaustive
// reference search and how often the robot finds its best type weight, and a
// soak run that reports peak resident memory.
//
//   search_profile                 timings + exhaustive comparison
//   search_profile --soak N        N robot searches, then peak RSS
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/Bits.h"
#include "base/Hooks.h"
#include "base/Random.h"
#include "bench/Corpus.h"
#include "game/logic/Candidates.h"
#include "game/logic/Classify.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"

namespace {

using NUX::CORE::Collection;
using namespace NUX::TARVIO;
using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Timing {
    double median = 0, p99 = 0, slowest = 0;
    std::uint64_t slowestHand = 0;
};

template <class F>
Timing TimeEach(const std::vector<std::uint64_t>& hands, F&& f) {
    std::vector<std::pair<double, std::uint64_t>> t;
    t.reserve(hands.size());
    for (std::uint64_t h : hands) {
        const auto start = Clock::now();
        f(h);
        t.emplace_back(Micros(Clock::now() - start), h);
    }
    std::sort(t.begin(), t.end());
    Timing r;
    r.median = t[t.size() / 2].first;
    r.p99 = t[t.size() * 99 / 100].first;
    r.slowest = t.back().first;
    r.slowestHand = t.back().second;
    return r;
}

// Hands with many straights and flushes: two cards of each of seven
// consecutive ranks in two suits (less one card), and similar shapes.
std::vector<std::uint64_t> Adversarial() {
    std::vector<std::uint64_t> hands;
    for (int start = 0; start + 7 <= 13; ++start) {
        for (int s1 = 0; s1 < 4; ++s1) {
            for (int s2 = s1 + 1; s2 < 4; ++s2) {
                std::uint64_t m = 0;
                for (int r = start; r < start + 7; ++r) {
                    m |= 1ull << (4 * r + s1) | 1ull << (4 * r + s2);
                }
                for (int drop = 0; drop < 14; ++drop) {  // 14 cards -> 13
                    std::uint64_t x = m;
                    for (int k = 0; k < drop; ++k)
                        x &= x - 1;
                    hands.push_back(m & ~NUX::CORE::Lowest(x));
                }
            }
        }
    }
    // Twelve cards of one suit and one of another: the flush ladders near full
    // size (thirteen of one suit would be a special hand).
    for (int s = 0; s < 4; ++s) {
        const std::uint64_t suit = NUX::CORE::kSpadeBits << s;
        for (int gone = 0; gone < 13; ++gone) {
            for (int extra = 0; extra < 52; ++extra) {
                const std::uint64_t m = (suit & ~(1ull << (4 * gone + s))) | 1ull << extra;
                if (NUX::CORE::PopCount(m) == 13)
                    hands.push_back(m);
            }
        }
    }
    // The robot only ever arranges hands without a special hand.
    std::erase_if(hands, [](std::uint64_t m) {
        return ZANLogic::Instance().CheckTypeFullCards(m) != ZANFullCardType::Unknown;
    });
    return hands;
}

// Every split of the hand into 5 + 5 + 3: the legal one with the greatest type
// weight, ties broken by the greater fine score, weighed the slow way.
Stage Exhaustive(std::uint64_t hand) {
    struct Heaviest final : Candidates::Sink {
        void operator()(const Stage& s) override {
            if (!s._IsCorrectForm())
                return;
            const float w = s._GetScoreTypeCard();
            if (w > bestWeight || (w == bestWeight && s._GetScore() > bestFine)) {
                best = s;
                bestWeight = w;
                bestFine = s._GetScore();
            }
        }
        Stage best;
        float bestWeight = -1;
        std::uint64_t bestFine = 0;
    } sink;
    Candidates::EverySplit(hand, sink);
    return sink.best;
}

std::string Describe(std::uint64_t m) {
    static const char* const kRanks[13] = {"3",  "4", "5", "6", "7", "8", "9",
                                           "10", "J", "Q", "K", "A", "2"};
    std::string out;
    for (int i = 0; i < 52; ++i) {
        if (m >> i & 1)
            out += std::string(out.empty() ? "" : " ") + kRanks[i / 4] + "scdh"[i % 4];
    }
    return out;
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Soak(long count) {
    const ZANGameLogic logic;
    std::uint64_t checksum = 0;
    const long batch = 10000;
    for (long done = 0; done < count; done += batch) {
        for (std::uint64_t h : benchcorpus::Hands13(batch, static_cast<std::uint32_t>(done + 1))) {
            checksum += logic._AIGetStageMax(Collection(h)).back.Mask();
        }
    }
    std::printf("soak: %ld hands, peak RSS %.1f MB (checksum %llx)\n", count,
                static_cast<double>(PeakRssKb()) / 1024.0,
                static_cast<unsigned long long>(checksum));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ZANController::Instance().Initialize();
    NUX::CORE::Random::Seed(1);  // the four-pair layout draw
    if (argc == 3 && std::strcmp(argv[1], "--soak") == 0) {
        return Soak(std::atol(argv[2]));
    }
    const ZANGameLogic logic;
    const auto corpus = benchcorpus::Hands13(10000);
    const auto hard = Adversarial();

    std::size_t maxCandidates = 0;
    for (std::uint64_t h : hard) {
        maxCandidates = std::max(maxCandidates, logic._AllKindStage(Collection(h)).size());
    }
    auto report = [](const char* what, const Timing& t) {
        std::printf("%-34s median %8.2f us  p99 %8.2f us  slowest %8.2f us\n", what, t.median,
                    t.p99, t.slowest);
    };
    report("_AIGetStageMax, 10000 dealt hands",
           TimeEach(corpus, [&](std::uint64_t h) { (void)logic._AIGetStageMax(Collection(h)); }));
    report("_AllKindStage, 10000 dealt hands",
           TimeEach(corpus, [&](std::uint64_t h) { (void)logic._AllKindStage(Collection(h)); }));
    const Timing hardAi =
        TimeEach(hard, [&](std::uint64_t h) { (void)logic._AIGetStageMax(Collection(h)); });
    report("_AIGetStageMax, adversarial", hardAi);
    report("_AllKindStage, adversarial",
           TimeEach(hard, [&](std::uint64_t h) { (void)logic._AllKindStage(Collection(h)); }));
    std::printf("adversarial set: %zu hands, up to %zu candidates per hand; slowest %s\n",
                hard.size(), maxCandidates, Describe(hardAi.slowestHand).c_str());

    // The exhaustive reference is slow: a sample of the corpus.
    const std::size_t sample = 300;
    int sameWeight = 0;
    double exhaustiveUs = 0, robotUs = 0;
    for (std::size_t i = 0; i < sample; ++i) {
        const Collection hand(corpus[i]);
        auto t0 = Clock::now();
        const Stage best = Exhaustive(corpus[i]);
        auto t1 = Clock::now();
        const Stage robot = logic._AIGetStageMax(hand);
        auto t2 = Clock::now();
        exhaustiveUs += Micros(t1 - t0);
        robotUs += Micros(t2 - t1);
        sameWeight += robot._GetScoreTypeCard() == best._GetScoreTypeCard();
    }
    std::printf("exhaustive reference: %.0f us per hand; robot %.2f us; ratio %.0fx\n",
                exhaustiveUs / sample, robotUs / sample, exhaustiveUs / robotUs);
    std::printf("robot reaches the best type weight on %d of %zu hands (%.1f%%)\n", sameWeight,
                sample, 100.0 * sameWeight / static_cast<double>(sample));
    return 0;
}
