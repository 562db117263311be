/*
 * Plays numbered matches and sums the results seat by seat. Seat deals a match from a stream of
 * its own, has RowsOf arrange the four hands and builds the input for ScoreShowdown; Count then
 * adds the settled result to a Tally. PlayMatches cuts a range of matches into blocks for the
 * pool, lets each worker add to its own tally and merges these once the batch has ended. Summarize
 * turns one seat's sums into a mean with an interval.
 */
#include "game/analysis/Tournament.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

#include "game/analysis/Seats.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO::Analysis {
namespace {

// Keep each use of the seed on streams of its own.
constexpr std::uint64_t kMatchSalt = 0x3A7C;
// Must differ from kMatchSalt: with equal salts, the strong robot's seed for one match and seat
// would equal the seed that shuffles some other match.
constexpr std::uint64_t kStrongSalt = 0x5790;

// Matches per task: the unit the run is cut into, whatever the threads.
constexpr std::int64_t kBlock = 32;

Stage RowsOf(Policy policy, int seat, std::uint64_t hand, ZANFullCardType type,
             const ZANGameLogic& logic, Stream& stream, std::uint64_t strongSeed,
             const StrongRobotSettings& strong) {
    // A special hand goes to RobotRows whatever the policy, so policies differ only on ordinary
    // hands.
    if (type != ZANFullCardType::Unknown) {
        return RobotRows(hand, type, logic, stream);
    }
    switch (policy) {
        case Policy::FirstChoice: {
            const Candidates::Draw draw = [&stream](int lo, int hi) {
                return stream.Range(lo, hi);
            };
            const std::vector<Stage> choices =
                QuickChoiceList(logic._AllKindStage(Collection(hand), draw));
            if (!choices.empty()) {
                return choices.front();
            }
            return RobotRows(hand, type, logic, stream);
        }
        case Policy::Strong:
            return StrongRobotStage(hand, seat, strongSeed, strong);
        case Policy::Robot:
            break;
    }
    return RobotRows(hand, type, logic, stream);
}

// The sweep flags are or-ed over the list, so a seat counts at most once per match in each column.
// If seat 0 sweeps seats 1 and 2, its `sweeps` grows by one, not two, and `swept` grows by one for
// each of the others.
void Count(Tally& tally, const ShowdownResult& r, const ShowdownInput& in) {
    ++tally.matches;
    for (int s = 0; s < kSeats; ++s) {
        SeatTally& t = tally.seats[static_cast<std::size_t>(s)];
        const std::int64_t points = r.total[static_cast<std::size_t>(s)];
        t.points += points;
        t.squares += points * points;
        bool sweeps = false, swept = false;
        for (int k = 0; k < r.sweepCount; ++k) {
            sweeps = sweeps || r.sweeps[static_cast<std::size_t>(k)].winner == s;
            swept = swept || r.sweeps[static_cast<std::size_t>(k)].loser == s;
        }
        t.sweeps += sweeps;
        t.swept += swept;
        t.misSets += r.role[static_cast<std::size_t>(s)] == ShowdownRole::Busted;
        const bool special = in.fullTypes[static_cast<std::size_t>(s)] != ZANFullCardType::Unknown;
        t.specialHands += special;
        // Counts seat 0 only when its rows made the special hand; a hand special from the deal is
        // already in specialHands.
        t.specialArrangements += !special && s == 0 && r.role[0] == ShowdownRole::Special;
    }
}

// Deals match `match`, seats every hand by its policy: the input ScoreShowdown settles.
ShowdownInput Seat(const TournamentSettings& settings, std::int64_t match,
                   const ZANGameLogic& logic) {
    Stream stream(StreamSeed(settings.seed, kMatchSalt, static_cast<std::uint64_t>(match)));
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    // Fisher-Yates from the top down. The bound is i + 1, so a card may stay where it is; with i
    // as the bound, some orders could never come up. The deck is fully shuffled before any policy
    // runs, so the cards of a match are the same whichever policies play it.
    for (int i = 51; i > 0; --i) {
        std::swap(deck[static_cast<std::size_t>(i)],
                  deck[stream.Below(static_cast<std::uint32_t>(i + 1))]);
    }
    ShowdownInput in;
    const ZANLogic& classify = ZANLogic::Instance();
    for (int s = 0; s < kSeats; ++s) {
        std::uint64_t hand = 0;
        for (int k = 0; k < 13; ++k) {
            // A card's number is its bit in the hand. Seat 2, for example, takes deck places 26 to
            // 38.
            hand |= std::uint64_t{1} << deck[static_cast<std::size_t>(13 * s + k)];
        }
        const ZANFullCardType type = classify.CheckTypeFullCards(hand);
        const Policy policy = s == 0 ? settings.player : settings.robots;
        // 4 * match + s gives each seat of each match its own index: match 2, seat 3 is 11, and
        // match 3, seat 0 is 12.
        const std::uint64_t strongSeed =
            StreamSeed(settings.seed, kStrongSalt, static_cast<std::uint64_t>(4 * match + s));
        const Stage rows =
            RowsOf(policy, s, hand, type, logic, stream, strongSeed, settings.strong);
        const SeatPlay play = PlayedSeat(s, rows, type, logic);
        in.stages[static_cast<std::size_t>(s)] = rows;
        in.fullTypes[static_cast<std::size_t>(s)] = type;
        if (s == 0) {
            in.playerArrangement = play.seat.arrangement;
            in.playerBusted = play.busted;
        }
    }
    return in;
}

}  // namespace

// The name for Robot stands after the switch, so a value outside the enum also reads "robot".
const char* PolicyName(Policy policy) {
    switch (policy) {
        case Policy::FirstChoice:
            return "first-choice";
        case Policy::Strong:
            return "strong";
        case Policy::Robot:
            break;
    }
    return "robot";
}

// Compares with PolicyName's own words, so the two can't drift apart, but a new policy has to join
// the list here to be found. The match is exact, and `policy` is left alone when nothing matches.
bool PolicyOfName(const std::string& name, Policy& policy) {
    for (Policy p : {Policy::Robot, Policy::FirstChoice, Policy::Strong}) {
        if (name == PolicyName(p)) {
            policy = p;
            return true;
        }
    }
    return false;
}

// Every field is a plain sum, squares included, so merged tallies equal one tally over all the
// matches. A new field must be added here too, or it is lost when the workers' tallies are merged.
void SeatTally::Add(const SeatTally& o) {
    points += o.points;
    squares += o.squares;
    sweeps += o.sweeps;
    swept += o.swept;
    misSets += o.misSets;
    specialHands += o.specialHands;
    specialArrangements += o.specialArrangements;
}

void Tally::Add(const Tally& o) {
    matches += o.matches;
    for (int s = 0; s < kSeats; ++s) {
        seats[static_cast<std::size_t>(s)].Add(o.seats[static_cast<std::size_t>(s)]);
    }
}

ShowdownResult PlayMatch(const TournamentSettings& settings, std::int64_t match) {
    const ZANGameLogic logic;
    return ScoreShowdown(Seat(settings, match, logic));
}

Tally PlayMatches(WorkerPool& pool, const TournamentSettings& settings, std::int64_t first,
                  std::int64_t last, const std::function<void(std::int64_t done)>& progress,
                  const std::atomic<bool>* stop) {
    // A reversed range becomes an empty one: zero blocks, a batch that is done at once and an
    // all-zero tally.
    last = std::max(first, last);
    // Whole-number tallies add up alike however the range is cut; a range
    // too long for the pool's task numbers is cut into longer blocks.
    const std::int64_t block = std::max<std::int64_t>(kBlock, (last - first) / (1 << 30) + 1);
    // Rounds up, so the last block may be short: 100 matches make (100 + 31) / 32 = 4 blocks, the
    // last with 4 matches.
    const std::int64_t blocks = (last - first + block - 1) / block;
    // One tally per worker, apart on memory; integer sums add up alike in any order.
    struct alignas(64) WorkerTally {
        Tally tally;
    };
    std::vector<WorkerTally> tallies(static_cast<std::size_t>(pool.Threads()));
    std::atomic<std::int64_t> done{0};
    // The task refers to this function's locals, so returning before the batch is done would leave
    // workers writing to dead objects.
    const auto batch = pool.Start(static_cast<int>(blocks), [&](int worker, int index) {
        const ZANGameLogic logic;
        const std::int64_t from = first + index * block;
        const std::int64_t to = std::min(from + block, last);
        Tally local;
        for (std::int64_t m = from; m < to; ++m) {
            // Looked at before each match, so a stopped block still adds the matches it finished,
            // and `matches` stays the true count.
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
                break;
            }
            const ShowdownInput in = Seat(settings, m, logic);
            Count(local, ScoreShowdown(in), in);
        }
        // A worker runs one task at a time, so no two tasks write to the same slot at once and no
        // lock is needed.
        tallies[static_cast<std::size_t>(worker)].tally.Add(local);
        done.fetch_add(local.matches, std::memory_order_relaxed);
    });
    while (!WorkerPool::WaitFor(*batch, std::chrono::milliseconds(100))) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
            batch->Cancel();
        }
        if (progress) {
            progress(done.load(std::memory_order_relaxed));
        }
    }
    // The batch's Done reads its counter with acquire, paired with the release in Finish, so all
    // the workers' additions are visible here.
    Tally total;
    for (const WorkerTally& t : tallies) {
        total.Add(t.tally);
    }
    if (progress) {
        progress(total.matches);
    }
    return total;
}

SeatSummary Summarize(const SeatTally& seat, std::int64_t matches) {
    SeatSummary s;
    if (matches <= 0) {
        return s;
    }
    const double n = static_cast<double>(matches);
    s.mean = static_cast<double>(seat.points) / n;
    double half = 0;
    if (matches > 1) {
        // The sample variance is (n * squares - points²) / (n * (n - 1)). The numerator is worked
        // out in 128-bit integers, as the products may outgrow 64 bits and subtracting rounded
        // doubles would lose digits. For matches of 3 and -1 points: 2 * 10 - 2 * 2 = 16, the
        // variance is 16 / 2 = 8, and the half width is 1.96 * sqrt(8 / 2) = 3.92 around a mean of
        // 1. A single match has no spread to measure, so its interval is just the mean.
        const __int128 spread = static_cast<__int128>(matches) * seat.squares -
                                static_cast<__int128>(seat.points) * seat.points;
        const double variance = std::max(static_cast<double>(spread), 0.0) / (n * (n - 1));
        half = 1.96 * std::sqrt(variance / n);
    }
    s.low = s.mean - half;
    s.high = s.mean + half;
    return s;
}

}  // namespace NUX::TARVIO::Analysis
