#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "game/analysis/StrongRobot.h"
#include "game/analysis/WorkerPool.h"
#include "game/logic/Showdown.h"

// Whole matches with no scene at all, on the pure functions only: a deal,
// each seat's policy, ScoreShowdown. Match number i is a fixed function of
// the seed and i, and matches are played in fixed blocks by number with
// integer tallies, so a run's figures never depend on threads or
// scheduling, and tallies of disjoint ranges add up to the tally of their
// union.
namespace NUX::TARVIO::Analysis {

// How a seat arranges its cards.
enum class Policy {
    Robot,        // the game's robot, _AIGetStageMax
    FirstChoice,  // the panel's first quick choice
    Strong,       // the strong robot
};

// "robot", "first-choice", "strong".
const char* PolicyName(Policy policy);
// The policy of that name, or false.
bool PolicyOfName(const std::string& name, Policy& policy);

struct TournamentSettings {
    std::uint64_t seed = 0;
    Policy player = Policy::Robot;  // seat 0
    Policy robots = Policy::Robot;  // seats 1 to 3
    StrongRobotSettings strong;
};

// Integer sums of one seat over many matches.
struct SeatTally {
    std::int64_t points = 0;
    std::int64_t squares = 0;              // of each match's points
    std::int64_t sweeps = 0;               // matches it swept at least one seat in
    std::int64_t swept = 0;                // matches some seat swept it in
    std::int64_t misSets = 0;              // matches its rows were mis-set in
    std::int64_t specialHands = 0;         // matches it held a special hand in
    std::int64_t specialArrangements = 0;  // matches its rows formed one in (the player)

    void Add(const SeatTally& o);
    bool operator==(const SeatTally&) const = default;
};

struct Tally {
    std::int64_t matches = 0;
    std::array<SeatTally, kSeats> seats{};

    void Add(const Tally& o);
    bool operator==(const Tally&) const = default;
};

// Match number `match`, played and settled.
ShowdownResult PlayMatch(const TournamentSettings& settings, std::int64_t match);

// Plays matches [first, last) on the pool. `progress` (when given) is told
// the number of matches finished, from the calling thread, about ten times
// a second; `stop` (when given) ends the run early: the tally then covers
// only some of the range and says so in `matches`.
Tally PlayMatches(WorkerPool& pool, const TournamentSettings& settings, std::int64_t first,
                  std::int64_t last, const std::function<void(std::int64_t done)>& progress = {},
                  const std::atomic<bool>* stop = nullptr);

// Mean points per match and its 95 % interval (normal approximation).
struct SeatSummary {
    double mean = 0;
    double low = 0;
    double high = 0;
};
SeatSummary Summarize(const SeatTally& seat, std::int64_t matches);

}  // namespace NUX::TARVIO::Analysis
