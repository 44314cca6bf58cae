#pragma once
// A box around an object, in its local space, for tools that need an object's footprint.
// Nothing collides with it: the game has no physics, only plane casts.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace eng {

class BoxCollider : public Component {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

    Bounds LocalBounds() const { return {center, size * 0.5f}; }
    // The box moved by the object's transform, as an axis-aligned box in the world.
    Bounds WorldBounds() const;
};

}  // namespace eng
