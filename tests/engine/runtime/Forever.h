#pragma once

#include "engine/runtime/Routine.h"

namespace enginetest {

// Sets a flag when its frame is destroyed: shows a stopped routine is cleaned up.
struct Sentinel {
    bool* gone;
    ~Sentinel() { *gone = true; }
};

// Runs a frame at a time until it is stopped; `gone` is set as it ends.
inline engine::Routine Forever(bool* gone) {
    Sentinel s{gone};
    for (;;)
        co_await engine::NextFrame{};
}

}  // namespace enginetest
