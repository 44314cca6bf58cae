#pragma once
// Where a scene object is: local position, rotation and scale relative to its parent, and the
// world pose derived from the parent chain. Every scene object has exactly one, in place.
// Conventions (see engine/base/math.h): y up, left-handed, an object looks along local +z.

#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace eng {

class SceneObject;

// Whether a translation or rotation is given in the object's own axes or in world axes.
enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return owner_; }
    // Alive until the object is really removed at the end of the frame; tweens key on it.
    LifeHandle Handle() const;

    // Hierarchy, forwarded to the scene object (which owns the children).
    Transform* Parent() const;
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const;
    Transform* Child(int index) const;
    Transform* Find(std::string_view path) const;

    // Pose relative to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    // Degrees, each in [0, 360) when read.
    Vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }
    void SetLocalPositionAndRotation(const Vec3& p, const Quat& q);

    // Pose in the world.
    Vec3 Position() const;
    void SetPosition(const Vec3& worldPosition);
    Quat Rotation() const;
    void SetRotation(const Quat& worldRotation);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation);
    // Scale along the object's own axes as seen in the world (exact without skew).
    Vec3 LossyScale() const;

    // World directions of the local axes.
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    // Turns the object so that it looks along the direction, keeping world up as up.
    void SetForward(const Vec3& direction);

    void Translate(const Vec3& delta, Space space = Space::Self);
    // Euler degrees (z, then x, then y) applied after the current rotation (Self) or before it
    // in world axes (World).
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    // Turns the object about a world axis through a world point: position and orientation.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    // Turns the object so its forward points at the target and its up is as close to `up` as
    // possible. A target at the object's own position changes nothing.
    void LookAt(const Vec3& target, const Vec3& up = kUp);
    void LookAt(const Transform& target, const Vec3& up = kUp) { LookAt(target.Position(), up); }

    // Local space of this object <-> world space. Points get position, rotation and scale;
    // directions only rotation; vectors rotation and scale.
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const;
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorldMatrix() const;
    // Inverse of LocalToWorldMatrix; an axis scaled to zero maps to zero instead of infinity.
    Mat4 WorldToLocalMatrix() const;

private:
    SceneObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
};

}  // namespace eng
