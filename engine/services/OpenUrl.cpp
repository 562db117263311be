#include "engine/services/OpenUrl.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

std::mutex openerMutex;
std::string opener = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Starts `program url` detached (double fork, so no child is left to reap)
// and learns through a close-on-exec pipe whether the exec itself worked.
bool Launch(const std::string& program, const std::string& url) {
    // Everything the children need is made before fork: they only call
    // async-signal-safe functions.
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0) {
        return false;
    }
    pid_t middle = ::fork();
    if (middle < 0) {
        ::close(status[0]);
        ::close(status[1]);
        return false;
    }
    if (middle == 0) {
        ::close(status[0]);
        pid_t browser = ::fork();
        if (browser == 0) {
            ::setsid();
            ::execvp(argv[0], argv);
            int error = errno;
            ssize_t ignored = ::write(status[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        ::_exit(browser < 0 ? 1 : 0);
    }
    ::close(status[1]);
    int middleStatus = 0;
    while (::waitpid(middle, &middleStatus, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = ::read(status[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(status[0]);
    bool forked = WIFEXITED(middleStatus) && WEXITSTATUS(middleStatus) == 0;
    if (!forked || got > 0) {
        std::cerr << "open url: cannot run " << program << ": "
                  << (got > 0 ? std::strerror(execError) : "fork failed") << "\n";
        return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) {
        return false;
    }
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    std::string_view rest = url.substr(schemeLength);
    std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    return !authority.empty() && authority.front() != '@' && authority.front() != ':';
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        return false;
    }
    std::string program;
    {
        std::lock_guard<std::mutex> lock(openerMutex);
        program = opener;
    }
    return Launch(program, std::string(url));
}

void SetUrlOpenerForTest(std::string program) {
    std::lock_guard<std::mutex> lock(openerMutex);
    opener = program.empty() ? std::string("xdg-open") : std::move(program);
}

}  // namespace engine
