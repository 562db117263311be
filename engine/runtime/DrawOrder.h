#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/DrawList.h"

namespace engine {

class GameObject;
class Graphic;
class Panel;

// The order in which the live graphics are drawn and hit, bottom first.
//
// The scene is one sorting group and every open panel another, drawn above
// it in stack order (the panel's backdrop first). Inside a group, graphics
// sort by `order`, ties by tree order. An object with a SortingGroup, and an
// object brought to the front, is a group of its own: its subtree sorts
// inside it and the whole sorts as one unit among its surroundings (by the
// SortingGroup's order, or above everything when in front). A panel's subtree
// is drawn only at its place on the stack. Alpha multiplies down the tree and
// ClipRects intersect down it, whatever the sorting.
//
// Building it allocates nothing once its buffers have grown.
class DrawOrder {
  public:
    // A graphic as it is drawn, or (only while building) a nested group to be
    // sorted and drawn in its place.
    struct Drawn {
        std::uint64_t key;   // drawing order above, tree order below: one compare sorts both
        const void* what;    // the Graphic, or the group's GameObject
        float alpha;         // product of GameObject::alpha down to it
        std::uint32_t bits;  // the clip's index into the clips (0: none), and kGroup

        static constexpr std::uint32_t kGroup = 1u << 31;
        std::uint32_t clip() const { return bits & ~kGroup; }
        bool group() const { return (bits & kGroup) != 0; }

        const Graphic* graphic() const { return static_cast<const Graphic*>(what); }
    };

    // Rebuilds the order from the root objects and the open panels (bottom first).
    void Build(const std::vector<GameObject*>& roots, const std::vector<Panel*>& panels);
    // Live graphics, bottom first.
    std::span<const Drawn> graphics() const { return {graphics_.store.data(), graphics_.size}; }
    // The clip rectangle of a graphic, or nullptr when it is not clipped.
    const Rect* ClipOf(const Drawn& d) const { return d.clip() ? &clips_[d.clip()] : nullptr; }

  private:
    using Unit = Drawn;

    // Units that keep their storage from frame to frame and grow by index, so
    // adding one is a few stores with no call on the way.
    struct Units {
        std::vector<Unit> store;
        std::size_t size = 0;

        Unit& Add() {
            if (size == store.size()) [[unlikely]]
                store.resize(2 * size + 64);
            return store[size++];
        }
        Unit* begin() { return store.data(); }
        Unit* end() { return store.data() + size; }
        void clear() { size = 0; }
    };

    void Collect(const GameObject& o, float alpha, std::uint32_t clip, bool isGroupRoot,
                 Units& out);
    void Emit(std::size_t depth);
    // The clip inside `clip` once the object's own ClipRects apply.
    std::uint32_t ClipFor(const GameObject& o, std::uint32_t clip);
    // The clip the object's ancestors pass down to it.
    std::uint32_t InheritedClip(const GameObject& o);

    std::vector<Units> levels_;  // the units of each nesting depth being sorted
    Units graphics_;
    std::vector<Rect> clips_;  // [0] unused: index 0 means no clip
    std::uint32_t seq_ = 0;
};

}  // namespace engine
