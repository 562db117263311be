#pragma once

#include <vector>

namespace engine {

class GameObject;
class Graphic;
class Panel;

// The order in which the live graphics are drawn and hit, bottom first. The
// scene's graphics come first, sorted by `order` (ties keep tree order); then
// each open panel in stack order: its backdrop, then its subtree sorted the
// same way. A panel's subtree is drawn only at its place on the stack.
// Building it allocates nothing once its buffers have grown.
class DrawOrder {
  public:
    // One graphic as it is drawn.
    struct Drawn {
        const Graphic* graphic;
        float alpha;  // product of GameObject::alpha up the tree
    };

    // Rebuilds the order from the root objects and the open panels (bottom first).
    void Build(const std::vector<GameObject*>& roots, const std::vector<Panel*>& panels);
    // Live graphics, bottom first.
    const std::vector<Drawn>& graphics() const { return graphics_; }

  private:
    void Collect(const GameObject& o, float alpha, bool isLayerRoot);
    void SortAndEmit();

    std::vector<Drawn> units_;  // one layer's graphics, in tree order
    std::vector<Drawn> graphics_;
};

}  // namespace engine
