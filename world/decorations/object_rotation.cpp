/*
 * Update looks the target up through SceneRef, then either spins it every frame or alternates
 * between a pause and a burst, with interval_ as the phase and currentTime_ as the seconds spent
 * in it. The clock keeps running when there is no target.
 */
#include "world/decorations/object_rotation.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

void ObjectRotation::Update() {
    eng::SceneObject* target = target_.Get(objectToRotate);
    if (!useIntervall) {
        if (target)
            Spin(*target);
        return;
    }
    const float realTime = eng::Time::UnscaledDeltaTime();
    if (interval_) {
        if (target)
            Spin(*target);
        currentTime_ += realTime;
        if (currentTime_ >= intervalTime) {
            interval_ = false;
            // The overshoot is dropped, so each phase lasts at least its set time, rounded up to a
            // whole frame.
            currentTime_ = 0.0f;
            if (target)
                target->SetActive(false);
        }
    } else {
        currentTime_ += realTime;
        if (currentTime_ >= intervaluePauseTime) {
            currentTime_ = 0.0f;
            interval_ = true;
            if (target)
                target->SetActive(true);
        }
    }
}

void ObjectRotation::Spin(eng::SceneObject& target) const {
    eng::Vec3 axis{0.0f};
    switch (rotationAxis) {
        case AxisRotation::xRotation:
            axis = -eng::kRight;
            break;
        case AxisRotation::yRotation:
            axis = -eng::kUp;
            break;
        case AxisRotation::zRotation:
            axis = -eng::kForward;
            break;
    }
    // The axes are negated, so a positive speed turns the target by a positive angle about its own
    // left, down or back.
    target.transform().Rotate(axis, speed * eng::Time::DeltaTime(), eng::Space::Self);
}
