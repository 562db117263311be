/*
 * Places nodes in the scene tree and carries points between a node's local space and the world.
 * Both conversions climb the parent_ chain by recursion: outward, each level scales, turns and
 * then moves the point; inward, the outermost ancestor undoes its own transform first and this
 * object last. Changes to the switch, the parent or the components are passed on to the App, whose
 * roots_ list takes the place of children_ for objects without a parent.
 */
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/App.h"

namespace engine {

GameObject::GameObject(App& app, std::string name) : app_(&app), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on)
        return;
    activeSelf_ = on;
    app_->ActivityChanged(*this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this)
        return;
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this)
            return;  // would make a loop
    // Read while the old parent still applies; after the move the same local position would give a
    // different world point.
    const Vec3 world = WorldPosition();
    app_->Detach(*this);
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    else
        app_->roots_.push_back(this);
    // Only the position is kept: local rotation and scale stay as they were, so the object may
    // look turned or resized under the new parent.
    if (keepWorld)
        SetWorldPosition(world);
    app_->ActivityChanged(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* c : at->children_)
            if (!c->destroying_ && c->name_ == part) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        // For "Panel/Card3" the first pass looks for "Panel" and leaves "Card3"; the second finds
        // no slash and empties the path, which ends the loop. An empty path returns this object.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

void GameObject::BringToFront() {
    frontSeq_ = ++app_->frontCount_;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : app_->roots_;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Vec2 GameObject::Turn(Vec2 v, bool back) const {
    if (localRotation == 0)
        return v;
    // The starting cache (angle 0, sine 0, cosine 1) is already a valid set, so no separate flag
    // is needed.
    if (localRotation != turnFor_) {
        const float r = localRotation * 3.14159265358979f / 180.0f;
        turnSin_ = std::sin(r);
        turnCos_ = std::cos(r);
        turnFor_ = localRotation;
    }
    // Turning back needs only the sine negated, as cosine is the same for both signs. At 90
    // degrees (1, 0) becomes (0, 1), and back again (1, 0).
    const float s = back ? -turnSin_ : turnSin_;
    return {v.x * turnCos_ - v.y * s, v.x * s + v.y * turnCos_};
}

Vec3 GameObject::TransformPoint(Vec3 p) const {
    const Vec2 r = Turn({p.x * localScale.x, p.y * localScale.y}, false);
    const Vec3 q{localPosition.x + r.x, localPosition.y + r.y,
                 localPosition.z + p.z * localScale.z};
    return parent_ ? parent_->TransformPoint(q) : q;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec2 r = Turn({inParent.x - localPosition.x, inParent.y - localPosition.y}, true);
    // An axis scaled to 0 has no inverse, so it yields 0 instead of infinity or NaN.
    auto divide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {divide(r.x, localScale.x), divide(r.y, localScale.y),
            divide(inParent.z - localPosition.z, localScale.z)};
}

Vec3 GameObject::WorldPosition() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetWorldPosition(Vec3 p) {
    localPosition = parent_ ? parent_->InverseTransformPoint(p) : p;
}

float GameObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() + localRotation : localRotation;
}

Vec3 GameObject::WorldScale() const {
    if (!parent_)
        return localScale;
    const Vec3 s = parent_->WorldScale();
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
    // Owner and storage are settled before the app is told, because Awake and OnEnable may run
    // inside Attached and use them.
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    app_->Attached(ref);
    return ref;
}

}  // namespace engine
