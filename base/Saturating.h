#pragma once

#include <cstdint>
#include <limits>

// 64-bit arithmetic that stops at the limits instead of wrapping: chip amounts
// and time stamps come from stored text, so any value may turn up.
namespace NUX::CORE {

inline constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// a + b, or the limit it passed.
constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? kInt64Max : kInt64Min;
    }
    return sum;
}

// a - b, or the limit it passed.
constexpr std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? kInt64Max : kInt64Min;
    }
    return difference;
}

// a * b, or the limit it passed.
constexpr std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) == (b < 0) ? kInt64Max : kInt64Min;
    }
    return product;
}

// a + b for counts that only grow, or the largest value.
constexpr std::uint64_t SaturatingAddUnsigned(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return sum;
}

}  // namespace NUX::CORE
