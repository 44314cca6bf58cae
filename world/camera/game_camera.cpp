/*
 * Keeps a camera on an orbit around a point of a level ground plane and turns pan and zoom input
 * into new places on it. Centring and zooming both end in ApplyOrbit, which sets position and
 * rotation together, while panning shifts the position alone and then pulls the view's centre back
 * over the tiles. The ground height is written only by the centring call and is the plane that
 * zooming and the clamp cast against, so centring belongs before both. Once the camera component
 * is gone, every one of these moves does nothing.
 */
#include "world/camera/game_camera.h"

#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/ray.h"
#include "engine/render/screen.h"
#include "framework/input/input_board.h"

namespace {

GameCamera* gInstance = nullptr;

// Where the ray meets the level plane at height y, if ahead of the ray's origin.
bool CastToLevel(const eng::Ray& ray, float y, eng::Vec3& point) {
    eng::Plane plane(eng::kUp, eng::Vec3(0.0f, y, 0.0f));
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter))
        return false;
    point = ray.GetPoint(enter);
    return true;
}

}  // namespace

GameCamera* GameCamera::Instance() {
    return gInstance;
}

// The handle is stored beside the raw pointer so that GetCamera can tell later whether the camera
// component still exists before handing the pointer out.
void GameCamera::Awake() {
    gameCamera_ = gameObject().GetComponent<eng::Camera>();
    if (gameCamera_)
        gameCameraAlive_ = gameCamera_->Handle();
    gInstance = this;
}

// The comparison matters when a newer instance has already registered itself: destroying the older
// one must not clear the newer one's entry.
void GameCamera::OnDestroy() {
    if (gInstance == this)
        gInstance = nullptr;
}

eng::Camera* GameCamera::GetCamera() const {
    return gameCameraAlive_.Alive() ? gameCamera_ : nullptr;
}

float GameCamera::ClampDistance(float distance) const {
    // When the range is inverted the lower bound wins.
    if (distance > maxZoomDistance)
        distance = maxZoomDistance;
    if (distance < minZoomDistance)
        distance = minZoomDistance;
    return distance;
}

void GameCamera::ApplyOrbit(eng::Vec3 pivot, float zoomDistanceAlongForward) {
    if (!GetCamera())
        return;
    float d = ClampDistance(zoomDistanceAlongForward);
    float range = maxZoomDistance - minZoomDistance;
    // Equal limits would divide by zero, so they count as fully zoomed in. With the default limits
    // of 25 and 70, a distance of 47.5 gives t = 22.5 / 45 = 0.5 and a pitch of 35 + 0.5 * 30 = 50
    // degrees.
    float t = range == 0.0f ? 0.0f : eng::Clamp01((d - minZoomDistance) / range);
    float pitch = minPitchXWhenZoomedIn + t * (maxPitchXWhenZoomedOut - minPitchXWhenZoomedIn);
    eng::Quat rotation = eng::EulerToQuat({pitch, fixedYawY, 0.0f});
    eng::Vec3 forward = rotation * eng::kForward;
    // Stepping back from the pivot along the new forward direction keeps the pivot in the middle
    // of the view whatever the tilt.
    transform().SetPositionAndRotation(pivot - forward * d, rotation);
}

void GameCamera::CenterOnWorldPointKeepRotation(eng::Vec3 worldCenter, float groundY) {
    if (!GetCamera())
        return;
    groundY_ = groundY;
    // The default limits give 0.6 * 95 = 57 units. ApplyOrbit clamps the result, which matters for
    // a narrow range: limits of 40 and 42 give 49.2, and the camera ends at 42.
    ApplyOrbit({worldCenter.x, groundY, worldCenter.z}, 0.6f * (minZoomDistance + maxZoomDistance));
}

void GameCamera::CameraMoveScreenDelta(eng::Vec2 screenDeltaPixels, const InputBoard* grid) {
    eng::Camera* camera = GetCamera();
    float width = static_cast<float>(eng::Screen::Width());
    float height = static_cast<float>(eng::Screen::Height());
    if (!camera || width <= 0.0f || height <= 0.0f)
        return;
    eng::Transform& t = transform();
    eng::Vec3 forward = t.Forward();
    // A level or rising view does not meet the ground ahead, and the division below would then
    // blow up or change sign. The negated form also turns away NaN.
    if (!(forward.y < -0.00001f))
        return;

    // Height of the view's cross-section where the forward ray meets the ground.
    float s =
        (t.Position().y / -forward.y) * 2.0f * std::tan(camera->fieldOfView * eng::kDeg2Rad * 0.5f);
    // Pixels become world units at the depth of the ground, and the minus signs move the camera
    // against the finger so that the ground follows it. With s = 60 on a screen 1080 pixels high,
    // a vertical delta of 108 gives b = -6.
    float a = -screenDeltaPixels.x * s * camera->Aspect() / width;
    float b = -screenDeltaPixels.y * s / height;
    float yaw = t.EulerAngles().y * eng::kDeg2Rad;
    // Turns the sideways amount a and the forward amount b by the heading into world x and z. At a
    // yaw of -45 degrees, a = 1 and b = 0 give about (0.71, 0, 0.71). With y at zero the camera
    // keeps its height, and with it the match between distance and tilt.
    eng::Vec3 move(a * std::cos(yaw) + b * std::sin(yaw), 0.0f,
                   -a * std::sin(yaw) + b * std::cos(yaw));
    t.SetPosition(t.Position() + move * panSpeedMultiplier);

    ClampCameraToGridCenter(grid);
    eng::log::Debug("Moved");
}

void GameCamera::ClampCameraToGridCenter(const InputBoard* grid) {
    eng::log::Debug("ClampCameraToGridCenter");
    CameraRelativeTileBounds bounds;
    eng::Vec3 g;
    if (!GetCamera() || !TryGetCameraRelativeTileBounds(grid, bounds) ||
        !TryGetScreenCenterGroundPoint(g))
        return;
    float minX = bounds.closestYTile->Position().x;
    float maxX = bounds.furthestYTile->Position().x;
    float minZ = bounds.mostNegativeZTile->Position().z;
    float maxZ = bounds.mostPositiveZTile->Position().z;

    eng::Vec3 position = transform().Position();
    // Moving the camera parallel to the ground shifts its centre point by the same amount, so the
    // overshoot can be applied directly: with minX = 10 and g.x = 7 the camera moves by +3 and the
    // centre lands on 10.
    if (g.x < minX) {
        position.x += minX - g.x;
    } else if (g.x > maxX) {
        position.x -= g.x - maxX;
    }
    if (g.z < minZ) {
        position.z += minZ - g.z;
    } else if (g.z > maxZ) {
        position.z -= g.z - maxZ;
    }
    transform().SetPosition(position);
}

bool GameCamera::TryGetCameraRelativeTileBounds(const InputBoard* grid,
                                                CameraRelativeTileBounds& bounds) const {
    bounds = {};
    if (!GetCamera() || !grid)
        return false;
    std::vector<const eng::Transform*> tiles = grid->TileTransforms();
    eng::Vec3 camera = transform().Position();
    bool any = false;
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    for (const eng::Transform* tile : tiles) {
        if (!tile)
            continue;
        // The offset serves only for ranking. Subtracting the same camera position from every tile
        // leaves their order unchanged, so the winners are the outermost tiles along the world
        // axes.
        eng::Vec3 offset = tile->Position() - camera;
        if (!any) {
            // The first usable tile seeds all four extremes, so on success no pointer is null and
            // the clamp can follow them unchecked. A board of one tile pins the view's centre to
            // that tile.
            bounds = {tile, tile, tile, tile};
            minX = maxX = offset.x;
            minZ = maxZ = offset.z;
            any = true;
            continue;
        }
        // Strict comparisons: among tiles equally far out, the first in board order wins.
        if (offset.x < minX) {
            minX = offset.x;
            bounds.closestYTile = tile;
        }
        if (offset.x > maxX) {
            maxX = offset.x;
            bounds.furthestYTile = tile;
        }
        if (offset.z < minZ) {
            minZ = offset.z;
            bounds.mostNegativeZTile = tile;
        }
        if (offset.z > maxZ) {
            maxZ = offset.z;
            bounds.mostPositiveZTile = tile;
        }
    }
    return any;
}

bool GameCamera::TryGetScreenCenterGroundPoint(eng::Vec3& groundPoint) const {
    groundPoint = eng::Vec3(0.0f);
    eng::Camera* camera = GetCamera();
    if (!camera)
        return false;
    return CastToLevel(camera->ViewportPointToRay(eng::Vec2(0.5f)), groundY_, groundPoint);
}

void GameCamera::CameraZoom(float delta) {
    eng::log::Debug("CameraZoom");
    if (!GetCamera())
        return;
    eng::Transform& t = transform();
    eng::Vec3 position = t.Position();
    eng::Vec3 pivot;
    // When the view misses the ground, the point at ground height straight below or above the
    // camera serves as pivot, so zooming still has something to orbit.
    if (!CastToLevel(eng::Ray(position, t.Forward()), groundY_, pivot))
        pivot = {position.x, groundY_, position.z};
    float d = ClampDistance(glm::distance(position, pivot) - zoomSpeed * delta);
    ApplyOrbit(pivot, d);
}
