#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// One line of the log: what part of the game speaks ("renderer",
// "preferences"), how serious it is, and what it says.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string channel;
    std::string message;
};

// Receives every line at or above the log's level.
using LogSink = std::function<void(const LogEntry&)>;

// The one log of the engine and the game. Every diagnostic goes through it;
// by default lines of Info and above go to standard error as
// "channel: message" ("channel: warning: message" for warnings and errors), and
// a test can take them with a LogCapture. The parts of a message are streamed
// together only when the line is kept:
//
//   engine::Log::Warning("preferences", file, " is corrupt (", reason, ")");
//   engine::Log::Debug("table", "special arrangement ", name);
//
// Safe to call from any thread; the sink is called under a lock.
class Log {
  public:
    template <class... Parts>
    static void Debug(std::string_view channel, const Parts&... parts) {
        Emit(LogLevel::Debug, channel, parts...);
    }
    template <class... Parts>
    static void Info(std::string_view channel, const Parts&... parts) {
        Emit(LogLevel::Info, channel, parts...);
    }
    template <class... Parts>
    static void Warning(std::string_view channel, const Parts&... parts) {
        Emit(LogLevel::Warning, channel, parts...);
    }
    template <class... Parts>
    static void Error(std::string_view channel, const Parts&... parts) {
        Emit(LogLevel::Error, channel, parts...);
    }

    // Hands a finished line to the sink when its level is kept.
    static void Write(LogLevel level, std::string_view channel, std::string message);
    // True when lines of this level are kept (Info and above by default).
    static bool Enabled(LogLevel level);
    // Keeps lines of `minimum` and above.
    static void SetLevel(LogLevel minimum);
    static LogLevel level();
    // Replaces the sink (an empty one: standard error again); answers the one it replaced.
    static LogSink SetSink(LogSink sink);
    // The standard-error sink.
    static void ToStandardError(const LogEntry& entry);

  private:
    template <class... Parts>
    static void Emit(LogLevel level, std::string_view channel, const Parts&... parts) {
        if (!Enabled(level))
            return;
        std::ostringstream text;
        (text << ... << parts);
        Write(level, channel, std::move(text).str());
    }
};

// Name of a level as written: "debug", "info", "warning", "error".
const char* LevelName(LogLevel level);

}  // namespace engine
