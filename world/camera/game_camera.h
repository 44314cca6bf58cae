#pragma once
// The camera that frames the board during a game. Its heading is fixed and its tilt follows
// its distance from the ground, so zooming out also tilts the view toward a plan view. It
// centres on the board, pans with a finger and zooms, and after every pan keeps the middle of
// the view over the board.

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "framework/input/input_camera.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

class GameCamera : public eng::Component, public Vornhelm::Input::InputCamera {
public:
    using InputBoard = Vornhelm::Input::InputBoard;

    // The outermost tiles of the board in world x and z: their centres bound the view centre.
    struct CameraRelativeTileBounds {
        const eng::Transform* closestYTile = nullptr;       // smallest world x
        const eng::Transform* furthestYTile = nullptr;      // largest world x
        const eng::Transform* mostNegativeZTile = nullptr;  // smallest world z
        const eng::Transform* mostPositiveZTile = nullptr;  // largest world z
    };

    // The component, set when it is created; null once it is gone.
    static GameCamera* Instance();

    float panSpeedMultiplier = 1.0f;
    // Distance range from the camera to its pivot on the ground.
    float minZoomDistance = 25.0f;
    float maxZoomDistance = 70.0f;
    // World units of distance per unit of zoom input.
    float zoomSpeed = 6.0f;
    // Downward tilt in degrees at the nearest and at the farthest distance.
    float minPitchXWhenZoomedIn = 35.0f;
    float maxPitchXWhenZoomedOut = 65.0f;
    float fixedYawY = -45.0f;

    // The camera component on the same object, or null.
    eng::Camera* GetCamera() const;
    // Height of the ground plane, as the last centring set it.
    float GroundY() const { return groundY_; }

    // Puts the camera on its orbit about the pivot, at the distance (clamped) with the tilt of
    // that distance.
    void ApplyOrbit(eng::Vec3 pivot, float zoomDistanceAlongForward);
    // Frames the ground point under worldCenter (its own height is ignored) from the middle
    // of the zoom range.
    void CenterOnWorldPointKeepRotation(eng::Vec3 worldCenter, float groundY);
    // Pans by a finger's movement in screen pixels, then keeps the view over the board.
    void CameraMoveScreenDelta(eng::Vec2 screenDeltaPixels, const InputBoard* grid) override;
    // Moves the camera by exactly as much as the ground point in the middle of the view lies
    // outside the rectangle of the tiles' centres.
    void ClampCameraToGridCenter(const InputBoard* grid);
    bool TryGetCameraRelativeTileBounds(const InputBoard* grid,
                                        CameraRelativeTileBounds& bounds) const;
    bool TryGetScreenCenterGroundPoint(eng::Vec3& groundPoint) const;
    // Zooms about the ground point ahead; a positive delta moves closer. The view is not
    // pulled back over the board here: the next pan does that.
    void CameraZoom(float delta) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float ClampDistance(float distance) const;

    eng::Camera* gameCamera_ = nullptr;
    eng::LifeHandle gameCameraAlive_;
    float groundY_ = 0.0f;
};
