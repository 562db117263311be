/*
 * Records log lines by installing a sink that appends to its own list, and restores the earlier
 * sink and level on destruction; nested captures must therefore end in reverse order.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() : previousLevel_(Log::level()) {
    previous_ = Log::SetSink([this](const LogEntry& e) { entries_.push_back(e); });
    // Lowered only once the capture is the sink, so the extra Debug lines do not reach the
    // previous one; the destructor undoes the two steps in reverse.
    Log::SetLevel(LogLevel::Debug);
}

LogCapture::~LogCapture() {
    Log::SetLevel(previousLevel_);
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Has(LogLevel level, std::string_view part) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && (e.message.find(part) != std::string::npos ||
                                    e.channel.find(part) != std::string::npos);
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [level](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
