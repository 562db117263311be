#pragma once

namespace NUX::CORE {

// Progress of a request as a caller tracks it.
enum class AppState {
    DoNothings = 0,
    ResultNotYet = 1,
    ResultFail = 2,
    ResultOk = 3,
};

}  // namespace NUX::CORE
