#pragma once
// Turns its object to the main camera after every frame's updates, either looking at the
// camera or along the camera's own view, optionally keeping some of the angles it started
// with (a tilted sign that only turns about its upright axis, say).

#include <cstdint>

#include "engine/base/math.h"
#include "engine/core/component.h"

class Billboard : public eng::Component {
public:
    enum class BillboardType : std::int32_t {
        // Its forward points at the camera, world up as up.
        LookAtCamera = 0,
        // Its forward is the camera's forward.
        CameraForward = 1,
    };

    BillboardType billboardType = BillboardType::LookAtCamera;
    // Keep that world Euler angle at its value on creation.
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    // World Euler angles on creation, each in 0..360.
    eng::Vec3 originalRotation{0.0f};

protected:
    void Awake() override;
    void LateUpdate() override;
};
