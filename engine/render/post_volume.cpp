/*
 * Enabling a volume makes it a candidate for RenderSystem::ResolvePost; disabling withdraws it.
 */
#include "engine/render/post_volume.h"

#include "engine/render/render_membership.h"

namespace eng {

void PostVolume::OnEnable() {
    JoinRenderSystem(this);
}

void PostVolume::OnDisable() {
    LeaveRenderSystem(this);
}

}  // namespace eng
