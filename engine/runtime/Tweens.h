#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/Ease.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Graphic;
class Tweens;

using TweenId = std::uint64_t;  // 0 = none

// A tween that was started: ask it, kill it, or co_await it in a routine to
// wait for its end (it landed, was killed, or its target was destroyed).
//
//   co_await MoveTo(card, seat, 0.9f);                     // one
//   co_await WhenAll(MoveTo(card, seat, 0.9f), RotateTo(card, 360, 0.9f));
//
// Waiting follows the routine rule: it never ends in the frame it began. A
// tween of s seconds started from an Update or a routine lands on the frame
// before its routine wakes, which is the frame a WaitSeconds{s} begun at the
// same moment would end on.
class Tween {
  public:
    Tween() = default;
    Tween(Tweens* owner, TweenId id) : owner_(owner), id_(id) {}

    TweenId id() const { return id_; }
    // The id, so that code holding TweenIds keeps working.
    operator TweenId() const { return id_; }
    // True until the tween has ended.
    bool running() const;
    // Ends it where it is, without its callback.
    void Kill() const;

    detail::WaitAwaiter operator co_await() const {
        return {{Routine::Wait::Kind::Until, 0, [t = *this] { return !t.running(); }}};
    }

  private:
    Tweens* owner_ = nullptr;
    TweenId id_ = 0;
};

// Moves, turns, scales, fades and tints over a duration of scaled game time
// (time scale 0 holds them). The start value is read when the tween is made;
// on its last step the target lands exactly on the end value, then onComplete
// runs. A tween of a destroyed target just ends, without its callback. Every
// call answers a Tween, which a routine can co_await instead of a callback.
class Tweens {
  public:
    // World position to `target` (z included).
    Tween MoveTo(GameObject& object, Vec3 target, float duration, Ease ease = Ease::Linear,
                 std::function<void()> onComplete = {});
    // World x only.
    Tween MoveX(GameObject& object, float x, float duration, Ease ease = Ease::Linear,
                std::function<void()> onComplete = {});
    // Local rotation to `degrees` (no shortest-path wrap: 0 -> 360 is a full turn).
    Tween RotateTo(GameObject& object, float degrees, float duration, Ease ease = Ease::Linear,
                   std::function<void()> onComplete = {});
    // Local scale to `scale`.
    Tween ScaleTo(GameObject& object, Vec3 scale, float duration, Ease ease = Ease::Linear,
                  std::function<void()> onComplete = {});
    // The object's alpha (GameObject::alpha: it fades the whole subtree).
    Tween FadeTo(GameObject& object, float alpha, float duration, Ease ease = Ease::Linear,
                 std::function<void()> onComplete = {});
    // One graphic's colour, alpha included.
    Tween TintTo(Graphic& graphic, Color color, float duration, Ease ease = Ease::Linear,
                 std::function<void()> onComplete = {});
    // Nothing moves; it just takes its time (to wait on beside others).
    Tween Delay(float duration, std::function<void()> onComplete = {});

    // Ends a tween where it is, without its callback.
    void Kill(TweenId id);
    // Ends every tween of an object (and of its graphics' tints).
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
    enum class Channel { Position, X, Rotation, Scale, Alpha, Tint, Delay };
    using Values = std::array<float, 4>;
    struct Entry {
        TweenId id = 0;
        Channel channel = Channel::Delay;
        Handle<GameObject> object;  // every channel but Tint and Delay
        Handle<Component> graphic;  // Tint
        bool hasTarget = true;
        Values from{}, to{};
        float duration = 0;
        double elapsed = 0;
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;
    };
    Tween Start(Channel channel, GameObject* object, Graphic* graphic, Values from, Values to,
                float duration, Ease ease, std::function<void()> onComplete);
    static bool Alive(const Entry& e);
    static void Apply(Entry& e, float fraction);

    std::vector<Entry> tweens_;
    TweenId nextId_ = 1;
};

// The same tweens through the object's app, for routines:
//   co_await MoveTo(card, target, 0.9f);
Tween MoveTo(GameObject& object, Vec3 target, float duration, Ease ease = Ease::Linear);
Tween MoveX(GameObject& object, float x, float duration, Ease ease = Ease::Linear);
Tween RotateTo(GameObject& object, float degrees, float duration, Ease ease = Ease::Linear);
Tween ScaleTo(GameObject& object, Vec3 scale, float duration, Ease ease = Ease::Linear);
Tween FadeTo(GameObject& object, float alpha, float duration, Ease ease = Ease::Linear);
Tween TintTo(Graphic& graphic, Color color, float duration, Ease ease = Ease::Linear);
// A pause on the current app's tweens (App::Current), to wait on with others.
Tween Delay(float duration);

// Waits until every one of the tweens has ended (at once when there are none).
struct WhenAll {
    std::vector<Tween> tweens;
    WhenAll(std::vector<Tween> list) : tweens(std::move(list)) {}
    template <class... More>
    WhenAll(Tween first, More... more) : tweens{first, Tween(more)...} {}

    detail::WaitAwaiter operator co_await() const;
};

// Waits until the first of the tweens has ended; co_await answers its index
// (the lowest when several end together, -1 for an empty list). The others
// keep running.
//   int first = co_await WhenAny(MoveTo(a, p, 1), Delay(0.5f));
struct WhenAny {
    std::vector<Tween> tweens;
    WhenAny(std::vector<Tween> list) : tweens(std::move(list)) {}
    template <class... More>
    WhenAny(Tween first, More... more) : tweens{first, Tween(more)...} {}

    struct Awaiter : detail::WaitAwaiter {
        std::vector<Tween> tweens;
        int await_resume() const;
    };
    Awaiter operator co_await() const;
};

}  // namespace engine
