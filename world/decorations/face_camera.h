#pragma once
// Keeps its object looking at a camera after every frame's updates: straight at it, or
// turning about the vertical only, so an upright figure never leans.

#include "engine/core/component.h"
#include "world/decorations/scene_ref.h"

namespace eng {
class Camera;
}

class FaceCamera : public eng::Component {
public:
    // Below this squared distance the direction to the camera means nothing.
    static constexpr float kMinSquaredOffset = 0.0001f;

    // The camera to face; left empty, the application's last main camera on creation.
    eng::Camera* targetCamera = nullptr;
    bool yawOnly = false;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    SceneRef<eng::Camera> camera_;
};
