#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/analysis/Tournament.h"

namespace NUX::TARVIO {

// The options of tarvio-sim.
struct SimOptions {
    bool help = false;
    bool version = false;
    std::int64_t matches = 1000;
    int threads = 0;  // 0: one per core
    std::uint64_t seed = 1;
    Analysis::Policy player = Analysis::Policy::Robot;
    Analysis::Policy robots = Analysis::Policy::Robot;
    bool json = false;
    // --shard I/N: the I-th (1..N) of N fixed slices of the matches.
    int shardIndex = 1;
    int shardCount = 1;
    // --merge FILES...: the --json outputs of shards to add up instead of playing.
    std::vector<std::filesystem::path> merge;
};

// The options, or a one-line reason why they cannot be used.
struct ParsedSimOptions {
    SimOptions options;
    std::string error;
};

// Parses the arguments after the program name. Options may be written
// "--matches N" or "--matches=N"; --merge takes every argument after it.
ParsedSimOptions ParseSimCommandLine(std::span<const std::string_view> args);

// The largest --matches.
inline constexpr std::int64_t kMaxSimMatches = 10'000'000'000;

std::string SimUsageLine();
std::string SimHelpText();
std::string SimVersionText();

}  // namespace NUX::TARVIO
