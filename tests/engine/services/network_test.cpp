/*
 * Checks the rule that decides whether a network is reachable, first on made-up interface lists
 * and then on the machine's own. A last test covers setting and clearing the quit request.
 */
#include <gtest/gtest.h>

#include "engine/services/Network.h"
#include "engine/services/Quit.h"

namespace engine {
namespace {

InterfaceState Interface(bool up, bool running, bool loopback, bool address) {
    return InterfaceState{"if", up, running, loopback, address};
}

TEST(Network, ReachableOnlyThroughALiveNonLoopbackInterface) {
    struct Case {
        const char* name;
        std::vector<InterfaceState> interfaces;
        bool reachable;
    };
    // An interface counts when it is up, running, not loopback and has an address. In "one of
    // many" the first lacks a carrier, but the second meets all four, and one is enough.
    const Case table[] = {
        {"none", {}, false},
        {"loopback only", {Interface(true, true, true, true)}, false},
        {"ethernet", {Interface(true, true, true, true), Interface(true, true, false, true)}, true},
        {"down", {Interface(false, false, false, true)}, false},
        {"no carrier", {Interface(true, false, false, true)}, false},
        {"no address", {Interface(true, true, false, false)}, false},
        {"one of many",
         {Interface(true, false, false, true), Interface(true, true, false, true)},
         true},
    };
    for (const Case& c : table) {
        EXPECT_EQ(AnyUsableInterface(c.interfaces), c.reachable) << c.name;
    }
}

TEST(Network, ListsTheLoopbackInterface) {
    std::vector<InterfaceState> interfaces = ListInterfaces();
    bool sawLoopback = false;
    for (const InterfaceState& state : interfaces) {
        sawLoopback = sawLoopback || (state.loopback && state.up);
    }
    EXPECT_TRUE(sawLoopback);
    // A test machine may or may not have a network, so the expected answer is worked out from its
    // own list.
    EXPECT_EQ(IsNetworkReachable(), AnyUsableInterface(interfaces));
}

TEST(Quit, RequestIsSeenUntilCleared) {
    // The request is shared by the whole process, so it is cleared before the first check and
    // again at the end.
    ClearQuitRequest();
    EXPECT_FALSE(IsQuitRequested());
    RequestQuit();
    EXPECT_TRUE(IsQuitRequested());
    ClearQuitRequest();
    EXPECT_FALSE(IsQuitRequested());
}

}  // namespace
}  // namespace engine
