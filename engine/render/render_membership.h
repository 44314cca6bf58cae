#pragma once
// Cameras, renderers, lights and post volumes are in the render system's lists while they
// are enabled; with no render system (a scene built without one) they simply are not.

#include "engine/render/render_system.h"

namespace eng {

template <typename Part>
void JoinRenderSystem(Part* part) {
    if (auto* rs = RenderSystem::Get())
        rs->Add(part);
}

template <typename Part>
void LeaveRenderSystem(Part* part) {
    if (auto* rs = RenderSystem::Get())
        rs->Remove(part);
}

}  // namespace eng
