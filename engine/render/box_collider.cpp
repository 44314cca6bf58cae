/*
 * Gives a collider's world-space box by moving its local box through its transform.
 */
#include "engine/render/box_collider.h"

#include "engine/core/transform.h"

namespace eng {

Bounds BoxCollider::WorldBounds() const {
    return LocalBounds().Transformed(transform().LocalToWorldMatrix());
}

}  // namespace eng
