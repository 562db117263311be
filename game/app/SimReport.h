#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/analysis/Tournament.h"

namespace NUX::TARVIO {

// One run of tarvio-sim, or one shard of it: what was played and the
// integer tallies, from which every figure is worked out again, so shards
// add up exactly to the whole.
struct SimRun {
    std::uint64_t seed = 1;
    std::int64_t matches = 0;  // of the whole run
    Analysis::Policy player = Analysis::Policy::Robot;
    Analysis::Policy robots = Analysis::Policy::Robot;
    int strongDeals = 0;  // the strong robot's budget, when it plays
    int shardIndex = 1;
    int shardCount = 1;
    std::int64_t first = 0;  // the matches played: [first, last)
    std::int64_t last = 0;
    Analysis::Tally tally;
    // Timings, which no other figure depends on. A merged run adds up its
    // shards' seconds and keeps their largest thread count.
    double seconds = 0;
    int threads = 0;
    int mergedShards = 0;  // shards a merged run was made of; 0 when played
};

// The matches of shard I of N of `matches`: [first, last).
void ShardRange(std::int64_t matches, int index, int count, std::int64_t& first,
                std::int64_t& last);

// The summary as a table for people.
std::string SimText(const SimRun& run);
// The summary as JSON (one object, two-space indented, a newline at the end).
std::string SimJson(const SimRun& run);

// A run read back from SimJson's text; error says why it could not be.
struct ReadSimRun {
    SimRun run;
    std::string error;
};
ReadSimRun ParseSimJson(const std::string& text);

// The whole run from its shards: every one of them once, from one run's
// options. error says why they do not make up one run.
struct MergedSimRun {
    SimRun run;
    std::string error;
};
MergedSimRun MergeSimRuns(const std::vector<SimRun>& shards);

}  // namespace NUX::TARVIO
