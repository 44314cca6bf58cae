/*
 * Turns the object freely first and only then puts the locked angles back to the values Awake
 * stored, so the locks work alike for both billboard types.
 */
#include "world/decorations/billboard.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

void Billboard::Awake() {
    originalRotation = transform().EulerAngles();
}

void Billboard::LateUpdate() {
    const eng::Camera* camera = eng::Camera::Main();
    // Without a main camera the object keeps the rotation it had.
    if (!camera)
        return;
    eng::Transform& self = transform();
    const eng::Transform& view = camera->transform();
    if (billboardType == BillboardType::CameraForward) {
        self.SetForward(view.Forward());
    } else {
        self.LookAt(view.Position(), eng::kUp);
    }
    eng::Vec3 angles = self.EulerAngles();
    if (lockX)
        angles.x = originalRotation.x;
    if (lockY)
        angles.y = originalRotation.y;
    if (lockZ)
        angles.z = originalRotation.z;
    self.SetEulerAngles(angles);
}
