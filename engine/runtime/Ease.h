#pragma once

namespace engine {

// How a tween or animation spreads its motion over its duration.
enum class Ease { Linear, OutQuad, InOutQuad, OutCubic };

// The eased fraction for a time fraction t in [0, 1]; 0 -> 0 and 1 -> 1.
inline float Apply(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace engine
