/*
 * Turns screen and viewport points into world rays or points and back, and describes the camera
 * for drawing. The conversions rest on the clipped pixel rect, the aspect from it, and the view
 * and projection matrices, all worked out anew on each call. Enabling and disabling join and leave
 * the render system, whose camera list the main-camera lookup searches.
 */
#include "engine/render/camera.h"

#include "engine/core/transform.h"
#include "engine/render/render_membership.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/view_math.h"

namespace eng {

Camera* Camera::Main() {
    RenderSystem* rs = RenderSystem::Get();
    if (!rs)
        return nullptr;
    for (Camera* c : rs->Cameras()) {
        if (c->isMain_)
            return c;
    }
    return nullptr;
}

Int2 Camera::TargetSize() const {
    if (target_)
        return {target_->Width(), target_->Height()};
    return Screen::Size();
}

// The rect is clipped to the target first, so half a 1920x1080 screen, {0.5, 0, 0.5, 1}, becomes
// {960, 0, 960, 1080}.
Rect Camera::PixelRect() const {
    Vec2 size(TargetSize());
    Rect r = rect.Intersect({0, 0, 1, 1});
    return {r.x * size.x, r.y * size.y, r.width * size.x, r.height * size.y};
}

// An override of zero or less counts as unset. A rect with no height gives 1 instead of dividing
// by zero.
float Camera::Aspect() const {
    if (aspectOverride_ > 0.0f)
        return aspectOverride_;
    Rect px = PixelRect();
    return px.height > 0.0f ? px.width / px.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    return eng::ViewMatrix(transform().Position(), transform().Rotation());
}

Mat4 Camera::ProjectionMatrix() const {
    return PerspectiveMatrix(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    Rect px = PixelRect();
    return {(screen.x - px.x) / (px.width > 0 ? px.width : 1.0f),
            (screen.y - px.y) / (px.height > 0 ? px.height : 1.0f)};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    Rect px = PixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height};
}

// Unprojects the point at both ends of GL's -1..1 depth range. The inverse matrix leaves a w other
// than 1, so each point is divided by it before the two are subtracted.
Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    Mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    Vec2 ndc = viewport * 2.0f - 1.0f;
    Vec4 nearPoint = inv * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inv * Vec4(ndc, 1.0f, 1.0f);
    Vec3 a = Vec3(nearPoint) / nearPoint.w;
    Vec3 b = Vec3(farPoint) / farPoint.w;
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(world, 1.0f);
    float distance = glm::dot(world - transform().Position(), transform().Forward());
    // In the plane through the eye w is zero and there is no projection, so the centre stands in.
    // Behind the camera the distance is negative while x and y still look usable, so check z
    // first.
    if (std::fabs(clip.w) < 1e-12f)
        return {0.5f, 0.5f, distance};
    Vec2 ndc = Vec2(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    Vec2 s = ViewportToScreenPoint(Vec2(v));
    return {s.x, s.y, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Ray ray = ViewportPointToRay(Vec2(viewport));
    // The ray starts on the near plane; walk to the wanted distance along the view axis.
    Vec3 forward = transform().Forward();
    float along = glm::dot(ray.direction, forward);
    Vec3 eye = transform().Position();
    // Scaling makes the forward part exactly 1: a part of 0.8 is stretched by 1.25, so z = 10
    // lands 10 units ahead, not 10 along a slanted ray.
    Vec3 dir = along > 1e-6f ? ray.direction / along : forward;
    return eye + dir * viewport.z;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 v = ScreenToViewportPoint(Vec2(screen));
    return ViewportToWorldPoint({v.x, v.y, screen.z});
}

// Uses the caller's size in place of TargetSize(). The aspect rule must match Aspect(), or picking
// and drawing disagree.
FrameCamera Camera::Describe(Int2 targetSize) const {
    FrameCamera c;
    c.view = ViewMatrix();
    Rect r = rect.Intersect({0, 0, 1, 1});
    float w = r.width * float(targetSize.x), h = r.height * float(targetSize.y);
    c.aspect = aspectOverride_ > 0.0f ? aspectOverride_ : (h > 0.0f ? w / h : 1.0f);
    c.projection = PerspectiveMatrix(fieldOfView, c.aspect, nearClipPlane, farClipPlane);
    c.position = transform().Position();
    c.forward = transform().Forward();
    c.nearClip = nearClipPlane;
    c.farClip = farClipPlane;
    c.fieldOfView = fieldOfView;
    c.clear = clearFlags;
    c.background = backgroundColor;
    c.viewport = r;
    return c;
}

void Camera::Render() {
    if (auto* rs = RenderSystem::Get())
        rs->RenderCamera(*this);
}

void Camera::OnEnable() {
    JoinRenderSystem(this);
}

void Camera::OnDisable() {
    LeaveRenderSystem(this);
}

}  // namespace eng
