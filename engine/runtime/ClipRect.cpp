/*
 * Computes a clip's world rectangle afresh on each call.
 */
#include "engine/runtime/ClipRect.h"

#include <cmath>

#include "engine/runtime/GameObject.h"

namespace engine {

Rect ClipRect::WorldRect() const {
    const Vec3 p = gameObject().WorldPosition();
    const Vec3 s = gameObject().WorldScale();
    // A negative (mirroring) scale would otherwise swap min and max.
    const float hx = size.x * std::fabs(s.x) * 0.5f, hy = size.y * std::fabs(s.y) * 0.5f;
    return {{p.x - hx, p.y - hy}, {p.x + hx, p.y + hy}};
}

}  // namespace engine
