#pragma once

#include <string>
#include <vector>

namespace engine {

// What reachability looks at of one network interface.
struct InterfaceState {
    std::string name;
    bool up = false;          // administratively up
    bool running = false;     // has a carrier / link
    bool loopback = false;    // lo and friends
    bool hasAddress = false;  // holds an IPv4 or IPv6 address
};

// True when some interface other than loopback is up, running and has an
// address: a cheap local check that makes no connection, so "reachable" means
// "worth trying", not that a server will answer.
bool AnyUsableInterface(const std::vector<InterfaceState>& interfaces);

// The machine's interfaces (getifaddrs), one entry per interface.
std::vector<InterfaceState> ListInterfaces();

// AnyUsableInterface(ListInterfaces()).
bool IsNetworkReachable();

}  // namespace engine
