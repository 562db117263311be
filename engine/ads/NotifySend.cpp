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
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        std::filesystem::path candidate = std::filesystem::path(folder) / program;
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

bool StartDetached(const std::filesystem::path& program,
                   const std::vector<std::string>& arguments) {
    // Everything the children use is made before fork: after it they only
    // call async-signal-safe functions.
    const std::string file = program.string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(status[0]);
        ::close(status[1]);
        return false;
    }
    if (middle == 0) {
        ::close(status[0]);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            ::execv(argv[0], argv.data());
            const int error = errno;
            const ssize_t ignored = ::write(status[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        ::_exit(child < 0 ? 1 : 0);
    }
    ::close(status[1]);
    int middleStatus = 0;
    while (::waitpid(middle, &middleStatus, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec, or carries exec's error.
    int execError = 0;
    ssize_t got;
    do {
        got = ::read(status[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(status[0]);
    const bool forked = WIFEXITED(middleStatus) && WEXITSTATUS(middleStatus) == 0;
    if (!forked || got > 0) {
        std::cerr << "notifications: cannot run " << file << ": "
                  << (got > 0 ? std::strerror(execError) : "fork failed") << "\n";
        return false;
    }
    return true;
}

bool ShowWithNotifySend(const LocalNotification& notification, const std::string& appName,
                        const std::filesystem::path& appIcon) {
    const std::filesystem::path program = FindOnPath("notify-send");
    if (program.empty()) {
        return false;
    }
    return StartDetached(program, NotifySendArguments(notification, appName, appIcon));
}

}  // namespace engine
