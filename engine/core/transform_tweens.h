#pragma once
// Tweens of a transform: moves, scales, rotations, a scale punch and a position shake. Each
// is keyed on the transform (KillTarget(&transform) stops it) and dies quietly once the
// object is destroyed. Start values are read when the tween starts, after its delay.

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace eng {
class Transform;
}

namespace eng::tween {

// World position.
Tween Move(Transform& transform, const Vec3& end, float duration);
Tween LocalMove(Transform& transform, const Vec3& end, float duration);

// Local scale: all axes to one value, to a vector, or the x axis alone.
Tween Scale(Transform& transform, float end, float duration);
Tween Scale(Transform& transform, const Vec3& end, float duration);
Tween ScaleX(Transform& transform, float end, float duration);

// Local rotation to Euler angles in degrees, the shorter way round (a turn of +5 to -5
// degrees passes through 0, not through 180).
Tween LocalRotate(Transform& transform, const Vec3& endDegrees, float duration);
// World rotation, the shorter way round.
Tween Rotate(Transform& transform, const Quat& end, float duration);

// Local scale swings toward scale + strength and back, ending on the scale it started from.
Tween PunchScale(Transform& transform, const Vec3& strength, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// Local position jolts about where it started and ends there, so a parent that moves
// meanwhile carries the shake along.
Tween ShakePosition(Transform& transform, const Vec3& strength, float duration, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace eng::tween
