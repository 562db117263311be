// The app's hit tests: what the pointer reaches at a world point, in drawing
// order, open panels and clip rectangles included. Input routing
// (InputRouter) and drop targets ask them.
#include <algorithm>

#include "engine/runtime/App.h"
#include "engine/runtime/Graphic.h"
#include "engine/runtime/Panel.h"

namespace engine {

namespace {

// True when the object is `root` or lies below it.
bool InSubtree(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root)
            return true;
    return false;
}

}  // namespace

// A raycast target that covers the point where it is not clipped away.
bool App::Hits(const DrawOrder::Drawn& d, Vec2 world) const {
    const Graphic* g = d.graphic();
    const Rect* clip = hitOrder_.ClipOf(d);
    return g->raycastTarget && (!clip || clip->Contains(world)) && g->Contains(world);
}

Graphic* App::HitTest(Vec2 world, const GameObject* skip) const {
    hitOrder_.Build(roots_, panels_);
    const auto& order = hitOrder_.graphics();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Graphic* g = it->graphic();
        if (Hits(*it, world) && !(skip && InSubtree(&g->gameObject(), skip)))
            return const_cast<Graphic*>(g);
    }
    return nullptr;
}

std::vector<GameObject*> App::HitTestAll(Vec2 world, const GameObject* skip) const {
    hitOrder_.Build(roots_, panels_);
    const auto& order = hitOrder_.graphics();
    const Panel* top = TopPanel();
    std::vector<GameObject*> out;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Graphic* g = it->graphic();
        if (!Hits(*it, world))
            continue;
        GameObject* o = &g->gameObject();
        if (!(skip && InSubtree(o, skip)) && std::find(out.begin(), out.end(), o) == out.end())
            out.push_back(o);
        if (g == top)
            break;  // what lies under the top dialog is out of reach
    }
    return out;
}

}  // namespace engine
