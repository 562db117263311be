#include "engine/runtime/DrawOrder.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Graphic.h"
#include "engine/runtime/Panel.h"

namespace engine {

void DrawOrder::Collect(const GameObject& o, bool isLayerRoot) {
    if (!o.activeInHierarchy_ || o.gone_)
        return;
    for (const auto& c : o.components_) {
        if (c->panel_ && c->live_) {  // an open panel
            if (!isLayerRoot)
                return;  // drawn at its place on the panel stack
            break;
        }
    }
    for (const auto& c : o.components_)
        if (c->graphic_ && c->live_ && !c->panel_)
            units_.push_back(c->graphic_);
    for (const GameObject* child : o.children_)
        Collect(*child, false);
}

void DrawOrder::SortAndEmit() {
    auto byOrder = [](const Graphic* a, const Graphic* b) { return a->order < b->order; };
    if (!std::is_sorted(units_.begin(), units_.end(), byOrder))
        std::stable_sort(units_.begin(), units_.end(), byOrder);
    graphics_.insert(graphics_.end(), units_.begin(), units_.end());
    units_.clear();
}

void DrawOrder::Build(const std::vector<GameObject*>& roots, const std::vector<Panel*>& panels) {
    graphics_.clear();
    units_.clear();
    for (const GameObject* r : roots)
        Collect(*r, false);
    SortAndEmit();
    for (const Panel* p : panels) {
        graphics_.push_back(p);  // the backdrop
        Collect(p->gameObject(), true);
        SortAndEmit();
    }
}

}  // namespace engine
