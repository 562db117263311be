/*
 * Runs tarvio-sim from its arguments to its exit status. RunSim refuses bad options first, answers
 * --help and --version, and then either merges shard files or plays its share of the matches; both
 * ways end in a SimRun printed by SimJson or SimText. Refuse supplies the line on err and the
 * status 2 for a failure. The summary goes to out and the progress bar to err, so a redirected
 * summary holds no bar.
 */
#include "game/app/SimProgram.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "base/RegularFile.h"
#include "game/analysis/WorkerPool.h"
#include "game/app/SimCommandLine.h"
#include "game/app/SimReport.h"
#include "game/logic/ZANController.h"

namespace NUX::TARVIO {
namespace {

using Clock = std::chrono::steady_clock;

// A shard's summary is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxSummaryBytes = 1 << 20;

int Refuse(std::ostream& err, const std::string& reason) {
    err << "tarvio-sim: " << reason << "\n";
    return 2;
}

// "[=========>          ]  42%  84,000/200,000  326 matches/s  2m 36s left"
class ProgressBar {
  public:
    ProgressBar(std::ostream& err, bool enabled, std::int64_t total)
        : err_(err), enabled_(enabled), total_(total), start_(Clock::now()) {}
    // Wipes the bar's line so that later output to the terminal starts on a clean one; a bar that
    // was never drawn writes nothing.
    ~ProgressBar() {
        if (shown_) {
            err_ << "\r\033[K" << std::flush;
        }
    }

    void Update(std::int64_t done) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        // A total of 0 is possible, as a shard can be empty when there are fewer matches than
        // shards; it must not reach the division below.
        if (!enabled_ || seconds < 1.0 || total_ <= 0) {
            return;
        }
        constexpr int kWidth = 30;
        const double share = static_cast<double>(done) / static_cast<double>(total_);
        // Cut down to whole cells: half done fills 15 of 30 and puts the arrowhead in the next
        // one. At 30 there is no cell left for it.
        const int filled = static_cast<int>(share * kWidth);
        std::string bar(static_cast<std::size_t>(kWidth), ' ');
        for (int i = 0; i < filled && i < kWidth; ++i) {
            bar[static_cast<std::size_t>(i)] = '=';
        }
        if (filled < kWidth) {
            bar[static_cast<std::size_t>(filled)] = '>';
        }
        const double rate = done > 0 ? static_cast<double>(done) / seconds : 0.0;
        const long left =
            rate > 0 ? static_cast<long>(static_cast<double>(total_ - done) / rate) : 0;
        char line[160];
        std::snprintf(line, sizeof line,
                      "\r[%s] %3d%%  %lld/%lld  %.0f matches/s  %ldm %02lds left", bar.c_str(),
                      static_cast<int>(share * 100), static_cast<long long>(done),
                      static_cast<long long>(total_), rate, left / 60, left % 60);
        // The escape clears to the end of the line, where a longer earlier bar would leave
        // characters standing.
        err_ << line << "\033[K" << std::flush;
        shown_ = true;
    }

  private:
    std::ostream& err_;
    bool enabled_;
    std::int64_t total_;
    Clock::time_point start_;
    bool shown_ = false;
};

int Merge(const SimOptions& o, std::ostream& out, std::ostream& err) {
    std::vector<SimRun> shards;
    for (const std::filesystem::path& file : o.merge) {
        std::string text, problem;
        if (!NUX::CORE::ReadRegularFile(file, kMaxSummaryBytes, &text, &problem)) {
            return Refuse(err, "cannot merge " + file.string() + ": " + problem);
        }
        // ParseSimJson checks that the shard's index and count are in range, which MergeSimRuns
        // relies on when it indexes by them.
        const ReadSimRun read = ParseSimJson(text);
        if (!read.error.empty()) {
            return Refuse(err, "cannot merge " + file.string() + ": " + read.error);
        }
        shards.push_back(read.run);
    }
    const MergedSimRun merged = MergeSimRuns(shards);
    if (!merged.error.empty()) {
        return Refuse(err, "cannot merge: " + merged.error);
    }
    out << (o.json ? SimJson(merged.run) : SimText(merged.run));
    return 0;
}

}  // namespace

int RunSim(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           bool errIsTerminal) {
    const ParsedSimOptions parsed = ParseSimCommandLine(args);
    if (!parsed.error.empty()) {
        return Refuse(err, parsed.error + " (tarvio-sim --help shows the options)");
    }
    const SimOptions& o = parsed.options;
    if (o.help) {
        out << SimHelpText();
        return 0;
    }
    if (o.version) {
        out << SimVersionText() << "\n";
        return 0;
    }
    ZANController::Instance().Initialize();
    if (!o.merge.empty()) {
        return Merge(o, out, err);
    }

    SimRun run;
    run.seed = o.seed;
    run.matches = o.matches;
    run.player = o.player;
    run.robots = o.robots;
    Analysis::TournamentSettings settings;
    settings.seed = o.seed;
    settings.player = o.player;
    settings.robots = o.robots;
    // strongDeals is 0 when no seat plays Strong. MergeSimRuns compares it, so shards that differ
    // in it are refused.
    const bool strong =
        o.player == Analysis::Policy::Strong || o.robots == Analysis::Policy::Strong;
    run.strongDeals = strong ? settings.strong.deals : 0;
    run.shardIndex = o.shardIndex;
    run.shardCount = o.shardCount;
    // The range counts from 0 and leaves out its end: shard 2/4 of 10 matches plays 2, 3 and 4.
    ShardRange(o.matches, o.shardIndex, o.shardCount, run.first, run.last);

    Analysis::WorkerPool pool(o.threads);
    run.threads = pool.Threads();
    const auto start = Clock::now();
    {
        // The block ends the bar's life before the summary is printed, so that its line is wiped
        // first.
        ProgressBar bar(err, errIsTerminal, run.last - run.first);
        run.tally = Analysis::PlayMatches(pool, settings, run.first, run.last,
                                          [&](std::int64_t done) { bar.Update(done); });
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    out << (o.json ? SimJson(run) : SimText(run));
    return 0;
}

}  // namespace NUX::TARVIO
