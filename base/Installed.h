#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace NUX::CORE {

// The service of kind T that the running program owns, reached from code that
// has no handle on the program: the fixed-name accessors (IOManager::Instance,
// engine::Ads, Hooks::Range) ask Current() and fall back to a do-nothing or
// process-wide default when nothing is installed.
//
// An Installed<T> object is the installation itself: the service is current
// while the guard lives and stops being so when it goes, so a runtime that
// owns its services installs them as members and a test that fakes one
// installs it on the stack. Guards nest; the one made last wins, and removing
// a guard out of order only takes its own entry away.
//
//   engine::MemoryPreferences prefs;
//   NUX::CORE::Installed<NUX::CORE::PreferencesStore> installed(prefs);
//   IOManager::Instance();  // a fresh launch on prefs until `installed` goes
//
// The service must outlive its guard. Main thread only.
template <class T>
class Installed {
  public:
    explicit Installed(T& service) : service_(&service) {
        Stack().push_back(this);
        ++Counter();
    }
    ~Installed() {
        auto& stack = Stack();
        stack.erase(std::find(stack.begin(), stack.end(), this));
        ++Counter();
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    // The service of the guard made last and still alive; nullptr when none.
    static T* Current() {
        const auto& stack = Stack();
        return stack.empty() ? nullptr : stack.back()->service_;
    }
    // Changes whenever a guard of this kind is made or removed, so a cache
    // built on the current service can tell that it must start over.
    static std::uint64_t Generation() { return Counter(); }

  private:
    static std::vector<Installed*>& Stack() {
        static std::vector<Installed*> stack;
        return stack;
    }
    static std::uint64_t& Counter() {
        static std::uint64_t counter = 0;
        return counter;
    }

    T* service_;
};

}  // namespace NUX::CORE
