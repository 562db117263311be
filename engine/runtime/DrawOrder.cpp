#include "engine/runtime/DrawOrder.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/ClipRect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Graphic.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/SortingGroup.h"

namespace engine {

namespace {

// A sort key: the drawing order in the high half (signed orders mapped to
// unsigned ones), the tree order in the low half. Orders are capped one below
// INT_MAX so that a group in front, which takes the top value with its
// BringToFront count below, is above every order.
std::uint64_t Key(int order, std::uint32_t seq) {
    const std::uint32_t high =
        static_cast<std::uint32_t>(std::min(order, std::numeric_limits<int>::max() - 1)) ^
        0x80000000u;
    return std::uint64_t{high} << 32 | seq;
}
std::uint64_t FrontKey(std::uint64_t frontSeq) {
    return std::uint64_t{0xFFFFFFFFu} << 32 | static_cast<std::uint32_t>(frontSeq);
}

// The alpha the object's ancestors pass down to it.
float InheritedAlpha(const GameObject& o) {
    float alpha = 1;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        alpha *= p->alpha;
    return alpha;
}

}  // namespace

std::uint32_t DrawOrder::ClipFor(const GameObject& o, std::uint32_t clip) {
    for (const auto& c : o.components_)
        if ((c->roles_ & Component::kClipRect) && c->live_) {
            const Rect r = static_cast<const ClipRect*>(c.get())->WorldRect();
            clips_.push_back(clip ? Intersect(clips_[clip], r) : r);
            clip = static_cast<std::uint32_t>(clips_.size() - 1);
        }
    return clip;
}

void DrawOrder::Collect(const GameObject& o, float alpha, std::uint32_t clip, bool isGroupRoot,
                        Units& out) {
    if (!o.activeInHierarchy_ || o.gone_)
        return;
    // One pass over the components: the graphics go out at once, and are taken
    // back when the object turns out to be a group or a panel of its own.
    const std::size_t first = out.size;
    const std::uint32_t firstSeq = seq_;
    const float own = alpha * o.alpha;
    std::uint8_t roles = 0;
    const SortingGroup* sorting = nullptr;
    for (const auto& c : o.components_) {
        if (!c->live_)
            continue;
        roles |= c->roles_;
        if ((c->roles_ & (Component::kGraphic | Component::kPanel)) == Component::kGraphic) {
            const auto* g = static_cast<const Graphic*>(c.get());
            out.Add() = {Key(g->order, seq_++), g, own, clip};
        } else if ((c->roles_ & Component::kSortingGroup) && !sorting) {
            sorting = static_cast<const SortingGroup*>(c.get());
        }
    }
    if (!isGroupRoot && (roles & Component::kPanel || o.frontSeq_ != 0 || sorting)) {
        out.size = first;
        seq_ = firstSeq;
        if (roles & Component::kPanel)
            return;  // an open panel: drawn at its place on the panel stack
        const std::uint64_t key =
            o.frontSeq_ != 0 ? FrontKey(o.frontSeq_) : Key(sorting->order, seq_);
        out.Add() = {key, &o, alpha, clip | Unit::kGroup};
        ++seq_;
        return;
    }
    if (roles & Component::kClipRect) {
        clip = ClipFor(o, clip);
        for (std::size_t i = first; i < out.size; ++i)
            out.store[i].bits = clip;
    }
    for (const GameObject* child : o.children_)
        Collect(*child, own, clip, false, out);
}

void DrawOrder::Emit(std::size_t depth) {
    auto byKey = [](const Unit& a, const Unit& b) { return a.key < b.key; };
    // The keys are unique, so an unstable sort keeps tree order for equal orders.
    Units& units = levels_[depth];
    if (!std::is_sorted(units.begin(), units.end(), byKey))
        std::sort(units.begin(), units.end(), byKey);
    if (levels_.size() <= depth + 1)
        levels_.resize(depth + 2);  // moves the inner buffers: index from here on
    if (depth == 0 && graphics_.size == 0 &&
        std::none_of(levels_[0].begin(), levels_[0].end(),
                     [](const Unit& u) { return u.group(); })) {
        std::swap(graphics_, levels_[0]);  // the common frame: one flat group, nothing to copy
        return;
    }
    for (std::size_t i = 0; i < levels_[depth].size; ++i) {
        const Unit u = levels_[depth].store[i];
        if (!u.group()) {
            graphics_.Add() = u;
            continue;
        }
        levels_[depth + 1].clear();
        Collect(*static_cast<const GameObject*>(u.what), u.alpha, u.clip(), true,
                levels_[depth + 1]);
        Emit(depth + 1);
    }
}

void DrawOrder::Build(const std::vector<GameObject*>& roots, const std::vector<Panel*>& panels) {
    graphics_.clear();
    clips_.resize(1);
    seq_ = 0;
    if (levels_.empty())
        levels_.resize(2);
    levels_[0].clear();
    for (const GameObject* r : roots)
        Collect(*r, 1, 0, false, levels_[0]);
    Emit(0);
    for (const Panel* p : panels) {
        const GameObject& root = p->gameObject();
        const float alpha = InheritedAlpha(root);
        // The backdrop covers the view: it fades with its dialog but is never clipped.
        graphics_.Add() = {0, p, alpha * root.alpha, 0};
        levels_[0].clear();
        Collect(root, alpha, InheritedClip(root), true, levels_[0]);
        Emit(0);
    }
}

std::uint32_t DrawOrder::InheritedClip(const GameObject& o) {
    std::uint32_t clip = 0;
    for (const GameObject* a = o.parent(); a; a = a->parent()) {
        const std::uint32_t own = ClipFor(*a, 0);
        if (own && clip)
            clips_[own] = Intersect(clips_[own], clips_[clip]);  // overlaps meet in any order
        if (own)
            clip = own;
    }
    return clip;
}

}  // namespace engine
