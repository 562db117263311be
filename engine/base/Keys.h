#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The keys a game hears besides the back key (Escape) and F11: the focus
// moves and presses, and the digits and the letter a screen gives a meaning.
enum class Key : std::uint8_t {
    Tab,
    Left,
    Right,
    Up,
    Down,
    Enter,
    Space,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    S,
};

// One key going down, and whether Shift was held.
struct KeyPress {
    Key key = Key::Tab;
    bool shift = false;
};

// The key presses of one frame, in the order they came; a frame keeps the
// first kMax (more in 1/60 s is a key held down on a jammed keyboard).
struct KeyPresses {
    static constexpr int kMax = 8;
    std::array<KeyPress, kMax> presses{};
    int count = 0;

    void Add(KeyPress press) {
        if (count < kMax)
            presses[static_cast<std::size_t>(count++)] = press;
    }
    bool empty() const { return count == 0; }
    const KeyPress* begin() const { return presses.data(); }
    const KeyPress* end() const { return presses.data() + count; }
};

}  // namespace engine
