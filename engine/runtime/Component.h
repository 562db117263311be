#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Life.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scheduler.h"

namespace engine {

class App;
class GameObject;

// Behaviour attached to a scene object. Override the hooks you need; the app
// calls them in this order (see README.md):
//   Awake      once, the first time the object is active in a loaded scene
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before its first Update (all Awakes of a scene come first)
//   Update     once per frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when the object is destroyed or its scene unloaded
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    // The app running the object.
    App& app() const;
    // The component's own switch.
    bool enabled() const { return enabled_; }
    // Turns the component on or off (OnEnable / OnDisable when it changes anything).
    void SetEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; it ends when the component is
    // destroyed or its object deactivated. Returns 0 when it did not start.
    RoutineId StartRoutine(Routine routine);
    // Ends one routine of this component.
    void StopRoutine(RoutineId id);
    // Ends every routine of this component.
    void StopAllRoutines();

    // Shortcuts to the object's components.
    template <class T>
    T* GetComponent() const;

    // For Handle<T>.
    std::weak_ptr<const int> LifeToken() const { return life_.Token(); }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class App;
    friend class DrawOrder;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    // What the frame's walks look for, found once when attached (saves a cast per frame).
    enum Role : std::uint8_t { kGraphic = 1, kPanel = 2, kSortingGroup = 4, kClipRect = 8 };
    std::uint8_t roles_ = 0;
    Life life_;
};

}  // namespace engine

#include "engine/runtime/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
