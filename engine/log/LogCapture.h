#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

// Takes every log line, Debug included, while it lives, instead of letting
// it reach standard error; puts the previous sink and level back when it goes.
// For tests that expect a warning:
//
//   engine::LogCapture log;
//   app.LoadScene("Nowhere");
//   EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "cannot load scene"));
//
// Captures nest; the inner one sees the lines while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line taken, in order.
    const std::vector<LogEntry>& entries() const { return entries_; }
    // A line of this level whose channel or message contains `part`.
    bool Has(LogLevel level, std::string_view part) const;
    // Lines of this level.
    std::size_t Count(LogLevel level) const;
    // Forgets what was taken.
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    LogSink previous_;
    LogLevel previousLevel_;
};

}  // namespace engine
