/*
 * Keeps a light registered while enabled and reads its direction from the object's transform.
 */
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/render_membership.h"

namespace eng {

Vec3 Light::Direction() const {
    return transform().Forward();
}

void Light::OnEnable() {
    JoinRenderSystem(this);
}

void Light::OnDisable() {
    LeaveRenderSystem(this);
}

}  // namespace eng
