/*
 * Stores a local position, rotation and scale and derives world values by walking up the parents
 * on each call. Nothing is cached, so a change to a parent shows at once in its descendants, and
 * the cost grows with depth. World setters convert into the parent's space and write only local
 * fields. The hierarchy itself belongs to the owning SceneObject, to which the parent and child
 * methods forward.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace eng {

namespace {

// Divides by each scale axis; an axis scaled to zero has no inverse and maps to zero, so a
// child under a collapsed parent gets a finite pose instead of infinities.
Vec3 DivideScale(const Vec3& v, const Vec3& scale) {
    auto safe = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
    return {safe(v.x, scale.x), safe(v.y, scale.y), safe(v.z, scale.z)};
}

Vec3 InverseScale(const Vec3& scale) {
    return DivideScale(Vec3(1.0f), scale);
}

Quat Normalized(const Quat& q) {
    float len = glm::length(q);
    // Written as a negated comparison so that NaN fails it too. A quaternion with no usable length
    // becomes the identity.
    if (!(len > 1e-12f) || !std::isfinite(len))
        return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    return q / len;
}

}  // namespace

LifeHandle Transform::Handle() const {
    return owner_.Handle();
}

Transform* Transform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, keepWorldPose);
}

int Transform::ChildCount() const {
    return owner_.ChildCount();
}

Transform* Transform::Child(int index) const {
    SceneObject* c = owner_.Child(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* o = owner_.Find(path);
    return o ? &o->transform() : nullptr;
}

void Transform::SetLocalRotation(const Quat& q) {
    // Keeps the stored rotation at unit length, which the code below relies on when it uses the
    // conjugate as the inverse.
    localRotation_ = Normalized(q);
}

void Transform::SetLocalPositionAndRotation(const Vec3& p, const Quat& q) {
    localPosition_ = p;
    SetLocalRotation(q);
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& worldPosition) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    // Normalizing at each level keeps rounding errors from building up along a deep chain.
    return parent ? Normalized(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quat& worldRotation) {
    const Transform* parent = Parent();
    Quat q = Normalized(worldRotation);
    // World rotation is parent * local, so local is the parent's inverse times world.
    localRotation_ = parent ? Normalized(glm::conjugate(parent->Rotation()) * q) : q;
}

void Transform::SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation) {
    // The local position depends on the parent alone, not on this object's rotation, so the order
    // of the two calls does not matter.
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // A plain product per axis that ignores rotation. Under a parent scaled (2, 1, 1), a child
    // turned 90 degrees about z still reports 2 on x, although its x axis now lies along the
    // parent's unscaled y.
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const Vec3& direction) {
    // Compares the squared length, so directions shorter than about 1e-6 are ignored because they
    // cannot be normalized reliably.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    SetRotation(LookRotation(direction, kUp));
}

void Transform::Translate(const Vec3& delta, Space space) {
    Vec3 worldDelta = space == Space::Self ? TransformDirection(delta) : delta;
    SetPosition(Position() + worldDelta);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    Quat turn = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    if (glm::dot(axis, axis) < 1e-12f)
        return;
    Quat turn = glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    if (glm::dot(axis, axis) < 1e-12f)
        return;
    Quat turn = glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
    // Turns the offset from the point, then adds the point back. Around (1, 0, 0), 90 degrees
    // about z takes (3, 0, 0) to (1, 2, 0). The rotation gets the same turn, so the object keeps
    // the same side towards the point.
    Vec3 position = point + turn * (Position() - point);
    Quat rotation = turn * Rotation();
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 direction = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    // Scale first, then rotation, then offset. With scale 2 and position (1, 0, 0), the point (3,
    // 0, 0) becomes (7, 0, 0).
    Vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* parent = Parent();
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    return DivideScale(glm::conjugate(localRotation_) * (p - localPosition_), localScale_);
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    // Rotation only, so the length is kept whatever the scale.
    return glm::conjugate(Rotation()) * world;
}

Vec3 Transform::TransformVector(const Vec3& local) const {
    // Like TransformPoint without the offsets: scale applies, position does not.
    Vec3 v = localRotation_ * (localScale_ * local);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(v) : v;
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    const Transform* parent = Parent();
    Vec3 v = parent ? parent->InverseTransformVector(world) : world;
    return DivideScale(glm::conjugate(localRotation_) * v, localScale_);
}

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation matrix gives R * S, so points are scaled before they are
    // rotated, as in TransformPoint.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = Vec4(localPosition_, 1.0f);
    return m;
}

Mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocalMatrix() const {
    // (T R S)^-1 = S^-1 R^T T^-1, with the zero-safe scale inverse.
    Mat4 rotationT = glm::mat4_cast(glm::conjugate(localRotation_));
    Vec3 inv = InverseScale(localScale_);
    Mat4 scaleInv(1.0f);
    scaleInv[0][0] = inv.x;
    scaleInv[1][1] = inv.y;
    scaleInv[2][2] = inv.z;
    Mat4 translateInv(1.0f);
    translateInv[3] = Vec4(-localPosition_, 1.0f);
    Mat4 own = scaleInv * rotationT * translateInv;
    const Transform* parent = Parent();
    // The inverse of parent * local is local inverse * parent inverse, so the parent's matrix goes
    // on the right.
    return parent ? own * parent->WorldToLocalMatrix() : own;
}

}  // namespace eng
