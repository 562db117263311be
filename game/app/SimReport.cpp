/*
 * Writes a run's results as a table or as JSON, reads that JSON back and adds up the shards of one
 * run. SimJson puts whole-number sums beside the means and rates derived from them; ParseSimJson
 * reads back the sums and MergeSimRuns adds them. ShardRange is the shared rule for cutting up a
 * run: the program picks its matches by it, and ParseSimJson checks a file against it.
 * MergeSimRuns indexes by shard number, so its input must have passed ParseSimJson. Errors come
 * back as text, and the run beside them may be partly filled.
 */
#include "game/app/SimReport.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/JsonLimits.h"
#include "game/app/SimCommandLine.h"

namespace NUX::TARVIO {
namespace {

using Json = nlohmann::ordered_json;
using Analysis::SeatTally;

// A whole number field; a fraction, a text or a missing field throws.
template <class Number>
Number Whole(const Json& j) {
    // Without this test, get would quietly cut a fraction down to a whole number. The exception is
    // of a kind that ParseSimJson catches and turns into its error text.
    if (!j.is_number_integer()) {
        throw Json::type_error::create(302, "not a whole number", &j);
    }
    return j.get<Number>();
}

constexpr int kFormat = 1;

// A shard without matches gives 0 instead of a division by zero.
double Rate(std::int64_t count, std::int64_t matches) {
    return matches > 0 ? static_cast<double>(count) / static_cast<double>(matches) : 0.0;
}

std::string Fixed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// 1234567 as "1,234,567".
std::string Grouped(std::int64_t n) {
    // Copied forward rather than inserted into: GCC's -O3 warns on the insert.
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the number of digits left is a multiple of three: for 1234567
        // before the second digit, with 6 left, and before the fifth, with 3 left.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

Analysis::Policy PolicyOfSeat(const SimRun& run, int seat) {
    return seat == 0 ? run.player : run.robots;
}

}  // namespace

// Each bound is matches * k / count rounded down, and a shard ends where the next begins, so the
// shards cover every match once and differ in size by at most one. 10 matches in 4 shards give the
// bounds 0, 2, 5, 7 and 10. The count must be at least 1.
void ShardRange(std::int64_t matches, int index, int count, std::int64_t& first,
                std::int64_t& last) {
    const auto at = [&](int k) {
        // The wide product is needed because ParseSimJson passes a match count it has not yet
        // checked, which could overflow 64 bits.
        return static_cast<std::int64_t>(static_cast<__int128>(matches) * k / count);
    };
    first = at(index - 1);
    last = at(index);
}

std::string SimText(const SimRun& run) {
    const std::int64_t n = run.tally.matches;
    std::string out = SimVersionText() + ": " + Grouped(n) + " matches";
    // first counts from 0 and last is one past the end, so adding 1 to first alone gives an
    // inclusive range: 2 and 5 print as "3 to 5".
    if (run.shardCount > 1) {
        out += " (" + Grouped(run.first + 1) + " to " + Grouped(run.last) + " of " +
               Grouped(run.matches) + ", shard " + std::to_string(run.shardIndex) + "/" +
               std::to_string(run.shardCount) + ")";
    }
    out += ", seed " + std::to_string(run.seed) + ", player " + Analysis::PolicyName(run.player) +
           ", robots " + Analysis::PolicyName(run.robots) + "\n";
    out +=
        "seat  policy        points/match  95% interval          sweeps   swept  mis-sets  "
        "special hands\n";
    for (int s = 0; s < kSeats; ++s) {
        const SeatTally& t = run.tally.seats[static_cast<std::size_t>(s)];
        const Analysis::SeatSummary sum = Analysis::Summarize(t, n);
        char line[256];
        std::snprintf(
            line, sizeof line,
            "%4d  %-12s  %+12.3f  %+8.3f to %+8.3f  %6.2f%%  %5.2f%%  %7.2f%%  %12.2f%%\n", s,
            Analysis::PolicyName(PolicyOfSeat(run, s)), sum.mean, sum.low, sum.high,
            100 * Rate(t.sweeps, n), 100 * Rate(t.swept, n), 100 * Rate(t.misSets, n),
            100 * Rate(t.specialHands, n));
        out += line;
    }
    const std::string rate =
        Fixed("%.1f", run.seconds > 0 ? static_cast<double>(n) / run.seconds : 0.0);
    // After a merge, seconds is the sum over the shards, so the rate is per second of added-up
    // shard time, not of the time that passed.
    if (run.mergedShards > 0) {
        out += "time: " + Fixed("%.1f", run.seconds) + " s over " +
               std::to_string(run.mergedShards) + " shards, " + rate + " matches/s\n";
    } else {
        out += "time: " + Fixed("%.1f", run.seconds) + " s on " + std::to_string(run.threads) +
               (run.threads == 1 ? " thread, " : " threads, ") + rate + " matches/s\n";
    }
    return out;
}

std::string SimJson(const SimRun& run) {
    const std::int64_t n = run.tally.matches;
    Json seats = Json::array();
    for (int s = 0; s < kSeats; ++s) {
        const SeatTally& t = run.tally.seats[static_cast<std::size_t>(s)];
        const Analysis::SeatSummary sum = Analysis::Summarize(t, n);
        // The sums are what ParseSimJson reads back. Means and rates are for the reader: those of
        // shards of unequal size could not simply be averaged.
        seats.push_back({
            {"seat", s},
            {"policy", Analysis::PolicyName(PolicyOfSeat(run, s))},
            {"mean", sum.mean},
            {"ci95", {sum.low, sum.high}},
            {"sweepRate", Rate(t.sweeps, n)},
            {"sweptRate", Rate(t.swept, n)},
            {"misSetRate", Rate(t.misSets, n)},
            {"specialHandRate", Rate(t.specialHands, n)},
            {"specialArrangementRate", Rate(t.specialArrangements, n)},
            {"sums",
             {{"points", t.points},
              {"squares", t.squares},
              {"sweeps", t.sweeps},
              {"swept", t.swept},
              {"misSets", t.misSets},
              {"specialHands", t.specialHands},
              {"specialArrangements", t.specialArrangements}}},
        });
    }
    const Json doc = {
        {"program", "tarvio-sim"},
        {"format", kFormat},
        {"version", SimVersionText()},
        {"seed", run.seed},
        {"matches", run.matches},
        {"player", Analysis::PolicyName(run.player)},
        {"robots", Analysis::PolicyName(run.robots)},
        {"strongDeals", run.strongDeals},
        {"shard", {{"index", run.shardIndex}, {"count", run.shardCount}}},
        {"range", {run.first, run.last}},
        {"played", n},
        {"seats", seats},
        {"timing",
         {{"seconds", run.seconds},
          {"threads", run.threads},
          {"mergedShards", run.mergedShards},
          {"matchesPerSecond", run.seconds > 0 ? static_cast<double>(n) / run.seconds : 0.0}}},
    };
    return doc.dump(2) + "\n";
}

ReadSimRun ParseSimJson(const std::string& text) {
    ReadSimRun read;
    // Tested on the raw text, before a tree is built from it. What SimJson writes has to stay
    // within these limits.
    if (!NUX::CORE::FitsJsonLimits(text, {6, 400})) {
        read.error = "not a tarvio-sim summary (too deep or too large)";
        return read;
    }
    // With exceptions turned off, a syntax error gives a discarded value; a throw here would be
    // outside the try below.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        read.error = "not JSON";
        return read;
    }
    try {
        // at throws on a missing field and the catch below covers it, so the reads need no tests
        // of their own.
        if (doc.at("program") != "tarvio-sim" || doc.at("format") != kFormat) {
            read.error = "not a tarvio-sim summary of this format";
            return read;
        }
        SimRun& r = read.run;
        r.seed = Whole<std::uint64_t>(doc.at("seed"));
        r.matches = Whole<std::int64_t>(doc.at("matches"));
        if (!Analysis::PolicyOfName(doc.at("player").get<std::string>(), r.player) ||
            !Analysis::PolicyOfName(doc.at("robots").get<std::string>(), r.robots)) {
            read.error = "an unknown policy";
            return read;
        }
        r.strongDeals = Whole<int>(doc.at("strongDeals"));
        r.shardIndex = Whole<int>(doc.at("shard").at("index"));
        r.shardCount = Whole<int>(doc.at("shard").at("count"));
        r.first = Whole<std::int64_t>(doc.at("range").at(0));
        r.last = Whole<std::int64_t>(doc.at("range").at(1));
        r.tally.matches = Whole<std::int64_t>(doc.at("played"));
        const Json& seats = doc.at("seats");
        if (!seats.is_array() || seats.size() != kSeats) {
            read.error = "not four seats";
            return read;
        }
        for (int s = 0; s < kSeats; ++s) {
            const Json& sums = seats.at(static_cast<std::size_t>(s)).at("sums");
            SeatTally& t = r.tally.seats[static_cast<std::size_t>(s)];
            t.points = Whole<std::int64_t>(sums.at("points"));
            t.squares = Whole<std::int64_t>(sums.at("squares"));
            t.sweeps = Whole<std::int64_t>(sums.at("sweeps"));
            t.swept = Whole<std::int64_t>(sums.at("swept"));
            t.misSets = Whole<std::int64_t>(sums.at("misSets"));
            t.specialHands = Whole<std::int64_t>(sums.at("specialHands"));
            t.specialArrangements = Whole<std::int64_t>(sums.at("specialArrangements"));
        }
        r.seconds = doc.at("timing").at("seconds").get<double>();
        r.threads = doc.at("timing").at("threads").get<int>();
        r.mergedShards = doc.at("timing").at("mergedShards").get<int>();
        // shardOk guards ShardRange, which divides by the count, and also bounds the size of the
        // table in MergeSimRuns.
        const bool shardOk = r.shardCount >= 1 && r.shardCount <= 1'000'000 && r.shardIndex >= 1 &&
                             r.shardIndex <= r.shardCount;
        std::int64_t first = 0, last = 0;
        if (shardOk) {
            ShardRange(r.matches, r.shardIndex, r.shardCount, first, last);
        }
        // The range is worked out again and compared: shard 2 of 4 in 10 matches must say 2 to 5,
        // with 3 played.
        if (r.matches < 1 || r.matches > kMaxSimMatches || !shardOk || r.first != first ||
            r.last != last || r.tally.matches != last - first) {
            read.error = "its shard, range and matches do not agree";
            return read;
        }
    } catch (const Json::exception&) {
        read.error = "a field is missing or of the wrong kind";
    }
    return read;
}

MergedSimRun MergeSimRuns(const std::vector<SimRun>& shards) {
    MergedSimRun merged;
    if (shards.empty()) {
        merged.error = "no shards";
        return merged;
    }
    const SimRun& a = shards.front();
    std::vector<bool> seen(static_cast<std::size_t>(a.shardCount), false);
    SimRun& whole = merged.run;
    // Seed, match count, policies and strongDeals are taken from the first shard. What is added up
    // starts again from zero, or the first shard would count twice.
    whole = a;
    whole.tally = {};
    whole.seconds = 0;
    whole.threads = 0;
    for (const SimRun& s : shards) {
        // Comparing shardCount here also keeps the index into seen within its size, which was set
        // from the first shard.
        if (s.seed != a.seed || s.matches != a.matches || s.player != a.player ||
            s.robots != a.robots || s.strongDeals != a.strongDeals ||
            s.shardCount != a.shardCount) {
            merged.error = "shard " + std::to_string(s.shardIndex) + "/" +
                           std::to_string(s.shardCount) +
                           " is from another run (seed, matches, policies or shard count differ)";
            return merged;
        }
        if (seen[static_cast<std::size_t>(s.shardIndex - 1)]) {
            merged.error = "shard " + std::to_string(s.shardIndex) + "/" +
                           std::to_string(s.shardCount) + " is given twice";
            return merged;
        }
        seen[static_cast<std::size_t>(s.shardIndex - 1)] = true;
        whole.tally.Add(s.tally);
        whole.seconds += s.seconds;
        whole.threads = std::max(whole.threads, s.threads);
    }
    // Together with the refusal of duplicates, this makes sure that each shard is in the total
    // exactly once.
    for (int i = 0; i < a.shardCount; ++i) {
        if (!seen[static_cast<std::size_t>(i)]) {
            merged.error = "shard " + std::to_string(i + 1) + "/" + std::to_string(a.shardCount) +
                           " is missing";
            return merged;
        }
    }
    whole.mergedShards = static_cast<int>(shards.size());
    // The result stands as shard 1 of 1 over the full range, which makes SimText leave out the
    // shard note and lets ParseSimJson accept its JSON.
    whole.shardIndex = 1;
    whole.shardCount = 1;
    whole.first = 0;
    whole.last = a.matches;
    return merged;
}

}  // namespace NUX::TARVIO
