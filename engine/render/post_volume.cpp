#include "engine/render/post_volume.h"

#include "engine/render/render_system.h"

namespace eng {

void PostVolume::OnEnable() {
    if (auto* rs = RenderSystem::Get())
        rs->Add(this);
}

void PostVolume::OnDisable() {
    if (auto* rs = RenderSystem::Get())
        rs->Remove(this);
}

}  // namespace eng
