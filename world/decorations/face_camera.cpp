#include "world/decorations/face_camera.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/application/base_application.h"

void FaceCamera::Awake() {
    if (targetCamera)
        return;
    if (BaseApplication* app = BaseApplication::Current())
        targetCamera = app->LastMainCamera();
}

void FaceCamera::LateUpdate() {
    eng::Camera* camera = camera_.Get(targetCamera);
    if (!camera)
        return;
    eng::Transform& self = transform();
    const eng::Transform& view = camera->transform();
    eng::Vec3 offset = view.Position() - self.Position();
    eng::Vec3 up = view.Up();
    if (yawOnly) {
        offset.y = 0.0f;
        up = eng::kUp;
    }
    // Directly below or above the camera (or at its very place) there is no way to face.
    if (glm::dot(offset, offset) < kMinSquaredOffset)
        return;
    self.SetRotation(eng::LookRotation(offset, up));
}
