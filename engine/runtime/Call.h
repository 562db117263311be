#pragma once

#include <functional>
#include <type_traits>

#include "engine/runtime/Handle.h"

namespace engine {

// A button's listener: calls `op` (with `args`) on `target` while it lives.
// A click that comes after the target is gone does nothing.
template <class T, class... Args>
std::function<void()> Call(const engine::Handle<T>& target, void (T::*op)(Args...),
                           std::type_identity_t<Args>... args) {
    return [target, op, args...] {
        if (T* t = target.get()) {
            (t->*op)(args...);
        }
    };
}

}  // namespace engine
