#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/Handle.h"
#include "engine/runtime/Life.h"
#include "engine/runtime/Math.h"

namespace engine {

class App;
class Component;

// A named node of the scene tree. It has a local transform relative to its
// parent (position in world units, rotation about z in degrees counter-
// clockwise, scale), an active switch, children and components. Objects are
// made and owned by the App (App::CreateObject) and die through App::Destroy.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    App& app() const { return *app_; }

    // Own switch.
    bool activeSelf() const { return activeSelf_; }
    // Own switch and every ancestor's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides the object and its subtree (OnEnable/OnDisable follow).
    void SetActive(bool on);

    // Tree.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents (nullptr = root of the current scene). keepWorld keeps the
    // world position; otherwise the local transform is kept.
    void SetParent(GameObject* parent, bool keepWorld = false);
    // Child by name, or by a path of names "Panel/Card3"; nullptr if none.
    GameObject* FindChild(std::string_view path) const;
    // Index among the parent's children.
    int SiblingIndex() const;
    // Slash-joined names from the root.
    std::string Path() const;

    // Transform.
    Vec3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vec3 localScale{1, 1, 1};
    // Multiplies the alpha of every graphic of the object and its subtree when
    // drawn (a whole dialog fades); the graphics keep their own color.a.
    float alpha = 1;
    // Position in the world, through every parent.
    Vec3 WorldPosition() const;
    // Moves the object so that its world position is p.
    void SetWorldPosition(Vec3 p);
    // Sum of the rotations up the tree.
    float WorldRotation() const;
    // Product of the scales up the tree (ignores skew).
    Vec3 WorldScale() const;
    // A point of this object's local space in the world.
    Vec3 TransformPoint(Vec3 local) const;
    // A world point in this object's local space.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Drawing order.
    // Until SendBack, draws (and is hit) with its subtree above everything else
    // in its sorting group, keeping its own inner order; the latest brought
    // forward is on top. For the length of a drag:
    //   void OnBeginDrag(const PointerEvent&) override { gameObject().BringToFront(); }
    //   void OnEndDrag(const PointerEvent&) override { gameObject().SendBack(); }
    void BringToFront();
    // Back to its place by the drawing orders.
    void SendBack() { frontSeq_ = 0; }
    // Brought to the front and not sent back yet.
    bool inFront() const { return frontSeq_ != 0; }

    // Components.
    // Adds a component (its Awake/OnEnable run now if the object is active
    // and the scene is not being built).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // First component of type T (or derived from it), nullptr if none.
    template <class T>
    T* GetComponent() const;
    // Every component of type T on this object and its descendants, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // First component of type T on this object or its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // First component of type T on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // True once Destroy was asked for (it dies at the end of the frame).
    bool destroying() const { return destroying_; }
    // Survives scene loads (set through App::DontDestroyOnLoad).
    bool persistent() const { return persistent_; }

    // For Handle<GameObject>.
    std::weak_ptr<const int> LifeToken() const { return life_.Token(); }

  private:
    friend class App;
    friend class DrawOrder;
    GameObject(App& app, std::string name);
    Component& Attach(std::unique_ptr<Component> c);
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive) const;

    App* app_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    bool gone_ = false;           // torn down; freed at the end of the flush
    std::uint64_t frontSeq_ = 0;  // when BringToFront was last called; 0 = not in front
    // Sine and cosine of localRotation as of `turnFor_`: every child's world
    // position turns through them, each frame.
    mutable float turnFor_ = 0, turnSin_ = 0, turnCos_ = 1;
    // The turn of localRotation, worked out again only when it changed.
    Vec2 Turn(Vec2 v, bool back) const;
    Life life_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    return nullptr;
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    for (const GameObject* child : children_)
        child->Collect(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (const GameObject* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>())
            return t;
    return nullptr;
}

}  // namespace engine

#include "engine/runtime/Component.h"
