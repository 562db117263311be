#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/Saturating.h"

// The words every part of the game counts in. Seats: 0 the player, 1-3 the
// robots. A hand's thirteen positions go by row, back 0-4, middle 5-9, front
// 10-12; rows are numbered 0 back, 1 middle, 2 front. The showdown reveals
// them front first, and on screen the front row sits on top.
namespace NUX::TARVIO {

inline constexpr int kSeats = 4;
inline constexpr int kHandCards = 13;

inline constexpr int kRowBack = 0;
inline constexpr int kRowMiddle = 1;
inline constexpr int kRowFront = 2;
inline constexpr int kRows = 3;

// First position and number of cards of a row.
constexpr int RowFirst(int row) {
    return 5 * row;
}
constexpr int RowSize(int row) {
    return row == kRowFront ? 3 : 5;
}
// The row a position 0-12 belongs to.
constexpr int RowOf(int position) {
    return position < 5 ? kRowBack : position < 10 ? kRowMiddle : kRowFront;
}

// A row's step in the showdown's reveal (0 front, 1 middle, 2 back), and the
// row a step reveals.
constexpr int RevealStep(int row) {
    return kRowFront - row;
}
constexpr int RevealedRow(int step) {
    return kRowFront - step;
}
// A row's place counted from the top of the screen: front 0, back 2.
constexpr int RowFromTop(int row) {
    return kRowFront - row;
}

// A fixed array indexed by a plain int (a seat, a row, a position), checked
// in debug builds.
template <class T, int N>
struct IntArray : std::array<T, N> {
    // From a plain array of the same shape (a template, so that a braced list
    // still means this array's own elements).
    template <class A>
    requires std::is_same_v<A, std::array<T, N>>
    constexpr IntArray& operator=(const A& a) {
        std::array<T, N>::operator=(a);
        return *this;
    }
    constexpr T& operator[](int i) {
        assert(i >= 0 && i < N);
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 0 && i < N);
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
};
template <class T>
using SeatArray = IntArray<T, kSeats>;
template <class T>
using RowArray = IntArray<T, kRows>;

// What a seat needs to sit at a table of `stake`: five times the stake.
constexpr std::int64_t SeatMinimum(std::int64_t stake) {
    return NUX::CORE::SaturatingMul(stake, 5);
}

}  // namespace NUX::TARVIO
