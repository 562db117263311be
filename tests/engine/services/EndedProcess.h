#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

// The id of a process that has ended: what a killed writer leaves in the
// names of its temporaries.
inline pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace engine::testing
