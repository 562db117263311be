#pragma once

#include "base/Instance.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace engine {

using NUX::CORE::ClaimInstance;

// The instance of a scene object that lives through scene loads (the game,
// sound and ads managers): the first claimant is kept through loads, and a
// later duplicate removes its object at the end of the frame. True for the
// survivor. Call it from Awake.
template <class T>
bool ClaimSurvivor(Handle<T>& instance, T& self) {
    if (!ClaimInstance(instance, &self)) {
        self.app().Destroy(&self.gameObject());
        return false;
    }
    self.app().DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace engine
