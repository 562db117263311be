/*
 * Runs the match simulator in-process through Sim, which hands the arguments to RunSim and
 * collects the status and both output streams, and checks its options, its JSON and text summaries
 * and its sharding. The central rule is that a seed fixes the figures: thread count, and splitting
 * a run into shards that are merged later, may change only the timing. Figures and TextFigures cut
 * the timing away so that two runs can be compared. The shard tests pass JSON summaries on as
 * files in a folder of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/SimCommandLine.h"
#include "game/app/SimProgram.h"
#include "tests/support/BuildSize.h"

namespace NUX::TARVIO {
namespace {

struct SimOutcome {
    int status = 0;
    std::string out;
    std::string err;
};

SimOutcome Sim(const std::vector<std::string>& args) {
    // The views point into the caller's strings, which live until Sim returns, so RunSim may read
    // them throughout.
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    SimOutcome r;
    r.status = RunSim(views, out, err, false);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The summary without its timings, which are all that may differ.
nlohmann::json Figures(const std::string& json) {
    nlohmann::json doc = nlohmann::json::parse(json);
    // The block holds the thread count and the speed, so runs with equal figures would still
    // differ in it.
    doc.erase("timing");
    return doc;
}

// Every text line but the last (the timing line).
std::string TextFigures(const std::string& text) {
    // If there is no timing line, rfind gives npos and the whole text is returned.
    return text.substr(0, text.rfind("time:"));
}

TEST(SimCommandLineTest, BadOptionsExitTwoWithOneLine) {
    // Covers missing, zero, negative, fractional and oversized values, unknown names, and options
    // that do not go together, such as --shard with --merge. Shards count from 1, so 0/4 is
    // refused as well as 5/4.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--matches"},
        {"--matches", "0"},
        {"--matches", "ten"},
        {"--matches", "-5"},
        {"--matches=1000000000001"},
        {"--threads", "0"},
        {"--seed", "1.5"},
        {"--player", "human"},
        {"--robots", "first-choice"},
        {"--shard", "0/4"},
        {"--shard", "5/4"},
        {"--shard", "2"},
        {"--json=yes"},
        {"--merge"},
        {"--shard", "1/2", "--merge", "a.json"},
        {"stray"},
    };
    for (const auto& args : bad) {
        const SimOutcome r = Sim(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_TRUE(r.out.empty()) << args[0];
        // This has to stop the test: for empty text size() - 1 wraps round to npos, which is also
        // what find returns, and the next check would pass. For other text that check means the
        // first newline is the last character.
        ASSERT_FALSE(r.err.empty()) << args[0];
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.err.rfind("tarvio-sim: ", 0), 0u) << r.err;
    }
}

TEST(SimCommandLineTest, OptionsAreRead) {
    const std::vector<std::string_view> args = {
        "--matches=50", "--threads",       "3",       "--seed", "9",     "--player",
        "first-choice", "--robots=strong", "--shard", "2/5",    "--json"};
    const ParsedSimOptions p = ParseSimCommandLine(args);
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(p.options.matches, 50);
    EXPECT_EQ(p.options.threads, 3);
    EXPECT_EQ(p.options.seed, 9u);
    EXPECT_EQ(p.options.player, Analysis::Policy::FirstChoice);
    EXPECT_EQ(p.options.robots, Analysis::Policy::Strong);
    EXPECT_EQ(p.options.shardIndex, 2);
    EXPECT_EQ(p.options.shardCount, 5);
    EXPECT_TRUE(p.options.json);
}

TEST(SimProgramTest, HelpAndVersion) {
    const SimOutcome help = Sim({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--merge FILE..."), std::string::npos);
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
    const SimOutcome version = Sim({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tarvio-sim ", 0), 0u);
}

TEST(SimProgramTest, TheJsonSummaryHasItsShape) {
    const SimOutcome r = Sim({"--matches", "40", "--seed", "3", "--threads", "2", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["program"], "tarvio-sim");
    EXPECT_EQ(doc["format"], 1);
    EXPECT_EQ(doc["seed"], 3);
    EXPECT_EQ(doc["matches"], 40);
    EXPECT_EQ(doc["played"], 40);
    EXPECT_EQ(doc["player"], "robot");
    EXPECT_EQ(doc["robots"], "robot");
    // A run without --shard is reported as shard 1 of 1.
    EXPECT_EQ(doc["shard"]["index"], 1);
    EXPECT_EQ(doc["shard"]["count"], 1);
    // The end is exclusive: matches 0 to 39, which makes the 40 played.
    EXPECT_EQ(doc["range"], nlohmann::json::array({0, 40}));
    ASSERT_EQ(doc["seats"].size(), 4u);
    for (int s = 0; s < 4; ++s) {
        const nlohmann::json& seat = doc["seats"][s];
        EXPECT_EQ(seat["seat"], s);
        EXPECT_TRUE(seat["mean"].is_number());
        ASSERT_EQ(seat["ci95"].size(), 2u);
        EXPECT_LE(seat["ci95"][0].get<double>(), seat["mean"].get<double>());
        EXPECT_GE(seat["ci95"][1].get<double>(), seat["mean"].get<double>());
        for (const char* rate : {"sweepRate", "sweptRate", "misSetRate", "specialHandRate"}) {
            EXPECT_GE(seat[rate].get<double>(), 0.0) << rate;
            EXPECT_LE(seat[rate].get<double>(), 1.0) << rate;
        }
        EXPECT_TRUE(seat["sums"]["points"].is_number_integer());
    }
    EXPECT_EQ(doc["timing"]["threads"], 2);
    EXPECT_TRUE(doc["timing"]["matchesPerSecond"].is_number());
}

// The same seed gives the same figures on any number of threads.
TEST(SimProgramTest, FiguresDoNotDependOnTheThreads) {
    // The strong policy gets few matches, fewer still in a build that is not optimized. With 7
    // threads it therefore also covers more threads than matches.
    for (const std::vector<std::string>& policy :
         {std::vector<std::string>{"--player", "first-choice", "--matches", "300"},
          std::vector<std::string>{"--player", "strong", "--robots", "strong", "--matches",
                                   testbuild::kOptimized ? "6" : "2"}}) {
        std::string first;
        for (const char* threads : {"1", "2", "4", "7"}) {
            std::vector<std::string> args = policy;
            args.insert(args.end(), {"--seed", "5", "--threads", threads, "--json"});
            const SimOutcome json = Sim(args);
            ASSERT_EQ(json.status, 0) << json.err;
            // The run on one thread becomes the reference for the other three.
            if (first.empty()) {
                first = json.out;
                continue;
            }
            EXPECT_EQ(Figures(json.out), Figures(first)) << threads << " threads";
        }
    }
    // The table for people likewise, but for its timing line.
    const SimOutcome one = Sim({"--matches", "100", "--seed", "6", "--threads", "1"});
    const SimOutcome seven = Sim({"--matches", "100", "--seed", "6", "--threads", "7"});
    EXPECT_EQ(TextFigures(one.out), TextFigures(seven.out));
    EXPECT_NE(one.out.find("on 1 thread,"), std::string::npos);
    EXPECT_NE(seven.out.find("on 7 threads,"), std::string::npos);
}

class SimShardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests of this class do not share a
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("sim_shards_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = dir_ / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(file) << text;
        return file.string();
    }

    // Shard i of n of a 203-match run, as a file.
    std::string Shard(int i, int n, const std::string& seed = "4") {
        const SimOutcome r =
            Sim({"--matches", "203", "--seed", seed, "--player", "first-choice", "--shard",
                 std::to_string(i) + "/" + std::to_string(n), "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        // Index, count and seed are all in the name, so shard 3 of 3 for seed 4 and for seed 5 can
        // lie side by side.
        return Write("shard" + std::to_string(i) + "of" + std::to_string(n) + "seed" + seed, r.out);
    }

    std::filesystem::path dir_;
};

TEST_F(SimShardTest, FourShardsMergeIntoTheSingleRun) {
    const SimOutcome whole =
        Sim({"--matches", "203", "--seed", "4", "--player", "first-choice", "--json"});
    ASSERT_EQ(whole.status, 0);
    std::vector<std::string> args = {"--json", "--merge"};
    // Out of order on purpose: the merge must not depend on the order of the files.
    for (int i : {3, 1, 4, 2}) {
        args.push_back(Shard(i, 4));
    }
    const SimOutcome merged = Sim(args);
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(Figures(merged.out), Figures(whole.out));
    // Drops --json, leaving --merge and the same files for the text summary.
    args.erase(args.begin());
    const SimOutcome text = Sim(args);
    ASSERT_EQ(text.status, 0) << text.err;
    const SimOutcome wholeText =
        Sim({"--matches", "203", "--seed", "4", "--player", "first-choice"});
    EXPECT_EQ(TextFigures(text.out), TextFigures(wholeText.out));
    // The shards do split the run: each played its own slice.
    const nlohmann::json one =
        nlohmann::json::parse(Sim({"--matches", "203", "--seed", "4", "--player", "first-choice",
                                   "--shard", "1/4", "--json"})
                                  .out);
    // 203 does not divide by 4: the first shard takes matches 0 to 49, and the other three share
    // the remaining 153. The uneven split makes a lost or doubled match at a boundary show in the
    // comparison above.
    EXPECT_EQ(one["range"], nlohmann::json::array({0, 50}));
    EXPECT_EQ(one["played"], 50);
}

TEST_F(SimShardTest, ShardsThatAreNotOneRunAreRefused) {
    const std::string s1 = Shard(1, 3), s2 = Shard(2, 3), s3 = Shard(3, 3);
    const std::string other = Shard(3, 3, "5");
    const std::string notJson = Write("not.json", "{\"program\": ");
    const std::string foreign = Write("foreign.json", "{\"program\": \"something else\"}");
    std::string tampered = Sim({"--matches", "203", "--seed", "4", "--player", "first-choice",
                                "--shard", "3/3", "--json"})
                               .out;
    // The text replaced is 12 characters long, as is the new one. Shard 3 of 3 played 68 of the
    // 203 matches; claiming 69 keeps the JSON valid but makes it contradict itself. If the text
    // were not found, replace would throw and the test would fail.
    tampered.replace(tampered.find("\"played\": 68"), 12, "\"played\": 69");
    const std::string tamperedFile = Write("tampered.json", tampered);
    const std::vector<std::vector<std::string>> bad = {
        {"--merge", s1, s2},                                   // one missing
        {"--merge", s1, s2, s2, s3},                           // one twice
        {"--merge", s1, s2, other},                            // another run's
        {"--merge", s1, s2, (dir_ / "absent.json").string()},  // no such file
        {"--merge", s1, s2, dir_.string()},                    // a folder
        {"--merge", s1, s2, notJson},
        {"--merge", s1, s2, foreign},
        {"--merge", s1, s2, tamperedFile},
    };
    for (const auto& args : bad) {
        const SimOutcome r = Sim(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    // The three good shards do merge, so each refusal above came from what was left out, repeated
    // or swapped in.
    EXPECT_EQ(Sim({"--merge", s3, s1, s2}).status, 0);
}

}  // namespace
}  // namespace NUX::TARVIO
