/*
 * Judges from the system's interface list whether a connection is worth trying. ListInterfaces
 * folds the per-address records into one entry per name, and AnyUsableInterface tests those
 * entries without touching the system, so it also works on a hand-made list. When the list cannot
 * be read it is empty, which counts as not reachable.
 */
#include "engine/services/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace engine {

bool AnyUsableInterface(const std::vector<InterfaceState>& interfaces) {
    // A single interface must meet all four conditions; a link on one and an address on another do
    // not add up.
    return std::any_of(interfaces.begin(), interfaces.end(), [](const InterfaceState& state) {
        return state.up && state.running && !state.loopback && state.hasAddress;
    });
}

std::vector<InterfaceState> ListInterfaces() {
    std::vector<InterfaceState> interfaces;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return interfaces;
    }
    // getifaddrs gives one record per address; fold them per interface name.
    for (ifaddrs* item = list; item != nullptr; item = item->ifa_next) {
        if (item->ifa_name == nullptr) {
            continue;
        }
        auto it = std::find_if(interfaces.begin(), interfaces.end(),
                               [&](const InterfaceState& s) { return s.name == item->ifa_name; });
        if (it == interfaces.end()) {
            interfaces.push_back(InterfaceState{item->ifa_name});
            // push_back may reallocate, which would invalidate the iterator from the search.
            it = interfaces.end() - 1;
        }
        it->up = it->up || (item->ifa_flags & IFF_UP) != 0;
        it->running = it->running || (item->ifa_flags & IFF_RUNNING) != 0;
        it->loopback = it->loopback || (item->ifa_flags & IFF_LOOPBACK) != 0;
        // Records without an address exist; they still contribute their flags above.
        int family = item->ifa_addr != nullptr ? item->ifa_addr->sa_family : AF_UNSPEC;
        it->hasAddress = it->hasAddress || family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    return interfaces;
}

bool IsNetworkReachable() {
    return AnyUsableInterface(ListInterfaces());
}

}  // namespace engine
