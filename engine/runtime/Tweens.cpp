#include "engine/runtime/Tweens.h"

#include <algorithm>

namespace engine {

TweenId Tweens::Add(Tween t) {
    t.id = nextId_++;
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

TweenId Tweens::MoveTo(GameObject& object, Vec3 target, float duration, Ease ease,
                       std::function<void()> onComplete) {
    return Add({0, &object, Channel::Position, object.WorldPosition(), target, duration, 0, ease,
                std::move(onComplete)});
}

TweenId Tweens::MoveX(GameObject& object, float x, float duration, Ease ease,
                      std::function<void()> onComplete) {
    const Vec3 from = object.WorldPosition();
    return Add({0,
                &object,
                Channel::X,
                from,
                {x, from.y, from.z},
                duration,
                0,
                ease,
                std::move(onComplete)});
}

TweenId Tweens::RotateTo(GameObject& object, float degrees, float duration, Ease ease,
                         std::function<void()> onComplete) {
    return Add({0,
                &object,
                Channel::Rotation,
                {object.localRotation, 0, 0},
                {degrees, 0, 0},
                duration,
                0,
                ease,
                std::move(onComplete)});
}

void Tweens::Apply(Tween& t, float fraction) {
    GameObject* o = t.object.get();
    if (!o)
        return;
    const float k = engine::Apply(t.ease, fraction);
    switch (t.channel) {
        case Channel::Position:
            o->SetWorldPosition(fraction >= 1 ? t.to : Lerp(t.from, t.to, k));
            break;
        case Channel::X: {
            Vec3 p = o->WorldPosition();
            p.x = fraction >= 1 ? t.to.x : Lerp(t.from.x, t.to.x, k);
            o->SetWorldPosition(p);
            break;
        }
        case Channel::Rotation:
            o->localRotation = fraction >= 1 ? t.to.x : Lerp(t.from.x, t.to.x, k);
            break;
    }
}

void Tweens::Update(double deltaTime) {
    std::vector<std::function<void()>> done;
    for (auto& t : tweens_) {
        if (!t.object.alive()) {
            t.id = 0;
            continue;
        }
        t.elapsed += deltaTime;
        const bool finished = t.elapsed + 1e-6 >= t.duration;
        Apply(t, finished ? 1.0f : static_cast<float>(t.elapsed / t.duration));
        if (finished) {
            if (t.onComplete)
                done.push_back(std::move(t.onComplete));
            t.id = 0;
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.id == 0; });
    // Callbacks run last: they may start new tweens or kill others.
    for (auto& f : done)
        f();
}

void Tweens::Kill(TweenId id) {
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Tweens::KillAll(const GameObject& object) {
    std::erase_if(tweens_, [&object](const Tween& t) { return t.object.get() == &object; });
}

bool Tweens::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const Tween& t) { return t.id == id && t.object.alive(); });
}

}  // namespace engine
