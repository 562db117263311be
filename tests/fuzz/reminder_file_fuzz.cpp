// The reminder file: any bytes give reminders or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ReminderFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<engine::PendingReminder> reminders;
    std::string error;
    engine::DecodeReminders(std::string_view(reinterpret_cast<const char*>(data), size), &reminders,
                            &error);
    return 0;
}
