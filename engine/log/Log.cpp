/*
 * Filters log lines by a minimum level and passes the kept ones to a single process-wide sink, or
 * to standard error when that sink is empty. The level is an atomic read without a lock; the sink
 * is guarded by a mutex held throughout its call, so lines reach it one at a time. A sink must
 * therefore not write a kept line or replace the sink itself.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// A function-local static is built on first use, so logging works even from another file's static
// initialisers.
std::mutex& SinkLock() {
    static std::mutex lock;
    return lock;
}

LogSink& CurrentSink() {
    static LogSink sink;  // empty: standard error
    return sink;
}

std::atomic<LogLevel>& Minimum() {
    static std::atomic<LogLevel> minimum{LogLevel::Info};
    return minimum;
}

}  // namespace

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::ToStandardError(const LogEntry& e) {
    if (e.level >= LogLevel::Warning)
        std::fprintf(stderr, "%s: %s: %s\n", e.channel.c_str(), LevelName(e.level),
                     e.message.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", e.channel.c_str(), e.message.c_str());
}

bool Log::Enabled(LogLevel level) {
    // Relaxed order is enough because the level guards no other data.
    return level >= Minimum().load(std::memory_order_relaxed);
}

void Log::SetLevel(LogLevel minimum) {
    Minimum().store(minimum, std::memory_order_relaxed);
}

LogLevel Log::level() {
    return Minimum().load(std::memory_order_relaxed);
}

void Log::Write(LogLevel level, std::string_view channel, std::string message) {
    // Tested here as well because Write is public and can be called without going through Emit.
    if (!Enabled(level))
        return;
    const LogEntry entry{level, std::string(channel), std::move(message)};
    std::lock_guard<std::mutex> hold(SinkLock());
    if (CurrentSink())
        CurrentSink()(entry);
    else
        ToStandardError(entry);
}

LogSink Log::SetSink(LogSink sink) {
    // Sharing Write's lock means the old sink is no longer running once this returns.
    std::lock_guard<std::mutex> hold(SinkLock());
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace engine
