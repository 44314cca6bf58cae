#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace eng {

Vec3 Light::Direction() const {
    return transform().Forward();
}

void Light::OnEnable() {
    if (auto* rs = RenderSystem::Get())
        rs->Add(this);
}

void Light::OnDisable() {
    if (auto* rs = RenderSystem::Get())
        rs->Remove(this);
}

}  // namespace eng
