/*
 * Drives the life cycle hooks from stored flags. Refresh compares the wanted state with on_ and,
 * where they differ, updates the scene registration and calls the hook. Removal runs Disable and
 * then Finish; once dying_ is set, Refresh does nothing. Routines run in the scene's scheduler
 * under this component as owner.
 */
#include "engine/core/component.h"

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine_scheduler.h"

namespace eng {

Transform& Component::transform() const {
    return object_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (dying_ || !object_)
        return;
    SceneObject& object = *object_;
    if (!object.activeInHierarchy_) {
        if (on_) {
            on_ = false;
            object.scene_.Unregister(*this);
            OnDisable();
        }
        return;
    }
    if (!awoken_) {
        // Set before the call, so a Refresh nested inside Awake cannot run Awake again.
        awoken_ = true;
        Awake();
        // Awake may have disabled, deactivated or removed this component; a nested Refresh
        // has then already brought everything in line.
        if (dying_)
            return;
    }
    // Worked out after Awake, which may have changed either input. If a nested Refresh already
    // switched the component on, neither branch runs.
    bool shouldBeOn = enabled_ && object.activeInHierarchy_;
    if (shouldBeOn && !on_) {
        // The flag changes before the hook, so SetEnabled(false) called inside OnEnable sees the
        // component as on and runs the matching OnDisable.
        on_ = true;
        object.scene_.Register(*this);
        if (!started_)
            object.scene_.QueueStart(*this);
        OnEnable();
    } else if (!shouldBeOn && on_) {
        on_ = false;
        object.scene_.Unregister(*this);
        OnDisable();
    }
}

void Component::Disable() {
    if (dying_)
        return;
    // Set before OnDisable, so a SetEnabled(true) from that hook cannot switch the component on
    // again.
    dying_ = true;
    if (on_) {
        on_ = false;
        object_->scene_.Unregister(*this);
        OnDisable();
    }
}

void Component::Finish() {
    // The ended lifetime marks a completed Finish, so calling it again does not repeat OnDestroy.
    if (!lifetime_.Alive())
        return;
    if (awoken_)
        OnDestroy();
    StopAllRoutines();
    lifetime_.End();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineScheduler* scheduler = object_ ? object_->scene_.Routines() : nullptr;
    if (!scheduler) {
        log::Error("StartRoutine on \"{0}\": no routine scheduler is running",
                   object_ ? object_->Name() : std::string("(detached)"));
        return {};
    }
    // A scheduler was found, so object_ is not null from here on.
    if (dying_) {
        log::Warning("StartRoutine on \"{0}\" ignored: the component is being destroyed",
                     object_->Name());
        return {};
    }
    return scheduler->Start(std::move(routine), this, lifetime_.Handle());
}

void Component::StopRoutine(RoutineHandle handle) {
    if (RoutineScheduler* scheduler = object_ ? object_->scene_.Routines() : nullptr) {
        scheduler->Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (RoutineScheduler* scheduler = object_ ? object_->scene_.Routines() : nullptr) {
        // Matches the owner pointer that StartRoutine passes to the scheduler.
        scheduler->StopAll(this);
    }
}

}  // namespace eng
