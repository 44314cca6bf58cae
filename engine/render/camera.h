#pragma once
// A perspective camera. It looks along its object's forward axis, draws into the screen
// or into a target texture, and converts between screen pixels (origin bottom-left, y
// up), viewport coordinates (0..1 over the camera's rect) and the world.

#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/ray.h"
#include "engine/render/rect.h"
#include "engine/render/render_frame.h"

namespace eng {

class RenderTexture;

class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearMode clearFlags = ClearMode::Sky;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 0.0f);
    // Cameras draw in ascending depth; a later one draws over an earlier one.
    float depth = 0.0f;
    // Which object layers this camera draws (bit n = layer n).
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // Normalised part of the target the camera fills.
    Rect rect{0, 0, 1, 1};

    // The camera the game treats as "the" camera: the first enabled one marked main
    // (lowest depth first); nullptr when none is.
    static Camera* Main();
    bool IsMain() const { return isMain_; }
    void SetMain(bool main) { isMain_ = main; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    // Width over height: the target's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    // Size in pixels of what the camera draws into (its target, or the screen).
    Int2 TargetSize() const;
    // The camera's rect in target pixels.
    Rect PixelRect() const;
    int PixelWidth() const { return int(PixelRect().width); }
    int PixelHeight() const { return int(PixelRect().height); }

    // World to GL eye space (z flipped) and the projection.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // A ray from the near plane through a screen point (pixels; z ignored).
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ScreenPointToRay(Vec3 screen) const { return ScreenPointToRay(Vec2(screen)); }
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ViewportPointToRay(Vec3 viewport) const { return ViewportPointToRay(Vec2(viewport)); }
    // x, y in screen pixels; z is the distance in front of the camera (world units).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // The inverse: z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;

    // Draws once, now, into the target texture (or the screen), with the screen-space
    // canvases that belong to this camera.
    void Render();

    FrameCamera Describe(Int2 targetSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RenderTexture> target_;
    float aspectOverride_ = 0.0f;
    bool isMain_ = false;
};

}  // namespace eng
