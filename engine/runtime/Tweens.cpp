/*
 * Interpolates properties of objects and graphics over time from one list of entries. The public
 * starters read the current value, pack it and the goal into four floats and append an entry
 * through Start; Update then moves the entries on, writes their values and drops those that ended.
 * Callers hold just an id and a pointer to the owner of the list, so a tween counts as ended once
 * its id is no longer found or its target is gone. The awaitables at the end poll that state
 * through a predicate.
 */
#include "engine/runtime/Tweens.h"

#include <algorithm>

#include "engine/runtime/App.h"
#include "engine/runtime/Graphic.h"

namespace engine {

namespace {

std::array<float, 4> Of(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
std::array<float, 4> Of(Color c) {
    return {c.r, c.g, c.b, c.a};
}
std::array<float, 4> Of(float v) {
    return {v, 0, 0, 0};
}
Vec3 AsVec3(const std::array<float, 4>& v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

// A default Tween has no owner and counts as ended, so waiting on it does not hang. The owner is a
// raw pointer and must still exist when the handle is asked.
bool Tween::running() const {
    return owner_ && owner_->IsRunning(id_);
}

void Tween::Kill() const {
    if (owner_)
        owner_->Kill(id_);
}

Tween Tweens::Start(Channel channel, GameObject* object, Graphic* graphic, Values from, Values to,
                    float duration, Ease ease, std::function<void()> onComplete) {
    Entry e;
    e.id = nextId_++;
    e.channel = channel;
    e.object = object;
    e.graphic = graphic;
    // Recorded now, because later an empty handle could mean either a destroyed target or a Delay
    // that never had one.
    e.hasTarget = object || graphic;
    e.from = from;
    e.to = to;
    e.duration = duration;
    e.ease = ease;
    e.onComplete = std::move(onComplete);
    // No older tween of the same channel is replaced: with two on one object, both write each
    // frame and the one started later wins.
    tweens_.push_back(std::move(e));
    return {this, tweens_.back().id};
}

Tween Tweens::MoveTo(GameObject& object, Vec3 target, float duration, Ease ease,
                     std::function<void()> onComplete) {
    return Start(Channel::Position, &object, nullptr, Of(object.WorldPosition()), Of(target),
                 duration, ease, std::move(onComplete));
}

Tween Tweens::MoveX(GameObject& object, float x, float duration, Ease ease,
                    std::function<void()> onComplete) {
    return Start(Channel::X, &object, nullptr, Of(object.WorldPosition().x), Of(x), duration, ease,
                 std::move(onComplete));
}

Tween Tweens::RotateTo(GameObject& object, float degrees, float duration, Ease ease,
                       std::function<void()> onComplete) {
    return Start(Channel::Rotation, &object, nullptr, Of(object.localRotation), Of(degrees),
                 duration, ease, std::move(onComplete));
}

Tween Tweens::ScaleTo(GameObject& object, Vec3 scale, float duration, Ease ease,
                      std::function<void()> onComplete) {
    return Start(Channel::Scale, &object, nullptr, Of(object.localScale), Of(scale), duration, ease,
                 std::move(onComplete));
}

Tween Tweens::FadeTo(GameObject& object, float alpha, float duration, Ease ease,
                     std::function<void()> onComplete) {
    return Start(Channel::Alpha, &object, nullptr, Of(object.alpha), Of(alpha), duration, ease,
                 std::move(onComplete));
}

Tween Tweens::TintTo(Graphic& graphic, Color color, float duration, Ease ease,
                     std::function<void()> onComplete) {
    return Start(Channel::Tint, nullptr, &graphic, Of(graphic.color), Of(color), duration, ease,
                 std::move(onComplete));
}

Tween Tweens::Delay(float duration, std::function<void()> onComplete) {
    return Start(Channel::Delay, nullptr, nullptr, {}, {}, duration, Ease::Linear,
                 std::move(onComplete));
}

bool Tweens::Alive(const Entry& e) {
    if (!e.hasTarget)
        return true;
    return e.channel == Channel::Tint ? e.graphic.alive() : e.object.alive();
}

void Tweens::Apply(Entry& e, float fraction) {
    // Qualified, as this member function hides the free Apply of the same name.
    const float k = engine::Apply(e.ease, fraction);
    Values v = e.to;
    // The last step skips easing and interpolation, so the target gets the end value without
    // rounding.
    if (fraction < 1)
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = Lerp(e.from[i], e.to[i], k);
    switch (e.channel) {
        case Channel::Position:
            e.object->SetWorldPosition(AsVec3(v));
            break;
        case Channel::X: {
            // Read afresh on every step, so y and z stay free for others to move meanwhile.
            Vec3 p = e.object->WorldPosition();
            p.x = v[0];
            e.object->SetWorldPosition(p);
            break;
        }
        case Channel::Rotation:
            e.object->localRotation = v[0];
            break;
        case Channel::Scale:
            e.object->localScale = AsVec3(v);
            break;
        case Channel::Alpha:
            e.object->alpha = v[0];
            break;
        case Channel::Tint:
            // The handle is typed for Component, but TintTo passes a Graphic, so the downcast
            // holds.
            static_cast<Graphic*>(e.graphic.get())->color = {v[0], v[1], v[2], v[3]};
            break;
        case Channel::Delay:
            break;
    }
}

void Tweens::Update(double deltaTime) {
    std::vector<std::function<void()>> done;
    for (auto& e : tweens_) {
        if (!Alive(e)) {
            // Id 0 marks an entry for removal after the loop; here its callback is dropped with
            // it.
            e.id = 0;
            continue;
        }
        e.elapsed += deltaTime;
        // A 0.9 s tween stepped by 0.3 gets fractions 1/3, 2/3 and 1. A duration of 0 finishes on
        // its first step, which keeps it out of the division.
        const bool finished = e.elapsed + 1e-6 >= e.duration;
        Apply(e, finished ? 1.0f : static_cast<float>(e.elapsed / e.duration));
        if (finished) {
            // Moved out before the erase destroys the entry. A callback collected here still runs
            // even if an earlier one kills its tween.
            if (e.onComplete)
                done.push_back(std::move(e.onComplete));
            e.id = 0;
        }
    }
    std::erase_if(tweens_, [](const Entry& e) { return e.id == 0; });
    // Callbacks run last: they may start new tweens or kill others.
    for (auto& f : done)
        f();
}

void Tweens::Kill(TweenId id) {
    std::erase_if(tweens_, [id](const Entry& e) { return e.id == id; });
}

void Tweens::KillAll(const GameObject& object) {
    // Only this object's own tweens and tints match, not those of its children; the alive check
    // must come before the graphic is dereferenced.
    std::erase_if(tweens_, [&object](const Entry& e) {
        return e.object.get() == &object ||
               (e.graphic.alive() && &e.graphic->gameObject() == &object);
    });
}

bool Tweens::IsRunning(TweenId id) const {
    return id != 0 && std::any_of(tweens_.begin(), tweens_.end(),
                                  [id](const Entry& e) { return e.id == id && Alive(e); });
}

// ------------------------------------------------------- routine shorthands

Tween MoveTo(GameObject& object, Vec3 target, float duration, Ease ease) {
    return object.app().tweens().MoveTo(object, target, duration, ease);
}

Tween MoveX(GameObject& object, float x, float duration, Ease ease) {
    return object.app().tweens().MoveX(object, x, duration, ease);
}

Tween RotateTo(GameObject& object, float degrees, float duration, Ease ease) {
    return object.app().tweens().RotateTo(object, degrees, duration, ease);
}

Tween ScaleTo(GameObject& object, Vec3 scale, float duration, Ease ease) {
    return object.app().tweens().ScaleTo(object, scale, duration, ease);
}

Tween FadeTo(GameObject& object, float alpha, float duration, Ease ease) {
    return object.app().tweens().FadeTo(object, alpha, duration, ease);
}

Tween TintTo(Graphic& graphic, Color color, float duration, Ease ease) {
    return graphic.app().tweens().TintTo(graphic, color, duration, ease);
}

Tween Delay(float duration) {
    App* app = App::Current();
    return app ? app->tweens().Delay(duration) : Tween();
}

detail::WaitAwaiter WhenAll::operator co_await() const {
    // The list is copied into the predicate, which is asked again on later frames; with no tweens
    // none_of is true.
    return {{Routine::Wait::Kind::Until, 0, [list = tweens] {
                 return std::none_of(list.begin(), list.end(),
                                     [](const Tween& t) { return t.running(); });
             }}};
}

WhenAny::Awaiter WhenAny::operator co_await() const {
    // The awaiter keeps its own copy of the list besides the predicate's, since await_resume
    // searches it after the wait.
    Awaiter a{{{Routine::Wait::Kind::Until, 0,
                [list = tweens] {
                    // any_of is false for an empty list, so without the empty test that wait would
                    // never end.
                    return list.empty() || std::any_of(list.begin(), list.end(),
                                                       [](const Tween& t) { return !t.running(); });
                }}},
              tweens};
    return a;
}

int WhenAny::Awaiter::await_resume() const {
    for (std::size_t i = 0; i < tweens.size(); ++i)
        if (!tweens[i].running())
            return static_cast<int>(i);
    return -1;
}

}  // namespace engine
