#pragma once

// Whether this test binary is an optimised build without sanitizers. The
// exhaustive checks run at full size there and smaller in the Debug and
// sanitizer builds, where the same work costs ten to fifty times as much.
namespace testbuild {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

#if defined(NDEBUG)
inline constexpr bool kOptimized = !kSanitized;
#else
inline constexpr bool kOptimized = false;
#endif

// full in an optimised build, reduced otherwise.
constexpr int Sized(int full, int reduced) {
    return kOptimized ? full : reduced;
}

}  // namespace testbuild
