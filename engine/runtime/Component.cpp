/*
 * Hands enable changes and routines to the app, reached through owner_, so the component must be
 * attached first.
 */
#include "engine/runtime/Component.h"

#include "engine/log/Log.h"
#include "engine/runtime/App.h"

namespace engine {

App& Component::app() const {
    return owner_->app();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on)
        return;
    // Stored first, so isActiveAndEnabled() already gives the new answer inside EnabledChanged.
    enabled_ = on;
    app().EnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    // A disabled component on an active object may still start routines.
    if (!owner_->activeInHierarchy() || destroyed_) {
        Log::Warning("engine", "routine not started: object \"", owner_->name(), "\" is inactive");
        return 0;
    }
    return app().scheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    app().scheduler().Stop(id);
}

void Component::StopAllRoutines() {
    app().scheduler().StopAll(this);
}

}  // namespace engine
