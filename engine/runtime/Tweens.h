#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/Ease.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"

namespace engine {

using TweenId = std::uint64_t;  // 0 = none

// Moves and turns objects over a duration of scaled game time (time scale 0
// holds them). The start value is read when the tween is made; on its last
// step the object lands exactly on the target, then onComplete runs. A tween
// of a destroyed object just ends, without its callback.
class Tweens {
  public:
    // World position to `target` (z included).
    TweenId MoveTo(GameObject& object, Vec3 target, float duration, Ease ease = Ease::Linear,
                   std::function<void()> onComplete = {});
    // World x only.
    TweenId MoveX(GameObject& object, float x, float duration, Ease ease = Ease::Linear,
                  std::function<void()> onComplete = {});
    // Local rotation to `degrees` (no shortest-path wrap: 0 -> 360 is a full turn).
    TweenId RotateTo(GameObject& object, float degrees, float duration, Ease ease = Ease::Linear,
                     std::function<void()> onComplete = {});

    // Ends a tween where it is, without its callback.
    void Kill(TweenId id);
    // Ends every tween of an object.
    void KillAll(const GameObject& object);
    // True while the tween runs.
    bool IsRunning(TweenId id) const;
    // Tweens running.
    std::size_t Count() const { return tweens_.size(); }

    // Advances every tween by a scaled delta; the app calls it once per frame.
    // Like the routine waits, a tween ends on the first frame whose elapsed
    // time reaches its duration (within 1e-6 s).
    void Update(double deltaTime);
    // Ends everything.
    void Clear() { tweens_.clear(); }

  private:
    enum class Channel { Position, X, Rotation };
    struct Tween {
        TweenId id;
        Handle<GameObject> object;
        Channel channel;
        Vec3 from, to;
        float duration;
        double elapsed = 0;
        Ease ease;
        std::function<void()> onComplete;
    };
    TweenId Add(Tween t);
    static void Apply(Tween& t, float fraction);

    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine
