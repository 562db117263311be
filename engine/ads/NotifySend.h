#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/NotificationProvider.h"
#include "engine/services/StartDetached.h"

namespace engine {

// The first executable regular file called `program` in a folder of $PATH;
// empty when none. Empty and relative $PATH entries are skipped, so that the
// current folder never supplies the program.
std::filesystem::path FindOnPath(std::string_view program);

// The arguments notify-send is given (without the program itself):
//   [--app-name=<app>] [--icon=<icon>] -- <title> <message>
// "--" keeps a title that starts with '-' from being read as an option.
std::vector<std::string> NotifySendArguments(const LocalNotification& notification,
                                             const std::string& appName,
                                             const std::filesystem::path& appIcon);

// Shows a notification through the desktop's notification service: runs
// notify-send found on $PATH by fork/exec with the arguments above, never
// through a shell, and returns without waiting for it. False when notify-send
// is not installed or could not be started. The small icon and its colour
// have no place in a desktop notification and are left out.
bool ShowWithNotifySend(const LocalNotification& notification, const std::string& appName,
                        const std::filesystem::path& appIcon);

}  // namespace engine
