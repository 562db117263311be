/*
 * Launches a program as a grandchild and learns through a pipe whether its exec worked. The caller
 * forks a middle process, which forks the real child and exits at once, so the caller reaps the
 * middle one without waiting for the program. It then reads the pipe to tell a running program
 * from a failed exec.
 */
#include "engine/services/StartDetached.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {

bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
    // Everything the children use is made before fork: after it they only
    // call async-signal-safe functions.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    // execvp finds the end of the arguments by this null pointer.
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
            ::execvp(argv[0], argv.data());
            // Saved at once, since the write that follows may change errno.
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
    // This read ends only when no write end is left open, which is why the parent closed its own
    // copy first. A missing program gives got > 0 with ENOENT in execError; a successful exec
    // gives 0.
    ssize_t got;
    do {
        got = ::read(status[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(status[0]);
    // A failed second fork also leaves the pipe empty, so only the middle process's exit status of
    // 1 tells it from success.
    const bool forked = WIFEXITED(middleStatus) && WEXITSTATUS(middleStatus) == 0;
    if (!forked || got > 0) {
        Log::Warning("launcher", "cannot run ", program, ": ",
                     got > 0 ? std::strerror(execError) : "fork failed");
        return false;
    }
    return true;
}

}  // namespace engine
