/*
 * Drives the static Log front end and checks what comes out, through LogCapture or a sink of its
 * own. A line is first held against the current level; if kept, it is built from its parts and
 * handed to the sink in place. Level and sink are shared by the whole process, so a test that
 * changes them puts them back, by hand or by letting a capture go out of scope. The last test
 * reads the text that reaches standard error when no sink is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

namespace engine {
namespace {

TEST(Log, KeepsLinesAtOrAboveItsLevel) {
    struct Case {
        LogLevel minimum;
        std::vector<LogLevel> kept;
    };
    const Case cases[] = {
        {LogLevel::Debug, {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}},
        {LogLevel::Info, {LogLevel::Info, LogLevel::Warning, LogLevel::Error}},
        {LogLevel::Error, {LogLevel::Error}},
    };
    for (const Case& c : cases) {
        LogCapture capture;  // takes Debug too, until told otherwise
        // Set after the capture exists, because creating one opens the level to Debug; the
        // capture's end puts the old level back before the next case.
        Log::SetLevel(c.minimum);
        Log::Debug("t", "d");
        Log::Info("t", "i");
        Log::Warning("t", "w");
        Log::Error("t", "e");
        std::vector<LogLevel> kept;
        for (const LogEntry& e : capture.entries())
            kept.push_back(e.level);
        EXPECT_EQ(kept, c.kept) << LevelName(c.minimum);
    }
}

// Counts how often it is streamed: a dropped line must not build its message.
struct Costly {
    int* streamed;
};
std::ostream& operator<<(std::ostream& os, const Costly& c) {
    ++*c.streamed;
    return os << "costly";
}

TEST(Log, StreamsThePartsOfAKeptLineOnly) {
    LogCapture capture;
    int streamed = 0;
    Log::Warning("preferences", "/tmp/prefs.json", " is corrupt (", 3, " bad bytes) ",
                 Costly{&streamed});
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].channel, "preferences");
    EXPECT_EQ(capture.entries()[0].message, "/tmp/prefs.json is corrupt (3 bad bytes) costly");
    EXPECT_EQ(streamed, 1);
    Log::SetLevel(LogLevel::Error);
    // Warning is below Error, so the line is dropped before its parts are streamed and the count
    // stays at 1.
    Log::Warning("preferences", Costly{&streamed});
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(capture.entries().size(), 1u);
}

TEST(Log, CapturesNestAndPutBackWhatWasThere) {
    const LogLevel before = Log::level();
    std::vector<std::string> mine;
    // Sits beneath both captures: lines one to three must not reach it, and it has to be back in
    // place for "four".
    LogSink previous = Log::SetSink([&](const LogEntry& e) { mine.push_back(e.message); });
    {
        LogCapture outer;
        Log::Info("t", "one");
        {
            LogCapture inner;
            Log::Warning("t", "two");
            EXPECT_TRUE(inner.Has(LogLevel::Warning, "two"));
            EXPECT_FALSE(inner.Has(LogLevel::Error, "two")) << "the level must match";
            EXPECT_TRUE(inner.Has(LogLevel::Warning, "t")) << "the channel counts too";
        }
        Log::Error("t", "three");
        // "two" went to the inner capture alone, which leaves "one" and "three" here.
        EXPECT_EQ(outer.entries().size(), 2u);
        EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
        outer.Clear();
        EXPECT_TRUE(outer.entries().empty());
    }
    EXPECT_EQ(Log::level(), before);
    Log::Warning("t", "four");
    EXPECT_EQ(mine, (std::vector<std::string>{"four"}));
    Log::SetSink(std::move(previous));
}

TEST(Log, GoesToStandardErrorByDefault) {
    // An empty sink selects the built-in output to standard error.
    const LogSink previous = Log::SetSink({});
    ::testing::internal::CaptureStderr();
    Log::Warning("renderer", "no font to draw text with");
    Log::Info("engine", "ready");
    Log::Debug("engine", "not kept at the default level");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    Log::SetSink(previous);
    EXPECT_EQ(printed, "renderer: warning: no font to draw text with\nengine: ready\n");
}

}  // namespace
}  // namespace engine
