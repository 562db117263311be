/*
 * Moves an object's position and alpha between two ends as named booleans change. Setting a
 * parameter only stores its value; Update then steps each clip's progress towards 0 or 1, and Pose
 * turns that progress into a position or alpha through the easing curve. Clips share the one
 * object, so when two of the same kind are posed in a frame, the one added later shows.
 */
#include "engine/runtime/Animator.h"

#include <algorithm>

#include "engine/runtime/App.h"

namespace engine {

void Animator::SetBool(const std::string& name, bool value) {
    for (auto& p : params_)
        if (p.name == name) {
            p.value = value;
            return;
        }
    params_.push_back({name, value});
}

bool Animator::GetBool(const std::string& name) const {
    for (const auto& p : params_)
        if (p.name == name)
            return p.value;
    return false;
}

void Animator::AddSlide(const std::string& parameter, Vec3 off, Vec3 on, float duration, Ease ease,
                        const std::string& gate) {
    Clip c{Clip::Kind::Slide, parameter, gate, off, on, 0, 1, duration, ease};
    clips_.push_back(c);
    // Posed at progress 0 even when the parameter is already true or the gate is shut; Update or
    // Snap takes it from there.
    Pose(clips_.back());
}

void Animator::AddFade(const std::string& parameter, float offAlpha, float onAlpha, float duration,
                       Ease ease, const std::string& gate) {
    Clip c{Clip::Kind::Fade, parameter, gate, {}, {}, offAlpha, onAlpha, duration, ease};
    clips_.push_back(c);
    Pose(clips_.back());
}

void Animator::Pose(const Clip& c) {
    const float k = Apply(c.ease, c.progress);
    if (c.kind == Clip::Kind::Slide) {
        gameObject().localPosition = Lerp(c.off, c.on, k);
        return;
    }
    // The object's own alpha fades its subtree; the graphics keep theirs.
    gameObject().alpha = Lerp(c.offAlpha, c.onAlpha, k);
}

bool Animator::CanMove(const Clip& c) const {
    return c.gate.empty() || GetBool(c.gate);
}

void Animator::Snap() {
    for (auto& c : clips_) {
        if (!CanMove(c))
            continue;
        c.progress = GetBool(c.parameter) ? 1.0f : 0.0f;
        Pose(c);
    }
}

bool Animator::IsPlaying() const {
    return std::any_of(clips_.begin(), clips_.end(), [this](const Clip& c) {
        const float goal = GetBool(c.parameter) ? 1.0f : 0.0f;
        // The exact comparison holds because Update clamps progress to the goal itself, never just
        // short of it or past it.
        return CanMove(c) && c.progress != goal;
    });
}

void Animator::Update() {
    const float dt = app().deltaTime();
    for (auto& c : clips_) {
        if (!CanMove(c))
            continue;
        const float goal = GetBool(c.parameter) ? 1.0f : 0.0f;
        if (c.progress == goal)
            continue;
        // With a duration of 0.5 s, a frame of 0.1 s moves progress by 0.2. A duration of zero or
        // less covers the whole way in one frame.
        const float step = c.duration > 0 ? dt / c.duration : 1.0f;
        c.progress = goal > c.progress ? std::min(goal, c.progress + step)
                                       : std::max(goal, c.progress - step);
        Pose(c);
        app().WakeWithin(0);  // still on its way: the next frame moves it on
    }
}

}  // namespace engine
