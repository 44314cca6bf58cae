/*
 * Turns changes of a transform into tweens by pairing a getter and a setter over a plain Transform
 * pointer and handing them to the generic To, Punch or Shake. The tween then goes through Keyed,
 * which ties it to the transform's address and life handle. Building a tween here writes nothing
 * to the transform; the changes come from the setter once the tween runs.
 */
#include "engine/core/transform_tweens.h"

#include "engine/core/transform.h"
#include "engine/tween/factories.h"

namespace eng::tween {
namespace {

// The getters and setters hold a plain pointer: the target's life handle stops the tween
// before the transform goes away, so they never run on a removed object.
Tween Keyed(Tween tween, Transform& transform) {
    return tween.SetTarget(&transform, transform.Handle());
}

}  // namespace

Tween Move(Transform& transform, const Vec3& end, float duration) {
    Transform* t = &transform;
    // The setter takes a world position at each step, so the end stays a fixed world point even
    // when the parent moves meanwhile.
    return Keyed(
        To([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, duration),
        transform);
}

Tween LocalMove(Transform& transform, const Vec3& end, float duration) {
    Transform* t = &transform;
    return Keyed(To([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
                    end, duration),
                 transform);
}

Tween Scale(Transform& transform, float end, float duration) {
    // The explicit Vec3 picks the vector overload; the bare float would call this function again
    // without end.
    return Scale(transform, Vec3{end}, duration);
}

Tween Scale(Transform& transform, const Vec3& end, float duration) {
    Transform* t = &transform;
    return Keyed(
        To([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, end, duration),
        transform);
}

Tween ScaleX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return Keyed(To([t] { return t->LocalScale().x; },
                    [t](float x) {
                        // Reads the scale afresh at each step and replaces x alone, so y and z
                        // keep what other code or tweens set meanwhile.
                        Vec3 s = t->LocalScale();
                        s.x = x;
                        t->SetLocalScale(s);
                    },
                    end, duration),
                 transform);
}

Tween LocalRotate(Transform& transform, const Vec3& endDegrees, float duration) {
    Transform* t = &transform;
    // The angles become one orientation here, so full turns are lost: an end of 370 degrees about
    // an axis is reached as 10.
    return Keyed(To([t] { return t->LocalRotation(); }, [t](Quat q) { t->SetLocalRotation(q); },
                    EulerToQuat(endDegrees), duration),
                 transform);
}

Tween Rotate(Transform& transform, const Quat& end, float duration) {
    Transform* t = &transform;
    return Keyed(
        To([t] { return t->Rotation(); }, [t](Quat q) { t->SetRotation(q); }, end, duration),
        transform);
}

Tween PunchScale(Transform& transform, const Vec3& strength, float duration, int vibrato,
                 float elasticity) {
    Transform* t = &transform;
    return Keyed(Punch<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                             strength, duration, vibrato, elasticity),
                 transform);
}

Tween ShakePosition(Transform& transform, const Vec3& strength, float duration, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
    Transform* t = &transform;
    return Keyed(
        Shake<Vec3>([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
                    strength, duration, vibrato, randomness, snapping, fadeOut),
        transform);
}

}  // namespace eng::tween
