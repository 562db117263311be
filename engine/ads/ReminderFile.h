#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/NotificationProvider.h"

namespace engine {

// A scheduled notification and when it falls due (local ticks of 100 ns
// since 1 January of year 1, the clock the game keeps its dates in).
struct PendingReminder {
    LocalNotification notification;
    std::int64_t dueTicks = 0;
};

// Largest reminder file read; the game keeps one reminder of ~200 bytes.
inline constexpr std::size_t kMaxReminderFileBytes = 1u << 20;

// The pending-reminder file, JSON:
//   {"version":1,"reminders":[{"title":"…","message":"…","due":638…,
//     "smallIcon":"bell","smallIconColor":[1,1,1,1]}]}
std::string EncodeReminders(const std::vector<PendingReminder>& reminders);
// False with a reason when the text is not such a file; unknown icon names
// read as the bell, missing colours as white.
bool DecodeReminders(std::string_view text, std::vector<PendingReminder>* reminders,
                     std::string* error);

// Icon kind names as written in the file.
const char* SmallIconName(SmallIcon icon);
SmallIcon SmallIconFromName(std::string_view name);

}  // namespace engine
