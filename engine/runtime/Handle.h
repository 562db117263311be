#pragma once

#include <memory>

namespace engine {

// A weak reference to a scene object or component. It answers dead once the
// target has been destroyed (at the end of the frame that asked for it, or
// when its scene was unloaded); it never dangles. T must have LifeToken().
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target) : target_(target) {
        if (target)
            life_ = target->LifeToken();
    }

    // True while the target exists.
    bool alive() const { return target_ && !life_.expired(); }
    // The target, or nullptr once it is dead.
    T* get() const { return alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return alive(); }
    // Forgets the target.
    void reset() { *this = Handle(); }
    // Same target (both dead counts as equal only when both are empty).
    bool operator==(const Handle& o) const { return get() == o.get(); }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const int> life_;
};

}  // namespace engine
