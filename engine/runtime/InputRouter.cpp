/*
 * Turns one frame's input into calls on panels, pointer handlers and buttons. A press picks its
 * targets once, and the held and release steps keep addressing those wherever the pointer goes.
 * The press is remembered between frames, so its targets are checked again before use, because a
 * callback may disable or destroy them.
 */
#include "engine/runtime/InputRouter.h"

#include <cmath>

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Graphic.h"
#include "engine/runtime/Panel.h"
#include "engine/runtime/PointerHandler.h"

namespace engine {

namespace {

// The nearest active pointer handler on the hit graphic's object or above it.
PointerHandler* HandlerAbove(const Graphic* hit, Component** owner) {
    for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled()) {
                *owner = c.get();
                return h;
            }
    return nullptr;
}

}  // namespace

void InputRouter::Route(App& app, const InputFrame& input) {
    RouteBack(app, input);
    focus_.Route(app, input);
    RoutePointer(app, input);
}

void InputRouter::RouteBack(App& app, const InputFrame& input) {
    backTaken_ = false;
    if (!input.backPressed)
        return;
    Panel* top = app.TopPanel();
    if (!top || !top->onBack)
        return;
    backTaken_ = true;
    const auto handler = top->onBack;  // it may close (or destroy) the panel
    handler();
}

// `handler_` is a raw pointer into the component that `target_` tracks, so it may be used only
// while that handle still resolves.
PointerHandler* InputRouter::Live() const {
    Component* target = target_.get();
    return target && target->isActiveAndEnabled() ? handler_ : nullptr;
}

void InputRouter::Forget() {
    pressedButton_.reset();
    target_.reset();
    handler_ = nullptr;
    dragging_ = false;
}

void InputRouter::RoutePointer(App& app, const InputFrame& input) {
    const Vec2 p = input.pointer;
    if (input.wheel != 0) {
        Component* owner = nullptr;
        if (PointerHandler* h = HandlerAbove(app.HitTest(p), &owner))
            h->OnScroll({p, p, {0, 0}, dragging_, input.wheel});
    }
    if (input.pointerDown) {
        // Clears a press whose release never came, so a press on nothing cannot reach the old
        // target.
        Forget();
        pressedAt_ = lastPointer_ = p;
        if (Graphic* hit = app.HitTest(p)) {
            Component* owner = nullptr;
            if ((handler_ = HandlerAbove(hit, &owner)))
                target_ = owner;
            if (Button* b = ButtonOf(hit))
                pressedButton_ = b;
        }
        if (PointerHandler* h = Live())
            h->OnPointerDown({p, p, {0, 0}, false});
    } else if (input.pointerHeld) {
        // Distance runs from the press point, not per frame: an offset of (3, 4) measures 5 and
        // starts a drag only if the threshold is below 5.
        PointerHandler* h = Live();
        // Past the threshold the press is a drag for good: it clicks nothing.
        if (h && !dragging_ &&
            std::hypot(p.x - pressedAt_.x, p.y - pressedAt_.y) > app.dragThreshold) {
            dragging_ = true;
            pressedButton_.reset();
            h->OnBeginDrag({p, pressedAt_, p - lastPointer_, true});
        }
        // Asks again because OnBeginDrag may have switched off or destroyed the component.
        if (h && dragging_ && (h = Live()))
            h->OnDrag({p, pressedAt_, p - lastPointer_, true});
        lastPointer_ = p;
    }
    // Not an else branch, so a press and release in one frame are both delivered.
    if (input.pointerUp) {
        const PointerEvent up{p, pressedAt_, p - lastPointer_, dragging_};
        if (PointerHandler* h = Live(); h && dragging_)
            h->OnEndDrag(up);
        if (PointerHandler* h = Live())
            h->OnPointerUp(up);
        // Read after the callbacks, so a button they destroyed comes back null, and before Forget
        // empties the handle. Invoke then runs with the press already cleared.
        auto* pressed = static_cast<Button*>(pressedButton_.get());
        Forget();
        if (pressed && pressed->isActiveAndEnabled() && pressed->interactable() &&
            ButtonOf(app.HitTest(p)) == pressed)
            pressed->Invoke();
    }
}

}  // namespace engine
