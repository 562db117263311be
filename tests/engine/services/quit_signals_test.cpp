/*
 * Raises real signals to check the quit guard: one signal only asks to quit, a second ends the
 * process. The first test runs in the test process, so it clears the request itself.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/Quit.h"

namespace engine {
namespace {

TEST(QuitSignals, ASignalAsksToQuitAndTheHandlersComeBackAfter) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    {
        const QuitSignals signals;
        EXPECT_EQ(QuitSignals::Received(), 0);
        ::raise(SIGINT);
        EXPECT_TRUE(IsQuitRequested());
        EXPECT_EQ(QuitSignals::Received(), SIGINT);
        // The status is 128 plus the signal number: 128 + 2 for SIGINT, 128 + 15 for SIGTERM.
        EXPECT_EQ(QuitStatusFor(SIGINT), 130);
        EXPECT_EQ(QuitStatusFor(SIGTERM), 143);
    }
    ClearQuitRequest();
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// An end that hangs can still be stopped: the second signal kills.
TEST(QuitSignals, ASecondSignalEndsTheProcessAsTheSignalWould) {
    // The second signal must kill, so a child takes it and the test runner lives on to read its
    // status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QuitSignals signals;
        ::raise(SIGTERM);
        if (QuitSignals::Received() != SIGTERM) {
            ::_exit(3);
        }
        ::raise(SIGINT);
        ::_exit(4);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exited " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT);
}

}  // namespace
}  // namespace engine
