#pragma once

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

// The kind of device the game runs on. Start-up takes its bundles from a
// different place on each: the desktop reads them where they were installed,
// the phones copy them out of the package into the data folder first.
enum class PlatformKind {
    Desktop,
    Android,
    IPhone,
};

// What this build runs on.
constexpr PlatformKind CurrentPlatform() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return PlatformKind::IPhone;
#else
    return PlatformKind::Desktop;
#endif
}

}  // namespace engine
