/*
 * Shows a notification by starting the notify-send program. The program is looked up on the search
 * path for each notification, its arguments are built as separate strings, and both go to
 * StartDetached, whose result is returned.
 */
#include "engine/ads/NotifySend.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

namespace engine {

std::filesystem::path FindOnPath(std::string_view program) {
    // A name with a slash is a path of its own, and joining it could lead out of the listed
    // folder.
    if (program.empty() || program.find('/') != std::string_view::npos) {
        return {};
    }
    const char* path = std::getenv("PATH");
    if (!path) {
        return {};
    }
    std::string_view folders(path);
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        // Without a colon the count is npos, which takes all that is left. "/usr/bin:/bin" gives
        // "/usr/bin", then "/bin", and then the rest is empty and the loop ends.
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        std::filesystem::path candidate = std::filesystem::path(folder) / program;
        // With an error code, a folder that cannot be examined counts as no match instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::vector<std::string> NotifySendArguments(const LocalNotification& notification,
                                             const std::string& appName,
                                             const std::filesystem::path& appIcon) {
    std::vector<std::string> args;
    // An empty name or icon leaves its option out rather than passing an empty value.
    if (!appName.empty()) {
        args.push_back("--app-name=" + appName);
    }
    if (!appIcon.empty()) {
        args.push_back("--icon=" + appIcon.string());
    }
    args.push_back("--");
    args.push_back(notification.title);
    args.push_back(notification.message);
    return args;
}

bool ShowWithNotifySend(const LocalNotification& notification, const std::string& appName,
                        const std::filesystem::path& appIcon) {
    const std::filesystem::path program = FindOnPath("notify-send");
    if (program.empty()) {
        return false;
    }
    return StartDetached(program.string(), NotifySendArguments(notification, appName, appIcon));
}

}  // namespace engine
