#include "engine/runtime/DrawOrder.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Graphic.h"
#include "engine/runtime/Panel.h"

namespace engine {

namespace {

// The alpha the object's ancestors pass down to it.
float InheritedAlpha(const GameObject& o) {
    float alpha = 1;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        alpha *= p->alpha;
    return alpha;
}

}  // namespace

void DrawOrder::Collect(const GameObject& o, float alpha, bool isLayerRoot) {
    if (!o.activeInHierarchy_ || o.gone_)
        return;
    for (const auto& c : o.components_) {
        if (c->panel_ && c->live_) {  // an open panel
            if (!isLayerRoot)
                return;  // drawn at its place on the panel stack
            break;
        }
    }
    alpha *= o.alpha;
    for (const auto& c : o.components_)
        if (c->graphic_ && c->live_ && !c->panel_)
            units_.push_back({c->graphic_, alpha});
    for (const GameObject* child : o.children_)
        Collect(*child, alpha, false);
}

void DrawOrder::SortAndEmit() {
    auto byOrder = [](const Drawn& a, const Drawn& b) {
        return a.graphic->order < b.graphic->order;
    };
    if (!std::is_sorted(units_.begin(), units_.end(), byOrder))
        std::stable_sort(units_.begin(), units_.end(), byOrder);
    graphics_.insert(graphics_.end(), units_.begin(), units_.end());
    units_.clear();
}

void DrawOrder::Build(const std::vector<GameObject*>& roots, const std::vector<Panel*>& panels) {
    graphics_.clear();
    units_.clear();
    for (const GameObject* r : roots)
        Collect(*r, 1, false);
    SortAndEmit();
    for (const Panel* p : panels) {
        const GameObject& root = p->gameObject();
        const float alpha = InheritedAlpha(root);
        graphics_.push_back({p, alpha * root.alpha});  // the backdrop fades with its dialog
        Collect(root, alpha, true);
        SortAndEmit();
    }
}

}  // namespace engine
